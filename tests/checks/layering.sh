# Each layer includes only what lies below it, and libraries stay behind the engine's sources.
set -uo pipefail
status=0

# allow RULE FOLDER FILES PATTERN: every include in those files matches the pattern.
allow() {
    local offences
    offences=$(grep -rnE --include="$3" '^\s*#\s*include' "$2" | grep -vE "include\s*($4)")
    if [[ -n $offences ]]; then
        printf '%s:\n%s\n' "$1" "$offences"
        status=1
    fi
}

standard='<[a-z_]+>'
allow "game/ includes only the game, the engine, the standard library and fmt" \
    game '*.[ch]pp' "\"(game|engine)/|$standard|<fmt/"
allow "engine/ includes nothing of the project but itself" \
    engine '*.[ch]pp' '"engine/|[^" ]'
if grep -rnE '#\s*include\s*<(game|app|tools|tests)/' engine; then status=1; fi

# A library could still reach the game through one of the engine's headers, so those are followed all the way down.
declare -A seen
mapfile -t waiting < <(grep -rhoP '#include "\Kengine/[^"]+' game app | sort -u)
while ((${#waiting[@]})); do
    header=${waiting[-1]}
    unset 'waiting[-1]'
    [[ -z ${seen[$header]:-} ]] || continue
    seen[$header]=yes
    allow "$header is seen by the game, so it includes no library but GLM and fmt" \
        "$header" '*' "\"engine/|$standard|<(fmt|glm)/"
    mapfile -t -O "${#waiting[@]}" waiting < <(grep -oP '#include "\Kengine/[^"]+' "$header")
done
exit $status
