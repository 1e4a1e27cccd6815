# Shell functions for running the real window under Xvfb. Source this from the repository's root.

bin=${BRIMVAST_BIN:-build/bin}
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

start_display() {
    mkfifo "$scratch/display"
    Xvfb -displayfd 1 -screen 0 1280x1200x24 -fbdir "$scratch" -noreset >"$scratch/display" 2>/dev/null &
    export DISPLAY=":$(head -1 "$scratch/display")" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
    # This desktop has no session bus. Without an address, starting the video would fork to launch one, and
    # the copy of the process can wait for ever on a lock that another thread held (the sanitizers' allocator).
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/no-session-bus"
}

# Starts a program and returns once it has said that it "is up". Sets `pid`.
launch() {
    local line
    rm -f "$scratch/log" && mkfifo "$scratch/log"
    BRIMVAST_VERBOSE=1 "$@" 2>"$scratch/log" &
    pid=$!
    exec {log}<"$scratch/log"
    while read -r -t 300 -u "$log" line; do
        if [[ $line == *" is up" ]]; then
            cat <&"$log" >>"$scratch/game.log" &
            exec {log}<&-
            return
        fi
    done
    echo "$1 did not come up: $line" >&2
    return 1
}

launch_game() {
    launch "$bin/brimvast" --size 768x1024 --data-dir "$1"
}

game_window() {
    xdotool search --name '^Brimvast$'
}

# In window pixels from the top-left corner.
click() {
    xdotool mousemove --window "$(game_window)" "$1" "$2" click 1
}

stop() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" || true
}
