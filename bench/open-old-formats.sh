#!/usr/bin/env bash
# Opening old word-processor files, whole process under QT_QPA_PLATFORM=offscreen: from launch
# to the first painted main window, with the file named on the command line, read through its
# converter module (reader program in a child process, RTF over the 4096-byte hand-over, the
# editor's RTF load). A 1 MB Word 6 document is made from the checked-in fixture
# (bench/make-word6.py). Target: under 2 s. Start-up alone is bench/startup.sh.
# Usage: bench/open-old-formats.sh [path/to/quorvane] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/probe.sh
quorvane_program "${1:-}"
runs=${2:-5}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
word6=$work/large.doc
python3 bench/make-word6.py 1000000 "$word6"

echo "program: $program ($runs runs)"
probe_report "Word 6, 1 MB of text" "$word6" "$runs" "$work"
