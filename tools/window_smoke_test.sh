#!/usr/bin/env bash
# Starts the real game under Xvfb. It must draw, quit cleanly on a signal, and refuse bad input
# with one line and the exit code 2, changing nothing on disk.
#
# Usage: tools/window_smoke_test.sh PROGRAM
set -euo pipefail

if [[ ${1:-} != --on-display ]]; then
  exec xvfb-run --auto-servernum --server-args="-screen 0 600x1000x24" \
    "$0" --on-display "${1:?usage: $0 PROGRAM}"
fi

program=$(realpath "$2")
scratch=$(mktemp -d)
data=$scratch/disk/data
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$scratch"' EXIT
mkdir "$scratch/disk"
export SDL_AUDIODRIVER=none # a missing sound device is no failure
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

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

wait_until() {
  local deadline=$((SECONDS + 30))
  until "$1"; do
    ((SECONDS < deadline)) || fail "$2"
    sleep 0.1
  done
}

start_game() {
  "$program" --data-dir "$data" 2>"$scratch/game.log" &
  game=$!
  wait_until has_drawn "the window stays blank"
}

quit_game_with() {
  kill "-$1" "$game"
  wait_until has_ended "the game ignores SIG$1"
  wait "$game" || fail "exit code $? after SIG$1"
  game=
}

disk_state() { find "$scratch/disk" -type d -print -o -printf '%p %s %T@\n' | sort; }

# Takes the name of the case, then the command.
expect_exit_2() {
  local code=0
  timeout 30 "${@:2}" >"$scratch/refusal.log" 2>&1 || code=$?
  ((code == 2)) || fail "$1: exit code $code instead of 2"
  (($(wc -l <"$scratch/refusal.log") == 1)) || fail "$1: not exactly one line"
}

expect_refusal() {
  local before
  before=$(disk_state)
  expect_exit_2 "$@"
  [[ $(disk_state) == "$before" ]] || fail "$1: the disk has changed"
}

echo '{"app": ' >"$scratch/malformed.json"
echo 'a file, where a folder is needed' >"$scratch/disk/file"
mkdir "$scratch/disk/corrupt" "$scratch/bare"
echo 'This is a letter to a friend, and no database at all.' >"$scratch/disk/corrupt/prefs.db"
cp "$program" "$scratch/bare/crystalfront"

expect_refusal "unknown flag" "$program" --data-dir "$data" --fly
expect_refusal "bad size" "$program" --data-dir "$data" --size 0x0
expect_refusal "bad settings" "$program" --data-dir "$data" --settings "$scratch/malformed.json"
expect_refusal "no assets" "$scratch/bare/crystalfront" --data-dir "$data"
expect_refusal "no display" env -u DISPLAY "$program" --data-dir "$data"
expect_refusal "unwritable data folder" "$program" --data-dir "$scratch/disk/file/data"
expect_refusal "corrupt save" "$program" --data-dir "$scratch/disk/corrupt"

start_game
expect_exit_2 "second copy" "$program" --data-dir "$data"
quit_game_with TERM

start_game
quit_game_with INT

echo "window smoke test: passed"
