#!/usr/bin/env bash
# On a display: starts each front end in its window, resizes and clicks it, and checks that it quits in order.
set -euo pipefail
game=$1
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=dummy

# run FRONT_END SIGNAL
run() {
    "$game" --data-dir "$data" --front-end "$1" &
    local process=$! window
    sleep 5
    window=$(timeout 60 xdotool search --sync --onlyvisible --limit 1 --name '^Mosaria$')
    xdotool windowsize "$window" 900 1200 sleep 1 mousemove --window "$window" 450 600 click 1 sleep 1

    if timeout 20 "$game" --data-dir "$data" 2>"$data/refusal" || ! grep -q 'Another copy' "$data/refusal"; then
        echo "A second copy did not refuse the data folder" >&2
        exit 1
    fi
    kill "-$2" "$process"
    wait "$process"
}

# With job control, a program in the background does not inherit an ignored SIGINT.
set -m
run live TERM
run stock INT
# The library may make the context with EGL in place of GLX, as on Wayland.
(export SDL_VIDEO_X11_FORCE_EGL=1; run live TERM)
echo "The window opened, resized and quit in order"
