#!/usr/bin/env bash
# Qt 6 for Windows, cross-built with MinGW-w64 from Debian's own qt6-base source of the same
# version as the host's Qt, so that the host's moc, rcc and uic fit it. Only the modules the
# program needs are built. The result goes to a cache folder outside the clone, keyed by the Qt
# version, and is built only when it is missing there (30 to 40 minutes of
# processor time: some 16 minutes on 2 free cores).
# Prints the folder Qt is installed in.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
jobs="${JOBS:-$(nproc)}"

# The Debian version of the host's Qt ("6.4.2+dfsg-10"), its upstream part ("6.4.2").
debian_version="$(dpkg-query -W -f='${source:Version}' qt6-base-dev)"
qt_version="${debian_version%%+*}"
cache="${LUMO_QT_CACHE:-/var/cache/lumo-qt-mingw}"
prefix="$cache/$qt_version"
stamp="$prefix/lumo-qt-built"

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$debian_version" ]; then
  echo "$prefix"
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi

# `apt-get source` needs deb-src entries: the same Debian suites as the machine's deb entries.
if ! grep -rqsE '^[[:space:]]*(deb-src[[:space:]]|Types:.*deb-src)' \
  /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; then
  {
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] || continue
      # One stanza per blank-line-separated record; only Debian's own archives have sources.
      awk 'BEGIN { RS = ""; ORS = "\n\n" }
           /Types:[^\n]*deb/ && /debian\.org/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f"
    done
  } > /tmp/lumo-deb-src.sources
  {
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      [ -f "$f" ] || continue
      grep -E '^[[:space:]]*deb[[:space:]].*debian\.org' "$f" | sed -E 's/^([[:space:]]*)deb /\1deb-src /'
    done
  } > /tmp/lumo-deb-src.list || true
  [ -s /tmp/lumo-deb-src.sources ] &&
    $sudo cp /tmp/lumo-deb-src.sources /etc/apt/sources.list.d/lumo-deb-src.sources
  [ -s /tmp/lumo-deb-src.list ] && $sudo cp /tmp/lumo-deb-src.list /etc/apt/sources.list.d/lumo-deb-src.list
  rm -f /tmp/lumo-deb-src.sources /tmp/lumo-deb-src.list
  $sudo apt-get update -qq
fi

$sudo mkdir -p "$cache"
$sudo chown "$(id -u):$(id -g)" "$cache"
src="$cache/src-$debian_version"
if [ ! -f "$src/qtbase/CMakeLists.txt" ]; then
  rm -rf "$src"
  mkdir -p "$src"
  (cd "$src" && apt-get source -qq "qt6-base=$debian_version" > /dev/null)
  mv "$src"/qt6-base-*/ "$src/qtbase"
fi

# Left out: networking, SQL, D-Bus, XML, concurrency, ICU (the program converts Windows-1252
# itself), JPEG, Vulkan, HarfBuzz (Latin text needs no shaping), FreeType (Windows draws its
# own fonts) and the graphics view. Kept although the program does not use them: OpenGL (the
# Windows plug-in does not compile without it; it loads OpenGL only when asked) and Direct2D
# (print support uses the DirectWrite font engine, which Gui compiles only with Direct2D).
# Tablet events are off because Debian's source leaves out the wintab header they include.
# A half-finished earlier build is built on; a half-installed prefix is thrown away.
build="$cache/build-$debian_version"
rm -rf "$prefix"
echo "Building Qt $debian_version for Windows in $build (some 16 minutes on 2 free cores)" >&2
cmake -S "$src/qtbase" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-qt.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF \
  -DFEATURE_concurrent=OFF -DFEATURE_icu=OFF -DFEATURE_tabletevent=OFF \
  -DFEATURE_vulkan=OFF -DFEATURE_jpeg=OFF \
  -DFEATURE_harfbuzz=OFF -DFEATURE_freetype=OFF -DFEATURE_graphicsview=OFF \
  -DFEATURE_printsupport=ON -DFEATURE_testlib=ON > "$cache/configure.log" 2>&1 ||
  { tail -n 40 "$cache/configure.log" >&2; exit 1; }
cmake --build "$build" -j "$jobs" > "$cache/build.log" 2>&1 ||
  { tail -n 40 "$cache/build.log" >&2; exit 1; }
cmake --install "$build" > /dev/null
echo "$debian_version" > "$stamp"
rm -rf "$build" "$src"
echo "$prefix"
