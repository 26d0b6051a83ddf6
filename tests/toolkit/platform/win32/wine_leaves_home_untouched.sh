#!/bin/sh
# Passes when a Wine run as the tests make it, from a prefix not made yet,
# leaves the caller's home and XDG folders as empty as it found them (Wine's
# menu builder would fill them with menus, desktop entries and MIME types):
#   wine_leaves_home_untouched.sh WINE_RUN SCRATCH
set -eu
wine_run=$1
scratch=$(realpath -m "$2")
prefix="$scratch/wine-prefix"
# A wine server outlives its last program by a few seconds and writes into
# its prefix until it ends: end one left from an earlier run before
# removing its prefix, and wait for this run's before looking or removing.
if [ -d "$prefix" ]; then WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true; fi
rm -rf "$scratch"
for folder in home config cache data state runtime; do mkdir -p "$scratch/$folder"; done
chmod 700 "$scratch/runtime"
HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache" \
    XDG_DATA_HOME="$scratch/data" XDG_STATE_HOME="$scratch/state" XDG_RUNTIME_DIR="$scratch/runtime" \
    "$wine_run" "$prefix" cmd /c exit 0
WINEPREFIX="$prefix" wineserver -w
status=0
for folder in home config cache data state runtime; do
    left=$(find "$scratch/$folder" -mindepth 1)
    if [ -n "$left" ]; then
        echo "Wine wrote into the caller's $folder folder:" >&2
        echo "$left" >&2
        status=1
    fi
done
[ "$status" -ne 0 ] || rm -rf "$scratch"
exit $status
