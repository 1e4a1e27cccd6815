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

print_cpu_share() {
    sleep 3
    local before
    before=$(cpu_ticks)
    sleep 10
    awk -v name="$1" -v ticks=$(($(cpu_ticks) - before)) -v rate="$(getconf CLK_TCK)" \
        'BEGIN {printf "%s: %.1f %% of a core\n", name, ticks / rate * 10}'
}

"$bin/game_figures" "$scratch"

start_display
bare=$(time_launch launch "$bin/bare_window")
echo "Launch of a bare window: $bare ms"
for save in fresh finished; do
    awk -v save=$save -v game="$(time_launch launch_game "$scratch/$save")" -v bare="$bare" \
        'BEGIN {printf "Launch to the start menu (%s save): %d ms, %.2f times the bare window\n", save, game, game / bare}'
done

launch_game "$scratch/idle"
click 384 450
print_cpu_share "A still puzzle"
xdotool windowunmap "$(game_window)"
print_cpu_share "Minimised"
stop

for program in "$bin"/*_bench; do
    "$program" 2>/dev/null
done
