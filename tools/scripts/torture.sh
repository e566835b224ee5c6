#!/usr/bin/env bash
# The long runs of docs/robustness.md: torture.sh [monkey] [kills] [crashes] [damage] [races] [threads] [memory];
# all of them by default.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/scripts/setup.sh
install_all_packages

events=${EVENTS:-1000000}
first_seed=${FIRST_SEED:-1}
events_per_seed=10000
processes=${PROCESSES:-$(nproc)}
scratch=$(mktemp -d)
# As in the sanitizer preset: the leak checker takes the bounds of a dynamically loaded library's thread-local block
# from the 16 bytes before it when the block starts 16 bytes into a page, reads a heap header there, and crashes.
export ASAN_OPTIONS=intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/.ci/lsan.supp:print_suppressions=0"

# small_copy PRESET PROGRAM gives the path of a copy that finds the game's pictures shrunk: nine tenths of a run would
# otherwise go into moving pixels.
small_copy() {
    local copy=$scratch/$1-$2
    build "$1" "$2"
    mkdir -p "$copy/bin"
    cp "build/$1/bin/$2" "$copy/bin"
    cp -r "build/$1/share" "$copy"
    find "$copy/share" \( -name '*.jpg' -o -name '*.png' \) -exec mogrify -thumbnail '128x128>' {} +
    echo "$copy/bin/$2"
}

# For the same reason. This driver of Mesa's draws nothing, and frees nothing either.
without_drawing() {
    GALLIUM_NOOP=1 ASAN_OPTIONS=detect_leaks=0:malloc_context_size=2 "$@"
}

# play PROGRAM SEED [OPTION...]
play() {
    local program=$1 seed=$2 folder=$scratch/seed-$2 front_end=()
    shift 2
    [ $((seed % 8)) != 7 ] || front_end=(--front-end stock)
    rm -rf "$folder"
    if "$program" --data-dir "$folder" --seed "$seed" "${front_end[@]}" "$@" >"$folder.log" 2>&1; then
        echo "Seed $seed: $(grep ' events, ' "$folder.log" | tail -1)"
        rm -r "$folder" "$folder.log"
    else
        echo "Seed $seed ${front_end[*]} FAILED: see $folder.log"
        return 1
    fi
}
export -f play
export scratch

monkey() {
    local program
    program=$(small_copy asan mosaria-monkey)
    seq "$first_seed" $((first_seed + events / events_per_seed - 1)) |
        without_drawing xargs -P "$processes" -I SEED bash -c 'play "$@"' _ "$program" SEED --events $events_per_seed
    # With the real pictures, real drawing and the search for leaks.
    play build/asan/bin/mosaria-monkey 0 --events 3000
}

kills() {
    build asan robustness_tests
    MOSARIA_THOROUGH=1 build/asan/bin/robustness_tests --gtest_filter='Killed.*' 2>"$scratch/kills.log"
}

# crash_lane MONKEY DRIVER LANE ROUNDS: on a data folder of its own, the monkey is killed at a random moment of each
# round, within its first start or later. The game must then start there, and find every store whole. What the kills
# left half-written is listed before the restart, since taking the folder clears it away where the stores live.
crash_lane() {
    local monkey=$1 driver=$2 lane=$3 rounds=$4 folder=$scratch/crash-$3 round pid store file stores lost kept aside
    local watched=(preferences.json AppData/AppData) unfinished left=0 cleared=0
    for ((round = 1; round <= rounds; ++round)); do
        stores=()
        for store in "${watched[@]}"; do [ ! -f "$folder/$store" ] || stores+=("$store"); done
        "$monkey" --data-dir "$folder" --seed $((lane * 1000 + round)) --events 1000000 >"$folder.log" 2>&1 &
        pid=$!
        sleep "$(printf '%d.%03d' $((RANDOM % 6)) $((RANDOM % 1000)))"
        # A monkey that has ended by itself has found a broken rule in what the last kill left.
        kill -KILL $pid || { echo "Lane $lane, round $round: see $folder.log"; return 1; }
        wait $pid 2>/dev/null || true
        unfinished=()
        [ ! -d "$folder" ] || mapfile -t unfinished < <(find "$folder" -regextype posix-extended -regex '.*~new[0-9]+')
        left=$((left + ${#unfinished[@]}))
        echo 'wait 5' | "$driver" --data-dir "$folder" >/dev/null 2>"$folder.start.log" || {
            echo "Lane $lane, round $round: the game did not start; see $folder.start.log"; return 1; }
        lost=()
        for store in "${stores[@]}"; do [ -f "$folder/$store" ] || lost+=("$store"); done
        # Those beside a store must be gone; others, such as the picture cache's, may wait for their own folder's turn.
        kept=()
        for file in "${unfinished[@]}"; do
            [ -e "$file" ] || { cleared=$((cleared + 1)); continue; }
            for store in "${watched[@]}"; do [ "${file%/*}" != "$(dirname "$folder/$store")" ] || kept+=("$file"); done
        done
        aside=$(find "$folder" -name '*~damaged*')
        if grep -qE '\b(error|critical)\b' "$folder.start.log" || [ ${#lost[@]} -gt 0 ] || [ ${#kept[@]} -gt 0 ] ||
            [ -n "$aside" ]; then
            echo "Lane $lane, round $round: lost (${lost[*]}), still half-written (${kept[*]}), or set aside ($aside):"
            grep -E '\b(error|critical)\b' "$folder.start.log" | head -5
            return 1
        fi
    done
    echo "Lane $lane: $rounds kills, which left $left half-written files; the restarts cleared $cleared of them"
}
export -f crash_lane

crashes() {
    local program
    program=$(small_copy release mosaria-monkey)
    build release mosaria-drive
    seq "$processes" | without_drawing xargs -P "$processes" -I LANE bash -c 'crash_lane "$@"' _ "$program" \
        "$PWD/build/release/bin/mosaria-drive" LANE $(((200 + processes - 1) / processes))
}

damage() {
    # Many small shards, as the driver that draws nothing holds on to every texture of a process: a process that ran a
    # sixth of the cases grew past 4 GiB.
    local program shards=$((processes * 8))
    program=$(small_copy asan robustness_tests)
    seq 0 $((shards - 1)) | without_drawing xargs -P "$processes" -I {} bash -c \
        "MOSARIA_THOROUGH=1 GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX={} \
         $program --gtest_filter='DamagedInTurn.*' --gtest_brief=1 2>$scratch/damage-{}.log"
}

races() {
    local program
    program=$(small_copy asan mosaria-monkey)
    without_drawing play "$program" 1 --events $events_per_seed --racing
}

threads() {
    # Mesa draws on the calling thread, because the sanitizer cannot follow its own.
    export TSAN_OPTIONS="suppressions=$PWD/.ci/tsan.supp" LP_NUM_THREADS=0
    build tsan services_tests mosaria-monkey
    build/tsan/bin/services_tests --gtest_brief=1 2>"$scratch/threads.log"
    without_drawing play build/tsan/bin/mosaria-monkey 1 --events 2000 --racing
    # One that races seldom gets as far as a board.
    without_drawing play build/tsan/bin/mosaria-monkey 2 --events 800
    unset LP_NUM_THREADS
}

memory() {
    build release mosaria-monkey
    build/release/bin/mosaria-monkey --data-dir "$scratch/memory" --events 40000 --no-restarts 2>"$scratch/memory.log"
}

[ $# -gt 0 ] || set -- monkey kills crashes damage races threads memory
for run in "$@"; do
    echo "== $run (logs in $scratch)"
    "$run"
done
rm -r "$scratch"
