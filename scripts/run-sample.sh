#!/usr/bin/env bash
# Installs what is needed, builds Quorvane and opens the editor on a bundled VNI-WINDOWS sample.
# Without a display, shows the same sample through qelconv on the terminal.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh default
sample=samples/vietnamese.vniwin.txt

if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
  exec build/default/bin/quorvane "$sample"
fi

qelconv=build/default/bin/qelconv
echo "No display found: showing the sample through qelconv instead of the editor."
echo
echo "== qelconv detect samples/vietnamese.*.txt"
"$qelconv" detect samples/vietnamese.*.txt
echo
echo "== qelconv convert -f auto -t utf-8 $sample"
"$qelconv" convert -f auto -t utf-8 "$sample"
