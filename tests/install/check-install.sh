#!/usr/bin/env bash
# Installs the built program into a temporary prefix and checks that the
# program and its converter, its desktop entry and its icons land where a desktop looks for them.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/quizmo bin/quizmo-convert share/applications/quizmo.desktop \
    share/icons/hicolor/scalable/apps/quizmo.svg; do
    [ -e "$prefix/$file" ] || { echo "missing after install: $file"; exit 1; }
done
for size in 16 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x$size/apps/quizmo.png
    [ -e "$png" ] || { echo "missing after install: $png"; exit 1; }
done
for program in quizmo quizmo-convert; do
    [ -x "$prefix/bin/$program" ] || { echo "bin/$program is not executable"; exit 1; }
done
"$prefix/bin/quizmo-convert" --help >/dev/null
desktop-file-validate "$prefix/share/applications/quizmo.desktop"
echo "installed and valid under a temporary prefix"
