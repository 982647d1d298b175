#!/usr/bin/env bash
# Makes the Debian package from the built program, as tools/package does,
# and checks it as a distribution would: its files (exactly these), its
# dependencies, lintian with no errors, its AppStream metainfo, desktop entry
# and manual pages valid.
set -euo pipefail
build=$1
version=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" >"$out/cpack.log" \
    || { cat "$out/cpack.log"; exit 1; }
deb=$out/quizmo_${version}_amd64.deb
[ -f "$deb" ] || { echo "no $deb"; ls "$out"; exit 1; }

# The files, with their owner and mode.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | sort >"$out/files"
sort >"$out/expected" <<FILES
-rw-r--r-- root/root ./usr/lib/quizmo/libquizmo_chart.so
-rw-r--r-- root/root ./usr/share/applications/quizmo.desktop
-rw-r--r-- root/root ./usr/share/doc/quizmo/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/quizmo/copyright
-rw-r--r-- root/root ./usr/share/icons/hicolor/128x128/apps/quizmo.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/16x16/apps/quizmo.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/256x256/apps/quizmo.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/32x32/apps/quizmo.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/48x48/apps/quizmo.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/64x64/apps/quizmo.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/scalable/apps/quizmo.svg
-rw-r--r-- root/root ./usr/share/man/man1/quizmo-convert.1.gz
-rw-r--r-- root/root ./usr/share/man/man1/quizmo.1.gz
-rw-r--r-- root/root ./usr/share/metainfo/io.github.quizmo.Quizmo.metainfo.xml
-rw-r--r-- root/root ./usr/share/mime/packages/quizmo.xml
-rw-r--r-- root/root ./usr/share/quizmo/setup.sql
-rwxr-xr-x root/root ./usr/bin/quizmo
-rwxr-xr-x root/root ./usr/bin/quizmo-convert
FILES
diff -u "$out/expected" "$out/files" || { echo "the package's files differ (- expected, + found)"; exit 1; }

# The libraries come from dpkg-shlibdeps, the database drivers by name.
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6sql6 libc6 libqt6sql6-sqlite libqt6sql6-psql; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" \
        || { echo "Depends lacks $package: $depends"; exit 1; }
done

# Lintian: no errors (its warnings and notes are advice).
lintian --fail-on error --no-tag-display-limit "$deb" >"$out/lintian.log" 2>&1 \
    || { cat "$out/lintian.log"; echo "lintian reports errors"; exit 1; }

dpkg-deb -x "$deb" "$out/root"
appstreamcli validate --no-net "$out/root/usr/share/metainfo/io.github.quizmo.Quizmo.metainfo.xml"
desktop-file-validate "$out/root/usr/share/applications/quizmo.desktop"
# The metainfo launches the desktop entry that is in the package.
grep -q '<launchable type="desktop-id">quizmo.desktop</launchable>' \
    "$out/root/usr/share/metainfo/io.github.quizmo.Quizmo.metainfo.xml"
for page in quizmo quizmo-convert; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$out/root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "man $page: $warnings"; exit 1; }
done
# The program in the package answers.
"$out/root/usr/bin/quizmo-convert" --help >/dev/null
echo "the package $(basename "$deb") is complete and lintian-clean"
