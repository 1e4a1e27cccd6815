#!/usr/bin/env bash
# The real program in a real window: it draws, answers the mouse and Escape, keeps its folder to itself, and
# refuses bad input with one line. Installed, it runs from any folder.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/window_tools.sh

fail() {
    echo "FAILED: $1" >&2
    cat "$scratch/game.log" >&2
    exit 1
}

expect_refusal() {
    local reason=$1 output status=0
    shift
    # A refusal comes at once; a game that starts instead is stopped.
    output=$(timeout 20 "$bin/brimvast" "$@" 2>&1) || status=$?
    ((status != 0)) || fail "brimvast $* succeeded"
    ((status != 124)) || fail "brimvast $* did not stop"
    [[ $output == *"$reason"* && $output != *$'\n'* ]] || fail "brimvast $* said: $output"
}

failure_window() {
    # xdotool does not find this window by its name.
    xwininfo -root -tree | awk '/"Brimvast cannot start"/ { print $1; exit }'
}

# Closes the window that says why the game cannot start, as a player would, once it has shown the reason.
close_failure_window() {
    local window=''
    for _ in {1..200}; do
        window=$(failure_window)
        [[ -z $window ]] || break
        sleep 0.1
    done
    [[ -n $window ]] || return 1
    # A key that comes while the window is still being set up can go unheard, so it is pressed until the window goes.
    for _ in {1..50}; do
        xdotool key --window "$window" Return 2>/dev/null || true
        sleep 0.2
        xwininfo -id "$window" >/dev/null 2>&1 || return 0
    done
    return 1
}

# On a desktop a refusal at start-up also shows in a window, which stays until it is closed.
expect_refusal_in_window() {
    # The window of the refusal before can outlive its program for a moment; it must not take this one's key.
    for _ in {1..100}; do
        [[ -n $(failure_window) ]] || break
        sleep 0.1
    done
    close_failure_window &
    local closer=$!
    expect_refusal "$@"
    wait "$closer" || fail "brimvast ${*:2} showed no window saying why it stopped"
}

# Prints "R G B" of a pixel of the window, read from the display's frame buffer.
pixel() {
    local X Y screen=$scratch/Xvfb_screen0 blue green red
    eval "$(xdotool getwindowgeometry --shell "$(game_window)" | grep '^[XY]=')"
    local offset=$(($(stat -c %s "$screen") - 1280 * 1200 * 4 + ((Y + $2) * 1280 + X + $1) * 4))
    read -r blue green red < <(od -An -tu1 -j "$offset" -N3 "$screen")
    echo "$red $green $blue"
}

# The condition may use red, green and blue.
await_pixel() {
    local red green blue
    for _ in {1..600}; do
        read -r red green blue < <(pixel "$1" "$2")
        if (($3)); then return; fi
        sleep 0.1
    done
    fail "$4: the pixel at $1, $2 is $red $green $blue"
}

echo '{"boot": {"devSkipDownload": 3}}' >"$scratch/bad.json"
HOME='' XDG_DATA_HOME='' expect_refusal "HOME is empty or not set: name a folder for the saved game with --data-dir"
echo '{"data": {"versionTimeOutSeconds": 0}}' >"$scratch/forever.json"
# With no desktop to show it, the game would run where no one can see it, however the driver is left unset.
for driver in unset empty; do
    (
        unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
        [[ $driver == unset ]] || export SDL_VIDEODRIVER=''
        XDG_RUNTIME_DIR=$scratch expect_refusal "no X11 or Wayland desktop was found" --data-dir "$scratch/nowhere"
    )
done
start_display
launch_game "$scratch/save"
expect_refusal_in_window "another copy" --data-dir "$scratch/save"
expect_refusal "--size" --size 10x
expect_refusal_in_window "bad settings" --data-dir "$scratch/other" --settings "$scratch/bad.json"
expect_refusal_in_window "versionTimeOutSeconds" --data-dir "$scratch/other" --settings "$scratch/forever.json"

sky='blue > 150 && red < 120'
await_pixel 130 130 "$sky" "the start menu's background"

# In a wider window the picture stays in the middle, and so do the clicks.
xdotool windowmove "$(game_window)" 0 0 windowsize "$(game_window)" 1168 1024
await_pixel 100 500 'red + green + blue == 0' "the bar beside the picture"
click 584 450
await_pixel 400 110 'red > 230 && green > 220' "the coin counter of the first puzzle"

xdotool windowfocus "$(game_window)" key Escape
await_pixel 400 110 'red < 150' "the veil behind the pause menu"

kill -TERM "$pid"
wait "$pid" || fail "the game did not end cleanly"
if grep -q '^error' "$scratch/game.log"; then fail "the game logged an error"; fi

# Installed, with its desktop entry and icon, it runs from anywhere.
cmake --install "$bin/.." --prefix "$scratch/prefix" >/dev/null
for file in share/applications/brimvast.desktop share/icons/hicolor/256x256/apps/brimvast.png; do
    [[ -s $scratch/prefix/$file ]] || fail "the installation lacks $file"
done
bin=$scratch/prefix/bin
cd /
launch_game "$scratch/installed"
await_pixel 130 130 "$sky" "the installed game's start menu"
stop
