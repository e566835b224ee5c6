#!/usr/bin/env bash
# Writes a PNG of every screen and popup of both front ends. Needs no display.
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 3 ] || ! [[ ${2:-1x1} =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]]; then
    echo "Usage: $0 FOLDER [WxH, 540x1170 by default] [locale, such as de_DE]" >&2
    exit 2
fi
mkdir -p "$1"
folder=$(realpath "$1")
cd "$(dirname "$0")/../.."
source tools/scripts/setup.sh

install_game_packages
build release playthroughs_tests
MOSARIA_SHOTS=$folder MOSARIA_TOUR_SIZE=${2:-540x1170} MOSARIA_TOUR_LOCALE=${3:-en_US} \
    build/release/bin/playthroughs_tests --gtest_filter='Tour.*' --gtest_brief=1
