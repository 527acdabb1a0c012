# A playtest that ought to fail does, with the script's line and a picture.
source tests/program/support.sh
pack=$(make_pack pack '{"children": {"Thing": {}}}')

play() {
    printf '%s\n' "$@" >"$scratch/script.lua"
    "$BUILD/playtest" --pack "$pack" --out "$scratch" --size 64x48 "$scratch/script.lua"
}

expect_failure "script.lua:2: assertion failed" play 'frames(1)' 'assert(scene() == "Other")'
expect_picture "$scratch/script-failed.png" 64x48
expect_failure "script.lua:1: waited 0.5 s in vain" play 'waitUntil(function() return false end, 0.5)'
expect_failure "script.lua:1: Object has no described member Typo" play 'print(object("Thing").Typo)'
expect_failure "script.lua:2: the pose of Thing is not a number" \
    play 'object("Thing").position = vec(0 / 0, 0, 0)' 'frames(1)'

play 'frames(1)' 'resize(80, 60)' 'screenshot("small")' 'restart()' 'resize(96, 72)' 'screenshot("large")'
expect_picture "$scratch/small.png" 80x60
expect_picture "$scratch/large.png" 96x72
