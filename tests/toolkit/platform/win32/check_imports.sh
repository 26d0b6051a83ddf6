#!/bin/sh
# Passes when the Windows program imports only DLLs that every Windows has,
# so it runs as one file with no DLL beside it, and not the common dialogs,
# which bring the shell and the print spooler along at start-up:
#   check_imports.sh OBJDUMP PROGRAM.exe
set -eu
objdump=$1
program=$2
imports=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p')
[ -n "$imports" ] || { echo "no imports found in $program" >&2; exit 1; }
status=0
for dll in $imports; do
    case $(echo "$dll" | tr 'A-Z' 'a-z') in
        kernel32.dll | user32.dll | gdi32.dll | msvcrt.dll) ;;
        comdlg32.dll) echo "$program loads $dll at start-up: it is meant to load it when the colour dialog first opens" >&2; status=1 ;;
        *) echo "$program needs $dll beside it" >&2; status=1 ;;
    esac
done
exit $status
