#!/usr/bin/env bash
# Fails when a folder of src/ reaches a layer above its own: by an #include, or, once the layer libraries are
# built, by a symbol that a lower library uses and only a higher one defines. Without it, whether an upward call
# fails to link depends on the order of the archives. The rows are the layers of docs/architecture.md. Give the build
# folder to check other than build/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

# folder:row, and the library that holds each row, lowest first.
rows="engine:1 toolkit:2 support:2 platform:2 data:3 progress:3 ads:4 services:4 game:5 play:5 frontend:5
popups:5 app:6"
libraries=(engine kit model services screens app)

failed=0
for folder in src/*/; do
    folder=$(basename "$folder")
    grep -q "\b$folder:" <<<"$rows" || { echo "src/$folder has no row in scripts/check_layers.sh" >&2; failed=1; }
done

upward=$(grep -rnE '^\s*#\s*include\s*"[a-z_]+/' src | awk -v rows="$rows" '
    BEGIN { n = split(rows, pairs, /[ \n]+/); for (i = 1; i <= n; i++) { split(pairs[i], p, ":"); row[p[1]] = p[2] } }
    {
        split($0, at, ":"); file = at[1]; line = at[2]
        split(file, parts, "/"); own = parts[2]
        included = $0; sub(/^[^"]*"/, "", included); sub(/".*$/, "", included)
        split(included, target, "/")
        if ((target[1] in row) && row[target[1]] > row[own])
            printf "%s:%s: %s (row %d) includes %s (row %d)\n", file, line, own, row[own], included, row[target[1]]
    }')
if [ -n "$upward" ]; then
    echo "Includes that reach a higher layer:" >&2
    echo "$upward" >&2
    failed=1
fi

# A symbol undefined in one library and defined in a higher one, but in none at or below the first: an upward
# call that links only because the higher library comes first on the line.
archives=()
for library in "${libraries[@]}"; do archives+=("$build/src/libbrimvast_$library.a"); done
if ls "${archives[@]}" >/dev/null 2>&1; then
    calls=$(for i in "${!libraries[@]}"; do
        nm -g --defined-only "${archives[$i]}" 2>/dev/null | awk -v i="$i" 'NF == 3 { print "D", i, $3 }'
        nm -g --undefined-only "${archives[$i]}" 2>/dev/null | awk -v i="$i" 'NF == 2 { print "U", i, $2 }'
    done | awk -v names="${libraries[*]}" '
        BEGIN { split(names, name, " ") }
        $1 == "D" { if (!($3 in lowest) || $2 < lowest[$3]) lowest[$3] = $2; next }
        { if (!(($3, $2) in seen)) { seen[$3, $2] = 1; used[++n] = $3; by[n] = $2 } }
        END {
            for (k = 1; k <= n; k++) {
                s = used[k]
                if ((s in lowest) && lowest[s] > by[k])
                    printf "%s uses %s, defined only in %s\n", name[by[k] + 1], s, name[lowest[s] + 1]
            }
        }' | sort -u)
    if [ -n "$calls" ]; then
        echo "Calls that reach a higher layer's library:" >&2
        c++filt <<<"$calls" >&2
        failed=1
    fi
else
    echo "No layer libraries in $build/src: checked the includes only." >&2
fi

exit $failed
