# Shared set-up for tools/start and tools/test: installs whatever Debian
# packages are missing, then configures and builds (incrementally) in build/.
# Sourced, not run; expects $QUIZMO_PACKAGES to list the extra packages.
set -euo pipefail

QUIZMO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QUIZMO_BUILD=${QUIZMO_BUILD:-$QUIZMO_ROOT/build}

quizmo_install_packages() {
    # Fonts too: the windows measure their texts, also on the offscreen platform.
    # The results history needs Qt's SQLite driver, and its chart Qt Charts
    # (whose CMake files need the OpenGL ones). The translations are made with
    # Qt's lupdate and lrelease (qt6-l10n-tools; their CMake functions come
    # with qt6-tools-dev), and Qt's own texts (standard buttons, the print and
    # file dialogs) are translated by qt6-translations-l10n.
    quizmo_install_missing g++ cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev \
        libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev fonts-dejavu-core \
        qt6-l10n-tools qt6-tools-dev qt6-translations-l10n "$@"
}

# Installs those of the named packages that are missing, without the extras
# they merely recommend (a window manager would otherwise bring a desktop).
quizmo_install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

quizmo_build() {
    # ccache, where installed, makes rebuilds of unchanged files cheap.
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S "$QUIZMO_ROOT" -B "$QUIZMO_BUILD" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIZMO_WARNINGS_AS_ERRORS=ON "${launcher[@]}" "$@" >/dev/null
    cmake --build "$QUIZMO_BUILD"
}

# Starts a virtual X screen (Xvfb, 1280 x 800, or QUIZMO_SCREEN_SIZE such as
# 2560x1600) with a small window manager, so that windows open maximised and
# dialogs sit over their owner as on a desktop. Sets QUIZMO_SCREEN (":N");
# quizmo_stop_screen ends what it started.
quizmo_start_screen() {
    local numberfile
    numberfile=$(mktemp)
    # -displayfd: Xvfb picks a free display number and reports it when ready.
    Xvfb -displayfd 3 -screen 0 "${QUIZMO_SCREEN_SIZE:-1280x800}x24" -nolisten tcp \
        3>"$numberfile" >/dev/null 2>&1 &
    QUIZMO_XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$numberfile" ] && break
        kill -0 "$QUIZMO_XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    QUIZMO_SCREEN=":$(head -n1 "$numberfile")"
    rm -f "$numberfile"
    if [ "$QUIZMO_SCREEN" = ":" ]; then
        echo "Could not start the virtual screen (Xvfb)." >&2
        return 1
    fi
    DISPLAY=$QUIZMO_SCREEN openbox >/dev/null 2>&1 &
    QUIZMO_WM_PID=$!
    # Wait until the window manager has taken the screen.
    for _ in $(seq 100); do
        DISPLAY=$QUIZMO_SCREEN xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null \
            | grep -q 'window id' && break
        sleep 0.1
    done
}

quizmo_stop_screen() {
    local pid
    for pid in ${QUIZMO_WM_PID:-} ${QUIZMO_XVFB_PID:-}; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    QUIZMO_WM_PID= QUIZMO_XVFB_PID=
}
