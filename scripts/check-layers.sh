#!/bin/bash
# Rejects an #include inside toolkit/ that reaches up the kit's layers, a
# Qt or Windows header in product code outside its backend folder, product
# code that includes from tests/, and a build target outside tests/ that
# compiles a file from there.
#
#   scripts/check-layers.sh [ROOT]     (ROOT defaults to the project root)
#
# The layers, lowest first, and what each may include besides itself:
#   vocabulary  toolkit/base/types.h, arith.h, winconst.h
#   raster      toolkit/raster/       vocabulary
#   gdi         toolkit/gdi/api.h, gdi/   vocabulary raster
#   platform    toolkit/platform/     vocabulary raster
#   backend     toolkit/platform/X/   vocabulary raster platform
#   runtime     toolkit/runtime/      vocabulary raster platform
#   window      toolkit/windowing/       vocabulary raster gdi platform runtime
#   kit         the other headers and sources at the top of toolkit/:
#               every layer above except the backends
#   program     toolkit/program/      everything: it starts a backend
set -u
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root" || exit 2

# The layer a file inside toolkit/ belongs to, from its path.
layer_of() {
    case $1 in
        toolkit/base/types.h | toolkit/base/arith.h | toolkit/base/winconst.h) echo vocabulary ;;
        toolkit/raster/*) echo raster ;;
        toolkit/gdi/api.h | toolkit/gdi/*) echo gdi ;;
        toolkit/platform/*/*) echo "backend:${1#toolkit/platform/}" | sed 's|/.*||' ;;
        toolkit/platform/*) echo platform ;;
        toolkit/runtime/*) echo runtime ;;
        toolkit/windowing/*) echo window ;;
        toolkit/program/*) echo program ;;
        toolkit/*/*) echo unknown ;;
        toolkit/*) echo kit ;;
    esac
}

allowed() {  # allowed FROM TO
    local from=$1 to=$2
    [ "$from" = "$to" ] && return 0
    case $from:$to in
        raster:vocabulary) return 0 ;;
        gdi:vocabulary | gdi:raster) return 0 ;;
        platform:vocabulary | platform:raster) return 0 ;;
        backend*:vocabulary | backend*:raster | backend*:platform) return 0 ;;
        runtime:vocabulary | runtime:raster | runtime:platform) return 0 ;;
        window:vocabulary | window:raster | window:gdi | window:platform | window:runtime) return 0 ;;
        kit:vocabulary | kit:raster | kit:gdi | kit:platform | kit:runtime | kit:window) return 0 ;;
        program:*) return 0 ;;
    esac
    return 1
}

failures=0
fail() {
    echo "$1" >&2
    failures=$((failures + 1))
}

while IFS= read -r file; do
    from=$(layer_of "$file")
    [ "$from" = unknown ] && fail "$file: in no layer of the kit (add its folder to scripts/check-layers.sh)"
    while IFS= read -r hit; do
        line=${hit%%:*}
        included=$(echo "${hit#*:}" | sed 's|^[^"]*"\([^"]*\)".*|\1|')
        case $included in
            toolkit/*) ;;
            moc_*) continue ;;  # Qt's generated code
            *) fail "$file:$line: include not written from the project root: $included"; continue ;;
        esac
        to=$(layer_of "$included")
        if [ ! -e "$included" ]; then
            fail "$file:$line: includes $included, which does not exist"
        elif ! allowed "$from" "$to"; then
            fail "$file:$line: upward include: the $from layer includes $included ($to)"
        fi
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file")
done < <(find toolkit -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

# Product code: Qt only in the Qt backend, windows.h only in the Win32 one.
while IFS= read -r hit; do
    case $hit in toolkit/platform/qt/*) continue ;; esac
    fail "$hit: a Qt header outside toolkit/platform/qt"
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' app ramp draw toolkit 2>/dev/null)
while IFS= read -r hit; do
    case $hit in toolkit/platform/win32/*) continue ;; esac
    fail "$hit: windows.h outside toolkit/platform/win32"
done < <(grep -rniE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<windows\.h>' app ramp draw toolkit 2>/dev/null)

# Product code and the targets outside tests/ stay apart from tests/.
while IFS= read -r hit; do
    fail "$hit: product code includes from tests/"
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"tests/' app ramp draw toolkit 2>/dev/null)
while IFS= read -r hit; do
    fail "$hit: a target outside tests/ names a file from tests/"
done < <(find . -name CMakeLists.txt -not -path './tests/*' -not -path './build*' -print0 2>/dev/null |
         xargs -0 -r grep -nE 'tests/' /dev/null | grep -vE ':[[:space:]]*#|add_subdirectory\(tests\)')

if [ "$failures" -gt 0 ]; then
    echo "check-layers: $failures problem(s)" >&2
    exit 1
fi
echo "check-layers: every include in toolkit/ stays within its layer or goes down"
