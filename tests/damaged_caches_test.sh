#!/usr/bin/env bash
# A cache of the data folder that something outside the game has damaged is not used, and the game plays on: its
# refusal is a warning that names the file, never an error, which would end a script.
set -euo pipefail
cd "$(dirname "$0")/.."
drive=$(realpath "${BRIMVAST_BIN:-build/bin}")/brimvast-drive
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
script=$'wait 4\ndismiss\nwait 2\nstate\n'

mkdir "$scratch/played"
printf '%s' "$script" | "$drive" --no-draw --data-dir "$scratch/played" - >/dev/null

damage() {  # damage KIND PATH
    case $1 in
        junk) printf 'junkjunk' >"$2" ;;
        empty) : >"$2" ;;
        truncated) printf '{"games": {' >"$2" ;;
        object) printf '[1, 2, 3]' >"$2" ;;
    esac
}

# One row a cache file and kind of damage.
rows=(
    "moregames.json junk" "moregames.json empty" "moregames.json truncated" "moregames.json object"
    "PrivacyFlow.json junk" "PrivacyFlow.json empty" "PrivacyFlow.json truncated" "PrivacyFlow.json object"
)
failures=0
for row in "${rows[@]}"; do
    read -r file kind <<<"$row"
    folder=$scratch/${file}_$kind
    cp -r "$scratch/played" "$folder"
    damage "$kind" "$folder/$file"
    status=0
    output=$(printf '%s' "$script" | "$drive" --no-draw --data-dir "$folder" - 2>&1) || status=$?
    if ((status != 0)) || grep -q "^error:" <<<"$output" || [[ $output != *"warning: The cached $file "* ]]; then
        echo "FAILED: $file, $kind (exit status $status): $output" >&2
        failures=$((failures + 1))
    fi
done
echo "damaged caches: $((${#rows[@]} - failures)) passed, $failures failed"
((failures == 0))
