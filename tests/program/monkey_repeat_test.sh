# The same seed and script come to the same state twice.
source tests/program/support.sh

digest() {
    MONKEY_SEED=7 MONKEY_MINUTES=1.5 "$BUILD/playtest" --out "$scratch" tests/play/monkey.lua | sed -n 's/^monkey digest: //p'
}

first=$(digest)
second=$(digest)
[[ -n $first ]] || fail "the monkey told no digest"
[[ $first == "$second" ]] || fail "two runs of one seed came apart: $first / $second"
