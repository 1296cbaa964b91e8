#!/usr/bin/env bash
# Times qelconv against an iconv pipeline converting the same 64 MB VISCII file to TCVN-1.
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
sample="$root/samples/vietnamese.viscii.txt"

# 64 MB of the VISCII sample, repeated.
cp "$sample" "$work/seed"
while (($(stat -c %s "$work/seed") < size)); do
  cat "$work/seed" "$work/seed" >"$work/seed2"
  mv "$work/seed2" "$work/seed"
done
head -c "$size" "$work/seed" >"$work/in.viscii"
rm "$work/seed"
cat "$work/in.viscii" >/dev/null

# Wall-clock, user and system seconds of one run; the command's own errors still show.
timed() {
  local TIMEFORMAT='%R %U %S'
  { time "$@" 2>&3; } 3>&2 2>&1
}

run_qelconv() { "$qelconv" convert -f viscii -t tcvn -o "$work/out.qelconv" "$work/in.viscii"; }
run_iconv() {
  iconv -f VISCII -t UTF-8 "$work/in.viscii" | iconv -f UTF-8 -t TCVN5712-1 >"$work/out.iconv"
}

read -r q_real q_user q_sys < <(timed run_qelconv)
read -r i_real i_user i_sys < <(timed run_iconv)

printf 'input:   %s repeated to %d bytes of VISCII\n' "$(basename "$sample")" "$size"
printf 'qelconv: %7.3f s wall, %7.3f s CPU  (%s convert -f viscii -t tcvn -o OUT IN;\n' \
  "$q_real" "$(awk -v u="$q_user" -v s="$q_sys" 'BEGIN { print u + s }')" "$qelconv"
printf '                                    wall time includes the fsync of the output)\n'
printf 'iconv:   %7.3f s wall, %7.3f s CPU  (iconv -f VISCII -t UTF-8 | iconv -f UTF-8 -t TCVN5712-1)\n' \
  "$i_real" "$(awk -v u="$i_user" -v s="$i_sys" 'BEGIN { print u + s }')"
awk -v qr="$q_real" -v ir="$i_real" -v qc="$q_user+$q_sys" -v ic="$i_user+$i_sys" 'BEGIN {
  split(qc, a, "+"); split(ic, b, "+")
  printf "ratio:   qelconv is %.1f times faster by the wall clock, %.1f times by CPU time (target: 10)\n",
    ir / qr, (b[1] + b[2]) / (a[1] + a[2] > 0 ? a[1] + a[2] : 0.001)
}'
if cmp -s "$work/out.qelconv" "$work/out.iconv"; then
  echo "outputs: identical"
else
  echo "outputs: DIFFER" >&2
  exit 1
fi
