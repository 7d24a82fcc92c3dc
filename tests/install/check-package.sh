#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of a build into a scratch folder and has lintian check it as
# pedantically as it can: check-package.sh BUILD-DIR. Not a tag may show, not even an
# informational or a pedantic one. Skips when lintian is not installed.
set -u
build=$1
skipped=77
if ! command -v lintian >/dev/null; then
    echo "lintian is not installed (apt-get install lintian); the package is not checked"
    exit "$skipped"
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if ! cpack --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log" >&2
    echo "FAIL: cpack could not build the package" >&2
    exit 1
fi
set -- "$scratch"/*.deb
[ -f "$1" ] || {
    echo "FAIL: cpack built no .deb" >&2
    exit 1
}
# The notice that lintian runs as root is no finding about the package.
lintian --pedantic --display-info --display-experimental --fail-on error,warning,info,pedantic \
    "$1" >"$scratch/lintian.log" 2>&1
status=$?
grep -v 'running with root privileges is not recommended' "$scratch/lintian.log"
if [ "$status" -ne 0 ] || grep -q '^[EWIPX]: ' "$scratch/lintian.log"; then
    echo "FAIL: lintian finds fault with ${1##*/}" >&2
    exit 1
fi
echo "lintian: ${1##*/} is clean"
