#!/bin/bash
# Kills the game at random moments of play and shopping, and checks that every restart loads the profile that the
# store last committed, and sets nothing aside.
#   kills.sh PLAYTEST KILLS [SEED]
set -euo pipefail

playtest=$1
kills=$2
RANDOM=${3:-1}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
game=
# A failure must not leave a game behind, playing on for an hour on a deleted folder.
cleanup() {
    [[ -z $game ]] || kill -9 "$game" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT
data=$work/data

# What a load rebuilds: the play clock, the timers' time left, the daily quests' places and reward multipliers.
stable='del(.cot, .dlq[]?.rw.k) | walk(if type == "object" then del(.tta, .sid) else . end)'
# A timer's count is kept under a key of its own, which the load reads.
counts='($rows | map({(.key): .value}) | add) as $keys
    | walk(if type == "object" and (.kv | type) == "string" and $keys[.kv] != null then .cv = ($keys[.kv] | tonumber)
           else . end)'

# Errors that random taps meet by right: too poor for a purchase; a sign-in with no server set.
allowed=("Out Of Gem" "Out Of Coin" "the gameServer setting must be")

write_script() {
    printf 'allow %s\n' "${allowed[@]}"
    echo profile
    # Half the runs start with a match; the monkey then taps through the menus, the shop among them.
    if ((RANDOM % 2)); then printf '%s\n' "match CAMPAIGN 1 $((RANDOM % 5 + 1)) NORMAL" 'autopilot 20'; fi
    echo 'monkey 3600'
}

fail() {
    echo "kill $kill: $*" >&2
    tail -n 20 "$work/log" >&2
    exit 1
}

# Reads a copy, as opening the store may change its files.
snapshot() {
    rm -rf "$work/copy"
    cp -a "$data" "$work/copy"
    [[ -z $(ls "$work/copy" | grep -e damaged -e unreadable || true) ]] || fail "a file was set aside"
    [[ $(sqlite3 "$work/copy/prefs.db" "select count(*) from prefs where key like 'SuperFetch.unreadable%'") == 0 ]] ||
        fail "a profile was set aside"
}

mkdir -p "$data"
for ((kill = 1; kill <= kills; ++kill)); do
    expected=
    if [[ -f $data/prefs.db ]]; then
        snapshot
        expected=$(sqlite3 "$work/copy/prefs.db" "select value from prefs where key = 'SuperFetch'")
        keys=$(sqlite3 -json "$work/copy/prefs.db" "select key, value from prefs where key not like 'SuperFetch%'")
        [[ -z $expected ]] || expected=$(jq -c --argjson rows "${keys:-[]}" "$counts" <<<"$expected")
    fi
    first=()
    ((kill == 1)) && first=(--profile "$here/play/profiles/rich.json")

    write_script >"$work/script.play"
    # Emptied here: the game's own redirection may come after the first look for its answer, which would find the last
    # run's.
    : >"$work/out"
    "$playtest" --seed $RANDOM --data-dir "$data" "${first[@]}" "$work/script.play" >"$work/out" 2>"$work/log" &
    game=$!
    answered() { (($(wc -l <"$work/out") > 0)); }
    # One kill in five falls while the game starts; the others anywhere in the first seconds after the load, which the
    # first answer shows.
    if ((kill > 1 && RANDOM % 5 == 0)); then
        sleep "0.$((RANDOM % 10))"
    else
        # By the clock: on a busy machine a count of short sleeps can run out long before its time.
        deadline=$((SECONDS + 60))
        until answered || ! kill -0 $game 2>/dev/null || ((SECONDS >= deadline)); do sleep 0.05; done
        answered || fail "the game gave no answer in 60 s, and $(kill -0 $game 2>/dev/null && echo "runs on" || echo "has ended")"
        sleep "$((RANDOM % 3)).$((RANDOM % 10))"
    fi
    kill -9 $game 2>/dev/null || true
    status=0
    wait $game 2>/dev/null || status=$?
    game=
    ((status == 137)) || fail "the game ended by itself, with status $status"

    loaded=$(head -n 1 "$work/out")
    if [[ -n $expected ]] && answered; then
        diff <(jq -S "$stable" <<<"$expected") <(jq -S "$stable" <<<"$loaded") >"$work/diff" ||
            fail "the loaded profile is not the one last saved: $(head -n 20 "$work/diff")"
    fi
    ! grep " error " "$work/log" | grep -v -F "${allowed[@]/#/-e}" || fail "an error was logged"
done
snapshot
echo "$kills kills, and every restart loaded the last save"
