#!/usr/bin/env bash
# Installs the built program into a temporary prefix and checks that the
# program, its chart module, its desktop entry and its icons land where the
# program and a desktop look for them.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/quizmo lib/quizmo/libquizmo_chart.so share/applications/quizmo.desktop \
    share/icons/hicolor/scalable/apps/quizmo.svg; do
    [ -e "$prefix/$file" ] || { echo "missing after install: $file"; exit 1; }
done
for size in 16 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x$size/apps/quizmo.png
    [ -e "$png" ] || { echo "missing after install: $png"; exit 1; }
done
[ -x "$prefix/bin/quizmo" ] || { echo "bin/quizmo is not executable"; exit 1; }
desktop-file-validate "$prefix/share/applications/quizmo.desktop"
echo "installed and valid under a temporary prefix"
