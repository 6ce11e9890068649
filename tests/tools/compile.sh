#!/bin/bash
# tools/compile and tests/warnings.sh on a folder of made-up compiles: the launcher keeps what each compiler said and
# passes its status on, and the warnings test fails on each way a warning can be kept, or go unseen.
#   tests/tools/compile.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
cd "$work"
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "FAILED: $*" >&2
    failed=1
}
# A compiler that says $2 on its standard error, makes the object that -o names and ends with status $1.
compiler() {
    cat >"$3" <<MADE
#!/bin/sh
printf '$2' >&2
previous=
for argument; do
    case \$previous,\$argument in -o,*) : >"\$argument" ;; *,-o?*) : >"\${argument#-o}" ;; esac
    previous=\$argument
done
exit $1
MADE
    chmod +x "$3"
}
# GCC's colours, as CMAKE_COLOR_DIAGNOSTICS asks for them, split "warning:" from the colon before it.
coloured='a.cpp:1:5: \033[01;35m\033[Kwarning: \033[m\033[Kunused variable\n'
compiler 0 "$coloured" warns
compiler 0 '' quiet
compiler 3 'b.cpp:2:1: error: expected ;\n' breaks

said=$("$root/tools/compile" ./breaks -c b.cpp -o 'with space.o' 2>&1) && fail "a failed compile passed" || status=$?
[[ ${status:-} == 3 && $said == *'error: expected'* ]] || fail "the status ${status:-0} or the error of a failed compile was lost: $said"
[[ $(cat 'with space.o.warnings') == *'error: expected'* ]] || fail "the compile into a path with a space kept nothing"

# Each case: its compile, then whether the warnings test passes on a folder that holds it beside a clean one.
check() {
    local expected=$1 name=$2 command=$3 clean="../quiet -o clean.o -c clean.cpp"
    rm -rf folder && mkdir folder && cd folder
    jq -n --arg command "$command" --arg clean "$clean" \
        '[{directory: ".", command: $clean, file: "clean.cpp"}, {directory: ".", command: $command, file: "a.cpp"}]' \
        >compile_commands.json
    # shellcheck disable=SC2086 # the command is words
    "$root/tools/compile" $clean 2>/dev/null
    # shellcheck disable=SC2086 # the command is words
    [[ $name == unlaunched ]] || "$root/tools/compile" $command 2>/dev/null
    [[ $name != unlaunched ]] || : >a.o
    local got=passes
    "$root/tests/warnings.sh" . 2>/dev/null || got=fails
    [[ $got == "$expected" ]] || fail "$name: the warnings test $got"
    cd ..
}
check passes quiet "../quiet -o a.o -c a.cpp"
check fails coloured "../warns -o a.o -c a.cpp"
check fails "joined -o" "../warns -oa.o -c a.cpp"
check fails unlaunched "../quiet -o a.o -c a.cpp"
check fails "no object named" "../quiet -c a.cpp"
exit $failed
