#!/usr/bin/env bash
# Times, side by side, reading the same RTF file to text with qelconv, `unrtf --text` and
# `abiword --to=txt` (each where installed), on an RTF of about 5 MB made from the samples.
# Usage: bench/rtf-readers.sh [path/to/qelconv]
set -euo pipefail
cd "$(dirname "$0")/.."
qelconv=${1:-}
for candidate in "$qelconv" build/bench/bin/qelconv build/default/bin/qelconv; do
  [[ -n $candidate && -x $candidate ]] && { qelconv=$candidate; break; }
done
[[ -x $qelconv ]] || { echo "qelconv not found; build it first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rtf=$work/sample.rtf
bench/make-large-rtf.sh >"$rtf"
printf 'RTF file: %s bytes\n' "$(stat -c %s "$rtf")"

measure() { # name command...
  local name=$1; shift
  local start end
  start=$(date +%s.%N)
  "$@" >"$work/$name.out" 2>/dev/null
  end=$(date +%s.%N)
  printf '%-10s %6.3f s  (%s bytes of text)\n' "$name" "$(awk "BEGIN{print $end - $start}")" "$(stat -c %s "$work/$name.out")"
}

measure qelconv "$qelconv" convert -f qelwin -t utf-8 "$rtf"
if command -v unrtf >/dev/null; then measure unrtf unrtf --text "$rtf"; else echo "unrtf not installed"; fi
if command -v abiword >/dev/null; then measure abiword abiword --to=txt --to-name="$work/abiword.txt" "$rtf"; else echo "abiword not installed"; fi
