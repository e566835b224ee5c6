#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

(
    cd "$root"
    source tools/scripts/setup.sh
    install_game_packages
    build release mosaria mosaria-drive
)
exec "$root/build/release/bin/mosaria" "$@"
