#!/usr/bin/env bash
# Builds the reader's fuzz target with clang and runs it.
#   fuzz/run.sh [seconds]      (default 300)
# Findings (crash-*, leak-*) land in build-fuzz/findings/; the corpus it grows
# is kept in build-fuzz/corpus/ between runs.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${QUIZMO_FUZZ_BUILD:-$here/../build-fuzz}"
seconds="${1:-300}"

CXX=clang++-14 CC=clang-14 cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target fuzz_tstreader -j2

mkdir -p "$build/corpus" "$build/findings"
# A few seeds: an empty test, one direct question, a quoted item, UTF-8.
printf '\r\n|\r\n 0 \r\n 0 \r\n' >"$build/corpus/seed-empty.tst"
printf '\r\n[AQ]\r\nWhat is 2+2?\r\nfour\r\n|\r\n 0 \r\n 1 \r\n' >"$build/corpus/seed-direct.tst"
printf '\r\n"two\\nlines"\r\n"|"\r\n|\r\n-3 \r\n 12 \r\n' >"$build/corpus/seed-quoted.tst"
printf '\xef\xbb\xbf\r\n\xce\xb1\xce\xb2\r\n|\r\n 0 \r\n 0 \r\n' >"$build/corpus/seed-utf8.tst"

cd "$build/findings"
exec "$build/fuzz_tstreader" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
    -print_final_stats=1 "$build/corpus"
