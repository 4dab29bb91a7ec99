#!/usr/bin/env bash
# End to end: the built program on a virtual X display, driven by keystrokes like a person.
#  1. Sign on with the data file's user name and password, find the main window by its
#     caption and close it: the lock file is gone and the data file is byte for byte the same.
#  2. Start again with a lock file present: the lock message comes, Enter closes it, the
#     program ends and leaves the lock file and the data file as they were.
# Usage: oppstart.sh LUMO-PROGRAM LUKK-VINDU SAMPLE-DATA-FILE
set -euo pipefail

lumo="$1"
lukk="$2"
eksempel="$3"

source "$(dirname "$0")/felles.sh"
cp "$mappe/Lumo.dat" "$mappe/original.dat"

# 1. Sign on and close.
start_og_logg_paa
lukk_hovedvindu "closing the main window"
[ ! -e "$mappe/Lumo.las" ] || feil "the lock file is left after closing"
cmp -s "$mappe/Lumo.dat" "$mappe/original.dat" || feil "the data file changed without any edit"

# 2. Start with the lock held by someone else.
printf ' \r\n[Info]\r\nBruker=annen\r\nMaskin=PC-9\r\n' > "$mappe/Lumo.las"
cp "$mappe/Lumo.las" "$mappe/original.las"
"$mappe/Lumo" &
pid=$!
boks="$(vent_paa_vindu '^Vamo Zadov Lumo$')" || feil "no lock message"
xdotool windowfocus --sync "$boks"
xdotool key Return
vent_paa_slutt "the lock message"
cmp -s "$mappe/Lumo.las" "$mappe/original.las" || feil "a refused start changed the lock file"
cmp -s "$mappe/Lumo.dat" "$mappe/original.dat" || feil "a refused start changed the data file"

echo "PASS"
