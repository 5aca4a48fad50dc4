#!/usr/bin/env bash
# Starts the real game under Xvfb. It must draw, follow the mouse from loading into a battle, quit
# cleanly on a signal, and refuse bad input with one line and the exit code 2, changing nothing on
# disk.
#
# Usage: tools/window_smoke_test.sh PROGRAM (crystalfront-driver must lie beside it)
set -euo pipefail

source "$(dirname "$0")/test_display.sh"

program=$(realpath "$2")
scratch=$(mktemp -d)
data=$scratch/disk/data
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$scratch"' EXIT
mkdir "$scratch/disk"

fail() {
  echo "window smoke test: $1" >&2
  cat "$scratch"/*.log >&2
  exit 1
}

is_running() { kill -0 "$game" 2>/dev/null; }
has_ended() { ! is_running; }

has_drawn() {
  is_running || fail "the game ended by itself"
  (($(import -window root -format %k info:) > 16))
}

# Takes the complaint, then the command. The limit is generous, for the sake of a busy machine.
wait_until() {
  local deadline=$((SECONDS + 120))
  until "${@:2}"; do
    ((SECONDS < deadline)) || fail "$1"
    sleep 0.1
  done
}

start_game() {
  "$program" --data-dir "$data" 2>"$scratch/game.log" &
  game=$!
  wait_until "the window stays blank" has_drawn
}

quit_game_with() {
  kill "-$1" "$game"
  wait_until "the game ignores SIG$1" has_ended
  wait "$game" || fail "exit code $? after SIG$1"
  game=
}

has_reported() {
  is_running || fail "the game ended by itself"
  grep -qs "\"name\":\"$1\"" "$data/outbox.jsonl"
}

# Prints "x y" of a control, as the driver sees it on a new player's way to the first battle.
pixel_of() {
  grep -oP "\"name\":\"$1\",\"x\":\K\d+,\"y\":\d+" "$scratch/sights" | sed 's/,"y":/ /;q' ||
    fail "the driver does not see $1"
}

# Takes the control, then the event that a click on it causes. A click may come before the control
# is there, so this is tried again and again.
click_causes() {
  has_reported "$2" && return
  local x y
  read -r x y <<<"$(pixel_of "$1")"
  xdotool search --onlyvisible --name '^Crystalfront$' mousemove --window %1 "$x" "$y" click 1
  false
}

picture() { import -window root -format %# info:; }
differs_from() { [[ $(picture) != "$1" ]]; }

click_into_battle() {
  printf '%s\n' "wait 3" see "tap LocalConsent.accept" "wait 5" see |
    "$program-driver" --data-dir "$scratch/rehearsal" >"$scratch/sights" 2>/dev/null
  wait_until "the consent form takes no click" click_causes LocalConsent.accept accepted
  wait_until "the loading does not end" has_reported loading_finish
  wait_until "the battle button takes no click" click_causes GamePlayScreen.battleBtn level_start
  wait_until "the battle is not drawn" differs_from "$(picture)"
  if grep -q '^\[exception\]' "$scratch/game.log"; then fail "an exception was logged"; fi
}

disk_state() { find "$scratch/disk" -type d -print -o -printf '%p %s %T@\n' | sort; }

# Takes the name of the case, then the command.
expect_exit_2() {
  local code=0
  timeout 120 "${@:2}" >"$scratch/refusal.log" 2>&1 || code=$?
  ((code == 2)) || fail "$1: exit code $code instead of 2"
  (($(wc -l <"$scratch/refusal.log") == 1)) || fail "$1: not exactly one line"
}

expect_refusal() {
  local before
  before=$(disk_state)
  expect_exit_2 "$@"
  [[ $(disk_state) == "$before" ]] || fail "$1: the disk has changed"
}

expect_blame() { grep -qF "$1" "$scratch/refusal.log" || fail "the refusal does not name $1"; }

echo '{"app": ' >"$scratch/malformed.json"
echo 'a file, where a folder is needed' >"$scratch/disk/file"
mkdir "$scratch/disk/corrupt" "$scratch/bare"
echo 'This is a letter to a friend, and no database at all.' >"$scratch/disk/corrupt/prefs.db"
cp "$program" "$scratch/bare/crystalfront"

mkdir "$scratch/damaged"
cp -rL "$program" "${program%/*}"/{assets,fonts} "$scratch/damaged"
echo '{"levelProbabilities": []}' >"$scratch/damaged/assets/data/gacha_data.json"
echo '{"storageKey": "QW5vdGhlciBnYW1lIGtleQ=="}' >"$scratch/other_key.json"

expect_refusal "unknown flag" "$program" --data-dir "$data" --fly
expect_refusal "bad size" "$program" --data-dir "$data" --size 0x0
expect_refusal "bad settings" "$program" --data-dir "$data" --settings "$scratch/malformed.json"
expect_refusal "no assets" "$scratch/bare/crystalfront" --data-dir "$data"
expect_refusal "bad catalogue" "$scratch/damaged/crystalfront" --data-dir "$data"
expect_blame gacha_data.json
expect_refusal "no display" env -u DISPLAY "$program" --data-dir "$data"
expect_refusal "unwritable data folder" "$program" --data-dir "$scratch/disk/file/data"
expect_refusal "corrupt save" "$program" --data-dir "$scratch/disk/corrupt"

start_game
expect_exit_2 "second copy" "$program" --data-dir "$data"
click_into_battle
quit_game_with TERM

expect_refusal "wrong key" "$program" --data-dir "$data" --settings "$scratch/other_key.json"
expect_blame "wrong key"

start_game
quit_game_with INT

echo "window smoke test: passed"
