# Shared set-up for tools/start and tools/test: installs whatever Debian
# packages are missing, then configures and builds (incrementally) in build/.
# Sourced, not run; expects $QUIZMO_PACKAGES to list the extra packages.
set -euo pipefail

QUIZMO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QUIZMO_BUILD=${QUIZMO_BUILD:-$QUIZMO_ROOT/build}

quizmo_install_packages() {
    local wanted=(g++ cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev "$@")
    local missing=()
    for package in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
}

quizmo_build() {
    cmake -S "$QUIZMO_ROOT" -B "$QUIZMO_BUILD" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIZMO_WARNINGS_AS_ERRORS=ON "$@" >/dev/null
    cmake --build "$QUIZMO_BUILD"
}
