#!/usr/bin/env bash
# Times the real game under Xvfb from the outside: the start to the first frame, five times, and
# then the main thread's work on each frame while a new player goes from loading into a battle and
# plays it for half a minute. It reports; it asserts nothing.
#
# Usage: tools/window_timing.sh PROGRAM (crystalfront-driver must lie beside it)
set -euo pipefail

source "$(dirname "$0")/test_display.sh"

program=$(realpath "$2")
scratch=$(mktemp -d)
trap 'pkill -KILL -f "$program --data-dir $scratch" 2>/dev/null; rm -rf "$scratch"' EXIT

cc -std=gnu11 -O2 -shared -fPIC -o "$scratch/probe.so" "$(dirname "$0")/window_timing/frame_probe.c" -ldl

# Takes a data folder and the probe's report file; the rest goes to the probe's environment.
run_probed() {
  env PROBE_REPORT="$2" PROBE_START="$(date +%s.%N)" LD_PRELOAD="$scratch/probe.so" "${@:3}" \
    "$program" --data-dir "$1" 2>/dev/null
}

echo "From start to first frame, on a new data folder each time:"
for run in 1 2 3 4 5; do
  run_probed "$scratch/first$run" "$scratch/first$run.txt" PROBE_EXIT_AT_FIRST_FRAME=1
  sed -n 's/^first frame after /  /p' "$scratch/first$run.txt"
done

printf '%s\n' "wait 3" "tap LocalConsent.accept" "wait 5" see "tap GamePlayScreen.battleBtn" "wait 3" see |
  "$program-driver" --data-dir "$scratch/rehearsal" >"$scratch/sights" 2>/dev/null
pixel_of() {
  grep -oP "\"name\":\"$1\",\"x\":\K\d+,\"y\":\d+" "$scratch/sights" | sed 's/,"y":/ /;q'
}
click() {
  local x y
  read -r x y <<<"$(pixel_of "$1")"
  xdotool search --onlyvisible --name '^Crystalfront$' mousemove --window %1 "$x" "$y" click 1
  sleep "$2"
}

run_probed "$scratch/session" "$scratch/session.txt" &
sleep 4
click LocalConsent.accept 4
click GamePlayScreen.battleBtn 3
for tap in $(seq 30); do click UnitSpawnItemUI.spawnBtn#0 1; done
pkill -TERM -f "$program --data-dir $scratch/session"
wait
echo "From loading into a battle and through half a minute of it:"
sed -n '2,$s/^/  /p' "$scratch/session.txt"
