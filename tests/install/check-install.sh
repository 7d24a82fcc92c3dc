#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks Tumbo as installed under a prefix: check-install.sh CHECK PREFIX
#   install        installs the build into PREFIX, afresh
#   files          every file lies where the desktop and the program look for it
#   build-paths    nothing installed names the sources, the build or the configured prefix
#   manual         every installed program has a manual page, which man reads without a
#                  complaint and which tells every option the program's help tells
#   desktop-entry  the menu entry is valid and names an installed program and icon
#   metainfo       the AppStream metadata is valid and matches the build
#   scalable-icon  the scalable icon is installed and is the drawing the sizes of the icon are
#   computer-game  the package's own check: the installed program plays a game of computers
#                  alone on a virtual display and records it in the players' histories
#   program        the installed program starts in an empty folder and shows its first window,
#                  with the program icon
# The build hands in, besides what lib.sh names, TUMBO_CONFIGURED_PATHS: the absolute folders
# the build was configured to install the module and the sounds to, separated by colons; and
# TUMBO_COACH_TABLE, the coach's table the build computed (empty when it computed none); and
# TUMBO_INSTALL_PACKAGE_DOCS, OFF when the build installs no copyright and changelog.
check=$1
prefix=$2
# shellcheck source=tests/install/lib.sh
. "$(dirname "$0")/lib.sh"

# The width and height of a PNG file, from its header.
png_size()
{
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216 + $2*65536 + $3*256 + $4,
                                                       $5*16777216 + $6*65536 + $7*256 + $8 }'
}

check_install()
{
    rm -rf "$prefix"
    cmake --install "$TUMBO_BUILD_DIR" --prefix "$prefix" >"$scratch/install.log" 2>&1 || {
        cat "$scratch/install.log" >&2
        fail "cmake --install failed"
        return
    }
    # Whatever lands outside the prefix would miss the package and litter the machine.
    while IFS= read -r path; do
        case $path in
        "$prefix"/*) ;;
        *) fail "installed outside the prefix: $path" ;;
        esac
    done <"$TUMBO_BUILD_DIR/install_manifest.txt"
}

check_files()
{
    [ -f "$program" ] && [ -x "$program" ] || fail "$TUMBO_GAMES_DIR/tumbo is not an installed program"
    for part in sound chart; do
        module="$prefix/$TUMBO_GAMES_DIR/$TUMBO_MODULE_DIR/libtumbo-$part.so"
        if [ -f "$module" ]; then
            missing=$(ldd "$module" | grep 'not found')
            [ -z "$missing" ] || fail "the $part module needs libraries that are missing: $missing"
        else
            fail "no $part module where the installed program looks for it: $module"
        fi
    done
    [ -f "$entry" ] || fail "no desktop entry named after the application ID"
    [ -f "$metainfo" ] || fail "no AppStream metadata named after the application ID"

    for icon in "$TUMBO_SOURCE_DIR"/resources/icons/tumbo-*.png; do
        size=${icon##*/tumbo-}
        size=${size%.png}
        installed="$prefix/share/icons/hicolor/${size}x${size}/apps/$TUMBO_APPLICATION_ID.png"
        if [ ! -f "$installed" ]; then
            fail "the ${size} px icon is not installed in the hicolor theme"
        elif [ "$(png_size "$installed")" != "${size}x${size}" ]; then
            fail "the icon installed as ${size}x${size} is $(png_size "$installed") pixels"
        fi
    done
    [ -f "$prefix/share/icons/hicolor/48x48/apps/$TUMBO_APPLICATION_ID.png" ] ||
        fail "no 48 px icon, the one size the hicolor theme must hold"

    [ -f "$prefix/share/icons/hicolor/scalable/apps/$TUMBO_APPLICATION_ID.svg" ] ||
        fail "no scalable icon in the hicolor theme"
    # Debian's places for a game: its data under share/games, what is made for one
    # architecture under lib/games.
    for part in sound chart; do
        [ -f "$prefix/lib/games/tumbo/libtumbo-$part.so" ] || fail "the $part module is not in lib/games/tumbo"
    done
    [ ! -e "$prefix/share/tumbo" ] || fail "share/tumbo is installed, not share/games/tumbo"
    for sound in "$TUMBO_SOURCE_DIR"/resources/sounds/*.wav; do
        [ -e "$sound" ] || continue
        cmp -s "$sound" "$prefix/share/games/tumbo/sounds/${sound##*/}" ||
            fail "sound ${sound##*/} is not installed as it stands in the sources"
    done
    if [ -n "${TUMBO_COACH_TABLE:-}" ]; then
        cmp -s "$TUMBO_COACH_TABLE" "$prefix/$TUMBO_GAMES_DIR/$TUMBO_MODULE_DIR/coach.table" ||
            fail "the coach's table is not installed as the build computed it"
    fi

    [ "${TUMBO_INSTALL_PACKAGE_DOCS:-ON}" = OFF ] && return
    doc="$prefix/share/doc/tumbo"
    [ "$(head -n 1 "$doc/copyright" 2>/dev/null)" = \
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
        fail "no machine-readable copyright file in share/doc/tumbo"
    # The newest entry comes first and names the version this build is.
    newest=$(gzip -dc "$doc/changelog.gz" 2>/dev/null | head -n 1)
    case $newest in
    "tumbo ($TUMBO_VERSION) "*) ;;
    *) fail "the newest changelog entry is not $TUMBO_VERSION: $newest" ;;
    esac
}

check_build_paths()
{
    find "$prefix" -type f >"$scratch/installed"
    [ -s "$scratch/installed" ] || fail "nothing is installed"
    printf '%s\n%s\n%s\n' "$TUMBO_SOURCE_DIR" "$TUMBO_BUILD_DIR" "$TUMBO_CONFIGURED_PATHS" |
        tr ':' '\n' | grep -v '^$' >"$scratch/forbidden"
    while IFS= read -r file; do
        found=$(strings -a "$file" | grep -F -f "$scratch/forbidden" | head -n 3)
        [ -z "$found" ] || fail "${file#"$prefix"/} names a path of the build machine: $found"
    done <"$scratch/installed"
}

# The page as plain text, as man shows it, overstrikes taken out.
render_page()
{
    LC_ALL=C.UTF-8 MANWIDTH=80 man -E ascii -l "$1" 2>/dev/null | col -b
}

check_manual()
{
    for installed in "$prefix/$TUMBO_GAMES_DIR"/*; do
        name=${installed##*/}
        page="$prefix/share/man/man6/$name.6.gz"
        if [ ! -f "$page" ]; then
            fail "$name has no manual page in section 6"
            continue
        fi
        # What lintian runs: groff's warnings, as man passes them on.
        complaints=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
            man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
        [ -z "$complaints" ] || fail "man complains about the page of $name: $complaints"
        render_page "$page" >"$scratch/$name.page"
        grep -q "^NAME" "$scratch/$name.page" || fail "the page of $name does not render"
    done
    # The help is shown without a display, so this needs none.
    platform=""
    (exec_clean "$scratch/home" "$program" --help) >"$scratch/help" 2>&1 ||
        fail "tumbo --help failed: $(cat "$scratch/help")"
    for option in $(grep -o -- '--[a-z][a-z-]*' "$scratch/help" | sort -u); do
        grep -q -- "$option" "$scratch/tumbo.page" ||
            fail "the manual page does not tell $option, which tumbo --help shows"
    done
}

check_desktop_entry()
{
    [ -f "$entry" ] || {
        fail "no desktop entry"
        return
    }
    # The menu finds Exec through PATH, where the games folder is.
    command=$(desktop_value Exec | cut -d' ' -f1)
    [ -x "$prefix/$TUMBO_GAMES_DIR/$command" ] ||
        fail "Exec names $command, which is not installed in $TUMBO_GAMES_DIR/"
    [ "$(desktop_value TryExec)" = "$command" ] || fail "TryExec is not the program Exec starts"
    icon=$(desktop_value Icon)
    [ "$icon" = "$TUMBO_APPLICATION_ID" ] || fail "Icon is $icon, not the application ID"
    ls "$prefix"/share/icons/hicolor/*/apps/"$icon".png >/dev/null 2>&1 ||
        fail "Icon names $icon, which the hicolor theme does not hold"
    [ "$failures" -eq 0 ] || return
    if ! command -v desktop-file-validate >/dev/null; then
        echo "desktop-file-validate is not installed; the entry's format is not checked"
        exit "$skipped"
    fi
    desktop-file-validate "$entry" || fail "desktop-file-validate rejects the entry"
    # The menu shows the entry in the desktop's language.
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[de\]=." "$entry" || fail "the entry's $key has no German"
    done
}

metainfo_value()
{
    sed -n "s|.*<$1>\(.*\)</$1>.*|\1|p" "$metainfo" | head -n 1
}

check_metainfo()
{
    [ -f "$metainfo" ] || {
        fail "no AppStream metadata"
        return
    }
    # Software centres match a component to its file by name.
    id=$(metainfo_value id)
    [ "$id" = "$TUMBO_APPLICATION_ID" ] || fail "the component is $id, not the application ID"
    [ "$(metainfo_value project_license)" = "GPL-3.0-or-later" ] ||
        fail "the metadata does not give the licence as GPL-3.0-or-later"
    [ "$(metainfo_value metadata_license)" = "CC0-1.0" ] ||
        fail "the metadata's own licence is not CC0-1.0"
    grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "no OARS content rating"
    release=$(sed -n 's|.*<release version="\([^"]*\)".*|\1|p' "$metainfo" | head -n 1)
    [ "$release" = "$TUMBO_VERSION" ] ||
        fail "the newest release in the metadata is $release, the build is $TUMBO_VERSION"
    launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
    [ "$launchable" = "${entry##*/}" ] && [ -f "$entry" ] ||
        fail "the metadata launches $launchable, not the installed ${entry##*/}"
    binary=$(metainfo_value binary)
    [ -x "$prefix/$TUMBO_GAMES_DIR/$binary" ] ||
        fail "the metadata provides $binary, which is not installed"
    [ "$failures" -eq 0 ] || return
    if ! command -v appstreamcli >/dev/null; then
        echo "appstreamcli is not installed; the metadata's format is not checked"
        exit "$skipped"
    fi
    appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli rejects the metadata"
    for element in summary p caption; do
        grep -q "<$element xml:lang=\"de\">" "$metainfo" || fail "no German $element in the metadata"
    done
    [ "$(grep -c '<screenshot[ >]' "$metainfo")" -ge 4 ] || fail "the metadata shows fewer than four screenshots"
}

# The scalable icon drawn at the sizes that share the largest one's details looks like the
# icon of that size: one drawing, not two.
check_scalable_icon()
{
    svg="$prefix/share/icons/hicolor/scalable/apps/$TUMBO_APPLICATION_ID.svg"
    [ -f "$svg" ] || {
        fail "no scalable icon"
        return
    }
    if ! command -v rsvg-convert >/dev/null || ! command -v compare >/dev/null; then
        echo "rsvg-convert or ImageMagick's compare is not installed; the icon is not compared"
        exit "$skipped"
    fi
    for size in 128 256; do
        rsvg-convert -w "$size" -h "$size" "$svg" -o "$scratch/$size.png" ||
            fail "the scalable icon does not draw"
        # The root mean square of the difference, from 0 (the same) to 1.
        difference=$(compare -metric RMSE "$scratch/$size.png" \
            "$prefix/share/icons/hicolor/${size}x${size}/apps/$TUMBO_APPLICATION_ID.png" null: 2>&1 |
            sed -n 's/.*(\([0-9.e-]*\)).*/\1/p')
        awk -v d="${difference:-1}" 'BEGIN { exit !(d < 0.03) }' ||
            fail "the scalable icon at $size px differs from the $size px icon by ${difference:-?}"
    done
}

check_computer_game()
{
    if ! command -v xvfb-run >/dev/null; then
        echo "xvfb-run is not installed (apt-get install xvfb xauth); no game is played"
        exit "$skipped"
    fi
    mkdir -p "$scratch/autopkgtest"
    (cd "$TUMBO_SOURCE_DIR" && AUTOPKGTEST_TMP="$scratch/autopkgtest" TUMBO_PROGRAM="$program" \
        debian/tests/computer-game) || fail "the installed program did not play a game to its end"
}

check_program()
{
    work="$scratch/work"
    mkdir -p "$work"
    log="$scratch/program.log"
    (cd "$work" && exec_clean "$scratch/home" LD_PRELOAD="$TUMBO_PROBE" "$program") \
        >"$log" 2>&1 &
    pid=$!
    # With no roster in its folder the program asks for the first names.
    if wait_until "$pid" "$log" "the first window, Add Players" has_painted Form3; then
        if grep '^no window icon: ' "$log"; then
            fail "windows show without the program's icon"
        fi
        written=$(ls -A "$work")
        [ -z "$written" ] || fail "the program wrote into its folder before any play: $written"
        stop_program "$pid"
    fi
}

case $check in
install) check_install ;;
files) check_files ;;
build-paths) check_build_paths ;;
manual) check_manual ;;
desktop-entry) check_desktop_entry ;;
metainfo) check_metainfo ;;
scalable-icon) check_scalable_icon ;;
computer-game) check_computer_game ;;
program) check_program ;;
*)
    echo "unknown check: $check" >&2
    exit 2
    ;;
esac
finish
