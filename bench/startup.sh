#!/usr/bin/env bash
# Start-up of quorvane: time from launch to the first painted main window, and resident memory
# at that moment, whole process, QT_QPA_PLATFORM=offscreen. Targets: under 400 ms, under 80 MB.
# Usage: bench/startup.sh [path/to/quorvane] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/probe.sh
quorvane_program "${1:-}"
runs=${2:-11}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sample=$(ls samples/*.rtf samples/*.txt 2>/dev/null | head -n 1 || true)

measure() { # $1: label, then the program's arguments
  local label=$1; shift
  local times=() rss=()
  for ((i = 0; i < runs; i++)); do
    # The first run of each series starts with empty settings and data folders.
    if (( i == 0 )); then rm -rf "$work/config" "$work/data"; fi
    local ms kb
    read -r ms kb < <(probe_run "$work" "$@") || { echo "$label failed" >&2; return 1; }
    times+=("$ms")
    rss+=("$kb")
  done
  local sorted_t sorted_r
  sorted_t=($(printf '%s\n' "${times[@]}" | sort -n))
  sorted_r=($(printf '%s\n' "${rss[@]}" | sort -n))
  printf '%-16s first run %4d ms   median %4d ms   max %4d ms   rss median %6.1f MB   max %6.1f MB\n' \
    "$label" "${times[0]}" "${sorted_t[$((runs / 2))]}" "${sorted_t[$((runs - 1))]}" \
    "$(awk "BEGIN{print ${sorted_r[$((runs / 2))]}/1024}")" "$(awk "BEGIN{print ${sorted_r[$((runs - 1))]}/1024}")"
}

echo "program: $program ($runs runs each)"
measure "empty document"
[[ -n "$sample" ]] && measure "with $(basename "$sample")" "$PWD/$sample"
