#!/bin/sh
# Checks Tumbo as installed under a prefix: check-install.sh CHECK PREFIX [BUILD-DIR]
#   install        installs BUILD-DIR into PREFIX, afresh
#   files          every file lies where the desktop and the program look for it
#   desktop-entry  the menu entry is valid and names an installed launcher and icon
#   metainfo       the AppStream metadata is valid and matches the build
#   program        the installed program starts in an empty folder and shows its first window,
#                  with the program icon
#   launcher       started from the menu, the program plays in the user's own Tumbo folder
# The build hands in TUMBO_SOURCE_DIR, TUMBO_VERSION, TUMBO_MODULE_DIR (the sound module's
# folder, relative to the program's) and TUMBO_PROBE (the first-paint probe library).
set -u
check=$1
prefix=$2
skipped=77
failures=0

fail()
{
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

finish()
{
    [ "$failures" -eq 0 ] || exit 1
    exit 0
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Becomes the command in a clean environment: no display, no audio, and a home of the test's
# own, so nothing the toolkit writes reaches the real one. XDG_DATA_HOME is set to $xdg_value
# when $xdg_set is not empty.
exec_clean()
{
    home=$1
    shift
    mkdir -p "$home" "$scratch/runtime"
    chmod 700 "$scratch/runtime"
    exec env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$scratch/runtime" \
        QT_QPA_PLATFORM=offscreen ${xdg_set:+"XDG_DATA_HOME=$xdg_value"} "$@"
}

# Waits until the program's process has shown the window of that object name (first-paint
# probe) or, without one, until the process runs the installed program. A bound, not a
# timing: a slow machine only waits longer.
wait_for_program()
{
    pid=$1
    log=$2
    window=$3
    program=$(readlink -f "$prefix/bin/tumbo")
    tries=0
    while [ "$tries" -lt 1200 ]; do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            fail "the program ended with status $?, before it was up; it said:"
            cat "$log" >&2
            return 1
        fi
        if [ -n "$window" ]; then
            grep -qx "first paint: $window" "$log" && return 0
        else
            [ "$(readlink "/proc/$pid/exe")" = "$program" ] && return 0
        fi
        sleep 0.05
        tries=$((tries + 1))
    done
    fail "the program was not up after a minute"
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null
    return 1
}

# Ends the program and checks that it ended by that signal, not by a crash of its own.
stop_program()
{
    kill -TERM "$1"
    # The shell's own note of the signal would only clutter the log.
    wait "$1" 2>/dev/null
    status=$?
    [ "$status" -eq 143 ] || fail "the program ended with status $status, not by SIGTERM"
}

# The width and height of a PNG file, from its header.
png_size()
{
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216 + $2*65536 + $3*256 + $4,
                                                       $5*16777216 + $6*65536 + $7*256 + $8 }'
}

desktop_value()
{
    sed -n "s/^$1=//p" "$prefix/share/applications/tumbo.desktop" | head -n 1
}

check_install()
{
    build=$3
    rm -rf "$prefix"
    cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 || {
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
    done <"$build/install_manifest.txt"
}

check_files()
{
    for program in tumbo tumbo-menu; do
        if ! [ -f "$prefix/bin/$program" ] || ! [ -x "$prefix/bin/$program" ]; then
            fail "bin/$program is not an installed program"
        fi
    done
    module="$prefix/bin/$TUMBO_MODULE_DIR/libtumbo-sound.so"
    if [ -f "$module" ]; then
        missing=$(ldd "$module" | grep 'not found')
        [ -z "$missing" ] || fail "the sound module needs libraries that are missing: $missing"
    else
        fail "no sound module where the installed program looks for it: $module"
    fi
    [ -f "$prefix/share/applications/tumbo.desktop" ] || fail "no desktop entry"
    [ -f "$prefix/share/metainfo/io.example.Tumbo.metainfo.xml" ] || fail "no AppStream metadata"

    for icon in "$TUMBO_SOURCE_DIR"/resources/icons/tumbo-*.png; do
        size=${icon##*/tumbo-}
        size=${size%.png}
        installed="$prefix/share/icons/hicolor/${size}x${size}/apps/tumbo.png"
        if [ ! -f "$installed" ]; then
            fail "the ${size} px icon is not installed in the hicolor theme"
        elif [ "$(png_size "$installed")" != "${size}x${size}" ]; then
            fail "the icon installed as ${size}x${size} is $(png_size "$installed") pixels"
        fi
    done
    [ -f "$prefix/share/icons/hicolor/48x48/apps/tumbo.png" ] ||
        fail "no 48 px icon, the one size the hicolor theme must hold"

    if [ -d "$TUMBO_SOURCE_DIR/resources/sounds" ]; then
        for sound in "$TUMBO_SOURCE_DIR"/resources/sounds/*.wav; do
            [ -e "$sound" ] || continue
            cmp -s "$sound" "$prefix/share/tumbo/sounds/${sound##*/}" ||
                fail "sound ${sound##*/} is not installed as it stands in the sources"
        done
    fi
}

check_desktop_entry()
{
    entry="$prefix/share/applications/tumbo.desktop"
    [ -f "$entry" ] || {
        fail "no desktop entry"
        return
    }
    # The menu finds Exec through PATH, so it must be a program installed beside tumbo.
    launcher=$(desktop_value Exec | cut -d' ' -f1)
    [ -x "$prefix/bin/$launcher" ] || fail "Exec names $launcher, which is not installed in bin/"
    icon=$(desktop_value Icon)
    ls "$prefix"/share/icons/hicolor/*/apps/"$icon".png >/dev/null 2>&1 ||
        fail "Icon names $icon, which the hicolor theme does not hold"
    [ "$failures" -eq 0 ] || return
    if ! command -v desktop-file-validate >/dev/null; then
        echo "desktop-file-validate is not installed; the entry's format is not checked"
        exit "$skipped"
    fi
    desktop-file-validate "$entry" || fail "desktop-file-validate rejects the entry"
}

check_metainfo()
{
    metainfo="$prefix/share/metainfo/io.example.Tumbo.metainfo.xml"
    [ -f "$metainfo" ] || {
        fail "no AppStream metadata"
        return
    }
    # Software centres match a component to its file by name.
    id=$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$metainfo" | head -n 1)
    [ "$id.metainfo.xml" = "${metainfo##*/}" ] || fail "the component $id lies in ${metainfo##*/}"
    release=$(sed -n 's|.*<release version="\([^"]*\)".*|\1|p' "$metainfo" | head -n 1)
    [ "$release" = "$TUMBO_VERSION" ] ||
        fail "the newest release in the metadata is $release, the build is $TUMBO_VERSION"
    launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
    [ -f "$prefix/share/applications/$launchable" ] ||
        fail "the metadata launches $launchable, which is not installed"
    binary=$(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$metainfo")
    [ -x "$prefix/bin/$binary" ] || fail "the metadata provides $binary, which is not installed"
    [ "$failures" -eq 0 ] || return
    if ! command -v appstreamcli >/dev/null; then
        echo "appstreamcli is not installed; the metadata's format is not checked"
        exit "$skipped"
    fi
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metadata"
}

check_program()
{
    work="$scratch/work"
    mkdir -p "$work"
    log="$scratch/program.log"
    xdg_set=""
    (cd "$work" && exec_clean "$scratch/home" LD_PRELOAD="$TUMBO_PROBE" "$prefix/bin/tumbo") \
        >"$log" 2>&1 &
    pid=$!
    # With no roster in its folder the program asks for the first names.
    if wait_for_program "$pid" "$log" Form3; then
        if grep '^no window icon: ' "$log"; then
            fail "windows show without the program's icon"
        fi
        written=$(ls -A "$work")
        [ -z "$written" ] || fail "the program wrote into its folder before any play: $written"
        stop_program "$pid"
    fi
}

# Each row: what it shows | XDG_DATA_HOME ("-" for unset) | folder the game plays in | roster
# already there (yes/no). Folders are relative to the case's own scratch folder.
launcher_cases()
{
    cat <<'EOF'
plays in the data folder the user set|xdg|xdg/tumbo|no
plays in the default data folder without one|-|home/.local/share/tumbo|no
an empty setting counts as none||home/.local/share/tumbo|no
a relative setting is ignored|relative/data|home/.local/share/tumbo|no
a folder name with spaces|my data|my data/tumbo|no
an existing folder and its roster are kept|xdg|xdg/tumbo|yes
EOF
}

check_launcher()
{
    launcher_cases >"$scratch/cases"
    while IFS='|' read -r name setting folder roster; do
        case_dir="$scratch/$(echo "$name" | tr ' ' '-')"
        mkdir -p "$case_dir/elsewhere"
        xdg_set=yes
        case $setting in
        -) xdg_set="" ;;
        "" | relative/*) xdg_value=$setting ;;
        *) xdg_value="$case_dir/$setting" ;;
        esac
        if [ "$roster" = yes ]; then
            mkdir -p "$case_dir/$folder"
            printf 'ANNA\nBEN\n' >"$case_dir/$folder/PlayerNm.Dat"
        fi
        log="$case_dir/launcher.log"
        (cd "$case_dir/elsewhere" && exec_clean "$case_dir/home" "$prefix/bin/tumbo-menu") \
            >"$log" 2>&1 &
        pid=$!
        if wait_for_program "$pid" "$log" ""; then
            where=$(readlink "/proc/$pid/cwd")
            expected=$(cd "$case_dir/$folder" 2>/dev/null && pwd -P)
            if [ -z "$expected" ] || [ "$where" != "$expected" ]; then
                fail "$name: the game plays in $where, not in $case_dir/$folder"
            fi
            stop_program "$pid"
        fi
        [ -z "$(ls -A "$case_dir/elsewhere")" ] ||
            fail "$name: files landed where the menu started the game"
        if [ "$roster" = yes ]; then
            [ "$(cat "$case_dir/$folder/PlayerNm.Dat")" = "$(printf 'ANNA\nBEN')" ] ||
                fail "$name: the roster changed"
        fi
    done <"$scratch/cases"
}

case $check in
install) check_install "$@" ;;
files) check_files ;;
desktop-entry) check_desktop_entry ;;
metainfo) check_metainfo ;;
program) check_program ;;
launcher) check_launcher ;;
*)
    echo "unknown check: $check" >&2
    exit 2
    ;;
esac
finish
