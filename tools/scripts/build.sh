# What ./play and ./check share. They set $root, the checkout, before they read this.

jobs=${JOBS:-$(nproc)}

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

missing_packages() {
    local installed
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    grep -vE '^(#|$)' "$root/packages.txt" | grep -vxF "$installed" || true
}

install_packages() {
    # On another system, the person installs the equivalents of packages.txt.
    command -v dpkg-query >/dev/null || return 0
    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "as root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq || echo "The package lists could not all be updated; trying with those at hand." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" ||
        fail "the packages could not be installed"
}

# configure FOLDER [CMAKE OPTION...]
configure() {
    [[ -f $root/$1/build.ninja ]] || cmake -S "$root" -B "$root/$1" -G Ninja --log-level=WARNING "${@:2}" ||
        fail "the build could not be set up"
}

# build FOLDER TARGET...
build() {
    ninja -C "$root/$1" -j "$jobs" "${@:2}" || fail "the build failed"
}
