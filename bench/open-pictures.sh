#!/usr/bin/env bash
# Opening an RTF of 5 MB holding 20 photographs (JPEG, 6 inches wide, between paragraphs of
# text), whole process under QT_QPA_PLATFORM=offscreen: from launch to the first painted main
# window, the file named on the command line. Target: under 1 s. The document is written by
# make_picture_rtf of the bench build; settings and data folders are fresh for every run.
# Usage: bench/open-pictures.sh [path/to/quorvane] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/probe.sh
quorvane_program "${1:-}"
runs=${2:-5}
maker=$(dirname "$program")/../bench/make_picture_rtf
[[ -x "$maker" ]] || maker=build/bench/bench/make_picture_rtf
[[ -x "$maker" ]] || { echo "no make_picture_rtf; build the bench preset" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rtf=$work/pictures.rtf
"$maker" "$rtf"

echo "program: $program"
probe_report "RTF with 20 pictures" "$rtf" "$runs" "$work"
