#!/usr/bin/env bash
# Builds the Debian package of Quorvane (Release, installed under /usr) and prints its path.
# Install it with: apt-get install ./build/package/quorvane_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh package
(cd build/package && cpack -G DEB >/dev/null)
ls build/package/quorvane_*.deb
