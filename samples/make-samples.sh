#!/usr/bin/env bash
# Makes the sample text in each of the nine encodings from its UTF-8 original, with qelconv.
# Usage: samples/make-samples.sh [path/to/qelconv]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
qelconv=${1:-}
if [[ -z $qelconv ]]; then
  for candidate in "$here/../build/default/bin/qelconv" "$here/../build/bench/bin/qelconv"; do
    [[ -x $candidate ]] && { qelconv=$candidate; break; }
  done
fi
[[ -n $qelconv && -x $qelconv ]] || { echo "make-samples.sh: qelconv not found; give its path" >&2; exit 1; }

for encoding in qelwin qeldos vnidos vnudos vnuwin viscii tcvn vniwin viqr; do
  "$qelconv" convert -f utf-8 -t "$encoding" -o "$here/vietnamese.$encoding.txt" \
    "$here/vietnamese.utf8.txt"
done
