# For the tests that start the built programs. $BUILD is the build folder.
set -euo pipefail

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Starts the test again on a display of its own, without sound. Call it first.
use_own_display() {
    export ALSOFT_DRIVERS=null
    [[ -z ${OWN_DISPLAY:-} ]] || return 0
    rm -rf "$scratch"
    # The window system's libraries leak.
    # Programs started at the same moment would all try the first free number; each begins its search elsewhere.
    # The server stays up as it is when the game quits: a reset then would refuse the test's last xdotool calls.
    OWN_DISPLAY=yes ASAN_OPTIONS=detect_leaks=0 exec xvfb-run --auto-servernum --server-num=$((100 + RANDOM % 3000)) \
        --server-args='-screen 0 1280x720x24 -noreset' bash "$0"
}

# make_pack NAME SCENE: a pack that holds just this first scene. Prints its folder.
make_pack() {
    mkdir -p "$scratch/$1/scenes"
    echo '{"firstScene": "Only"}' >"$scratch/$1/settings.json"
    echo "$2" >"$scratch/$1/scenes/Only.json"
    echo "$scratch/$1"
}

# expect_failure TEXT COMMAND...: the command exits with a failure, not by a signal, and says the text.
expect_failure() {
    local status=0
    "${@:2}" >"$scratch/said" 2>&1 || status=$?
    ((status > 0 && status < 126)) || fail "status $status from ${*:2}: $(cat "$scratch/said")"
    grep -qF -- "$1" "$scratch/said" || fail "no \"$1\" from ${*:2}: $(cat "$scratch/said")"
}

# await COMMAND...: waits until the command succeeds.
await() {
    for _ in $(seq 1200); do
        if "$@" >/dev/null 2>&1; then return; fi
        sleep 0.1
    done
    fail "waited in vain for: $*"
}

# expect_picture FILE WIDTHxHEIGHT
expect_picture() {
    local size
    size=$(od -An -j16 -N8 -tu4 --endian=big "$1" | awk '{print $1 "x" $2}')
    [[ $size == "$2" ]] || fail "$1 is $size, not $2"
}
