#!/bin/sh
# Passes when the Windows program imports only DLLs that every Windows has,
# so it runs as one file with no DLL beside it:
#   check_imports.sh OBJDUMP PROGRAM.exe
set -eu
objdump=$1
program=$2
imports=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p')
[ -n "$imports" ] || { echo "no imports found in $program" >&2; exit 1; }
status=0
for dll in $imports; do
    case $(echo "$dll" | tr 'A-Z' 'a-z') in
        kernel32.dll | user32.dll | gdi32.dll | comdlg32.dll | msvcrt.dll) ;;
        *) echo "$program needs $dll beside it" >&2; status=1 ;;
    esac
done
exit $status
