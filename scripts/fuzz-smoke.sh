#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for a few seconds over its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1 seconds=$2
shopt -s nullglob
for fuzzer in "$dir"/fuzz/fuzz_*; do
  [[ -x $fuzzer && -f $fuzzer ]] || continue
  name=$(basename "$fuzzer")
  seeds=fuzz/corpus/${name#fuzz_}
  work=$(mktemp -d)
  echo "fuzzing $name for ${seconds}s"
  "$fuzzer" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 "$work" \
    $([[ -d $seeds ]] && echo "$seeds") >"$work.log" 2>&1 || { tail -n 60 "$work.log"; exit 1; }
  rm -rf "$work" "$work.log"
done
