#!/usr/bin/env bash
# The script driver: a script replays exactly, and a failed expectation, an unknown command or any error that
# the game logs (such as a missing text, picture frame or sound) ends it with a non-zero exit. The game and the
# driver refuse to start, with one line, when a shipped file is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(realpath "${BRIMVAST_BIN:-build/bin}")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $1" >&2
    exit 1
}

# A copy of the shipped files in which FILE is missing, or made by the command that follows from the original
# on its standard input. The programs find their files beside themselves, so they are copied too.
copy_with() {
    local tree=$scratch/$1 file=$2
    shift 2
    mkdir -p "$tree/bin"
    cp "$bin/brimvast" "$bin/brimvast-drive" "$tree/bin/"
    cp -rs "$bin/../assets" "$bin/../data" "$tree/"
    rm "$tree/$file"
    if (($#)); then "$@" <"$bin/../$file" >"$tree/$file"; fi
}

# Runs a script that must fail with a message that contains `reason`.
expect_failure() {
    local driver=$1 script=$2 reason=$3 output
    if output=$(echo -e "$script" | "$driver" --no-draw - 2>&1); then fail "\"$script\" succeeded"; fi
    [[ $output == *"$reason"* ]] || fail "\"$script\" said: $output"
}

expect_failure "$bin/brimvast-drive" 'wait 1\njump 3' '-:2: jump 3: unknown command "jump"'
expect_failure "$bin/brimvast-drive" 'expect coins 299' 'coins is 300, not 299'
expect_failure "$bin/brimvast-drive" 'expect wealth 3' 'the state has no key "wealth"'
expect_failure "$bin/brimvast-drive" 'tap 10' 'tap takes 2 arguments'

copy_with no_text data/ZEVK_Text.txt grep -v '^pauseMess'
expect_failure "$scratch/no_text/bin/brimvast-drive" 'wait 1' 'no text for the key pauseMess'
copy_with no_frame assets/atlases/front.json grep -v '^"Mode Buttons Brimvast.png"'
expect_failure "$scratch/no_frame/bin/brimvast-drive" 'wait 1' "no frame 'Mode Buttons Brimvast.png'"
copy_with no_sound assets/sounds/select.wav
expect_failure "$scratch/no_sound/bin/brimvast-drive" 'wait 1' 'sounds/select'

copy_with no_atlas assets/atlases/front.png
for program in brimvast brimvast-drive; do
    if output=$("$scratch/no_atlas/bin/$program" --data-dir "$scratch/save" /dev/null 2>&1); then
        fail "$program started without a picture"
    fi
    missing="the game's files are incomplete: $scratch/no_atlas/assets/atlases/front.png is missing"
    [[ $output == *"$missing" && $output != *$'\n'* ]] || fail "$program said: $output"
done

# An empty folder name is refused, as an empty HOME is, rather than taken to mean the default folder.
for program in brimvast brimvast-drive; do
    if output=$("$bin/$program" --data-dir "" /dev/null 2>&1); then fail "$program took an empty --data-dir"; fi
    [[ $output == "$program: --data-dir: the name is empty: name a folder for the saved game" ]] ||
        fail "$program said: $output"
done

# A bad entry of an array of the settings is refused at once, as any other bad setting is.
echo '{"offerwall": {"placements": [{"name": "offerwall", "maxRequests": "x"}]}}' >"$scratch/placements.json"
status=0
output=$(echo 'wait 30' | timeout 20 "$bin/brimvast-drive" --no-draw --settings "$scratch/placements.json" - 2>&1) ||
    status=$?
((status != 0 && status != 124)) || fail "the bad placement was not refused (exit status $status)"
[[ $output == *'bad settings in '*'"offerwall.placements[0].maxRequests" must be of type number'* ]] ||
    fail "the bad placement gave: $output"

# A saved game that cannot be read is kept, and the player is told before playing on.
mkdir "$scratch/rubbish"
echo "not a saved game" >"$scratch/rubbish/preferences.sqlite"
printf 'wait 1\ncontrols\npress close\nexpect screen 0\ncontrols\n' |
    "$bin/brimvast-drive" --no-draw --data-dir "$scratch/rubbish" - >"$scratch/rubbish.txt" 2>&1 ||
    fail "$(cat "$scratch/rubbish.txt")"
[[ $(grep -c '^close ' "$scratch/rubbish.txt") == 1 ]] || fail "the notice was missing or stayed"
[[ $(cat "$scratch/rubbish/preferences.sqlite.unreadable-1") == "not a saved game" ]] ||
    fail "the unreadable saved game was not kept"

# A driver that is killed takes its game with it, so that the folder is free for the next launch.
mkdir "$scratch/killed"
held() { ! flock -n "$scratch/killed/lock" true; }
echo 'wait 1000000' | "$bin/brimvast-drive" --no-draw --data-dir "$scratch/killed" - >/dev/null 2>&1 &
driver=$!
for _ in {1..300}; do
    if [[ -e $scratch/killed/lock ]] && held; then break; fi
    sleep 0.1
done
held || fail "the driver's game did not lock its folder"
game=$(pgrep -P "$driver")
kill -KILL "$driver"
wait "$driver" || true
for _ in {1..50}; do
    if ! held; then break; fi
    sleep 0.1
done
if held; then
    kill -KILL "$game"
    fail "the game outlived its driver"
fi

# Taps, drags, back keys, focus changes, long frames and clock jumps, twice over.
replay() {
    printf 'monkey 5 2400\nstate\nshot %s\n' "$scratch/$1.png" |
        "$bin/brimvast-drive" --size 540x960 --clock "2027-03-01 08:00:00" - >"$scratch/$1.txt"
}
replay first
replay second
cmp "$scratch/first.txt" "$scratch/second.txt" || fail "the same script ended in different states"
cmp "$scratch/first.png" "$scratch/second.png" || fail "the same script ended on different screens"
