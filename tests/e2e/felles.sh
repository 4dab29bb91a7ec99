# Shared by the end-to-end scripts: a program folder of their own with the program and a data
# file, and the steps a person takes (start and sign on, wait for a window, close it).
# Sourced after `lumo` and `eksempel` are set; runs the sourcing script on a virtual X display.
# `lumo` is the Linux program file, or the Windows program folder (Lumo.exe and its DLLs), which
# then runs under Wine (`wine`, the Wine program to run it with). A sourcing script that sets
# `undermappe` gets the program folder that far down in the temporary folder.

# Without -noreset the server starts afresh each time its last client leaves: a program started
# just after another has ended can be refused in that moment, and the keyboard layout is lost.
if [ "${LUMO_E2E_SKJERM:-}" != 1 ]; then
  exec env LUMO_E2E_SKJERM=1 xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$0" "$@"
fi
unset QT_QPA_PLATFORM
export LC_ALL=C.UTF-8
# The user names hold æ, ø and å. For a letter the layout lacks, xdotool lends a spare key for
# a moment, and a busy program may look the key up after it is given back and lose the letter;
# in the Norwegian layout every letter typed here has a key of its own.
setxkbmap no

topp="$(mktemp -d)"
mappe="$topp${undermappe:+/$undermappe}"
mkdir -p "$mappe"
pid=""
rydd() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$topp"
}
trap rydd EXIT

feil() {
  echo "FAIL: $*" >&2
  exit 1
}

# The program looks for its data beside itself.
if [ -d "$lumo" ]; then
  cp -r "$lumo"/. "$mappe/"
  program=("$wine" "$mappe/Lumo.exe")
else
  cp "$lumo" "$mappe/Lumo"
  program=("$mappe/Lumo")
fi

dekod() { perl -0777 -pe '$_ = ~$_'; }
hodeverdi() { dekod < "$mappe/Lumo.dat" | grep -a "^$1=" | head -n 1 | cut -d= -f2- | tr -d '\r' | iconv -f WINDOWS-1252 -t UTF-8; }

if [ -f "$eksempel" ]; then
  cp "$eksempel" "$mappe/Lumo.dat"
else
  printf 'Navn=E2E skole\r\nSkole\345r=2012-2013\r\nTermin=V\r\nM\345lform=BM\r\nKreverVersjon=4c\r\nBrukerId=1\r\nBrukerFulltNavn=Test L\346rer\r\nBrukerNavn=l\346rer\r\nBrukerPassord=Pr\370ve1\r\n\r\n[ElevKarakter]\r\nKarakterId;ElevArId;Karakter;Merknad;MerknadKode;LererMerknad\r\n\r\n' |
    dekod > "$mappe/Lumo.dat"
fi
navn="$(hodeverdi BrukerNavn)"
passord="$(hodeverdi BrukerPassord)"

# Runs the command that follows $1 until it succeeds, for up to $1 seconds; false when time
# runs out.
vent_til() {
  local frist=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt $frist ] || return 1
    sleep 0.1
  done
}

# True while the window with this id is on screen; false once it is hidden or gone.
vises() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
skjult() { ! vises "$1"; }

# Prints the id of the first window whose caption matches, waiting up to $2 seconds (20).
vent_paa_vindu() {
  local frist=$((SECONDS + ${2:-20})) id
  while [ $SECONDS -lt $frist ]; do
    id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)"
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.2
  done
  return 1
}

# Waits up to 20 seconds for the program to end; fails unless it ends with code 0.
vent_paa_slutt() {
  local frist=$((SECONDS + 20))
  while kill -0 "$pid" 2>/dev/null; do
    [ $SECONDS -lt $frist ] || feil "the program did not end ($1)"
    sleep 0.2
  done
  local kode=0
  wait "$pid" || kode=$?
  pid=""
  [ "$kode" -eq 0 ] || feil "the program ended with code $kode ($1)"
}

# Types the data file's user and password into the sign-on window and presses Enter.
skriv_paalogging() {
  xdotool windowfocus --sync "$1"
  xdotool key ctrl+a
  xdotool type --delay 40 "$navn"
  xdotool key Tab
  xdotool type --delay 40 "$passord"
  xdotool key Return
}

# Starts the program and signs on with the data file's user; sets `hoved` to the main window.
start_og_logg_paa() {
  "${program[@]}" &
  pid=$!
  local logon forsok
  logon="$(vent_paa_vindu '^Logge p')" || feil "no sign-on window"
  # The sign-on window shows before the start-up sequence has reached its sign-on page, and
  # keys typed before then go nowhere. The sequence takes the lock first and shows the page
  # once the data file is read; so sign on as a person would who tries again: select what the
  # user-name field holds, type over it, and wait a while for the main window.
  vent_til 20 test -f "$mappe/Lumo.las" || feil "no lock file while signing on"
  # Reading the data file after the lock shows nowhere outside the window.
  sleep 0.1
  hoved=""
  for forsok in 1 2 3; do
    [ -f "$mappe/Lumo.las" ] || feil "no lock file while signing on"
    skriv_paalogging "$logon"
    if hoved="$(vent_paa_vindu '^Vamo Zadov Lumo Ver 4c, ' 8)"; then
      break
    fi
  done
  [ -n "$hoved" ] || feil "no main window after sign-on"
  # The main window is mapped while the sign-on window, still modal, holds the keyboard; the
  # sheet has it once the sign-on window is gone.
  vent_til 20 skjult "$logon" || feil "the sign-on window stays after sign-on"
  xdotool windowfocus --sync "$hoved"
}

# Closes the main window as its close box does and waits for the program to end.
lukk_hovedvindu() {
  "$lukk" "$hoved"
  vent_paa_slutt "$1"
}
