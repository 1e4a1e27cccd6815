#!/usr/bin/env bash
# Builds the game as a distribution does, into build/package: build type None with the packager's own flags,
# the program in games/ and its data in share/games/brimvast. Runs the crash-report tests there, since that
# build type leaves NDEBUG unset, installs into a scratch DESTDIR, validates the installed manual page and
# AppStream file, and starts the installed game without a display, from another folder, until its start menu
# is up. Options go to ninja (-j3, say).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/window_tools.sh

folder=build/package
# ccache only spares CI the compile time: a packager asks for none.
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="-O2 -g0" -DBRIMVAST_CCACHE=ON \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games -DBRIMVAST_INSTALL_DATADIR=share/games/brimvast \
    >/dev/null
ninja -C "$folder" "$@" brimvast manual_page services_tests
ctest --test-dir "$folder" -j "$(nproc)" --output-on-failure --no-tests=error -R '^services\.'

root=$scratch/root
DESTDIR=$root cmake --install "$folder" >/dev/null
fail() {
    echo "FAILED: $1" >&2
    exit 1
}
for file in games/brimvast share/games/brimvast/data/shipped.txt share/applications/brimvast.desktop \
    share/icons/hicolor/256x256/apps/brimvast.png share/doc/brimvast/LICENSE share/doc/brimvast/NOTICE.md; do
    [[ -s $root/usr/$file ]] || fail "the installation lacks $file"
done
font=$root/usr/share/games/brimvast/assets/fonts/developer.ttf
[[ -L $font && -s $font ]] || fail "the developer font is not a link to the system's font"

appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/*.metainfo.xml
page=$root/usr/share/man/man6/brimvast.6
[[ -s $page ]] || fail "the installation lacks its manual page"
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
[[ -z $warnings ]] || fail "the manual page draws warnings: $warnings"

cd /
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy launch "$root/usr/games/brimvast" --data-dir "$scratch/save"
stop
echo "The installed game started from $root/usr/games"
