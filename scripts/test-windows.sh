#!/usr/bin/env bash
# Lumo as Windows software, under Wine. The Qt-free core, lumo-dat.exe and the core's test
# programs are built with Debian's MinGW-w64 and run; lumo-dat.exe checks and rewrites the
# shipped sample school and a generated school of 60 classes, and each rewritten file must be
# byte for byte the one that the Linux build writes. Then the program folder of `make windows`
# (build-windows/Lumo) must need no DLL that Windows lacks, and its Lumo.exe is driven by keys
# on a virtual display as the Linux program is, with the same data file as the result.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
jobs="${JOBS:-$(nproc)}"
out="$root/build-windows"

bash scripts/install-deps.sh windows

# Wine keeps its own Windows folder inside the build, quiet, and without offering to install
# the .NET and HTML engines that no program here uses.
# Debian's wine64 package keeps its programs out of PATH.
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
[ -x "$wine" ] || wine="$(command -v wine64 || command -v wine)"
[ -x "$wineserver" ] || wineserver="$(command -v wineserver)"
export WINEPREFIX="$out/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$out"
if [ ! -d "$WINEPREFIX" ]; then
  "$wine" wineboot --init > /dev/null 2>&1
  "$wineserver" -w
fi

# GoogleTest for Windows, built once from Debian's sources.
gtest="$out/googletest"
if [ ! -f "$gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$out/googletest-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$gtest" > /dev/null
  cmake --build "$out/googletest-build" -j "$jobs"
  cmake --install "$out/googletest-build" > /dev/null
fi

cmake -S . -B "$out/core" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DLUMO_GUI=OFF -DGTest_DIR="$gtest/lib/cmake/GTest" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$wine" > /dev/null
cmake --build "$out/core" -j "$jobs" --target lumo-dat lumo_platform_tests lumo_components_tests \
  lumo_data_tests

# The Linux lumo-dat whose files the Windows one must match.
cmake -S . -B "$out/linux" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMO_GUI=OFF > /dev/null
cmake --build "$out/linux" -j "$jobs" --target lumo-dat

(cd "$out/core" && ctest --output-on-failure)

exe="$out/core/tools/lumo-dat.exe"
linux="$out/linux/tools/lumo-dat"
work="$out/files"
rm -rf "$work"
mkdir -p "$work/sample-linux" "$work/sample-windows" "$work/big-linux" "$work/big-windows"

"$linux" sample "$work/big-linux/Lumo.dat" --classes 60 --seed 7 > /dev/null
(cd "$work/big-windows" && "$wine" "$exe" sample Lumo.dat --classes 60 --seed 7 > /dev/null)
cmp "$work/big-linux/Lumo.dat" "$work/big-windows/Lumo.dat"

failed=0
for school in sample big; do
  if [ "$school" = sample ]; then
    cp examples/Lumo.dat "$work/sample-linux/Lumo.dat"
    cp examples/Lumo.dat "$work/sample-windows/Lumo.dat"
  fi
  (cd "$work/$school-windows" && "$wine" "$exe" check Lumo.dat > check.txt)
  (cd "$work/$school-linux" && "$linux" check Lumo.dat > check.txt)
  "$linux" rewrite "$work/$school-linux/Lumo.dat" > /dev/null
  (cd "$work/$school-windows" && "$wine" "$exe" rewrite Lumo.dat > /dev/null)
  # The Windows program writes CR LF at the end of its printed lines.
  if ! diff <(tr -d '\r' < "$work/$school-windows/check.txt") "$work/$school-linux/check.txt"; then
    echo "lumo-dat.exe check: the $school school's summary differs from the Linux one's"
    failed=1
  elif ! cmp "$work/$school-linux/Lumo.dat" "$work/$school-windows/Lumo.dat"; then
    echo "lumo-dat.exe rewrite: the $school school's bytes differ from the Linux build's"
    failed=1
  else
    echo "lumo-dat.exe check and rewrite: the $school school as on Linux" \
      "($(stat -c %s "$work/$school-windows/Lumo.dat") bytes)"
  fi
done
[ "$failed" -eq 0 ] || exit 1

# The program folder, and the proof that the DLL check finds what is missing.
bash scripts/build-windows.sh
folder="$out/Lumo"
rm -rf "$work/uten-qt"
cp -r "$folder" "$work/uten-qt"
rm "$work/uten-qt/Qt6Core.dll"
if bash scripts/check-windows-dlls.sh "$work/uten-qt" 2> "$work/uten-qt.txt" ||
  ! grep -q 'Lumo.exe needs Qt6Core.dll' "$work/uten-qt.txt"; then
  echo "check-windows-dlls.sh: a folder without Qt6Core.dll passed"
  exit 1
fi
echo "The program folder needs no DLL that Windows lacks ($(du -sh "$folder" | cut -f1))"
# The version that Explorer shows, "4c", held as UTF-16 text after its key in the resource.
versjon="$(printf '%s' ProductVersion | sed 's/./&\\x00/g')\\x00\\x00(\\x00\\x00)?4\\x00c\\x00\\x00\\x00"
LC_ALL=C grep -q -a -P "$versjon" "$folder/Lumo.exe" ||
  { echo "Lumo.exe has no product version 4c"; exit 1; }
x86_64-w64-mingw32-objdump -p "$folder/Lumo.exe" > "$work/Lumo.exe.txt"
grep -q 'Subsystem.*(Windows GUI)' "$work/Lumo.exe.txt" ||
  { echo "Lumo.exe is not a window program: Windows would open a console beside it"; exit 1; }

# The Linux program and the window closer of the end-to-end tests, built as `make build` does.
bash scripts/install-deps.sh
cmake -S . -B "$root/build" -G Ninja > /dev/null
cmake --build "$root/build" -j "$jobs" --target Lumo lukk-vindu

# Wine's desktop belongs to the display it started on: the programs above ran without one, so
# their Wine server is let go first, and whatever is left of this run is ended at the end.
"$wineserver" -w
trap '"$wineserver" -k 2> /dev/null || true' EXIT
for system in linux windows; do
  program="$root/build/src/startup/Lumo"
  [ "$system" = linux ] || program="$folder"
  USER=lærer WINE="$wine" bash tests/e2e/windows.sh "$program" "$root/build/tests/e2e/lukk-vindu" \
    examples/Lumo.dat "$work/$system-keys.dat" || { echo "Lumo ($system): the keys' test failed"; exit 1; }
done
if ! cmp "$work/linux-keys.dat" "$work/windows-keys.dat"; then
  echo "Lumo.exe under Wine wrote other bytes than the Linux program for the same keys"
  exit 1
fi
"$linux" decode "$work/windows-keys.dat" > "$work/windows-keys.txt"
grep -a -q $'^1;1026;3;;;\r$' "$work/windows-keys.txt" ||
  { echo "lumo-dat decode does not show the grade Lumo.exe stored"; exit 1; }
echo "Lumo.exe under Wine: sign-on, a grade and the lock file as on Linux, the same bytes"
