#!/usr/bin/env bash
# On a display: starts each front end in its window, resizes and clicks it, and checks that it quits in order. Then
# plays a little and checks that the window shows, at a few still moments, what the game draws when it draws it whole.
# Set MOSARIA_SHOTS to a folder to keep what was grabbed.
set -euo pipefail
game=$1
bin=$(dirname "$game")
driver=$bin/mosaria-drive
source "$(dirname "$0")/../tools/scripts/driving.sh"
data=$(mktemp -d)
export SDL_AUDIODRIVER=dummy

# What is left running when the script fails gets a moment to quit before its folder goes.
finish() {
    local left
    left=$(jobs -p)
    if [ -n "$left" ]; then
        kill $left 2>/dev/null || true
        sleep 2
        kill -KILL $left 2>/dev/null || true
    fi
    rm -rf "$data" || true
}
trap finish EXIT

# exit_status STATUS: "exit status 139 (SIGSEGV)". The shell gives a process ended by a signal the status 128 and the
# signal's number.
exit_status() {
    local signal
    signal=$( (($1 <= 128)) || kill -l $(($1 - 128)) 2>/dev/null) || true
    echo "exit status $1${signal:+ (SIG$signal)}"
}

# wait_until COMMAND...: runs the command every tenth of a second until it succeeds, for a minute at the most. It runs
# in this shell, so that it may set variables.
wait_until() {
    local tenth
    for tenth in $(seq 600); do
        "$@" && return
        sleep 0.1
    done
    return 1
}

# ended PROCESS
ended() {
    ! kill -0 "$1" 2>/dev/null
}

# await PROCESS WHAT: waits a minute at the most for a process to end, and gives its exit status, which it reports
# unless it is 0.
await() {
    local status=0
    wait_until ended "$1" || { echo "$2 did not end" >&2; exit 1; }
    wait "$1" || status=$?
    [ "$status" = 0 ] || echo "$2 ended with $(exit_status "$status")" >&2
    return "$status"
}

# living PROCESS WHAT: fails, giving the exit status, if the process has ended. Only the shell that started it can
# learn that status, so this runs in that shell and not in a command substitution.
living() {
    kill -0 "$1" 2>/dev/null && return
    local status=0
    wait "$1" || status=$?
    echo "$2 died, with $(exit_status "$status")" >&2
    exit 1
}

# window_shown PROCESS WHAT: sets `window` to the game's window if it is shown, and fails if the game has ended.
window_shown() {
    living "$1" "$2"
    window=$(xdotool search --onlyvisible --limit 1 --name '^Mosaria$')
}

# await_window PROCESS WHAT: sets `window` to the game's window once it is shown, and fails if the game ends first.
await_window() {
    wait_until window_shown "$1" "$2" || { echo "$2 showed no window within a minute" >&2; exit 1; }
}

# run FRONT_END SIGNAL
run() {
    "$game" --data-dir "$data" --front-end "$1" &
    local process=$! what="The game with the $1 front end" refused=false window
    sleep 5
    await_window "$process" "$what"
    xdotool windowsize "$window" 900 1200 sleep 1 mousemove --window "$window" 450 600 click 1 sleep 1 ||
        { living "$process" "$what"; exit 1; }

    # A first copy that has died lets a second one start: that is no fault of the second copy.
    living "$process" "$what"
    timeout 20 "$game" --data-dir "$data" 2>"$data/refusal" || refused=true
    living "$process" "$what"
    if ! $refused || ! grep -q 'Another copy' "$data/refusal"; then
        echo "A second copy did not refuse the data folder" >&2
        exit 1
    fi
    kill "-$2" "$process"
    await "$process" "The game, told to quit by SIG$2,"
}

# --- The window's pixels. A frame is drawn only where it changed, and only that part is copied to the window. So the
# window is grabbed at still moments, and again after a resize by a pixel and back has had the frame drawn and shown
# whole. At 900x1200 the canvases and the board keep their scale when the width changes, so nothing is drawn stretched
# after the resize and then redrawn crisp in part: the first frame at the old size again is drawn whole, and it is the
# last. In a phone's shape the board's scale follows the width.
size=900x1200
watch=$bin/mosaria-watch
grabs=$data/grabs
if [ ! -x "$watch" ]; then
    echo "$watch is missing: configure the build again with libx11-dev, libxdamage-dev and libxtst-dev" >&2
    exit 1
fi

# returning_player FOLDER: one who declined ads and has been shown every lesson, so that nothing moves unless touched.
returning_player() {
    mkdir -p "$1"
    echo '{"HouseAds_Consent": "declined", "Newbee_FirstOpenPictrue": 1, "Newbee_FirstChoose": 1, "Newbee_FirstPlay": 1,
        "Newbie_Tool_NeedSidePiecesStep": 1, "Newbie_Tool_NeedClearPiecesStep": 1, "Newbie_Tool_NeedBigPicStep": 1,
        "Newbie_Tool_NeedChangeSkinStep": 1, "Newbie_Tool_NeedTipsStep": 1}' >"$1/preferences.json"
}

# Where to click, learnt from the driver, which shows the same layout at the same size.
learn_positions() {
    returning_player "$data/driven"
    start_driver "$data/driven" "$size" "$data/driver.log"
    drive 'wait 6' >/dev/null
    picture=$(centre_of '/HomeItemPrefab/Item1$')
    drive "tap $picture" >/dev/null
    drive 'wait 2' >/dev/null
    play=$(centre_of '/BottomGroup/Play$')
    drive "tap $play" >/dev/null
    drive 'wait 3' >/dev/null
    piece=$(tray_piece)
    board=$(centre_of '/PuzzlePanel$')
    clear=$(centre_of '/ToolBar/Clear$')
    drive quit >/dev/null
    await "$driven" "The driver, told to quit,"
}

# grab NAME: the window's pixels.
grab() {
    # A window that goes while it is read leaves the grab waiting for good.
    timeout 30 import -window "$window" "$grabs/$1.png" || fail_at "$1" "Cannot grab the window"
    [ -z "${MOSARIA_SHOTS:-}" ] || { mkdir -p "$MOSARIA_SHOTS" && cp "$grabs/$1.png" "$MOSARIA_SHOTS/window-$1.png"; }
}

# differing BEFORE AFTER: the number of pixels that differ between two grabs.
differing() {
    local count status=0
    count=$(compare -metric AE "$grabs/$1.png" "$grabs/$2.png" null: 2>&1) || status=$?
    [ "$status" -le 1 ] || { echo "Cannot compare '$1' with '$2': $count" >&2; return 1; }
    echo "$count"
}

# look NAME: grabs the window, which must have changed since the last look: what was done since must have shown.
look() {
    grab "$1"
    if [ -n "${last:-}" ]; then
        local differences
        differences=$(differing "$last" "$1")
        [ "$differences" != 0 ] || { echo "Nothing changed in the window between '$last' and '$1'" >&2; exit 1; }
    fi
    last=$1
}

# watching MOMENT COMMAND...: has the watcher do COMMAND on the window. If it fails, names the moment, and says so if
# the game has died.
watching() {
    local moment=$1 command=$2
    shift 2
    "$watch" "$command" "$window" "$@" || fail_at "$moment"
}

# fail_at MOMENT [WHAT]: fails at the moment, saying that the game has died if it has.
fail_at() {
    echo "${2:+$2, }at '$1'" >&2
    living "$playing" "The game"
    exit 1
}

# moment NAME [TOUCH...]: has the watcher make the touch if one is given (--click X Y or --drag X0 Y0 X1 Y1) once its
# watch has begun, so that it sees what follows however late it starts, and checks the window once it is still after
# a frame drawn in part.
moment() {
    local name=$1
    shift
    watching "$name" quiet --drawn-in-part "$@" >/dev/null
    still "$name"
}

# moment_with_a_look NAME LOOK X Y: as moment NAME --click X Y, and looks at the window as LOOK a second after the
# click, while the watch goes on, so that nothing between the click and the still window can pass unwatched.
moment_with_a_look() {
    local name=$1 look=$2 watcher told=$data/touched
    "$watch" quiet "$window" --drawn-in-part --click "$3" "$4" >"$told" &
    watcher=$!
    wait_until told_or_ended "$told" "$watcher" || true
    if [ ! -s "$told" ]; then
        kill "$watcher" 2>/dev/null || true
        wait "$watcher" || true
        fail_at "$name" "The watcher did not click"
    fi
    sleep 1
    look "$look"
    await "$watcher" "The watcher at '$name'" || fail_at "$name"
    still "$name"
}

# told_or_ended FILE PROCESS: whether the process has written to the file, or ended.
told_or_ended() {
    [ -s "$1" ] || ended "$2"
}

# still NAME: looks at the still window as NAME, has it drawn whole, grabs it again and fails on any differing pixel.
still() {
    look "$1"
    watching "$1" redraw
    grab "$1-whole"
    local differences where
    differences=$(differing "$1" "$1-whole")
    if [ "$differences" != 0 ]; then
        where=$(convert "$grabs/$1.png" "$grabs/$1-whole.png" -compose difference -composite -threshold 0 -trim \
            -format '%wx%h%O' info:)
        echo "At '$1' the window showed $differences pixels otherwise than when the frame was drawn whole," \
            "within $where; MOSARIA_SHOTS keeps the grabs" >&2
        exit 1
    fi
}

check_pixels() {
    learn_positions
    mkdir "$grabs"
    returning_player "$data/played"
    "$game" --data-dir "$data/played" --size "$size" &
    playing=$!
    await_window "$playing" "The game"
    sleep 5
    watching home settle
    watching picture tap $picture >/dev/null
    watching board tap $play >/dev/null
    watching board quiet
    look board

    # A piece is taken up out of the tray, carried over the board and dropped there; the tool that clears the board
    # sends it back; the same tool used again shows a toast over the board, which goes by itself.
    moment dropped --drag $piece $board
    moment cleared --click $clear
    moment_with_a_look toasted toast $clear

    kill -TERM "$playing"
    await "$playing" "The game, told to quit,"
}

# With job control, a program in the background does not inherit an ignored SIGINT.
set -m
run live TERM
run stock INT
# The library may make the context with EGL in place of GLX, as on Wayland.
# Not in a subshell, which would not stop its game if it failed.
SDL_VIDEO_X11_FORCE_EGL=1 run live TERM
echo "The window opened, resized and quit in order"
check_pixels
echo "The window showed what the game drew, at each still moment"
