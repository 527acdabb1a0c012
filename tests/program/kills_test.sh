# The game is killed in play, again and again, and each time the next start finds the profile as a whole frame left it.
# KILLS says how many times (20).
source tests/program/support.sh
profile=$scratch/profile
marks=()

# Each start's words go to a fresh file: the last start's, still there, would answer the wait for this one.
for ((kill = 1; kill <= ${KILLS:-20}; ++kill)); do
    rm -f "$scratch/said"
    "$BUILD/playtest" --profile "$profile" --out "$scratch" tests/program/kills.lua >"$scratch/said" 2>&1 &
    game=$!
    await grep -q "^playing" "$scratch/said"
    sleep "$(awk -v r=$RANDOM 'BEGIN { print r / 32768 * 1.5 }')"
    kill -KILL $game
    status=0
    wait $game 2>/dev/null || status=$?
    ((status == 137)) || fail "the game stopped by itself (status $status) after kill $((kill - 1)): $(cat "$scratch/said")"
    marks+=("$(sed -n 's/^playing from mark //p' "$scratch/said")")
    [[ -n ${marks[-1]} ]] || fail "start $kill said no mark: $(cat "$scratch/said")"
    if compgen -G "$profile/*unreadable*" >/dev/null; then fail "the profile was set aside after kill $((kill - 1))"; fi
done
# The last start only reads.
rm -f "$scratch/said"
"$BUILD/playtest" --profile "$profile" --out "$scratch" tests/program/kills.lua >"$scratch/said" 2>&1 &
game=$!
await grep -q "^playing" "$scratch/said"
kill -KILL $game
wait $game 2>/dev/null || true
last=$(sed -n 's/^playing from mark //p' "$scratch/said")
((last > ${marks[1]:-0})) || fail "nothing was kept across the kills: marks ${marks[*]} $last"
echo "marks after each kill: ${marks[*]} $last"
