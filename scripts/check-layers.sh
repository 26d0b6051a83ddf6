#!/bin/bash
# Rejects an #include in product code that reaches a layer its own does not
# stand on, a product file in a folder that is no layer, an include not
# written from the project root, a Qt or Windows header in product code
# outside its backend folder, product code that includes from tests/, and a
# build target outside tests/ that compiles a file from there.
#
#   scripts/check-layers.sh GRAPH [ROOT]     (ROOT defaults to the project root)
#
# GRAPH is the layer graph as the build defines it (the ramplet_layer calls
# of CMakeLists.txt, written to layers.txt in the build folder): one line per
# folder, "folder: the folders of the layers right below it | what it holds".  A file may
# include from its own folder and from every layer below it, however far.
set -u
graph=${1:?usage: check-layers.sh GRAPH [ROOT]}
root=${2:-$(cd "$(dirname "$0")/.." && pwd)}
[ -r "$graph" ] || { echo "check-layers: cannot read the layer graph $graph" >&2; exit 2; }
cd "$root" || exit 2

declare -A below reach
while IFS= read -r entry; do
    case $entry in '#'* | '') continue ;; esac
    rest=${entry#*:}
    below[${entry%%:*}]=${rest%%|*}
done <"$graph"

# " folder f1 f2 ... ": the folder and every folder below it.
reachable() {
    local seen=" $1 " todo=$1 folder next
    while [ -n "$todo" ]; do
        read -r folder todo <<<"$todo"
        for next in ${below[$folder]}; do
            case $seen in *" $next "*) ;; *) seen="$seen$next " todo="$todo $next" ;; esac
        done
    done
    echo "$seen"
}
for folder in "${!below[@]}"; do
    reach[$folder]=$(reachable "$folder")
done

failures=0
fail() {
    echo "$1" >&2
    failures=$((failures + 1))
}

# The quoted includes of a file, as "line:path".
includes_of() {
    grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$1" | sed 's|^\([0-9]*\):[^"]*"\([^"]*\)".*|\1:\2|'
}

# The product's top folders, as the graph names them (toolkit, draw, ...).
declare -A tops
for folder in "${!below[@]}"; do
    tops[${folder%%/*}]=1
done

while IFS= read -r file; do
    from=$(dirname "$file")
    if [ -z "${below[$from]+set}" ]; then
        fail "$file: in no layer (give its folder a ramplet_layer in CMakeLists.txt)"
        continue
    fi
    while IFS=: read -r line included; do
        case $included in moc_*) continue ;; esac  # Qt's generated code
        to=$(dirname "$included")
        if [ ! -e "$included" ]; then
            fail "$file:$line: includes $included, which is no file written from the project root"
        elif [ -z "${below[$to]+set}" ]; then
            fail "$file:$line: includes $included, which is in no layer"
        else
            case ${reach[$from]} in
                *" $to "*) ;;
                *) fail "$file:$line: the $from layer includes $included, from $to, which is not below it" ;;
            esac
        fi
    done < <(includes_of "$file")
done < <(find "${!tops[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort)

# Outside the product too, every include is written from the project root.
while IFS= read -r file; do
    while IFS=: read -r line included; do
        case $included in moc_*) continue ;; esac
        [ -e "$included" ] || fail "$file:$line: include not written from the project root: $included"
    done < <(includes_of "$file")
done < <(find bench tests -type f \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort)

# Product code: Qt only in the Qt backend, windows.h only in the Win32 one.
# The one exception: the editor as a Qt widget and as a Win32 control, whose
# public headers, adapters and examples speak their host's own API.
product="app ramp draw toolkit embed include examples"
while IFS= read -r hit; do
    case $hit in
        toolkit/platform/qt/* | embed/qt/* | embed/designer/* | include/ramplet/ramplet_widget.h:* | examples/qt/*) continue ;;
    esac
    fail "$hit: a Qt header outside toolkit/platform/qt"
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' $product 2>/dev/null)
while IFS= read -r hit; do
    case $hit in
        toolkit/platform/win32/* | embed/win32/* | include/ramplet/ramplet_control.h:* | examples/win32/*) continue ;;
    esac
    fail "$hit: windows.h outside toolkit/platform/win32"
done < <(grep -rniE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<windows\.h>' $product 2>/dev/null)

# Product code and the targets outside tests/ stay apart from tests/.
while IFS= read -r hit; do
    fail "$hit: product code includes from tests/"
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"tests/' $product 2>/dev/null)
while IFS= read -r hit; do
    fail "$hit: a target outside tests/ names a file from tests/"
done < <(find . -name CMakeLists.txt -not -path './tests/*' -not -path './build*' -print0 2>/dev/null |
         xargs -0 -r grep -nE 'tests/' /dev/null | grep -vE ':[[:space:]]*#|add_subdirectory\(tests\)')

if [ "$failures" -gt 0 ]; then
    echo "check-layers: $failures problem(s)" >&2
    exit 1
fi
echo "check-layers: every include is written from the project root, and every one in the product stays within its layer or goes down"
