#!/usr/bin/env bash
# Opening large files, whole process under QT_QPA_PLATFORM=offscreen: from launch to the first
# painted main window, with the file named on the command line (read the way Open reads it).
#   - a 5 MB VISCII text file: detection, conversion to QEL-WINDOWS, load, first paint;
#   - a 5 MB UTF-8 text file: recognised as Unicode, read into QEL-WINDOWS, load, first paint;
#   - a 5 MB RTF file: detection (not Vietnamese), load, first paint.
# They are made by repeating the samples. Targets: under 2 s each, under 1 s for UTF-8. The start-up probe of the
# program reports the first paint; settings and data folders are fresh for every run.
# Usage: bench/open-large.sh [path/to/quorvane] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/probe.sh
quorvane_program "${1:-}"
runs=${2:-3}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

viscii=$work/large.viscii.txt
perl -e 'local $/; open my $in, "<:raw", $ARGV[0] or die; my $text = <$in>;
         print $text x (int(5_000_000 / length $text) + 1)' samples/vietnamese.viscii.txt >"$viscii"
utf8=$work/large.utf8.txt
perl -e 'local $/; open my $in, "<:raw", $ARGV[0] or die; my $text = <$in>;
         print $text x (int(5_000_000 / length $text) + 1)' samples/vietnamese.utf8.txt >"$utf8"
rtf=$work/large.rtf
bench/make-large-rtf.sh >"$rtf"

echo "program: $program ($runs runs each)"
probe_report "VISCII text, detected" "$viscii" "$runs" "$work"
probe_report "UTF-8 text, recognised" "$utf8" "$runs" "$work"
probe_report "RTF" "$rtf" "$runs" "$work"
