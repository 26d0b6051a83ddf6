#!/bin/sh
# Runs an end-to-end test program with HOME a fresh empty folder and no XDG
# folder set, then fails unless the folder is still empty:
#   leaves_home_empty.sh FOLDER PROGRAM [ARGS...]
set -u
home=$1
shift
rm -rf "$home" && mkdir -p "$home" || exit 1
env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME -u XDG_RUNTIME_DIR HOME="$home" \
    "$@" || exit 1
left=$(find "$home" -mindepth 1)
if [ -n "$left" ]; then
    echo "written into HOME:"
    echo "$left"
    exit 1
fi
rmdir "$home"
