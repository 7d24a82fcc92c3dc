#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian packages that debian/ builds: check-package.sh CHECK FOLDER
#   build         builds the source and binary packages twice, into FOLDER/one and FOLDER/two
#   reproducible  both builds gave the same packages, byte for byte, though built in two folders
#   lintian       lintian --pedantic finds no error and no warning in the source or the binary
#                 package, and nothing at all, not even an informational note, in the binary one
#   contents      the game's files lie in Debian's places for a game, and nowhere else
# Skips where dpkg-buildpackage, debhelper or lintian is missing.
set -u
check=$1
folder=$2
skipped=77
failures=0
fail()
{
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
for tool in dpkg-buildpackage dh lintian; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed (tools/install-deps installs it); the package is not checked"
        exit "$skipped"
    fi
done
source_dir=${TUMBO_SOURCE_DIR:?}
version=${TUMBO_VERSION:?}
arch=$(dpkg --print-architecture)
deb="tumbo_${version}_$arch.deb"

check_build()
{
    rm -rf "$folder"
    for build in one two; do
        JOBS=${TUMBO_PACKAGE_JOBS:-3} "$source_dir/tools/build-package" "$folder/$build" >/dev/null ||
            fail "the $build build of the package failed"
    done
}

check_reproducible()
{
    for file in "$deb" "tumbo-dbgsym_${version}_$arch.deb" "tumbo_$version.dsc" \
        "tumbo_$version.tar.xz"; do
        if [ ! -f "$folder/one/$file" ] || [ ! -f "$folder/two/$file" ]; then
            fail "$file was not built twice"
        elif ! cmp -s "$folder/one/$file" "$folder/two/$file"; then
            fail "the two builds of $file differ"
            # What differs, in the packages' members, for whoever looks into it.
            for build in one two; do
                dpkg-deb -c "$folder/$build/$file" >"$folder/$build/$file.list" 2>/dev/null
            done
            diff "$folder/one/$file.list" "$folder/two/$file.list" | head -n 20 >&2
        fi
    done
}

check_lintian()
{
    log=$folder/lintian.log
    changes="$folder/one/tumbo_${version}_$arch.changes"
    [ -f "$changes" ] || {
        fail "no package to check: $changes"
        return
    }
    lintian --pedantic --display-info --display-experimental "$changes" >"$log" 2>&1
    # The notice that lintian runs as root is no finding about the package.
    grep -v 'running with root privileges is not recommended' "$log"
    grep -q '^[EW]: ' "$log" && fail "lintian finds errors or warnings"
    grep -q '^[EWIPX]: tumbo\(-dbgsym\)\?: ' "$log" &&
        fail "lintian notes something about the binary packages"
    [ "$failures" -eq 0 ] && echo "lintian: the source and binary packages are clean"
}

# Every path the package holds, without the leading dot.
check_contents()
{
    package="$folder/one/$deb"
    [ -f "$package" ] || {
        fail "no package to look into: $package"
        return
    }
    dpkg-deb -c "$package" | awk '{ print $6 }' | sed 's|^\.||' >"$folder/contents"
    for path in /usr/games/tumbo /usr/lib/games/tumbo/coach.table \
        /usr/lib/games/tumbo/libtumbo-sound.so /usr/lib/games/tumbo/libtumbo-chart.so \
        /usr/share/games/tumbo/sounds/Rolldice.wav \
        /usr/share/applications/io.example.Tumbo.desktop \
        /usr/share/metainfo/io.example.Tumbo.metainfo.xml \
        /usr/share/icons/hicolor/scalable/apps/io.example.Tumbo.svg \
        /usr/share/icons/hicolor/48x48/apps/io.example.Tumbo.png \
        /usr/share/man/man6/tumbo.6.gz /usr/share/doc/tumbo/copyright \
        /usr/share/doc/tumbo/changelog.gz; do
        grep -qx "$path" "$folder/contents" || fail "the package does not hold $path"
    done
    # The program's own files, other than the desktop's and the documentation's, lie in the
    # games folders alone.
    stray=$(grep -v -e '/$' -e '^/usr/games/' -e '^/usr/lib/games/tumbo/' \
        -e '^/usr/share/games/tumbo/' -e '^/usr/share/applications/' -e '^/usr/share/icons/' \
        -e '^/usr/share/metainfo/' -e '^/usr/share/man/' -e '^/usr/share/doc/tumbo/' \
        "$folder/contents")
    [ -z "$stray" ] || fail "the package holds files outside the games folders: $stray"
}

case $check in
build) check_build ;;
reproducible) check_reproducible ;;
lintian) check_lintian ;;
contents) check_contents ;;
*)
    echo "unknown check: $check" >&2
    exit 2
    ;;
esac
[ "$failures" -eq 0 ]
