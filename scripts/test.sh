#!/usr/bin/env bash
# Installs dependencies, builds everything and runs every test suite:
# the full build, the Qt-free libraries under ASan+UBSan, and a short run of each fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Qt code is tested headless; test discovery at build time runs the test programs too.
export QT_QPA_PLATFORM=offscreen

bash scripts/build.sh default
ctest --preset default -j "$(nproc)"

bash scripts/build.sh sanitize
ctest --preset sanitize -j "$(nproc)"

bash scripts/build.sh fuzz
bash scripts/fuzz-smoke.sh build/fuzz "${FUZZ_SECONDS:-20}"
