# Sourced by the tools that start the real window, with the tool's arguments. The first time, it
# starts the tool again on a display of its own under Xvfb, with "--on-display" before them; then it
# keeps the game from the desktop's display server and sound.
#
# Without -noreset the server starts over whenever its last client leaves, and a game that connects
# at that moment finds no display.
if [[ ${1:-} != --on-display ]]; then
  exec xvfb-run --auto-servernum --server-args="-screen 0 600x1000x24 -noreset" \
    "$0" --on-display "${1:?usage: $0 PROGRAM}"
fi
export SDL_AUDIODRIVER=none # a missing sound device is no failure
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
