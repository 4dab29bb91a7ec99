#!/usr/bin/env bash
# Runs the loader's fuzz target: seed corpus from generated schools, a dictionary of the file's
# words (encoded as the file holds them), crashes kept in BUILD/fuzz/funn.
#   tests/fuzz/kjor-fuzz.sh BUILD_DIR SECONDS [more libFuzzer options]
set -euo pipefail
build="${1:?build directory}"
sekunder="${2:-600}"
shift 2 || true
dat="$build/tools/lumo-dat"
maal="$build/tests/fuzz/lumo_fuzz_lasting"
arbeid="$build/fuzz"
mkdir -p "$arbeid/korpus" "$arbeid/funn"

# Small schools keep each run fast; together they cover both terms, both written standards,
# empty sections and a leaving class.
n=0
for valg in "--classes 0" "--classes 1 --students 1" "--classes 3 --students 2" \
            "--classes 3 --students 3 --term H --malform NN" "--classes 4 --students 2 --fill 40" \
            "--classes 6 --students 1 --seed 9"; do
  n=$((n + 1))
  # shellcheck disable=SC2086
  "$dat" sample "$arbeid/korpus/skole$n.dat" $valg > /dev/null
done

# Dictionary: the words of the format, complemented byte by byte as they stand in the file.
ordbok="$arbeid/lumo.dict"
: > "$ordbok"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
for ord in "[Klasse]" "[Elev]" "[ElevAr]" "[Fag]" "[FagKarakter]" "[ValgListe]" \
           "[ElevKarakter]" "[KlasseFag]" "[ElevVitnemalMerknad]" "[VitnemalMerknad]" \
           "KarakterId" "ElevArId" "KlasseId" "Id" "Navn" "Merknad" "TermMerknad" \
           "LererMerknad" "MerknadKode" "BareAvgang" "True" "False" "BrukerId=" ";" "|" \
           $'\r\n' $'\r\n\r\n' "-2147483648" "2147483647" "2147483648"; do
  printf '%s' "$ord" > "$tmp/ord"
  "$dat" encode "$tmp/ord" "$tmp/kodet"
  printf '"%s"\n' "$(od -An -tx1 -v "$tmp/kodet" | tr -d ' \n' | sed 's/../\\x&/g')" >> "$ordbok"
done

exec "$maal" "$arbeid/korpus" -dict="$ordbok" -max_total_time="$sekunder" \
  -artifact_prefix="$arbeid/funn/" -print_final_stats=1 "$@"
