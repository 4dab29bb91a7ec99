#!/usr/bin/env bash
# End to end: undo from the keyboard, and the diploma remark lookup answered with Enter.
#  1. On the sample school's first grade (5 in the file) the teacher types 3 and Enter, then
#     Ctrl+Z, and closes: the file holds 5 again. Ctrl+Y redoes (3), Ctrl+Z undoes it again.
#  2. Start again, go to the leaving class 10A's "Merknad" page, double-click the first
#     student's diploma remarks, "Legg til", and in the lookup press Enter on its first row;
#     "Lukk" and close: the file holds the added remark.
# Usage: angre.sh LUMO-PROGRAM LUKK-VINDU SAMPLE-DATA-FILE
set -euo pipefail

lumo="$1"
lukk="$2"
eksempel="$3"

source "$(dirname "$0")/felles.sh"

rad() { dekod < "$mappe/Lumo.dat" | tr -d '\r' | iconv -f WINDOWS-1252 -t UTF-8 | grep -a "$1" || true; }
[ "$(rad '^1;1026;')" = "1;1026;5;;;" ] || feil "unexpected sample school: $(rad '^1;1026;')"

taster() { xdotool key --delay 80 "$@"; }
klikk() { xdotool mousemove --window "$1" "$2" "$3" click --repeat "${4:-1}" --delay 60 1; }

# 1.
start_og_logg_paa
taster 3 Return ctrl+z ctrl+y ctrl+z
lukk_hovedvindu "closing after undo"
[ "$(rad '^1;1026;')" = "1;1026;5;;;" ] || feil "after undo: '$(rad '^1;1026;')'"

# 2. As the remark test goes to 10A's "Merknad" page.
start_og_logg_paa
for klasse in 9A 10A; do
  taster F12 Tab Tab Tab Tab Down
done
taster Next
klikk "$hoved" 250 112 2
dialog="$(vent_paa_vindu '^Redigering av merknad$' 10)" || feil "no diploma remark dialog"
klikk "$dialog" 449 21
oppslag="$(vent_paa_vindu '^Oppslag$' 10)" || feil "no lookup dialog"
xdotool windowfocus --sync "$oppslag"
taster Return
vent_til 10 skjult "$oppslag" || feil "the lookup stays after Enter"
klikk "$dialog" 449 231
vent_til 10 skjult "$dialog" || feil "the diploma remark dialog stays after Lukk"
lukk_hovedvindu "closing after the lookup"
[ "$(rad '^0;1064;')" = "0;1064;FRITAK SIDEMÅL;Eleven er fritatt for vurdering med karakter i sidemål." ] ||
  feil "the remark chosen by Enter: '$(rad '^0;1064;')'"

echo "PASS"
