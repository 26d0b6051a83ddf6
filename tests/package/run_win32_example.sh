#!/bin/sh
# Runs the Win32 example under Wine on the X server this runs on (xvfb-run),
# waits for its window, closes it with Alt+F4 as a person would, and checks
# that it exits with 0 and prints nothing.
#   run_win32_example.sh WINE_RUNNER WINE_PREFIX EXAMPLE.exe WORK_FOLDER
set -u
runner=$1 prefix=$2 example=$3 work=$4
mkdir -p "$work"
"$runner" "$prefix" "$example" >"$work/stdout.txt" 2>"$work/stderr.txt" &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Ramplet example$' | head -n 1)
if [ -z "$window" ]; then
    echo "the example's window did not appear" >&2
    kill "$pid" 2>/dev/null
    exit 1
fi
xdotool windowfocus --sync "$window" key --window "$window" alt+F4
waited=0
while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt 300 ]; do
    sleep 0.1
    waited=$((waited + 1))
done
if kill -0 "$pid" 2>/dev/null; then
    echo "the example did not end when its window was closed" >&2
    kill "$pid"
    exit 1
fi
wait "$pid"
status=$?
if [ "$status" -ne 0 ]; then
    echo "the example exited with $status" >&2
    exit 1
fi
if [ -s "$work/stdout.txt" ] || [ -s "$work/stderr.txt" ]; then
    echo "the example printed:" >&2
    cat "$work/stdout.txt" "$work/stderr.txt" >&2
    exit 1
fi
echo "the example showed its window and exited with 0, printing nothing"
