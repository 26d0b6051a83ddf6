#!/bin/sh
# The include check fails on each include planted below, each in a file of
# a copy of the product's folders, and names every one of them.
#   rejects_planted_includes.sh CHECK GRAPH SOURCE WORK
set -u
check=$1 graph=$2 source=$3 work=$4
rm -rf "$work" && mkdir -p "$work" || exit 2
for folder in app ramp draw toolkit embed include; do
    cp -R "$source/$folder" "$work/" || exit 2
done

# file | planted include | what the check says about it
cases='draw/segment.h|ramp/ramplet.h|draw/segment.h:[0-9]*: the draw layer includes ramp/ramplet.h, from ramp, which is not below it
ramp/tink.h|toolkit/platform/qt/qt_platform.h|ramp/tink.h:[0-9]*: the ramp layer includes toolkit/platform/qt/qt_platform.h, from toolkit/platform/qt, which is not below it
app/main_window.cpp|embed/hosted_editor.h|app/main_window.cpp:[0-9]*: the app layer includes embed/hosted_editor.h, from embed, which is not below it
toolkit/raster/surface.h|toolkit/windowing/window_system.h|toolkit/raster/surface.h:[0-9]*: the toolkit/raster layer includes toolkit/windowing/window_system.h, from toolkit/windowing, which is not below it
toolkit/windowing/window_system.h|toolkit/platform/native/backend_core.h|toolkit/windowing/window_system.h:[0-9]*: the toolkit/windowing layer includes toolkit/platform/native/backend_core.h, from toolkit/platform/native, which is not below it
toolkit/framework/window.h|ramp/ramplet.h|toolkit/framework/window.h:[0-9]*: the toolkit/framework layer includes ramp/ramplet.h, from ramp, which is not below it'
echo "$cases" | while IFS='|' read -r file include said; do
    printf '#include "%s"\n' "$include" >>"$work/$file"
done
mkdir -p "$work/ramp/strays" && echo '#pragma once' >"$work/ramp/strays/stray.h"

if bash "$check" "$graph" "$work" >"$work/said.txt" 2>&1; then
    echo "the check passed a tree with planted includes"
    exit 1
fi
missing=0
{ echo "$cases" | cut -d'|' -f3; echo 'ramp/strays/stray.h: in no layer'; } | while IFS= read -r said; do
    grep -q "^$said" "$work/said.txt" || { echo "not reported: $said"; exit 1; }
done || missing=1
[ "$missing" -eq 0 ] || { cat "$work/said.txt"; exit 1; }
echo "every planted include was reported"
