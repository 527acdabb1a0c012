# A damaged save is set aside as it is, the player is told so in the game's own dialog with where it is kept, and
# what can still be read of it is kept: a file cut short keeps its readable pages, one with garbage over its first
# page keeps nothing and begins anew.
source tests/program/support.sh
profile=$scratch/profile
file=$profile/preferences.sqlite

# stage NAME: plays a stage to its end, and leaves what it said in $said.
stage() {
    DAMAGED_STAGE=$1 DAMAGED_SHOT=${2:-} "$BUILD/playtest" --profile "$profile" --out "$scratch" tests/program/damaged.lua \
        >"$scratch/said" 2>&1 || fail "the stage $1 failed: $(cat "$scratch/said")"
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
echo "$said"
