# Plays the game in the driver, as a coprocess, to learn where a real window of the same size shows things. Sourced by
# the scripts that drive that window; they set `driver` to the driver's path.

# start_driver DATA_FOLDER SIZE LOG: starts the driver with its log going to LOG, and sets `driven` to its process,
# which the shell forgets once the coprocess has ended.
start_driver() {
    driver_log=$3
    coproc DRIVER { exec "$driver" --data-dir "$1" --size "$2" 2>"$driver_log"; }
    driven=$DRIVER_PID
}

# drive COMMAND: one command to the driver, and its answer. A pipeline's parts cannot reach the coprocess, so the
# answer goes to jq as a string.
drive() {
    local answer
    echo "$1" >&"${DRIVER[1]}"
    if ! read -r -t 120 answer <&"${DRIVER[0]}"; then
        echo "The driver did not answer '$1':" >&2
        tail -3 "$driver_log" >&2
        return 1
    fi
    jq -e .ok <<<"$answer" >/dev/null || { echo "The driver refused '$1': $answer" >&2; return 1; }
    echo "$answer"
}

# centre_of PATH_PATTERN: the centre of the top-most reachable node whose path matches, as "X Y".
centre_of() {
    local nodes
    nodes=$(drive nodes) || return 1
    jq -r --arg pattern "$1" '
        [.nodes[] | select(.reachable and (.path | test($pattern)))] | min_by(.rect[1])
        // error("nothing matches \($pattern)") | .rect | "\(.[0] + .[2] / 2 | round) \(.[1] + .[3] / 2 | round)"' \
        <<<"$nodes"
}

# tray_piece: the centre of the top-left piece in the tray, as "X Y".
tray_piece() {
    local board
    board=$(drive board) || return 1
    jq -r '[.pieces[] | select(.state == "Tray" and .at != null)] | min_by(.at[1], .at[0])
           // error("no piece in the tray") | .at | "\(.[0] | round) \(.[1] | round)"' <<<"$board"
}
