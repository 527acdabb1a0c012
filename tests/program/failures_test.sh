# Whatever keeps the game from starting is told in one line.
source tests/program/support.sh

expect_one_line() {
    expect_failure "$@"
    [[ $(wc -l <"$scratch/said") == 1 ]] || fail "more than one line from ${*:2}: $(cat "$scratch/said")"
}

game=("$BUILD/boltwalker" --frames 1)
unseen=(env SDL_VIDEODRIVER=offscreen "${game[@]}")
empty=$(make_pack empty '{}')

expect_one_line "--nonsense" "${game[@]}" --nonsense
expect_one_line "not a size" "${game[@]}" --size 640
expect_one_line "display" env -u DISPLAY "${game[@]}"
expect_one_line "display" env DISPLAY=:6553 "${game[@]}"
expect_one_line "$scratch/nowhere" "${unseen[@]}" --pack "$scratch/nowhere"
expect_one_line "scenes/Only" "${unseen[@]}" --pack "$(make_pack cut '{"children": {')"
expect_one_line "NoSuchType" "${unseen[@]}" --pack "$(make_pack unknown '{"children": {"A": {"NoSuchType": {}}}}')"
expect_one_line "profile" "${unseen[@]}" --pack "$empty" --profile /dev/null/profile

# A second copy is refused while the first runs, and welcome once that has quit.
rm -rf "$XDG_DATA_HOME"
ALSOFT_DRIVERS=null SDL_VIDEODRIVER=offscreen "$BUILD/boltwalker" --pack "$empty" --size 64x64 &
first=$!
await test -s "$XDG_DATA_HOME/boltwalker/preferences.sqlite"
expect_one_line "another copy" "${unseen[@]}" --pack "$empty"
kill -TERM $first
wait $first || fail "the game did not quit cleanly when asked to"
ALSOFT_DRIVERS=null "${unseen[@]}" --pack "$empty"
