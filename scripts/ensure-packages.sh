#!/bin/sh
# Installs the Debian packages named on the command line that are missing:
# apt-get update once, then apt-get install; sudo when not root; nothing at
# all when every package is present.  apt's own output is shown only when it
# fails.
set -eu

missing=""
for package in "$@"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    case "$status" in
        *"install ok installed"*) ;;
        *) missing="$missing $package" ;;
    esac
done
[ -z "$missing" ] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
    echo "ramplet: this system has no apt-get; please install these packages (Debian 12 names):$missing" >&2
    exit 1
fi

if [ "$(id -u)" -eq 0 ]; then
    as_root=""
elif command -v sudo >/dev/null 2>&1; then
    as_root="sudo"
else
    echo "ramplet: missing packages:$missing; run as root or install sudo" >&2
    exit 1
fi

echo "ramplet: installing$missing" >&2
export DEBIAN_FRONTEND=noninteractive
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# shellcheck disable=SC2086
if ! { $as_root apt-get update -qq && \
       $as_root apt-get install -y -qq --no-install-recommends $missing; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "ramplet: installing the packages failed" >&2
    exit 1
fi
