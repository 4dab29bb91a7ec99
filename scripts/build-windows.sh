#!/usr/bin/env bash
# The program for Windows: Lumo.exe and lumo-dat.exe cross-built with MinGW-w64 against Qt for
# Windows (scripts/build-qt-windows.sh, built once into a cache), then gathered with everything a
# teacher's machine needs beside them into build-windows/Lumo/ and zipped as
# build-windows/Lumo-windows.zip.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
jobs="${JOBS:-$(nproc)}"
out="$root/build-windows"
build="$out/program"
folder="$out/Lumo"

bash scripts/install-deps.sh windows
qt="$(bash scripts/build-qt-windows.sh)"

# The Qt prefix reaches the toolchain file through the environment, which CMake's own compiler
# checks see too. Qt's build tools (moc, uic, rcc) are the host's.
export LUMO_QT_PREFIX="$qt"
# CMake keeps the Qt it found first in its cache; a build folder made against another Qt
# (another cache folder or version) would link that one, so it is made afresh.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q "^Qt6_DIR:PATH=$qt/" "$build/CMakeCache.txt"; then
  rm -rf "$build"
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-qt.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DLUMO_TESTS=OFF -DCMAKE_PREFIX_PATH="$qt" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake > /dev/null
cmake --build "$build" -j "$jobs" --target Lumo lumo-dat

# Where the DLLs come from: Qt's, and the compiler's runtime (C++ library, GCC's support library
# and the POSIX threads the runtime uses).
gcc=x86_64-w64-mingw32-g++-posix
kilder=("$qt/bin")
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  kilder+=("$(dirname "$($gcc -print-file-name="$dll")")")
done

rm -rf "$folder" "$out/Lumo-windows.zip"
mkdir -p "$folder/platforms" "$folder/styles"
cp "$build/src/startup/Lumo.exe" "$build/tools/lumo-dat.exe" "$folder/"
cp "$qt/plugins/platforms/qwindows.dll" "$folder/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"
# Translations the program loads from beside itself, when the build makes any.
if [ -d "$build/src/startup/translations" ]; then
  cp -r "$build/src/startup/translations" "$folder/"
fi

# Every DLL that a file in the folder imports and that one of the sources has is copied in
# beside Lumo.exe, and so on for what that DLL imports; the rest must be Windows' own, which
# check-windows-dlls.sh makes sure of.
declare -A kopiert=()
kopier_det_som_trengs() {
  local dll navn kilde
  while read -r dll; do
    navn="${dll,,}"
    [ -z "${kopiert[$navn]:-}" ] || continue
    kopiert[$navn]=1
    for kilde in "${kilder[@]}"; do
      if [ -f "$kilde/$dll" ]; then
        cp "$kilde/$dll" "$folder/"
        kopier_det_som_trengs "$folder/$dll"
        break
      fi
    done
  done < <(x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p')
}
while read -r fil; do
  kopier_det_som_trengs "$fil"
done < <(find "$folder" -name '*.exe' -o -name '*.dll')

# Symbols and debugging information are of no use on a teacher's machine; Debian ships the
# compiler's runtime DLLs with them (libstdc++-6.dll is 23 MB with them, 2 MB without).
find "$folder" \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

bash scripts/check-windows-dlls.sh "$folder"
(cd "$out" && zip -qr Lumo-windows.zip Lumo)
echo "$folder: $(du -sh "$folder" | cut -f1); $out/Lumo-windows.zip:" \
  "$(du -sh "$out/Lumo-windows.zip" | cut -f1)"
