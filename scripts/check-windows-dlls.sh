#!/usr/bin/env bash
# Checks that the program folder runs on a plain Windows machine: every DLL that an .exe or .dll
# anywhere in the folder imports is either in the folder itself (beside Lumo.exe, where Windows
# looks first) or one that every Windows 10 and later has. Wine has many more DLLs than Windows,
# so running under Wine alone would not show a missing one.
# Usage: check-windows-dlls.sh FOLDER
set -euo pipefail
folder="$1"

# Windows' own DLLs that the program, Qt and the compiler's runtime import (lower case), the
# api-ms-win-* ones being API sets that Windows 8 and later resolve to their own DLLs.
windows=(
  advapi32.dll authz.dll comdlg32.dll d3d9.dll d3d11.dll dwmapi.dll dwrite.dll dxgi.dll
  gdi32.dll imm32.dll kernel32.dll mpr.dll msvcrt.dll netapi32.dll ole32.dll oleaut32.dll
  shcore.dll shell32.dll shlwapi.dll user32.dll userenv.dll uxtheme.dll version.dll winmm.dll
  winspool.drv ws2_32.dll wtsapi32.dll
  api-ms-win-core-synch-l1-2-0.dll api-ms-win-core-winrt-l1-1-0.dll
  api-ms-win-core-winrt-string-l1-1-0.dll
)
declare -A finnes=()
for dll in "${windows[@]}"; do
  finnes[$dll]=1
done
while read -r fil; do
  finnes[$(basename "${fil,,}")]=1
done < <(find "$folder" -maxdepth 1 -iname '*.dll')

mangler=0
while read -r fil; do
  while read -r dll; do
    if [ -z "${finnes[${dll,,}]:-}" ]; then
      echo "${fil#"$folder"/} needs $dll, which is neither in the folder nor part of Windows" >&2
      mangler=1
    fi
  done < <(x86_64-w64-mingw32-objdump -p "$fil" | sed -n 's/^[[:space:]]*DLL Name: //p')
done < <(find "$folder" -iname '*.exe' -o -iname '*.dll')
exit "$mangler"
