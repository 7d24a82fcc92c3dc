# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=sh
# What the checks of an installed Tumbo share; sourced after they set $prefix.
# The build hands in TUMBO_SOURCE_DIR, TUMBO_BUILD_DIR, TUMBO_VERSION, TUMBO_APPLICATION_ID,
# TUMBO_GAMES_DIR (the program's folder under the prefix), TUMBO_MODULE_DIR (the modules'
# folder, relative to the program's) and TUMBO_PROBE (the first-paint probe library).
set -u
skipped=77
failures=0
program="$prefix/$TUMBO_GAMES_DIR/tumbo"
entry="$prefix/share/applications/$TUMBO_APPLICATION_ID.desktop"
metainfo="$prefix/share/metainfo/$TUMBO_APPLICATION_ID.metainfo.xml"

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
# own, so nothing the toolkit writes reaches the real one. The variables a caller sets:
# $platform, the toolkit's platform ("" for none: no display at all); $xdg_set, when not empty
# XDG_DATA_HOME is set to $xdg_value; $path_dirs, folders put before the system's on PATH;
# $runtime, the runtime folder; $run_as, a command that runs the rest as another user;
# $home_as, HOME other than the home given: "unset" for none, else its value.
platform=offscreen
xdg_set=""
path_dirs=""
runtime="$scratch/runtime"
run_as=""
home_as=""
exec_clean()
{
    home=$1
    shift
    mkdir -p "$home" "$runtime"
    chmod 700 "$runtime"
    case $home_as in
    "") home_setting="HOME=$home" ;;
    unset) home_setting="" ;;
    *) home_setting="HOME=$home_as" ;;
    esac
    exec $run_as env -i PATH="${path_dirs:+$path_dirs:}/usr/bin:/bin" ${home_setting:+"$home_setting"} \
        XDG_RUNTIME_DIR="$runtime" ${platform:+"QT_QPA_PLATFORM=$platform"} \
        ${xdg_set:+"XDG_DATA_HOME=$xdg_value"} "$@"
}

# Runs the command given every 50 ms until it holds, while the program's process is up: half a
# minute at most, a bound, not a timing (a slow machine only waits longer). Otherwise fails with
# what was awaited and what the program said, and ends the program.
wait_until()
{
    pid=$1
    log=$2
    awaited=$3
    shift 3
    tries=0
    while [ "$tries" -lt 600 ]; do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            fail "$awaited: the program ended with status $? first; it said:"
            cat "$log" >&2
            return 1
        fi
        "$@" && return 0
        sleep 0.05
        tries=$((tries + 1))
    done
    fail "$awaited: not after half a minute"
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null
    return 1
}

# Whether the first-paint probe has seen the window of that object name.
has_painted()
{
    grep -qx "first paint: $1" "$log"
}

# Whether the program plays in the folder given (which it may have had to make); sets $where.
plays_in()
{
    where=$(readlink "/proc/$pid/cwd")
    expected=$(cd "$1" 2>/dev/null && pwd -P)
    [ -n "$expected" ] && [ "$where" = "$expected" ]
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

# Checks that the program comes to play in the folder given, then ends it. The program changes
# its folder once, as it starts, so it is watched until then.
check_plays_in()
{
    where=""
    if wait_until "$1" "$4" "$3: playing in $2" plays_in "$2"; then
        stop_program "$1"
    elif [ -n "$where" ]; then
        echo "$3: the game plays in $where" >&2
    fi
}

desktop_value()
{
    sed -n "s/^$1=//p" "$entry" | head -n 1
}
