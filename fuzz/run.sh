#!/usr/bin/env bash
# Builds a fuzz target with clang and libFuzzer and runs it.
#   fuzz/run.sh [target] [seconds]      (default: tstreader, 300 seconds)
# Targets: tstreader (the .tst reader and writer), questionlist (the question
# list's reading and writing, and the run over the same slots), giftreader
# and moodlexmlreader (the GIFT and Moodle XML readers, and their writers on
# what they read).
# Findings (crash-*, leak-*...) land in build-fuzz/findings/, named after the
# target; the corpus each target grows is kept in build-fuzz/corpus-<target>/
# between runs. QUIZMO_FUZZ_TIMEOUT sets the seconds after which an input
# counts as a finding (default 2): more on a machine so busy that the
# fuzzer, run under nice, waits seconds for its turn.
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
tstreader | questionlist | giftreader | moodlexmlreader) ;;
*)
    echo "Unknown fuzz target \"$target\": tstreader, questionlist, giftreader or" \
        "moodlexmlreader." >&2
    exit 2
    ;;
esac

# clang with its sanitizer and libFuzzer runtime, and what the core needs.
source "$here/../tools/setup.sh"
quizmo_install_packages clang-14 libclang-rt-14-dev

CXX=clang++-14 CC=clang-14 cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target "fuzz_$target" -j2

corpus="$build/corpus-$target"
mkdir -p "$corpus" "$build/findings"
options=()
case "$target" in
tstreader)
    # A few seeds: an empty test, one direct question, a quoted item, UTF-8.
    printf '\r\n|\r\n 0 \r\n 0 \r\n' >"$corpus/seed-empty.tst"
    printf '\r\n[AQ]\r\nWhat is 2+2?\r\nfour\r\n|\r\n 0 \r\n 1 \r\n' >"$corpus/seed-direct.tst"
    printf '\r\n"two\\nlines"\r\n"|"\r\n|\r\n-3 \r\n 12 \r\n' >"$corpus/seed-quoted.tst"
    printf '\xef\xbb\xbf\r\n\xce\xb1\xce\xb2\r\n|\r\n 0 \r\n 0 \r\n' >"$corpus/seed-utf8.tst"
    ;;
questionlist)
    # One slot a line: a question of each kind, and records cut short.
    printf '\n[AQ]\nCapital of France?\nparis\n[MC]\n3\nPick\na\nb\nRight\nc\n[L]\ntree.bmp\n1\n40\n300\nleaf\n299\n49\n100\n100' \
        >"$corpus/seed-each-kind"
    printf '[MC]\n3 choices\nQ\na\nRight\nb\nRight\n[AQ]\nQ\nParis\n|\n[L]\np\n13\n[MC]\n3\nPick\nc1' \
        >"$corpus/seed-odd-records"
    options+=(-dict="$here/questionlist.dict")
    ;;
giftreader)
    # A file of each kind of question GIFT knows, and a dictionary of its marks.
    cp "$here"/seeds/*.gift "$corpus/"
    options+=(-dict="$here/gift.dict")
    ;;
moodlexmlreader)
    cp "$here"/seeds/*.xml "$corpus/"
    options+=(-dict="$here/moodlexml.dict")
    ;;
esac

cd "$build/findings"
# An input of 64 KiB at the most takes every reader milliseconds, sanitizers
# and all: one that takes two seconds has found time that grows faster than
# the input (a scan to the end of the text for each of its tags, say), and is
# kept as a finding (timeout-*).
exec "$build/fuzz_$target" -max_total_time="$seconds" -max_len=65536 \
    -timeout="${QUIZMO_FUZZ_TIMEOUT:-2}" \
    -artifact_prefix="$build/findings/$target-" -print_final_stats=1 "${options[@]}" "$corpus"
