#!/bin/bash
# Fails on a warning of any object that the build holds, from what tools/compile kept beside each, so that a warning
# fails ./check without stopping a player's build of the same folder.
#   tests/warnings.sh BUILD_FOLDER
set -euo pipefail
cd "$1"
# A command whose object cannot be read from it fails here, rather than go unchecked.
objects=$(jq -r '.[].command | capture(" -o ?(?<object>[^ ]+)").object // error("no object in: \(.)")' \
    compile_commands.json)
[[ -n $objects ]]
warned=0
# An object that is not there is not built by this build, as the benchmarks outside an optimised one.
while read -r object; do
    [[ -e $object ]] || continue
    if [[ ! -e $object.warnings ]]; then
        echo "$object was compiled without tools/compile, so its warnings are unknown: build it again" >&2
        warned=1
    # The colours that CMAKE_COLOR_DIAGNOSTICS or -fdiagnostics-color=always add split "warning:" from its colon.
    elif sed 's/\x1b\[[0-9;]*[A-Za-z]//g' "$object.warnings" | grep -q ': warning: '; then
        cat "$object.warnings" >&2
        warned=1
    fi
done <<<"$objects"
exit $warned
