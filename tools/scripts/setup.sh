# Shared by run.sh, test.sh and .ci/run, which source it from the root of the checkout.

# A library may be installed for a second architecture as well, or only for that: each gets a line of its own.
is_installed() {
    local states
    states=$(dpkg-query -W -f '${db:Status-Status} ${Architecture}\n' "$1" 2>/dev/null) || return 1
    grep -qxE "installed (all|$(dpkg --print-architecture))" <<<"$states"
}

# Installs those of the named packages that are missing; touches apt only then.
install_missing() {
    local package missing=() elevate=()
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    [ "$(id -u)" = 0 ] || elevate=(sudo)
    echo "Installing missing packages: ${missing[*]}" >&2
    "${elevate[@]}" apt-get update -q >&2
    "${elevate[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}" >&2
}

install_game_packages() {
    install_missing $(sed '/^# Checks/,$d; /^#/d' packages.txt)
}

install_all_packages() {
    install_missing $(sed '/^#/d' packages.txt)
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >&2
    cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target} "$@" >&2
}
