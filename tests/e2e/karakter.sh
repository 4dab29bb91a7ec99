#!/usr/bin/env bash
# End to end: a grade and its print-out remark typed from the keyboard reach the data file.
# The sample school opens on class 8A with the focus on the first student's first grade
# (Norsk hovedmål, half-year; 5 in the file).
#  1. Type 3 and Enter, go back with Left, F12 to the print-out remark, type two lines, Tab
#     to the class box, choose the next class and back, close: the file holds the grade and
#     the remark with "|" for the line break.
#  2. Start again, type 4 without Enter and close: the grade typed last is in the file, with
#     the remark kept.
# Usage: karakter.sh LUMO-PROGRAM LUKK-VINDU SAMPLE-DATA-FILE
set -euo pipefail

lumo="$1"
lukk="$2"
eksempel="$3"

source "$(dirname "$0")/felles.sh"

# The data file's grade record of the first student's first grade kind.
forste_karakter() { dekod < "$mappe/Lumo.dat" | tr -d '\r' | grep -a '^1;1026;' || true; }
[ "$(forste_karakter)" = "1;1026;5;;;" ] || feil "unexpected sample school: $(forste_karakter)"

taster() { xdotool key --delay 80 "$@"; }

# 1.
start_og_logg_paa
taster 3 Return Left F12
xdotool type --delay 40 "Linje en"
taster Return
xdotool type --delay 40 "Linje to"
# The class change ends within the Down key's own handling, so the next key needs no pause.
taster Tab Tab Tab Tab Down Up
lukk_hovedvindu "closing after typing a grade and a remark"
[ "$(forste_karakter)" = "1;1026;3;;;Linje en|Linje to" ] ||
  feil "after typing: '$(forste_karakter)'"

# 2.
start_og_logg_paa
taster 4
lukk_hovedvindu "closing with the editor open"
[ "$(forste_karakter)" = "1;1026;4;;;Linje en|Linje to" ] ||
  feil "a grade typed without Enter: '$(forste_karakter)'"
[ ! -e "$mappe/Lumo.las" ] || feil "the lock file is left after closing"

echo "PASS"
