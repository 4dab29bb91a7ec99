#!/usr/bin/env bash
# End to end: a term remark, an absence and a diploma remark reach the data file.
# On the sample school the teacher goes from class 8A to the leaving class 10A by the keyboard,
# turns to the "Merknad" page, where the first student (Grønli, Solveig, 1064) is current, types
# a two-line term remark and 3 days of absence, adds the first diploma remark of the lookup list
# through the two dialogs (a double click on the diploma remark cell; the dialogs' buttons by
# the mouse), and closes. The file's [ElevAr] row holds "|" for the line break and the new
# [ElevVitnemalMerknad] row has Id 0.
# Usage: merknad.sh LUMO-PROGRAM LUKK-VINDU SAMPLE-DATA-FILE
set -euo pipefail

lumo="$1"
lukk="$2"
eksempel="$3"

source "$(dirname "$0")/felles.sh"

rad() { dekod < "$mappe/Lumo.dat" | tr -d '\r' | iconv -f WINDOWS-1252 -t UTF-8 | grep -a "$1" || true; }
[ "$(rad '^1064;203;')" = "1064;203;Deltar i leksehjelp.;Har vært en positiv bidragsyter i klassen.;;1;;Demokrati og medborgerskap;Ungdomsrådet i kommunen" ] ||
  feil "unexpected sample school: $(rad '^1064;203;')"

taster() { xdotool key --delay 80 "$@"; }

# Clicks at a point of a window's inside, $4 times (a double click with 2).
klikk() { xdotool mousemove --window "$1" "$2" "$3" click --repeat "${4:-1}" --delay 60 1; }

start_og_logg_paa
# From the grade sheet of 8A: F12 to the print-out remark and Tab on to the class box, one class
# down (a class change gives the sheet the keyboard), the same again to 10A, and PageDown to
# the "Merknad" page, which starts on the diploma remarks; Right to the term remark. A class
# change or page turn ends within its key's own handling, so the next key needs no pause.
for klasse in 9A 10A; do
  taster F12 Tab Tab Tab Tab Down
done
taster Next Right
xdotool type --delay 40 "Linje en"
taster ctrl+Return
xdotool type --delay 40 "Linje to"
taster Tab 3 Tab
# The diploma remark cell of the first row shown: after "Nr" and "Navn", below the two header
# rows, in the window's inside of 848 x 622 (tool bar 28, page tabs about 24).
klikk "$hoved" 250 112 2
dialog="$(vent_paa_vindu '^Redigering av merknad$' 10)" || feil "no diploma remark dialog"
klikk "$dialog" 449 21
oppslag="$(vent_paa_vindu '^Oppslag$' 10)" || feil "no lookup dialog"
klikk "$oppslag" 317 394
vent_til 10 skjult "$oppslag" || feil "the lookup dialog stays after its OK"
klikk "$dialog" 449 231
vent_til 10 skjult "$dialog" || feil "the diploma remark dialog stays after its OK"
lukk_hovedvindu "closing after the remarks"

[ "$(rad '^1064;203;')" = "1064;203;Deltar i leksehjelp.;Linje en|Linje to;0;3;0;Demokrati og medborgerskap;Ungdomsrådet i kommunen" ] ||
  feil "the student-year row: '$(rad '^1064;203;')'"
[ "$(rad '^0;1064;')" = "0;1064;FRITAK SIDEMÅL;Eleven er fritatt for vurdering med karakter i sidemål." ] ||
  feil "the added diploma remark: '$(rad '^0;1064;')'"

echo "PASS"
