#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the installed program's command line: check-command-line.sh CHECK PREFIX
#   options  each option, right and wrong, with and without a display
#   menu     started as the menu entry starts it, the game plays in the user's own Tumbo folder
# See lib.sh for what the build hands in.
check=$1
prefix=$2
# shellcheck source=tests/install/lib.sh
. "$(dirname "$0")/lib.sh"
nobody=65534

# Each row: what it shows | who runs it (root, or nobody: an ordinary user; -without-home after
# it: HOME unset, -with-relative-home: HOME a relative path) | display (yes/no) |
# what the working directory holds first (none; roster: old/ with a roster; locked: a folder
# locked/ the user may not write; file: a file named file) | arguments | outcome (plays:FOLDER, or
# status:N) | what the program says (a piece of its output; "-" for nothing to check).
option_cases()
{
    cat <<'EOF'
--help shows the options and opens no window|root|no|none|--help|status:0|--data-dir <DIR>
-h is --help|root|no|none|-h|status:0|--data-dir <DIR>
--help among the toolkit's own options|root|no|none|-platform offscreen --help|status:0|--version
--version tells the program and its version|root|no|none|--version|status:0|tumbo VERSION
without an option the game plays in the working directory|root|yes|none||plays:.|-
--data-dir makes a new folder and its parents and plays there|root|yes|none|--data-dir new/deeper|plays:new/deeper|-
--data-dir=DIR is --data-dir DIR|root|yes|none|--data-dir=new|plays:new|-
--data-dir plays in an existing folder and keeps its roster|root|yes|roster|--data-dir old|plays:old|-
--data-dir to a folder the user may not write|nobody|yes|locked|--data-dir locked|status:1|cannot play in locked: Permission denied
--data-dir to a new folder inside one the user may not write|nobody|yes|locked|--data-dir locked/new|status:1|cannot make the folder locked/new: Permission denied
--data-dir where a file stands|root|yes|file|--data-dir file|status:1|cannot make the folder file
--data-dir with an empty name|root|yes|none|--data-dir=|status:1|--data-dir needs a folder
--data-dir takes no option for its folder|root|yes|none|--data-dir --version|status:1|not the option '--version'
--data-dir=VALUE takes a name that begins with a dash|root|yes|none|--data-dir=-x|plays:-x|-
--data-dir takes a path to a name that begins with a dash|root|yes|none|--data-dir ./-y|plays:-y|-
--data-dir without a folder and without HOME|root-without-home|yes|none|--data-dir|status:1|HOME is not set
--data-dir without a folder and with a relative HOME|root-with-relative-home|yes|none|--data-dir|status:1|HOME is not an absolute path
an unknown option|root|yes|none|--colour|status:1|'colour'
a stray argument|root|yes|none|stray|status:1|'stray'
no display at all|root|no|none||status:1|no display
no display makes no folder to play in either|root|no|none|--data-dir new|status:1|no display
EOF
}

# Whether root can become the ordinary user and run the installed program as such.
can_run_as_nobody()
{
    [ "$(id -u)" = 0 ] || return 0
    command -v setpriv >/dev/null 2>&1 &&
        setpriv --reuid=$nobody --regid=$nobody --clear-groups test -x "$program" 2>/dev/null
}

# Waits for the program to end by itself and sets $status; one that is still up after a minute
# is ended and fails the case.
wait_for_end()
{
    tries=0
    while kill -0 "$1" 2>/dev/null && [ "$tries" -lt 1200 ]; do
        sleep 0.05
        tries=$((tries + 1))
    done
    if kill -0 "$1" 2>/dev/null; then
        fail "$2: the program was still running after a minute"
        kill -KILL "$1"
    fi
    wait "$1" 2>/dev/null
    status=$?
}

set_up_folder()
{
    case $1 in
    none) ;;
    roster)
        mkdir old
        printf 'ANNA\nBEN\n' >old/PlayerNm.Dat
        ;;
    locked)
        mkdir locked
        chmod 555 locked
        ;;
    file) : >file ;;
    esac
}

check_options()
{
    # The ordinary user must reach the runtime and home folders of the cases.
    chmod 755 "$scratch"
    option_cases >"$scratch/cases"
    number=0
    while IFS='|' read -r name user display setup arguments outcome said; do
        number=$((number + 1))
        failures_before=$failures
        case_dir="$scratch/case$number"
        mkdir -p "$case_dir/work" "$case_dir/home" "$case_dir/runtime"
        run_as=""
        home_as=""
        case $user in
        *-without-home) home_as=unset user=${user%-without-home} ;;
        *-with-relative-home) home_as=relative/home user=${user%-with-relative-home} ;;
        esac
        if [ "$user" = nobody ]; then
            if ! can_run_as_nobody; then
                echo "skipped: $name (root cannot run the program as an ordinary user here)"
                continue
            fi
            [ "$(id -u)" = 0 ] && run_as="setpriv --reuid=$nobody --regid=$nobody --clear-groups"
            chown "$nobody:$nobody" "$case_dir/home" "$case_dir/runtime" 2>/dev/null
        fi
        runtime="$case_dir/runtime"
        platform=""
        [ "$display" = yes ] && platform=offscreen
        (cd "$case_dir/work" && set_up_folder "$setup")
        ls -A "$case_dir/work" >"$case_dir/before"
        log="$case_dir/log"
        # Word splitting makes the arguments, as a shell would.
        # shellcheck disable=SC2086
        (cd "$case_dir/work" && exec_clean "$case_dir/home" "$program" $arguments) \
            >"$log" 2>&1 &
        pid=$!
        case $outcome in
        plays:*)
            folder=${outcome#plays:}
            check_plays_in "$pid" "$case_dir/work/$folder" "$name" "$log"
            if [ "$setup" = roster ]; then
                [ "$(cat "$case_dir/work/old/PlayerNm.Dat")" = "$(printf 'ANNA\nBEN')" ] ||
                    fail "$name: the roster changed"
            fi
            ;;
        status:*)
            wait_for_end "$pid" "$name"
            [ "$status" -eq "${outcome#status:}" ] ||
                fail "$name: the program ended with status $status, not ${outcome#status:}"
            ls -A "$case_dir/work" | cmp -s - "$case_dir/before" ||
                fail "$name: the working directory changed: $(ls -A "$case_dir/work")"
            if [ "$status" -ne 0 ] && [ "$(wc -l <"$log")" -ne 1 ]; then
                fail "$name: the program said more than one line"
            fi
            ;;
        esac
        expected=$(echo "$said" | sed "s/VERSION/$TUMBO_VERSION/")
        if [ "$said" != - ] && ! grep -qF -- "$expected" "$log"; then
            fail "$name: the program did not say \"$expected\""
        fi
        if [ "$failures" -ne "$failures_before" ]; then
            echo "$name: the program said:" >&2
            cat "$log" >&2
        fi
        chmod -R u+w "$case_dir/work"
    done <"$scratch/cases"

    # Help that cannot be written is no success.
    run_as=""
    home_as=""
    platform=""
    for option in --help --version; do
        if (exec_clean "$scratch/home" "$program" "$option") >/dev/full 2>/dev/null; then
            fail "$option into a full device ended with status 0"
        fi
    done
}

# Each row: what it shows | XDG_DATA_HOME ("-" for unset) | folder the game plays in | roster
# already there (yes/no). Folders are relative to the case's own scratch folder.
menu_cases()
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

check_menu()
{
    # The menu runs Exec as it stands, finding the program through PATH.
    command=$(desktop_value Exec)
    path_dirs="$prefix/$TUMBO_GAMES_DIR"
    menu_cases >"$scratch/cases"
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
        log="$case_dir/menu.log"
        # shellcheck disable=SC2086
        (cd "$case_dir/elsewhere" && exec_clean "$case_dir/home" $command) >"$log" 2>&1 &
        pid=$!
        check_plays_in "$pid" "$case_dir/$folder" "$name" "$log"
        [ -z "$(ls -A "$case_dir/elsewhere")" ] ||
            fail "$name: files landed where the menu started the game"
        if [ "$roster" = yes ]; then
            [ "$(cat "$case_dir/$folder/PlayerNm.Dat")" = "$(printf 'ANNA\nBEN')" ] ||
                fail "$name: the roster changed"
        fi
    done <"$scratch/cases"
}

case $check in
options) check_options ;;
menu) check_menu ;;
*)
    echo "unknown check: $check" >&2
    exit 2
    ;;
esac
finish
