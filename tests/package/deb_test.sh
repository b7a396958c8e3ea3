#!/usr/bin/env bash
# deb_test.sh BUILD VERSION SCRIPT APPSTREAM_ID: builds the Debian package of BUILD with cpack, unpacks
# it with dpkg -x into a temporary root and checks the unpacked game: its version, its libraries
# found through its RPATH, the desktop entry, icons and AppStream metadata, and a headless run of
# SCRIPT that reads the installed art pack (no --assets, from a folder of its own).
set -euo pipefail
build=$1 version=$2 script=$3 id=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/bridal-duel_"$version"_*.deb) || fail "no package in $(ls "$work/out")"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libsdl2-2.0-0 libsqlite3-0 libc6 fonts-dejavu-core; do
    grep -q "$lib" <<<"$depends" || fail "the package does not depend on $lib"
done

root="$work/root"
dpkg -x "$deb" "$root"
usr="$root/usr"
# Unpacked elsewhere: the libraries are the package's, found through the binary's RPATH.
ldd "$usr/bin/bridal-duel" | grep -q "libbd_core.so => $usr/bin/../lib/bridal-duel/" ||
    fail "the game's libraries are not the package's: $(ldd "$usr/bin/bridal-duel" | grep libbd_)"

[ "$("$usr/bin/bridal-duel" --version)" = "bridal-duel $version" ] || fail "--version"
for f in share/applications/bridal-duel.desktop share/icons/hicolor/48x48/apps/bridal-duel.png \
    share/icons/hicolor/256x256/apps/bridal-duel.png share/metainfo/"$id".metainfo.xml \
    share/bridal-duel/Scenes/build.json share/bridal-duel/art/manifest.json; do
    [ -f "$usr/$f" ] || fail "$f is not installed"
done
grep -q "^Exec=bridal-duel$" "$usr/share/applications/bridal-duel.desktop" || fail "desktop entry Exec"
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" || fail "AppStream metadata"
fi

mkdir "$work/elsewhere"
cd "$work/elsewhere"
play() { env -u BRIDAL_DUEL_ASSETS "$usr/bin/bridal-duel" --headless --script "$script" --data-dir "$work/data" 2>&1; }
out=$(play) || { echo "$out"; fail "the game exited with status $?"; }
echo "$out"
grep -q '"error"' <<<"$out" && fail "the script failed"
frock='"sprite": "ZarnikaPNGs/Dressup/FormelDress/Frock_4"'
grep -q "$frock" <<<"$out" || fail "the tapped frock's sprite did not load"
ls "$usr"/share/bridal-duel/sound/*.wav >/dev/null || fail "the sound pack is not installed"
# The art is the installed pack's: without its picture of the frock, the frock shows nothing.
find "$usr/share/bridal-duel/art" -name 'Frock_4.png' -path '*FormelDress*' -delete
out=$(play) || true
grep -q "$frock" <<<"$out" && fail "the frock's sprite came from somewhere other than the installed art pack"
echo "package test passed: $deb"
