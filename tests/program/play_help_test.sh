# ./play --help answers at once, before any build, with the options that the game itself takes.
source tests/program/support.sh

# Whatever would install, set up or build leaves a note and fails.
mkdir "$scratch/bin"
for tool in cmake ninja dpkg-query apt-get sudo; do
    printf '#!/bin/sh\necho %s >>"%s/called"\nexit 1\n' "$tool" "$scratch" >"$scratch/bin/$tool"
    chmod +x "$scratch/bin/$tool"
done

for asked in --help -h "--dev --help"; do
    # shellcheck disable=SC2086
    PATH=$scratch/bin:$PATH ./play $asked >"$scratch/play" 2>"$scratch/said" || fail "./play $asked failed: $(cat "$scratch/said")"
    [[ ! -e $scratch/called ]] || fail "./play $asked ran $(paste -sd' ' "$scratch/called")"
    [[ ! -s $scratch/said ]] || fail "./play $asked said: $(cat "$scratch/said")"
done

# Every option of the game's help, word for word.
"$BUILD/boltwalker" --help >"$scratch/game"
options() { grep -E '^ +-' "$1" | tr -s ' ' || true; }
[[ -n $(options "$scratch/game") ]] || fail "the game lists no options: $(cat "$scratch/game")"
diff <(options "$scratch/game") <(options "$scratch/play") >"$scratch/differences" ||
    fail "./play --help differs from the game's options: $(cat "$scratch/differences")"
