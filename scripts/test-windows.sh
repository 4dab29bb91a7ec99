#!/usr/bin/env bash
# The core as Windows software, under Wine. The Qt-free core, lumo-dat.exe and the core's test
# programs are built with Debian's MinGW-w64 and run; lumo-dat.exe checks and rewrites the
# shipped sample school and a generated school of 60 classes, and each rewritten file must be
# byte for byte the one that the Linux build writes. The program itself is tested by
# scripts/test-windows-program.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
jobs="${JOBS:-$(nproc)}"
out="$root/build-windows"

bash scripts/install-deps.sh windows

source scripts/wine-oppsett.sh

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
exit "$failed"
