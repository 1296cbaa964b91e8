#!/usr/bin/env bash
# Tries Quorvane on the bundled samples (until the editor exists, through qelconv): installs
# what is needed, builds qelconv, lists the encodings, detects every sample and shows one in
# UTF-8 on the terminal.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target qelconv -j "$(nproc)"
qelconv=build/default/cli/qelconv

echo
echo "== qelconv list"
"$qelconv" list
echo
echo "== qelconv detect samples/vietnamese.*.txt"
"$qelconv" detect samples/vietnamese.*.txt
echo
echo "== qelconv convert -f auto -t utf-8 samples/vietnamese.vniwin.txt"
"$qelconv" convert -f auto -t utf-8 samples/vietnamese.vniwin.txt
