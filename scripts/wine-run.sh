#!/bin/sh
# Runs a Windows program under Wine:  wine-run.sh PREFIX PROGRAM [ARGS...]
# The Wine prefix is made on first use, quietly and without Wine's offers to
# install Mono and Gecko; when several runs start at once (ctest -j), one
# makes it and the others wait for it.  The program's exit code is Wine's.
set -eu
prefix=$(realpath -m "$1")  # Wine takes only an absolute path
shift
# RAMPLET_WINEDLLOVERRIDES adds to the overrides: a test disables a DLL so.
export WINEPREFIX="$prefix" WINEARCH=win64 WINEDEBUG=-all \
    WINEDLLOVERRIDES="mscoree,mshtml=${RAMPLET_WINEDLLOVERRIDES:+;$RAMPLET_WINEDLLOVERRIDES}"

if [ ! -f "$prefix/ramplet-ready" ]; then
    mkdir -p "$(dirname "$prefix")"
    (
        flock 9
        if [ ! -f "$prefix/ramplet-ready" ]; then
            rm -rf "$prefix"
            # No display: the first start would otherwise show a progress window.
            env -u DISPLAY wine wineboot --init >/dev/null 2>&1
            wineserver -w
            touch "$prefix/ramplet-ready"
        fi
    ) 9>"$prefix.lock"
fi
exec wine "$@"
