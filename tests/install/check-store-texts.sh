#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry and the store page have every text in every language of the windows, and a
# text without a translation fails: check-store-texts.sh MAKE-STORE-FILES SCREENSHOTS DESKTOP-IN
# DESKTOP-OUT METAINFO-IN METAINFO-OUT QM...
set -u
tool=$1
screenshots=$2
desktop_in=$3
metainfo_in=$5
shift 6
failures=0
fail()
{
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$tool" --check "$screenshots" "$desktop_in" "$scratch/d" "$metainfo_in" "$scratch/m" "$@" ||
    fail "a text of the desktop entry or the store page has no translation (see above)"

# Each row: what it shows | the template changed | the line added after the line matched.
while IFS='|' read -r what template after added; do
    cp "$desktop_in" "$scratch/desktop.in"
    cp "$metainfo_in" "$scratch/metainfo.in"
    sed -i "/$after/a\\$added" "$scratch/$template.in"
    if "$tool" --check "$screenshots" "$scratch/desktop.in" "$scratch/d" "$scratch/metainfo.in" \
        "$scratch/m" "$@" 2>"$scratch/said"; then
        fail "$what: passes"
    elif ! grep -q "Not yet translated" "$scratch/said"; then
        fail "$what: does not name the text; it said: $(cat "$scratch/said")"
    fi
done <<'ROWS'
a new point of the description|metainfo|<ul>|      <li>Not yet translated</li>
a new screenshot's caption, over two lines|metainfo|<screenshots>|      <caption>Not yet\n        translated</caption>
a comment of the desktop entry|desktop|^Type=|Comment=Not yet translated
ROWS
[ "$failures" -eq 0 ]
