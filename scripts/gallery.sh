#!/usr/bin/env bash
# Shoots every screen, every kind of puzzle and every popup at the three shapes of screen, into the folder
# given, one sub-folder per size: gallery.sh FOLDER [WxH...]. The scripts are under tests/gallery/; each shot
# comes from its own run of the game, so that one failure spoils no other. Failures are listed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ]; then
    echo "usage: $0 FOLDER [WxH...]" >&2
    exit 2
fi
out=$(realpath -m "$1")
shift
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(768x1024 540x960 450x975)
case "$out/" in
"$PWD"/*)
    echo "$0: keep the pictures out of the repository" >&2
    exit 2
    ;;
esac

scripts/build.sh brimvast-drive >/dev/null
drive=$PWD/build/bin/brimvast-drive
gallery=$PWD/tests/gallery

# The first pack of each kind, and the single modes. The earlier daily diamonds are only ever reached inside
# the game, so they are left out.
kinds=(1 8 20 30 40 50 61 62 72 82 83 84 86 87)

# Every popup that has a page: "number name" from the list of ids.
mapfile -t popups < <(sed -nE 's/^ *([A-Z0-9_]+) = ([0-9]+),.*/\2 \1/p' src/popups/machine/popup_id.h |
    awk '$1 > 0 { printf "%02d-%s\n", $1, tolower($2) }')

# The event notices speak of an event, so their runs are set on a day of the calendar that has one: the day before
# it starts, a day while it runs, or the day after it ended.
declare -A eventDays=(
    [84]="2027-01-04 12:00:00" [85]="2027-01-18 12:00:00" [86]="2027-01-02 12:00:00"
    [87]="2027-01-17 12:00:00" [88]="2027-01-05 12:00:00" [89]="2027-01-10 12:00:00" [90]="2027-01-10 12:00:00"
)
eventClocks=$(for id in "${!eventDays[@]}"; do echo "$id ${eventDays[$id]}"; done)

jobs=()
for size in "${sizes[@]}"; do
    jobs+=("$size screens")
    for pack in "${kinds[@]}"; do jobs+=("$size kind $pack"); done
    for entry in "${popups[@]}"; do jobs+=("$size popup $entry"); done
done

# Runs one job: "SIZE screens", "SIZE kind PACK" or "SIZE popup NN-NAME".
shoot() {
    local size=$1 what=$2 arg=${3:-} folder="$out/$1" script
    case $what in
    screens) script=$(cat "$gallery/screens.txt") ;;
    kind) script=$(sed "s/PACK/$arg/g" "$gallery/kind.txt") ;;
    popup)
        local id=$((10#${arg%%-*})) day
        day=$(awk -v id="$id" '$1 == id { print $2, $3 }' <<<"$eventClocks")
        script=$([ -z "$day" ] || echo "clock $day"
            sed "s/POPUP/$id/g; s/NAME/$arg/g" "$gallery/popup.txt")
        ;;
    esac
    mkdir -p "$folder/logs"
    if ! (cd "$folder" && "$drive" --size "$size" - <<<"$script" >"logs/$what-$arg.log" 2>&1); then
        echo "$size $what $arg: $(tail -1 "$folder/logs/$what-$arg.log")"
    fi
}
export -f shoot
export out drive gallery eventClocks

mkdir -p "$out"
printf '%s\n' "${jobs[@]}" | xargs -P "${GALLERY_JOBS:-3}" -I{} bash -c 'shoot {}' >"$out/failures.txt"
echo "$(find "$out" -name '*.png' | wc -l) pictures in $out"
if [ -s "$out/failures.txt" ]; then
    echo "These runs failed:" >&2
    cat "$out/failures.txt" >&2
    exit 1
fi
