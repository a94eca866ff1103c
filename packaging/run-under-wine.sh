#!/bin/sh
# Runs a Windows program of the cross build under Wine (the tests' emulator).
# The first program of a Wine session starts Wine's background services,
# which would hold that program's output pipe open long after it ended: they
# are started here first, apart from it, and one persistent Wine server
# spares every later program its start.
wine=$(command -v wine || command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
export WINEDEBUG="${WINEDEBUG:--all}"
"$wineserver" -p >/dev/null 2>&1 || true
"$wine" wineboot </dev/null >/dev/null 2>&1
exec "$wine" "$@"
