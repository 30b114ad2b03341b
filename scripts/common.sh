# Shared by ./play and ./check: installs missing packages and configures a preset.
# shellcheck shell=bash

root_dir() { cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd; }

# Installs whatever of scripts/packages.txt is missing; does nothing when all are there.
ensure_packages() {
    local list missing=()
    list=$(grep -vE '^\s*(#|$)' "$(root_dir)/scripts/packages.txt")
    for pkg in $list; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}" >&2
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >&2
}

# Configures (once) and builds one preset; extra arguments are build targets.
build_preset() {
    local preset=$1
    shift
    local dir
    dir="$(root_dir)/build/$preset"
    if [ ! -f "$dir/build.ninja" ]; then
        cmake --preset "$preset" -S "$(root_dir)" >/dev/null || return 1
    fi
    if [ $# -gt 0 ]; then
        cmake --build "$dir" --target "$@"
    else
        cmake --build "$dir"
    fi
}
