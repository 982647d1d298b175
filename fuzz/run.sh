#!/usr/bin/env bash
# Builds one of the readers' fuzz targets with clang and runs it.
#   fuzz/run.sh [target] [seconds]
# target: tstreader (the default), giftreader or moodlexmlreader; seconds:
# 300 by default (fuzz/run.sh 600 runs the .tst reader for ten minutes).
# Findings (crash-*, leak-*) land in build-fuzz/findings/, named after the
# target; the corpus each grows is kept between runs in build-fuzz/corpus/
# (the .tst reader) or build-fuzz/corpus-<target>/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${QUIZMO_FUZZ_BUILD:-$here/../build-fuzz}"
target=tstreader
if [ $# -gt 0 ] && ! [[ $1 =~ ^[0-9]+$ ]]; then
    target=$1
    shift
fi
seconds="${1:-300}"
case "$target" in
tstreader) corpus="$build/corpus" ;;
giftreader | moodlexmlreader) corpus="$build/corpus-$target" ;;
*)
    echo "fuzz/run.sh: no target \"$target\" (tstreader, giftreader, moodlexmlreader)" >&2
    exit 2
    ;;
esac

# clang with its sanitizer and libFuzzer runtime.
source "$here/../tools/setup.sh"
quizmo_install_missing clang-14 libclang-rt-14-dev

CXX=clang++-14 CC=clang-14 cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target "fuzz_$target" -j2

mkdir -p "$corpus" "$build/findings"
dictionary=()
case "$target" in
tstreader)
    # A few seeds: an empty test, one direct question, a quoted item, UTF-8.
    printf '\r\n|\r\n 0 \r\n 0 \r\n' >"$corpus/seed-empty.tst"
    printf '\r\n[AQ]\r\nWhat is 2+2?\r\nfour\r\n|\r\n 0 \r\n 1 \r\n' >"$corpus/seed-direct.tst"
    printf '\r\n"two\\nlines"\r\n"|"\r\n|\r\n-3 \r\n 12 \r\n' >"$corpus/seed-quoted.tst"
    printf '\xef\xbb\xbf\r\n\xce\xb1\xce\xb2\r\n|\r\n 0 \r\n 0 \r\n' >"$corpus/seed-utf8.tst"
    ;;
giftreader)
    cp "$here"/seeds/*.gift "$corpus/"
    dictionary=(-dict="$here/gift.dict")
    ;;
moodlexmlreader)
    cp "$here"/seeds/*.xml "$corpus/"
    dictionary=(-dict="$here/moodlexml.dict")
    ;;
esac

cd "$build/findings"
exec "$build/fuzz_$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
    -artifact_prefix="$build/findings/$target-" -print_final_stats=1 "${dictionary[@]}" "$corpus"
