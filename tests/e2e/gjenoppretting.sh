#!/usr/bin/env bash
# End to end: a grade typed and then lost to a kill comes back after two questions answered
# with Enter. On the sample school's first grade (5 in the file):
#  1. Type 3 and Enter, wait for the recovery copy, kill the program (SIGKILL). lumo-dat checks
#     the copy and decodes the grade from it.
#  2. Start again: the question about the lock left behind (Enter: Ja), sign on, the question
#     about the unsaved work (Enter: Ja), close: the file holds 3, and lumo-dat checks the backup
#     of the file as it was and decodes the old grade from it.
#  3. Type 4 and Enter, wait for the copy, kill; start again, Enter on the lock question, sign
#     on, Escape on the restore question (Nei), close: the file still holds 3, and the copy is
#     kept aside.
#  4. Type 2 and Enter; another program changes Lumo.dat; close: the question whether to write
#     over it, Enter (Nei, the default): the window stays and the file is as the other program
#     left it. Close again, Alt+J (Ja): the program ends, the other file is kept as
#     Lumo-endret-<date>.dat and Lumo.dat holds 2.
# Usage: gjenoppretting.sh LUMO-PROGRAM LUKK-VINDU SAMPLE-DATA-FILE LUMO-DAT
set -euo pipefail

lumo="$1"
lukk="$2"
eksempel="$3"
lumo_dat="$4"

source "$(dirname "$0")/felles.sh"

forste_karakter() { dekod < "$mappe/${1:-Lumo.dat}" | tr -d '\r' | grep -a '^1;1026;' || true; }

# The files kept beside the data file are data files to lumo-dat like Lumo.dat itself.
sjekk_fil() {
  "$lumo_dat" check "$mappe/$1" > /dev/null || feil "lumo-dat check refuses $1"
  "$lumo_dat" decode "$mappe/$1" | tr -d '\r' | grep -ax "$2" > /dev/null || feil "lumo-dat decode of $1 lacks $2"
}
[ "$(forste_karakter)" = "1;1026;5;;;" ] || feil "unexpected sample school: $(forste_karakter)"

taster() { xdotool key --delay 80 "$@"; }

skriv_og_drep() {
  taster "$1" Return
  vent_til 20 test -f "$mappe/Lumo-ulagret.dat" || feil "no recovery copy after typing $1"
  kill -KILL "$pid"
  wait "$pid" 2> /dev/null || true
  pid=""
  [ -f "$mappe/Lumo.las" ] || feil "the kill took the lock file with it"
}

# A question box: the application's caption, and the key that answers it.
svar() {
  local boks
  boks="$(vent_paa_vindu '^Vamo Zadov Lumo$' 20)" || feil "no question ($2)"
  xdotool windowfocus --sync "$boks"
  sleep 0.3
  taster "$1"
  vent_til 10 skjult "$boks" || feil "the question stays after $1 ($2)"
}

logg_paa() {
  local logon
  logon="$(vent_paa_vindu '^Logge p')" || feil "no sign-on window"
  sleep 0.5
  skriv_paalogging "$logon"
}

vent_paa_hoved() {
  hoved="$(vent_paa_vindu '^Vamo Zadov Lumo Ver 4c, ' 20)" || feil "no main window"
  sleep 0.5
  xdotool windowfocus --sync "$hoved"
}

# 1.
start_og_logg_paa
skriv_og_drep 3
sjekk_fil Lumo-ulagret.dat "1;1026;3;;;"

# 2.
"${program[@]}" &
pid=$!
svar Return "the lock left behind"
logg_paa
svar Return "the unsaved work"
vent_paa_hoved
lukk_hovedvindu "closing after the restore"
[ "$(forste_karakter)" = "1;1026;3;;;" ] || feil "after Ja: '$(forste_karakter)'"
[ ! -e "$mappe/Lumo-ulagret.dat" ] || feil "the copy is left after the save"
sjekk_fil Lumo-forrige.dat "1;1026;5;;;"

# 3.
start_og_logg_paa
skriv_og_drep 4
"${program[@]}" &
pid=$!
svar Return "the lock left behind"
logg_paa
svar Escape "the unsaved work"
vent_paa_hoved
lukk_hovedvindu "closing after Nei"
[ "$(forste_karakter)" = "1;1026;3;;;" ] || feil "after Nei: '$(forste_karakter)'"
ls "$mappe"/Lumo-ulagret\ *.dat > /dev/null 2>&1 || feil "the copy was not kept aside"

# 4.
start_og_logg_paa
taster 2 Return
sleep 0.5
touch -d '+10 seconds' "$mappe/Lumo.dat"
annen="$(md5sum < "$mappe/Lumo.dat")"
"$lukk" "$hoved"
svar Return "writing over a changed file"
vises "$hoved" || feil "Nei closed the window"
[ "$(md5sum < "$mappe/Lumo.dat")" = "$annen" ] || feil "Nei wrote the file"
xdotool windowfocus --sync "$hoved"
"$lukk" "$hoved"
svar alt+j "writing over a changed file, again"
vent_paa_slutt "closing after Ja"
[ "$(forste_karakter)" = "1;1026;2;;;" ] || feil "after Ja: '$(forste_karakter)'"
endret="$mappe/Lumo-endret-$(date +%Y-%m-%d).dat"
[ "$(md5sum < "$endret")" = "$annen" ] || feil "the other file was not kept as $endret"

echo "PASS"
