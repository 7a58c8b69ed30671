#!/bin/bash
# Usage: runUnderWine.sh PREFIX PROGRAM [ARGUMENT...]
# Runs a Windows program without a display, in code page 1252. Makes the Wine prefix when it is not there.
set -euo pipefail

export WINEPREFIX=$1 WINEARCH=win64 WINEDEBUG=-all LC_ALL=C.UTF-8
# No installers, no desktop entries, and no debugger that waits after a crash.
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winedbg.exe='
unset DISPLAY WAYLAND_DISPLAY
shift

# The first program starts Wine's services. They outlive it and would hold its output open, so it is a silent one.
flock --close "$WINEPREFIX.lock" wine cmd /c exit </dev/null >"$WINEPREFIX.log" 2>&1 ||
    { cat "$WINEPREFIX.log" >&2; exit 1; }
exec wine "$@"
