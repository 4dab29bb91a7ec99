#!/usr/bin/env bash
# End to end, the same keys for the Linux program and for the Windows program under Wine, so
# that the two data files can be compared byte for byte. The program lies in a folder whose
# name holds a non-ASCII letter ("Lærer/Lumo").
#  1. A lock file is present: the lock message comes, Enter closes it, the program ends and
#     leaves the lock file and the data file as they were.
#  2. A wrong password: the sign-on is refused and the program stays; Esc then ends it, the
#     lock file is gone and the data file as it was.
#  3. Under Wine: a Windows user name of 49 letters is written in the lock file, one of 50 is
#     not ("Ukjent").
#  4. Sign on: under Wine, the lock file names the Windows user and computer in Windows-1252.
#     Type 3 and Enter on the first student's first grade and close the main window: the
#     program ends, the lock file is gone and the data file holds the grade.
# The data file is copied to RESULT-FILE at the end.
# Usage: windows.sh LUMO-PROGRAM-OR-WINDOWS-FOLDER LUKK-VINDU SAMPLE-DATA-FILE RESULT-FILE
# With a Windows folder, WINE names the Wine program; the Windows user name is the Linux
# user's (USER).
set -euo pipefail

lumo="$1"
lukk="$2"
eksempel="$3"
resultat="$4"
wine="${WINE:-}"
undermappe="Lærer/Lumo"

source "$(dirname "$0")/felles.sh"
cp "$mappe/Lumo.dat" "$mappe/original.dat"

forste_karakter() { dekod < "$mappe/Lumo.dat" | tr -d '\r' | grep -a '^1;1026;' || true; }
[ "$(forste_karakter)" = "1;1026;5;;;" ] || feil "unexpected sample school: $(forste_karakter)"

# Waits up to $1 seconds for the program to end; true when it did, with `kode` its exit code.
endte_innen() {
  vent_til "$1" eval '! kill -0 "$pid" 2>/dev/null' || return 1
  kode=0
  wait "$pid" || kode=$?
  pid=""
}

# 1. The lock held by someone else.
printf ' \r\n[Info]\r\nBruker=annen\r\nMaskin=PC-9\r\n' > "$mappe/Lumo.las"
cp "$mappe/Lumo.las" "$mappe/original.las"
"${program[@]}" &
pid=$!
boks="$(vent_paa_vindu '^Vamo Zadov Lumo$' 60)" || feil "no lock message"
xdotool windowfocus --sync "$boks"
xdotool key Return
vent_paa_slutt "the lock message"
cmp -s "$mappe/Lumo.las" "$mappe/original.las" || feil "a refused start changed the lock file"
cmp -s "$mappe/Lumo.dat" "$mappe/original.dat" || feil "a refused start changed the data file"
rm "$mappe/Lumo.las" "$mappe/original.las"

# 2. A wrong password. Had the sign-on passed, Esc would find the main window and the program
# would not end; the keys are tried again while the start-up has not reached its sign-on page.
"${program[@]}" &
pid=$!
logon="$(vent_paa_vindu '^Logge p' 60)" || feil "no sign-on window"
vent_til 20 test -f "$mappe/Lumo.las" || feil "no lock file while signing on"
endte=""
for forsok in 1 2 3; do
  xdotool windowfocus --sync "$logon"
  xdotool key ctrl+a
  xdotool type --delay 40 "$navn"
  xdotool key Tab
  xdotool type --delay 40 "feil$passord"
  xdotool key Return
  xdotool key Escape
  if endte_innen 8; then
    endte=1
    break
  fi
done
[ -n "$endte" ] || feil "Esc after a wrong password did not end the program"
[ "$kode" -eq 0 ] || feil "the program ended with code $kode after a wrong password"
[ ! -e "$mappe/Lumo.las" ] || feil "the lock file is left after Esc"
cmp -s "$mappe/Lumo.dat" "$mappe/original.dat" || feil "a refused sign-on changed the data file"

# 3. Under Wine, the Windows user name as the program asks for it (a buffer of 50 characters
# with the terminating NUL): 49 letters are written, 50 make "Ukjent". Esc then ends the program;
# it is pressed again while the start-up has not reached its sign-on page.
if [ -d "$lumo" ]; then
  for lengde in 49 50; do
    bruker="$(head -c "$lengde" /dev/zero | tr '\0' u)"
    forventet="$bruker"
    [ "$lengde" -lt 50 ] || forventet=Ukjent
    USER="$bruker" "${program[@]}" &
    pid=$!
    logon="$(vent_paa_vindu '^Logge p' 60)" || feil "no sign-on window"
    vent_til 20 grep -qs '^Maskin=' "$mappe/Lumo.las" || feil "no lock file while signing on"
    [ "$(grep -a '^Bruker=' "$mappe/Lumo.las" | tr -d '\r')" = "Bruker=$forventet" ] ||
      feil "a user name of $lengde letters: $(grep -a '^Bruker=' "$mappe/Lumo.las")"
    endte=""
    for forsok in 1 2 3; do
      xdotool windowfocus --sync "$logon"
      xdotool key Escape
      if endte_innen 8; then
        endte=1
        break
      fi
    done
    [ -n "$endte" ] || feil "Esc did not end the program"
  done
fi

# 4. Sign on, type a grade, close.
start_og_logg_paa
if [ -d "$lumo" ]; then
  # Wine gives the Linux user name as the Windows one, and the computer name as Windows
  # programs see it in COMPUTERNAME.
  maskin="$("$wine" cmd /c echo %COMPUTERNAME% 2>/dev/null | tr -d '\r\n')"
  printf ' \r\n[Info]\r\nBruker=%s\r\nMaskin=%s\r\n' "$USER" "$maskin" |
    iconv -f UTF-8 -t WINDOWS-1252 > "$mappe/forventet.las"
  cmp -s "$mappe/Lumo.las" "$mappe/forventet.las" ||
    feil "the lock file: $(od -c "$mappe/Lumo.las"), expected $(od -c "$mappe/forventet.las")"
fi
xdotool key --delay 80 3 Return
lukk_hovedvindu "closing after typing a grade"
[ "$(forste_karakter)" = "1;1026;3;;;" ] || feil "after typing: '$(forste_karakter)'"
[ ! -e "$mappe/Lumo.las" ] || feil "the lock file is left after closing"
cp "$mappe/Lumo.dat" "$resultat"

echo "PASS"
