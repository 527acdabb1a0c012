# A damaged save is set aside as it is, the player is told so in the game's own dialog with where it is kept, and
# what can still be read of it is kept: a file cut short keeps its readable pages, one with garbage over its first
# page keeps nothing and begins anew.
source tests/program/support.sh
profile=$scratch/profile
file=$profile/preferences.sqlite

# stage NAME [CHANNEL]: plays a stage to its end, on the store channel given, and leaves what it said in $said.
stage() {
    DAMAGED_STAGE=$1 "$BUILD/playtest" --profile "$profile" --channel "${2:-overseas}" --out "$scratch" \
        tests/program/damaged.lua >"$scratch/said" 2>&1 || fail "the stage $1 failed: $(cat "$scratch/said")"
    said=$(grep -E "^(played|told) " "$scratch/said" || true)
}

stage play
# A file of a few pages, as a saved game is after some play: 4.5 kB off its end loses one page and cuts another.
size=$(stat -c %s "$file")
((size > 3 * 4096)) || fail "the saved game is only $size bytes"
truncate -s -4608 "$file"
cp "$file" "$scratch/cut"
stage told
[[ $said == *"It is kept as $file.unreadable-1."* ]] || fail "no word of the file set aside: $said"
[[ $said == *"What could still be read is kept"* ]] || fail "nothing was kept of a file cut short: $said"
cmp -s "$scratch/cut" "$file.unreadable-1" || fail "the damaged file was not kept as it was"

head -c 4096 /dev/urandom | dd of="$file" conv=notrunc status=none
cp "$file" "$scratch/garbage"
stage told
[[ $said == *"It is kept as $file.unreadable-2. A new game begins."* ]] || fail "no word of a new game: $said"
[[ $said == *"money 0"* ]] || fail "the money of an unreadable file: $said"
cmp -s "$scratch/garbage" "$file.unreadable-2" || fail "the second damaged file was not kept as it was"
cmp -s "$scratch/cut" "$file.unreadable-1" || fail "the first damaged file was touched"
# Begun anew, the menu asks for the privacy terms and offers the day's reward, once the notice has been read.
[[ $said == *"| then PrivacyPanel/Window Daily/View/Window" ]] || fail "the pop-ups of a new game: $said"

# In Chinese, on a channel that speaks it.
head -c 4096 /dev/urandom | dd of="$file" conv=notrunc status=none
stage told oppo
[[ $said == *"无法读取存档。原文件保存在 $file.unreadable-3。将开始新游戏。"* ]] || fail "no word in Chinese: $said"
[[ $said == *"| then PrivacyPanel/Window Daily/View/Window" ]] || fail "the pop-ups of a new game in Chinese: $said"
echo "$said"
