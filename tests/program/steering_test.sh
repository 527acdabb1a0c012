# The hero in the real window, steered by a real keyboard and mouse.
source tests/program/support.sh
use_own_display

"$BUILD/playtest" --window --size 480x270 tests/program/steering.lua >"$scratch/wants" &
playtest=$!
wanted() { await grep -qx "$1" "$scratch/wants"; }

wanted "a run"
xdotool windowfocus --sync "$(xdotool search --sync --onlyvisible --name Boltwalker)" keydown w
wanted "a jump"
xdotool keyup w keydown space sleep 0.3 keyup space
wanted "a turn"
while kill -0 $playtest 2>/dev/null; do xdotool mousemove_relative -- 10 0 sleep 0.05; done
wait $playtest
