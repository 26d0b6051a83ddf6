#!/bin/sh
# Runs a Windows program under Wine:  wine-run.sh PREFIX PROGRAM [ARGS...]
# Every Wine run of the project comes through here.  The Wine prefix is made
# on first use, quietly and without Wine's offers to install Mono and Gecko;
# when several runs start at once (ctest -j), one makes it and the others
# wait for it.  Wine gets a home and XDG folders of its own inside the
# prefix, and its menu builder is off, so that it writes nothing into the
# user's home (no menus, desktop entries or MIME types for the programs it
# runs).  The program's exit code is Wine's.
set -eu
prefix=$(realpath -m "$1")  # Wine takes only an absolute path
shift
home="$prefix/home"
# RAMPLET_WINEDLLOVERRIDES adds to the overrides: a test disables a DLL so.
export WINEPREFIX="$prefix" WINEARCH=win64 WINEDEBUG=-all \
    WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d${RAMPLET_WINEDLLOVERRIDES:+;$RAMPLET_WINEDLLOVERRIDES}" \
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
    XDG_DATA_HOME="$home/.local/share" XDG_STATE_HOME="$home/.local/state" XDG_RUNTIME_DIR="$home/runtime"

if [ ! -f "$prefix/ramplet-ready" ]; then
    mkdir -p "$(dirname "$prefix")"
    (
        flock 9
        if [ ! -f "$prefix/ramplet-ready" ]; then
            rm -rf "$prefix"
            mkdir -p "$home"
            mkdir -m 700 "$XDG_RUNTIME_DIR"
            # No display: the first start would otherwise show a progress window.
            env -u DISPLAY wine wineboot --init >/dev/null 2>&1
            wineserver -w
            touch "$prefix/ramplet-ready"
        fi
    ) 9>"$prefix.lock"
fi
exec wine "$@"
