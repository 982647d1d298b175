#!/usr/bin/env bash
# Installs the built program into a temporary prefix and checks that the
# program and its converter, its chart module, its desktop entry, its
# test-file type and its icons land where the program and a desktop look for
# them, valid, and that a file manager would offer Quizmo for a .tst file.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/quizmo bin/quizmo-convert lib/quizmo/libquizmo_chart.so share/applications/quizmo.desktop share/mime/packages/quizmo.xml \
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

desktop=$prefix/share/applications/quizmo.desktop
desktop-file-validate "$desktop"
# The file manager hands the chosen file over as the one argument.
grep -qx 'Exec=quizmo %f' "$desktop" || { echo "the desktop entry passes no file"; exit 1; }

xmllint --noout "$prefix/share/mime/packages/quizmo.xml"

# The install brought the caches up to date: *.tst is the test type, and the
# test type opens with Quizmo.
grep -qx '50:application/x-quizmo-test:\*\.tst' "$prefix/share/mime/globs2" \
    || { echo "*.tst is not the test type in the MIME database"; exit 1; }
grep -qx 'application/x-quizmo-test text/plain' "$prefix/share/mime/subclasses" \
    || { echo "the test type is not a kind of text"; exit 1; }
grep -qx 'application/x-quizmo-test=quizmo.desktop;' "$prefix/share/applications/mimeinfo.cache" \
    || { echo "the desktop entry does not open the test type"; exit 1; }

# --version and --help answer on standard output, without a display.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/quizmo" --version)
[[ $version =~ ^Quizmo\ [0-9]+\.[0-9]+ ]] || { echo "--version said: $version"; exit 1; }
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/quizmo" --help)
grep -q '^Usage: .*quizmo \[options\] \[file\]' <<<"$help" || { echo "--help said: $help"; exit 1; }
echo "installed and valid under a temporary prefix"
