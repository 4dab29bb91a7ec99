#!/usr/bin/env bash
# Starts the program on the shipped sample school. The program looks for Lumo.dat beside its
# executable; the sample is copied there only when no Lumo.dat is present, so a school's own
# file (or the work saved in an earlier run) is never overwritten.
set -euo pipefail
build="${1:-build}"
exe="$build/src/startup/Lumo"
dir="$(dirname "$exe")"
if [ ! -e "$dir/Lumo.dat" ]; then
  cp examples/Lumo.dat "$dir/Lumo.dat"
fi
exec "$exe"
