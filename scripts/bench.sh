#!/usr/bin/env bash
# Prints the figures that docs/performance.md records. Run it on a machine that is otherwise idle.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh >/dev/null
source scripts/window_tools.sh

# Prints the median of nine launches, in milliseconds.
time_launch() {
    for _ in {1..9}; do
        local before=${EPOCHREALTIME/./}
        "$@"
        echo $(((${EPOCHREALTIME/./} - before) / 1000))
        stop
    done | sort -n | sed -n 5p
}

cpu_ticks() {
    awk '{print $14 + $15}' "/proc/$pid/stat"
}

presents() {
    cat "$scratch/presents" 2>/dev/null || echo 0
}

# Lets the screen settle, then watches it for ten seconds.
print_stillness() {
    sleep 3
    local ticks presented
    ticks=$(cpu_ticks)
    presented=$(presents)
    sleep 10
    awk -v name="$1" -v ticks=$(($(cpu_ticks) - ticks)) -v rate="$(getconf CLK_TCK)" \
        -v presented=$(($(presents) - presented)) \
        'BEGIN {printf "  %-14s %d frames presented in 10 s, %.1f %% of a core\n", name ":", presented, ticks / rate * 10}'
}

figures=$scratch/figures.txt
echo "Game CPU and draw calls for a frame, memory (the driver without drawing):"
"$bin/game_figures" "$scratch" | tee "$figures"
echo "The nearly finished save against the fresh one (99th percentiles):"
awk '/fresh save/ {save = "fresh"} /finished save/ {save = "finished"}
     /99th percentile/ {
         name = substr($0, 3, 12); sub(/ +$/, "", name)
         for (i = 1; i <= NF; ++i) if ($i == "percentile") cost = $(i + 1)
         if (save == "fresh") fresh[name] = cost
         else printf "  %-12s %.2f times\n", name, (fresh[name] > 0 ? cost / fresh[name] : 0)
     }' "$figures"

start_display
echo "Launch to a usable start menu, against a bare GL window (median of nine):"
bare=$(time_launch launch "$bin/bare_window")
echo "  bare window: $bare ms"
fresh=$(time_launch launch_game "$scratch/fresh")
finished=$(time_launch launch_game "$scratch/finished")
awk -v bare="$bare" -v fresh="$fresh" -v finished="$finished" 'BEGIN {
    printf "  the game (fresh save): %d ms, %.2f times the bare window\n", fresh, fresh / bare
    printf "  the game (finished save): %d ms, %.2f times the bare window, %.2f times the fresh save\n",
        finished, finished / bare, finished / fresh
}'

echo "A still window (frames presented, and the game's CPU):"
export LD_PRELOAD=$PWD/$bin/present_counter.so BRIMVAST_PRESENT_COUNT=$scratch/presents
# A new player's start menu has a hand that points at the first pack, so it moves.
launch_game "$scratch/idle"
print_stillness "new start menu"
click 384 450
print_stillness "puzzle"
xdotool windowunmap "$(game_window)"
print_stillness "minimised"
stop
launch_game "$scratch/finished"
print_stillness "start menu"
stop
unset LD_PRELOAD BRIMVAST_PRESENT_COUNT

"$bin/hostile_documents"

echo "Micro-benchmarks:"
for program in "$bin"/*_bench; do
    "$program" 2>/dev/null
done
