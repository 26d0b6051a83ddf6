#!/bin/bash
# Draws the layer graph that the build wrote (layers.txt, from the
# ramplet_layer calls of CMakeLists.txt) as the block docs/architecture.md
# shows: a table of the layers, then a Mermaid diagram of who stands on whom.
#
#   scripts/draw-layers.sh GRAPH                 prints the block
#   scripts/draw-layers.sh GRAPH --check PAGE    fails when PAGE's block differs
#   scripts/draw-layers.sh GRAPH --write PAGE    puts the block into PAGE
#
# The block sits between the lines "<!-- layers: begin -->" and
# "<!-- layers: end -->".
set -u
graph=${1:?usage: draw-layers.sh GRAPH [--check|--write PAGE]}
[ -r "$graph" ] || { echo "draw-layers: cannot read the layer graph $graph" >&2; exit 2; }

draw() {
    local entry folder rest below about lower
    echo '| Layer | Stands on | What it holds |'
    echo '|---|---|---|'
    while IFS= read -r entry; do
        case $entry in '#'* | '') continue ;; esac
        folder=${entry%%:*} rest=${entry#*:}
        below=${rest%%|*} about=${rest#*|}
        below=$(for lower in $below; do printf '`%s` ' "$lower"; done)
        echo "| \`$folder/\` | ${below% } | ${about# } |"
    done <"$graph"
    echo
    echo '```mermaid'
    echo 'flowchart BT'
    while IFS= read -r entry; do
        case $entry in '#'* | '') continue ;; esac
        folder=${entry%%:*} rest=${entry#*:}
        below=${rest%%|*}
        echo "    ${folder//\//_}[\"$folder\"]"
        for lower in $below; do
            echo "    ${folder//\//_} --> ${lower//\//_}"
        done
    done <"$graph"
    echo '```'
}

case ${2:-} in
    '') draw ;;
    --check | --write)
        page=${3:?usage: draw-layers.sh GRAPH --check|--write PAGE}
        grep -q '^<!-- layers: begin -->$' "$page" && grep -q '^<!-- layers: end -->$' "$page" ||
            { echo "draw-layers: $page has no layers block" >&2; exit 2; }
        block=$(mktemp) && drawn=$(mktemp) || exit 2
        trap 'rm -f "$block" "$drawn"' EXIT
        draw >"$drawn"
        sed -n '/^<!-- layers: begin -->$/,/^<!-- layers: end -->$/p' "$page" | sed '1d;$d' >"$block"
        if [ "$2" = --check ]; then
            diff -u "$block" "$drawn" >&2 ||
                { echo "draw-layers: $page does not show the layer graph; run scripts/draw-layers.sh $graph --write $page" >&2; exit 1; }
            echo "draw-layers: $page shows the layer graph as the build has it"
        else
            awk -v drawn="$drawn" '
                /^<!-- layers: end -->$/ { while ((getline line < drawn) > 0) print line; skip = 0 }
                !skip { print }
                /^<!-- layers: begin -->$/ { skip = 1 }' "$page" >"$page.new" && mv "$page.new" "$page"
        fi
        ;;
    *) echo "usage: draw-layers.sh GRAPH [--check|--write PAGE]" >&2; exit 2 ;;
esac
