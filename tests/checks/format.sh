# Every source is as clang-format would leave it.
set -euo pipefail
for folder in app bench engine game tests tools; do
    [[ ! -d $folder ]] || find "$folder" -name '*.[ch]pp' -print0
done | xargs -0 -P 4 -n 50 clang-format-16 --dry-run --Werror
