#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Options go to CTest: try -R Snapping.
set -euo pipefail
cd "$(dirname "$0")"
source tools/scripts/setup.sh

install_game_packages
build release
ctest --preset release --parallel "$(nproc)" "$@"
