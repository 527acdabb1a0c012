# What stops the game is also told in a window of its own, which says what is wrong and where: a profile folder that
# cannot be written, a full disk at the first start, and a damaged scene of the pack. Nothing is set aside.
source tests/program/support.sh
use_own_display

# expect_window TEXT COMMAND...: the command shows the window, says the text on its error stream, and ends with a
# failure once the window is closed.
expect_window() {
    # Through a pipe, since a file could not grow on a full disk.
    "${@:2}" > >(cat >"$scratch/said") 2>&1 &
    local game=$!
    # xdotool does not find the window by its name, as the window system's own listing does.
    await eval 'xwininfo -root -children | grep -q "\"Boltwalker cannot go on\""'
    local window
    window=$(xwininfo -root -children | awk '/"Boltwalker cannot go on"/ { print $1 }')
    grep -qF -- "$1" "$scratch/said" || fail "no \"$1\" from ${*:2}: $(cat "$scratch/said")"
    xdotool windowfocus --sync "$window" key Return
    local status=0
    wait $game || status=$?
    ((status == 1)) || fail "status $status from ${*:2}: $(cat "$scratch/said")"
}

game=("$BUILD/boltwalker" --size 320x180)

readonly=$scratch/readonly
mkdir -p "$readonly"
expect_window "cannot use the profile $readonly" \
    unshare --map-root-user --mount bash -c 'mount -t tmpfs -o ro none "$1" && exec "${@:2}"' - "$readonly" \
    "${game[@]}" --profile "$readonly"

full=$scratch/full
expect_window "cannot use the saved game $full/preferences.sqlite" \
    bash -c 'trap "" XFSZ && ulimit -f 0 && exec "$@"' - "${game[@]}" --profile "$full"
[[ ! -e $full/preferences.sqlite ]] || fail "the failed first start left a saved game behind"
if compgen -G "$full/*unreadable*" >/dev/null; then fail "a file was set aside"; fi

# The first scene, cut short.
damaged=$scratch/damaged
mkdir -p "$damaged/scenes"
head -c 300 "$BUILD/pack/scenes/PrivacyPolicy.json" >"$damaged/scenes/PrivacyPolicy.json"
expect_window "scenes/PrivacyPolicy" "${game[@]}" --pack "$damaged" --pack "$BUILD/pack"
