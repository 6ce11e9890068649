#!/bin/bash
# The game on a read-only data directory, on a full one, with no sound device and with no network: each says so
# clearly and loses nothing.
#   storage.sh PLAYTEST VEXTORS
# Mounting file systems needs root; elsewhere it reports itself skipped.
set -euo pipefail

playtest=$1
vextors=$2
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
mounted=()
game=
# The games go first: a file system that one of them holds open cannot be unmounted.
cleanup() {
    [[ -z $game ]] || kill -9 "$game" 2>/dev/null || true
    [[ -z ${GAME_PID:-} ]] || kill -9 "$GAME_PID" 2>/dev/null || true
    wait 2>/dev/null || true
    for folder in "${mounted[@]}"; do umount "$folder" 2>/dev/null || umount -l "$folder" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

fail() {
    echo "$*" >&2
    exit 1
}

# The profile less what a load rebuilds: the play clock, the timers' time left, the daily quests' places and reward
# multipliers.
stable() { jq -S 'del(.cot, .dlq[]?.rw.k) | walk(if type == "object" then del(.tta, .sid) else . end)' <<<"$1"; }

mount_tmpfs() {
    mkdir -p "$2"
    mount -t tmpfs -o "$1" tmpfs "$2" 2>/dev/null || { echo "Skipped: this user cannot mount a file system" && exit 77; }
    mounted+=("$2")
}

# A read-only folder: neither program starts, and both say why.
mount_tmpfs ro,size=64k "$work/read-only"
printf 'until TapToStart\n' >"$work/title.play"
! "$playtest" --data-dir "$work/read-only" "$work/title.play" 2>"$work/log" || fail "playtest started on a read-only folder"
grep -q "cannot save in $work/read-only: Read-only file system" "$work/log" || fail "playtest said: $(cat "$work/log")"
! SDL_VIDEODRIVER=offscreen "$vextors" --data-dir "$work/read-only" 2>"$work/log" || fail "the game started read-only"
grep -q "cannot save in $work/read-only: Read-only file system" "$work/log" || fail "the game said: $(cat "$work/log")"

# A folder that fills up in mid-game: the menu says that saving fails, and what was played meanwhile is saved once
# there is room again.
full=$work/full
mount_tmpfs size=512k "$full"
coproc GAME { "$playtest" --data-dir "$full" --profile "$here/content/Veteran.txt" - 2>"$work/log"; }
say() { printf '%s\n' "$@" >&"${GAME[1]}"; }
answer() { read -r -t 300 line <&"${GAME[0]}" || fail "playtest stopped: $(tail -n 5 "$work/log")"; echo "$line"; }
say 'allow Could not save' menu profile
before=$(answer)
dd if=/dev/zero of="$full/filler" bs=4k 2>/dev/null || true
say 'match CAMPAIGN 1 1 NORMAL' 'autopilot 120' menu 'until PopupMessage 10' \
    'expect PopupMessage Your progress cannot be saved: the device may be full or locked. The game keeps it and tries again every second, so free some space before you close it.' \
    'tap OK' profile
answer >/dev/null # How the match ended.
played=$(answer)
[[ $(jq .tk <<<"$before") != $(jq .tk <<<"$played") ]] || fail "the match killed no enemy"
rm "$full/filler"
say 'wait 3' profile
last=$(answer)
exec {GAME[1]}>&-
wait "$GAME_PID" || fail "playtest failed: $(tail -n 5 "$work/log")"
grep -q "Could not save, and will keep trying: .*database or disk is full" "$work/log" || fail "no saving failure was logged"
grep -q "Saving works again" "$work/log" || fail "saving did not work again"
printf 'profile\n' >"$work/profile.play"
diff <(stable "$last") <(stable "$("$playtest" --data-dir "$full" "$work/profile.play" 2>"$work/log")") ||
    fail "the restart lost what was played while the folder was full"
# Full before the start: the game cannot open its data, and says why.
dd if=/dev/zero of="$full/filler" bs=4k 2>/dev/null || true
! "$playtest" --data-dir "$full" "$work/title.play" 2>"$work/log" || fail "playtest started on a full folder"
grep -q "the disk that holds $full is full" "$work/log" || fail "playtest said on a full folder: $(cat "$work/log")"

# No sound device: the game says so, plays on, and saves on its way out.
sound=$work/sound
mkdir "$sound"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none-such "$vextors" --data-dir "$sound" --size 270x480 2>"$work/log" &
game=$!
# Ended once it has saved the new player, however long a busy machine takes to get there.
# It reads a copy, so as not to hold a lock that the game's saves would meet.
saved() {
    rm -rf "$work/peek" && cp -r "$sound" "$work/peek" 2>/dev/null &&
        [[ -n $(sqlite3 "$work/peek/prefs.db" "select value from prefs where key = 'SuperFetch'" 2>/dev/null) ]]
}
deadline=$((SECONDS + 120))
until saved || ! kill -0 $game 2>/dev/null || ((SECONDS >= deadline)); do sleep 0.2; done
saved || fail "the game saved nothing in 120 s with no sound device: $(tail -n 5 "$work/log")"
kill -TERM $game
status=0
wait $game || status=$?
game=
((status == 0)) || fail "the game failed with no sound device, with status $status: $(tail -n 5 "$work/log")"
grep -q "Playing without sound" "$work/log" || fail "the game did not say that it plays without sound"
[[ -n $(sqlite3 "$sound/prefs.db" "select value from prefs where key = 'SuperFetch'") ]] || fail "nothing was saved"

# No network: signing in and the leaderboards fail as they do for an unreachable server, and the profile stays.
cat >"$work/offline.json" <<'SETTINGS'
{ "gameServer": "http://127.0.0.1:1", "timeServer": "http://127.0.0.1:1/time",
  "countryServer": "http://127.0.0.1:1/country", "pictureServer": "http://127.0.0.1:1/pictures" }
SETTINGS
offline=$work/offline
cat >"$work/offline.play" <<'SCRIPT'
allow Error While Sending: Couldn't connect to server
allow OnError Couldn't connect to server
menu
profile
until PopupDailyGift
wait 1
back
wait 1
tap BtnSettings
wait 1
tap BtnSignIn
wait 6
back
wait 1
tap BtnRank
wait 6
expect PopupRank Waiting for the server...
back
wait 1
profile
SCRIPT
"$playtest" --data-dir "$offline" --settings "$work/offline.json" --profile "$here/content/Veteran.txt" \
    "$work/offline.play" >"$work/out" 2>"$work/log" || fail "playtest failed offline: $(tail -n 5 "$work/log")"
grep -q "Couldn't connect to server" "$work/log" || fail "no request failed"
# Signing in is local, and names the player all the same.
diff <(stable "$(head -n 1 "$work/out")") <(stable "$(tail -n 1 "$work/out")" | jq '.fbid = "-1" | .fbnm = ""') ||
    fail "the profile changed offline"
echo "read-only, full, silent and offline: each said so and lost nothing"
