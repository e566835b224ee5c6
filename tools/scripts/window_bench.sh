#!/usr/bin/env bash
# Plays the game in a real window under Xvfb and measures it as a user would, watching the window from outside:
# window_bench.sh [WxH...], at 900x1200 and 540x1170 by default, RUNS times each (5 by default). Each run starts from
# a fresh data folder and a cold shader cache, and has two starts of the game: the first, and a restart.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/scripts/setup.sh

runs=${RUNS:-5}
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "RUNS must be a number of runs" >&2; exit 2; }
[ $# -gt 0 ] || set -- 900x1200 540x1170
for size in "$@"; do
    [[ $size =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]] || { echo "Usage: $0 [WxH...]" >&2; exit 2; }
done

install_all_packages
# The watcher is built only where the X11 libraries are, which may have been installed just now.
cmake --preset release >/dev/null
build release mosaria mosaria-drive mosaria-watch
game=$PWD/build/release/bin/mosaria
driver=$PWD/build/release/bin/mosaria-drive
watch=$PWD/build/release/bin/mosaria-watch

scratch=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
trap 'exit 1' INT TERM HUP PIPE

# One screen for every run, with room for the tallest window and no pointer drawn into it.
Xvfb -displayfd 3 -screen 0 1280x1400x24 -nocursor 3>"$scratch/display" 2>"$scratch/xvfb.log" &
pids+=($!)
until [ -s "$scratch/display" ]; do sleep 0.1; done
export DISPLAY=:$(cat "$scratch/display") SDL_AUDIODRIVER=dummy
# The shader cache then lives in each run's own cache folder.
unset MESA_SHADER_CACHE_DIR MESA_SHADER_CACHE_DISABLE MESA_GLSL_CACHE_DIR MESA_GLSL_CACHE_DISABLE

# --- Where to click, learnt from the driver at the same size: the window shows the same layout.

source tools/scripts/driving.sh

# learn_positions DATA_FOLDER SIZE: plays both starts of a run in the driver and sets the positions of the clicks.
learn_positions() {
    local folder=$1 size=$2 shown nodes
    start_driver "$folder" "$size" "$scratch/driver.log"
    pids+=("$driven")
    drive 'wait 6' >/dev/null
    # Ads are declined: otherwise one covers the puzzle that is continued.
    decline=$(centre_of '^ConsentForm/.*/Decline$')
    drive "tap $decline" >/dev/null
    drive 'wait 3' >/dev/null
    picture=$(centre_of '/HomeItemPrefab/Item1$')
    drive "tap $picture" >/dev/null
    drive 'wait 2' >/dev/null
    # The chooser's wheel: the count to the right of the chosen one is tapped until 400 is chosen.
    wheel=()
    for _ in 1 2 3 4 5 6 7 8; do
        nodes=$(drive nodes)
        shown=$(jq -r '.nodes[] | select(.path | test("/BigScrollView/Content/[0-9]+/Count$")) | .text' <<<"$nodes")
        [ "$shown" != 400 ] || break
        wheel+=("$(jq -r '
            def centre: .rect | [.[0] + .[2] / 2, .[1] + .[3] / 2];
            (.nodes[] | select(.path | test("/BigScrollView/Content/[0-9]+/Count$")) | centre[0]) as $chosen
            | [.nodes[] | select(.reachable and (.path | test("/SmallScrollView/Content/[0-9]+/Count$")))
                        | centre | select(.[0] > $chosen + 1)]
            | min_by(.[0]) // error("no larger count") | "\(.[0] | round) \(.[1] | round)"' \
            <<<"$nodes")")
        drive "tap ${wheel[-1]}" >/dev/null
        drive 'wait 0.5' >/dev/null
    done
    [ "$shown" = 400 ] || { echo "The wheel did not reach 400" >&2; return 1; }
    play=$(centre_of '/BottomGroup/Play$')
    drive "tap $play" >/dev/null
    drive 'wait 3' >/dev/null
    drive quit >/dev/null
    wait "$driven"

    start_driver "$folder" "$size" "$scratch/driver.log"
    pids+=("$driven")
    drive 'wait 6' >/dev/null
    if [ "$(centre_of '/HomeItemPrefab/Item1$')" != "$picture" ]; then
        echo "The picture moved after a restart" >&2
        return 1
    fi
    drive "tap $picture" >/dev/null
    drive 'wait 2' >/dev/null
    resume=$(centre_of '/BottomGroup/Play$')
    drive "tap $resume" >/dev/null
    drive 'wait 3' >/dev/null
    # The top-left piece in the tray, and a circle across half the board's width about its centre.
    piece=$(tray_piece)
    circle=$(jq -r '[.nodes[] | select(.path | test("/PuzzlePanel/Puzzle$"))][0].rect
                    | "\(.[0] + .[2] / 2 | round) \(.[1] + .[3] / 2 | round) \(.[2] / 4 | round)"' <<<"$(drive nodes)")
    drive quit >/dev/null
    wait "$driven"
}

# --- One run

# start_game DATA_FOLDER CACHE_FOLDER SIZE: sets `pid` and `window`, once the game's first screen has settled.
start_game() {
    XDG_CACHE_HOME=$2 "$game" --data-dir "$1" --size "$3" >"$scratch/game.log" 2>&1 &
    pid=$!
    pids+=($pid)
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Mosaria$')
    # The splash can stand still for seconds while the first lists are fetched.
    sleep 8
    "$watch" settle "$window"
}

quit_game() {
    peak=$(awk '/^VmHWM:/ { print $2 / 1024 }' "/proc/$pid/status")
    kill -TERM "$pid"
    wait "$pid"
}

# value KEY LINE: the value of KEY=VALUE in what the watcher printed.
value() {
    sed -nE "s/.*\\b$1=([^ ]+).*/\\1/p" <<<"$2"
}

# record NAME VALUE
record() {
    echo "$2" >>"$scratch/$1"
}

# run_once SIZE: a first start that begins a puzzle and leaves it to the tutorial, and a restart that continues it,
# leaves it to the hint button, and drags a piece.
run_once() {
    local size=$1 data cache reply first_peak
    data=$(mktemp -d -p "$scratch")
    cache=$(mktemp -d -p "$scratch")

    start_game "$data" "$cache" "$size"
    "$watch" click "$window" $decline
    "$watch" click "$window" $picture
    for at in "${wheel[@]}"; do "$watch" click "$window" $at; done
    record new "$(value seconds "$("$watch" tap "$window" $play)")"
    record hand "$(value core_percent "$("$watch" still "$window" "$pid" 10)")"
    quit_game
    first_peak=$peak

    start_game "$data" "$cache" "$size"
    "$watch" click "$window" $picture
    record reopened "$(value seconds "$("$watch" tap "$window" $resume)")"
    # The hint button starts to pulse after ten seconds on the board.
    sleep 9
    record hint "$(value core_percent "$("$watch" still "$window" "$pid" 10)")"
    reply=$("$watch" drag "$window" "$pid" $piece $circle 5)
    record drag_cpu "$(value cpu_seconds_per_second "$reply")"
    record drag_fps "$(value frames_per_second "$reply")"
    record drag_on_time "$(value on_time_percent "$reply")"
    quit_game
    record memory "$(awk -v a="$first_peak" -v b="$peak" 'BEGIN { print (a > b ? a : b) }')"
    rm -rf "$data" "$cache"
}

# summary NAME DECIMALS: the median of the runs, and their least and greatest.
summary() {
    sort -g "$scratch/$1" | awk -v decimals="$2" '
        { value[NR] = $1 }
        END {
            median = NR % 2 ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2
            format = "%." decimals "f (%." decimals "f-%." decimals "f)\n"
            printf format, median, value[1], value[NR]
        }'
}

for size in "$@"; do
    rm -f "$scratch"/{new,hand,reopened,hint,drag_cpu,drag_fps,drag_on_time,memory}
    echo "Learning where to click at $size from the driver" >&2
    learn_positions "$(mktemp -d -p "$scratch")" "$size"
    echo "Decline at $decline, the picture at $picture, the wheel at ${wheel[*]}, Play at $play, Continue at $resume," \
        "the piece at $piece, the circle at $circle" >&2
    for ((run = 1; run <= runs; ++run)); do
        echo "Run $run of $runs at $size" >&2
        run_once "$size"
    done
    echo "The window at $size under Xvfb, $runs runs: median (least-greatest)"
    printf '  %-70s %s\n' \
        "Dragging one piece in circles for 5 s, CPU seconds per second" "$(summary drag_cpu 2)" \
        "The same, frames per second" "$(summary drag_fps 0)" \
        "The same, % of frames that came within 8.3 ms of the one before" "$(summary drag_on_time 1)" \
        "The board untouched for 10 s, the hint button pulsing, % of one core" "$(summary hint 1)" \
        "The same on a first start, the tutorial's hand looping, % of one core" "$(summary hand 1)" \
        "From the click on Play to the last change of the screen, new puzzle, s" "$(summary new 2)" \
        "The same for Continue after a restart, s" "$(summary reopened 2)" \
        "Peak memory of the game's process, the larger of the two starts, MiB" "$(summary memory 0)"
done
