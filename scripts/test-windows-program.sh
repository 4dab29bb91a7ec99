#!/usr/bin/env bash
# Lumo.exe as Windows software, under Wine: the program folder of `make windows`
# (build-windows/Lumo; the first time builds Qt for Windows) must need no DLL that Windows lacks,
# carry its version and open no console, and its Lumo.exe is driven by keys on a virtual display
# as the Linux program is, with the same data file as the result.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
jobs="${JOBS:-$(nproc)}"
out="$root/build-windows"

bash scripts/install-deps.sh windows

source scripts/wine-oppsett.sh

work="$out/files"
linux="$out/linux/tools/lumo-dat"
mkdir -p "$work"
# The Linux lumo-dat that reads back what Lumo.exe wrote.
cmake -S . -B "$out/linux" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMO_GUI=OFF > /dev/null
cmake --build "$out/linux" -j "$jobs" --target lumo-dat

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
