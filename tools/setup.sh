# Shared set-up for tools/start and tools/test: installs whatever Debian
# packages are missing, then configures and builds (incrementally) in build/.
# Sourced, not run; expects $QUIZMO_PACKAGES to list the extra packages.
set -euo pipefail

QUIZMO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QUIZMO_BUILD=${QUIZMO_BUILD:-$QUIZMO_ROOT/build}

quizmo_install_packages() {
    # Fonts too: the windows measure their texts, also on the offscreen platform.
    # The results history needs Qt's SQLite driver, the school's results
    # server its PostgreSQL driver, and the chart Qt Charts (whose CMake files
    # need the OpenGL ones); libpq itself (libpq-dev, found with pkg-config)
    # reads a connection string as libpq does and cuts off a call to a server
    # that stopped answering. The translations are made with Qt's lupdate and
    # lrelease (qt6-l10n-tools; their CMake functions come with qt6-tools-dev),
    # and Qt's own texts (standard buttons, the print and file dialogs) are
    # translated by qt6-translations-l10n.
    quizmo_install_missing g++ cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev \
        libqt6sql6-sqlite libqt6sql6-psql libpq-dev pkg-config qt6-charts-dev libqt6opengl6-dev \
        fonts-dejavu-core \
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

# The PostgreSQL server's programs (Debian's postgresql package).
QUIZMO_PG_BIN=${QUIZMO_PG_BIN:-/usr/lib/postgresql/15/bin}

# Starts a throwaway PostgreSQL cluster for the results server's tests and
# benchmarks: made with initdb in a new temporary folder, run by an
# unprivileged user (the server refuses root; as root, "nobody"), listening
# on a Unix socket in that folder only, no TCP. Its superuser quizmo_admin
# needs no password on the socket; every other role needs its password
# (scram-sha-256), which the tests give through a password file.
# `quizmo_start_postgres fast` turns fsync off (tests need no durability
# against power loss; the benchmark keeps it on). QUIZMO_PG_MAX_CONNECTIONS
# sets how many connections it takes (default 60; the lessons' benchmark
# needs a school's worth).
# Exports QUIZMO_TEST_PG (the superuser's connection string),
# QUIZMO_TEST_PG_CTL (pg_ctl for this cluster, as its user) and
# QUIZMO_TEST_PG_BIN. On failure returns 1 and sets QUIZMO_TEST_PG_FAILURE to
# the reason. quizmo_stop_postgres stops it and removes the folder.
quizmo_start_postgres() {
    QUIZMO_TEST_PG_FAILURE=
    if [ ! -x "$QUIZMO_PG_BIN/initdb" ]; then
        QUIZMO_TEST_PG_FAILURE="PostgreSQL is not installed ($QUIZMO_PG_BIN/initdb is missing)"
        export QUIZMO_TEST_PG_FAILURE
        return 1
    fi
    QUIZMO_PG_DIR=$(mktemp -d "${TMPDIR:-/tmp}/quizmo-pg-XXXXXX")
    local as=()
    if [ "$(id -u)" -eq 0 ]; then
        as=(runuser -u nobody --)
        chown nobody "$QUIZMO_PG_DIR"
    fi
    chmod 700 "$QUIZMO_PG_DIR"
    if ! "${as[@]}" "$QUIZMO_PG_BIN/initdb" -D "$QUIZMO_PG_DIR/data" -U quizmo_admin \
        -E UTF8 --no-locale --auth-local=scram-sha-256 --auth-host=reject \
        >"$QUIZMO_PG_DIR/initdb.log" 2>&1; then
        QUIZMO_TEST_PG_FAILURE="initdb failed: $(tail -n 5 "$QUIZMO_PG_DIR/initdb.log" | tr '\n' ' ')"
        export QUIZMO_TEST_PG_FAILURE
        return 1
    fi
    "${as[@]}" tee -a "$QUIZMO_PG_DIR/data/postgresql.conf" >/dev/null <<CONF
listen_addresses = ''
unix_socket_directories = '$QUIZMO_PG_DIR'
port = 5432
max_connections = ${QUIZMO_PG_MAX_CONNECTIONS:-60}
CONF
    if [ "${1:-}" = fast ]; then
        echo "fsync = off" | "${as[@]}" tee -a "$QUIZMO_PG_DIR/data/postgresql.conf" >/dev/null
    fi
    # The superuser by trust on the socket (only this folder's owner and
    # root can reach it); everyone else by password.
    printf 'local all quizmo_admin trust\nlocal all all scram-sha-256\n' \
        | "${as[@]}" tee "$QUIZMO_PG_DIR/data/pg_hba.conf" >/dev/null
    QUIZMO_TEST_PG_CTL="${as[*]} $QUIZMO_PG_BIN/pg_ctl -D $QUIZMO_PG_DIR/data -l $QUIZMO_PG_DIR/server.log -w -t 30"
    if ! $QUIZMO_TEST_PG_CTL start >/dev/null 2>&1; then
        QUIZMO_TEST_PG_FAILURE="the server did not start: $(tail -n 5 "$QUIZMO_PG_DIR/server.log" 2>/dev/null | tr '\n' ' ')"
        export QUIZMO_TEST_PG_FAILURE
        return 1
    fi
    export QUIZMO_TEST_PG="host=$QUIZMO_PG_DIR port=5432 user=quizmo_admin dbname=postgres"
    export QUIZMO_TEST_PG_CTL QUIZMO_TEST_PG_BIN=$QUIZMO_PG_BIN
}

quizmo_stop_postgres() {
    [ -n "${QUIZMO_PG_DIR:-}" ] || return 0
    if [ -n "${QUIZMO_TEST_PG_CTL:-}" ]; then
        $QUIZMO_TEST_PG_CTL stop -m immediate >/dev/null 2>&1 || true
    fi
    rm -rf "$QUIZMO_PG_DIR"
    QUIZMO_PG_DIR=
}

# Starts PgBouncer (Debian's pgbouncer) in front of the server that
# quizmo_start_postgres started, for the benchmarks that compare a pooler
# with connecting straight to the server: on a Unix socket in that server's
# folder, port 6432, pooling by transaction with at most $1 connections to
# the server (default 4). Logins give it their own passwords, which it
# checks against the server's (auth_query, as the superuser), and it logs in
# to the server with them in turn. The desks' time limits go in the
# connection's options, which PgBouncer cannot pass on: it is told to let
# them go. Exports QUIZMO_BENCH_POOL (where the logins connect: "host=...
# port=...", see bench/support/benchserver.h); quizmo_stop_pgbouncer ends it.
quizmo_start_pgbouncer() {
    local size=${1:-4} dir=$QUIZMO_PG_DIR/pgbouncer as=()
    if [ -z "${QUIZMO_PG_DIR:-}" ] || [ ! -x /usr/sbin/pgbouncer ]; then
        echo "PgBouncer needs the server (quizmo_start_postgres) and the pgbouncer package" >&2
        return 1
    fi
    mkdir -p "$dir"
    [ "$(id -u)" -eq 0 ] && as=(-u nobody) && chown nobody "$dir"
    printf '"quizmo_admin" ""\n' >"$dir/users.txt"
    cat >"$dir/pgbouncer.ini" <<INI
[databases]
* = host=$QUIZMO_PG_DIR port=5432
[pgbouncer]
listen_addr =
unix_socket_dir = $dir
listen_port = 6432
auth_type = scram-sha-256
auth_file = $dir/users.txt
auth_user = quizmo_admin
auth_query = SELECT usename, passwd FROM pg_shadow WHERE usename = \$1
pool_mode = transaction
default_pool_size = $size
max_db_connections = $size
max_client_conn = 2000
ignore_startup_parameters = options,extra_float_digits
logfile = $dir/pgbouncer.log
pidfile = $dir/pgbouncer.pid
INI
    chmod 644 "$dir/pgbouncer.ini" "$dir/users.txt"
    if ! /usr/sbin/pgbouncer -d "${as[@]}" "$dir/pgbouncer.ini" >"$dir/start.log" 2>&1; then
        cat "$dir/start.log" >&2
        return 1
    fi
    for _ in $(seq 50); do
        [ -S "$dir/.s.PGSQL.6432" ] && break
        sleep 0.1
    done
    export QUIZMO_BENCH_POOL="host=$dir port=6432"
}

quizmo_stop_pgbouncer() {
    local pidfile=${QUIZMO_PG_DIR:-}/pgbouncer/pgbouncer.pid
    [ -n "${QUIZMO_PG_DIR:-}" ] && [ -s "$pidfile" ] || return 0
    kill "$(cat "$pidfile")" 2>/dev/null || true
    unset QUIZMO_BENCH_POOL
}
