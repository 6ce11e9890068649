#!/bin/bash
# Installs a build into a prefix of its own and plays a few seconds of the game from there, with no display.
#   tests/installed.sh BUILD_FOLDER
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -r "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
cd "$prefix"

for file in share/applications/vextors.desktop share/icons/hicolor/scalable/apps/vextors.svg; do
    [[ -s $file ]] || { echo "$file is not installed" >&2; exit 1; }
done
grep -qx 'Exec=vextors' share/applications/vextors.desktop
bin/vextors --version

# The program lies far from the source and the build: all it finds, it finds under the prefix.
status=0
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout --signal INT 6 bin/vextors --data-dir data >log 2>&1 ||
    status=$?
if ((status != 0 && status != 124)) || grep -E '^[0-9:.]+ (warning|error) |without sound' log >&2; then
    echo "The installed game failed (status $status):" >&2
    tail -20 log >&2
    exit 1
fi
grep -q 'Change StartMenu' log || { echo "The installed game did not reach its title:" >&2; tail -20 log >&2; exit 1; }
echo "The installed game ran for 6 seconds"
