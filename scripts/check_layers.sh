#!/usr/bin/env bash
# Fails when a folder of src/ reaches a layer above its own. The rows are the layers of docs/architecture.md.
#
# Each #include line, quoted or in angle brackets, is resolved to the file that it names as the compiler finds
# it (a quoted name beside the including file first, then under src/) and judged by that file's folder. Once the
# layer libraries are built, two more checks run on the build folder: every header that the compiler read for
# an object of src/, which also sees what no include line shows (an include through a macro, and with it the
# inline functions and variables of a higher layer, which leave no undefined symbol), and every symbol that a
# lower library uses and only a higher one defines, an upward call that links only because the higher library
# comes first on the line. The headers read come from Ninja's record of them.
#
#     scripts/check_layers.sh [BUILD [SOURCE]]    BUILD is build/ by default, SOURCE this checkout
#     scripts/check_layers.sh --includes          the include lines alone, which needs no build
set -euo pipefail
cd "$(dirname "$0")/.."
includes_only=false
[ "${1:-}" != --includes ] || { includes_only=true; shift; }
build=${1:-build}
source=$(cd "${2:-.}" && pwd -P)
[ ! -d "$build" ] || build=$(cd "$build" && pwd -P)
cd "$source"

# folder:row, and the library that holds each row, lowest first.
rows="engine:1 toolkit:2 support:2 platform:2 data:3 progress:3 ads:4 services:4 game:5 play:5 frontend:5
popups:5 app:6"
libraries=(engine kit model services screens app)

failed=0
for folder in src/*/; do
    folder=$(basename "$folder")
    grep -q "\b$folder:" <<<"$rows" || { echo "src/$folder has no row in scripts/check_layers.sh" >&2; failed=1; }
done

# Shared by the awk programs below: the rows, and paths with "." and ".." taken out.
awk_library='
    function load_rows(text,   n, pairs, p, i) {
        n = split(text, pairs, /[ \n]+/)
        for (i = 1; i <= n; i++) { split(pairs[i], p, ":"); row[p[1]] = p[2] }
    }
    function normal(path,   n, parts, out, k, i, joined) {
        n = split(path, parts, "/"); k = 0
        for (i = 1; i <= n; i++) {
            if (parts[i] == "" || parts[i] == ".") continue
            if (parts[i] == ".." && k > 0 && out[k] != "..") k--
            else out[++k] = parts[i]
        }
        joined = substr(path, 1, 1) == "/" ? "/" : ""
        for (i = 1; i <= k; i++) joined = joined (i > 1 ? "/" : "") out[i]
        return joined
    }
    # The folder under src/ of a path relative to the checkout, or "".
    function folder_of(path,   parts) {
        if (split(path, parts, "/") < 3 || parts[1] != "src") return ""
        return parts[2]
    }
    function upward(own, target) { return (own in row) && (target in row) && row[target] > row[own] }
'

upward=$({
    find src -type f | sed 's/^/file /'
    grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^>"]+[>"]' src | sed 's/^/include /' || true
} | awk -v rows="$rows" "$awk_library"'
    BEGIN { load_rows(rows) }
    $1 == "file" { exists[$2] = 1; next }
    {
        sub(/^include /, "")
        file = $0; sub(/:.*/, "", file)
        line = $0; sub(/^[^:]*:/, "", line); sub(/:.*/, "", line)
        name = $0; sub(/^[^:]*:[^:]*:[^<"]*include[[:space:]]*/, "", name)
        quoted = substr(name, 1, 1) == "\""
        name = substr(name, 2); sub(/[>"].*/, "", name)
        here = file; sub(/\/[^\/]*$/, "", here)
        found = ""
        if (quoted && (normal(here "/" name) in exists)) found = normal(here "/" name)
        else if (normal("src/" name) in exists) found = normal("src/" name)
        own = folder_of(file); target = folder_of(found)
        if (found != "" && upward(own, target))
            printf "%s:%s: %s (row %d) includes %s (row %d)\n", file, line, own, row[own], found, row[target]
    }' | sort -t: -k1,1 -k2,2n)
if [ -n "$upward" ]; then
    echo "Includes that reach a higher layer:" >&2
    echo "$upward" >&2
    failed=1
fi

if $includes_only; then
    exit $failed
fi

if [ -f "$build/build.ninja" ] && [ -f "$build/.ninja_deps" ]; then
    # Ninja lists each object with the files that its compilation read, the source itself first.
    read_upward=$(ninja -C "$build" -t deps 2>/dev/null | awk -v rows="$rows" -v build="$build" -v source="$source" \
        "$awk_library"'
        BEGIN { load_rows(rows); prefix = source "/" }
        /^[^ \t]/ { first = 1; own = ""; next }
        NF == 1 {
            path = $1
            if (substr(path, 1, 1) != "/") path = build "/" path
            path = normal(path)
            relative = index(path, prefix) == 1 ? substr(path, length(prefix) + 1) : ""
            if (first) { first = 0; own = folder_of(relative); ownFile = relative; next }
            target = folder_of(relative)
            if (own != "" && upward(own, target))
                printf "%s (row %d) reads %s (row %d)\n", ownFile, row[own], relative, row[target]
        }' | sort -u)
    if [ -n "$read_upward" ]; then
        echo "Headers of a higher layer that the compiler read:" >&2
        echo "$read_upward" >&2
        failed=1
    fi
else
    echo "No Ninja record of the headers read in $build: did not check them." >&2
fi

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
    echo "No layer libraries in $build/src: did not check their symbols." >&2
fi

exit $failed
