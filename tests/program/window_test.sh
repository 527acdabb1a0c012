# The real programs in a real window, worked by a real keyboard and mouse.
source tests/program/support.sh
use_own_display

"$BUILD/boltwalker" --size 640x360 --frames 20 --screenshot "$scratch/game.png" 2>"$scratch/said" ||
    fail "the game failed: $(cat "$scratch/said")"
if grep '^error:' "$scratch/said"; then fail "the game logged errors"; fi
expect_picture "$scratch/game.png" 640x360

"$BUILD/playtest" --window --size 400x300 --pack "$(make_pack pack '{}')" tests/program/window.lua >"$scratch/wants" &
playtest=$!
wanted() { await grep -qx "$1" "$scratch/wants"; }

wanted "a key"
window=$(xdotool search --sync --onlyvisible --name Boltwalker)
xdotool windowfocus --sync "$window" keydown w
wanted "a click"
xdotool keyup w mousemove --window "$window" 100 50 click 3
wanted "another size"
xdotool windowsize "$window" 500 350
wanted "motion past the edge"
for _ in $(seq 20); do xdotool mousemove_relative -- 100 -5 sleep 0.02; done
wanted "a held key"
xdotool keydown d
wanted "no focus"
xdotool windowfocus "$(xdotool search --maxdepth 0 --name '')"
wait $playtest
