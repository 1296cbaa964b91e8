#!/usr/bin/env bash
# Times qelconv against iconv on the same 64 MB inputs, side by side in one run:
#   - VISCII to TCVN-1: qelconv against an iconv pipeline through UTF-8 (target: 10 times faster);
#   - UTF-8 to VISCII with detection (-f auto): qelconv against iconv -f UTF-8 -t VISCII
#     (target: 2 times faster).
# qelconv writes each result twice: to standard output as iconv does, and with -o, whose wall
# time includes the fsync that makes the output safe.
# Usage: bench/qelconv-vs-iconv.sh [path/to/qelconv]   (builds nothing itself)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
qelconv=${1:-}
if [[ -z $qelconv ]]; then
  for candidate in "$root/build/bench/bin/qelconv" "$root/build/default/bin/qelconv"; do
    [[ -x $candidate ]] && { qelconv=$candidate; break; }
  done
fi
[[ -n $qelconv && -x $qelconv ]] || {
  echo "qelconv-vs-iconv.sh: qelconv not found; build it or give its path" >&2
  exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
size=$((64 * 1024 * 1024))

# $1: sample, $2: output; the sample repeated to 64 MB, cut at the end of a line.
make_input() {
  cp "$1" "$work/seed"
  while (($(stat -c %s "$work/seed") < size)); do
    cat "$work/seed" "$work/seed" >"$work/seed2"
    mv "$work/seed2" "$work/seed"
  done
  head -c "$size" "$work/seed" | sed '$d' >"$2"
  rm "$work/seed"
  cat "$2" >/dev/null
}

# Wall-clock, user and system seconds of one run; the command's own errors still show.
timed() {
  local TIMEFORMAT='%R %U %S'
  { time "$@" 2>&3; } 3>&2 2>&1
}

# The best of three runs (wall, then CPU) of the function $1.
best_of_three() {
  local best_real=999 best_cpu=999 real user sys
  for _ in 1 2 3; do
    read -r real user sys < <(timed "$1")
    best_real=$(awk -v a="$best_real" -v b="$real" 'BEGIN { print (b < a ? b : a) }')
    best_cpu=$(awk -v a="$best_cpu" -v b="$user" -v c="$sys" 'BEGIN { print (b + c < a ? b + c : a) }')
  done
  echo "$best_real $best_cpu"
}

# $1: label, $2: target ratio, $3: qelconv to stdout, $4: qelconv with -o, $5: iconv,
# $6 $7: the two outputs to compare.
compare() {
  local q_real q_cpu o_real o_cpu i_real i_cpu
  read -r q_real q_cpu < <(best_of_three "$3")
  read -r o_real o_cpu < <(best_of_three "$4")
  read -r i_real i_cpu < <(best_of_three "$5")
  printf '%s (best of 3 runs each)\n' "$1"
  printf '  qelconv > file: %6.3f s wall, %6.3f s CPU\n' "$q_real" "$q_cpu"
  printf '  qelconv -o:     %6.3f s wall, %6.3f s CPU  (with the fsync of the output)\n' "$o_real" "$o_cpu"
  printf '  iconv > file:   %6.3f s wall, %6.3f s CPU\n' "$i_real" "$i_cpu"
  awk -v qr="$q_real" -v qc="$q_cpu" -v ir="$i_real" -v ic="$i_cpu" -v target="$2" 'BEGIN {
    printf "  ratio: qelconv is %.1f times faster by the wall clock, %.1f times by CPU time (target: %s)\n",
      ir / qr, ic / (qc > 0 ? qc : 0.001), target
  }'
  if cmp -s "$6" "$7"; then echo "  outputs: identical"; else echo "  outputs: DIFFER" >&2; exit 1; fi
}

make_input "$root/samples/vietnamese.viscii.txt" "$work/in.viscii"
make_input "$root/samples/vietnamese.utf8.txt" "$work/in.utf8"
printf 'inputs:  the VISCII and UTF-8 samples, repeated to %d bytes each; qelconv: %s\n\n' "$size" "$qelconv"

legacy_stdout() { "$qelconv" convert -f viscii -t tcvn "$work/in.viscii" >"$work/out.qelconv"; }
legacy_o() { "$qelconv" convert -f viscii -t tcvn -o "$work/out.qelconv" "$work/in.viscii"; }
legacy_iconv() { iconv -f VISCII -t UTF-8 "$work/in.viscii" | iconv -f UTF-8 -t TCVN5712-1 >"$work/out.iconv"; }
compare "VISCII to TCVN-1 (iconv -f VISCII -t UTF-8 | iconv -f UTF-8 -t TCVN5712-1)" 10 \
  legacy_stdout legacy_o legacy_iconv "$work/out.qelconv" "$work/out.iconv"
echo

unicode_stdout() { "$qelconv" convert -f auto -t viscii "$work/in.utf8" >"$work/out.qelconv"; }
unicode_o() { "$qelconv" convert -f auto -t viscii -o "$work/out.qelconv" "$work/in.utf8"; }
unicode_iconv() { iconv -f UTF-8 -t VISCII "$work/in.utf8" >"$work/out.iconv"; }
compare "UTF-8 to VISCII, recognised (-f auto against iconv -f UTF-8 -t VISCII)" 2 \
  unicode_stdout unicode_o unicode_iconv "$work/out.qelconv" "$work/out.iconv"
