# The game is killed a second after a quest pays, and a second after a purchase: the next start has the pay with the
# quest done, and the item with its price taken.
source tests/program/support.sh
profile=$scratch/profile

# play STAGE WORD: plays a stage until it says WORD, and kills the game a second later. Leaves its words in $said.
play() {
    rm -f "$scratch/said"
    PAID_STAGE=$1 "$BUILD/playtest" --profile "$profile" --out "$scratch" tests/program/paid.lua >"$scratch/said" 2>&1 &
    local game=$!
    await grep -q "^$2 " "$scratch/said"
    sleep 1
    kill -KILL $game
    local status=0
    wait $game 2>/dev/null || status=$?
    ((status == 137)) || fail "the game stopped by itself (status $status) in the stage $1: $(cat "$scratch/said")"
    said=$(grep "^$2 " "$scratch/said")
}

# value NAME: the figure after NAME in $said.
value() { awk -v name="$1" '{ for (i = 1; i < NF; ++i) if ($i == name) print $(i + 1) }' <<<"$said"; }

play quest paid
export PAID_MONEY PAID_EXPERIENCE KNIVES
PAID_MONEY=$(value money) PAID_EXPERIENCE=$(value experience) KNIVES=$(value knives)
play purchase bought
((PAID_MONEY > $(value money))) || fail "the knife cost nothing: $said"
PAID_MONEY=$(value money) KNIVES=$(value knives)
play check found
echo "kept after the kills: $said"
