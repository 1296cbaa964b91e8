#!/usr/bin/env bash
# Opening large files, whole process under QT_QPA_PLATFORM=offscreen: from launch to the first
# painted main window, with the file named on the command line (read the way Open reads it).
#   - a 5 MB VISCII text file: detection, conversion to QEL-WINDOWS, load, first paint;
#   - a 5 MB RTF file: detection (not Vietnamese), load, first paint.
# Both are made by repeating the samples. Target: each under 2 s. The start-up probe of the
# program reports the first paint; settings and data folders are fresh for every run.
# Usage: bench/open-large.sh [path/to/quorvane] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-}
runs=${2:-3}
if [[ -z "$program" ]]; then
  for candidate in build/bench/app/quorvane build/default/app/quorvane; do
    [[ -x "$candidate" ]] && program=$candidate && break
  done
fi
[[ -x "$program" ]] || { echo "no quorvane program; build the bench preset or pass its path" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

viscii=$work/large.viscii.txt
perl -e 'local $/; open my $in, "<:raw", $ARGV[0] or die; my $text = <$in>;
         print $text x (int(5_000_000 / length $text) + 1)' samples/vietnamese.viscii.txt >"$viscii"
rtf=$work/large.rtf
bench/make-large-rtf.sh >"$rtf"

measure() { # $1: label, $2: file
  local label=$1 file=$2 times=()
  for ((i = 0; i < runs; i++)); do
    rm -rf "$work/config" "$work/data"
    local start line end
    start=$(date +%s%N)
    line=$(XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=offscreen \
           QUORVANE_STARTUP_PROBE=1 "$program" "$file" 2>&1 >/dev/null | grep '^first-paint-ns' || true)
    [[ -n "$line" ]] || { echo "$label: no paint reported" >&2; return 1; }
    end=$(awk '{print $2}' <<<"$line")
    times+=($(( (end - start) / 1000000 )))
  done
  local sorted
  sorted=($(printf '%s\n' "${times[@]}" | sort -n))
  printf '%-28s %9d bytes   runs %s ms   median %d ms\n' "$label" "$(stat -c %s "$file")" \
    "$(IFS=,; echo "${times[*]}")" "${sorted[$((runs / 2))]}"
}

echo "program: $program ($runs runs each)"
measure "VISCII text, detected" "$viscii"
measure "RTF" "$rtf"
