#!/usr/bin/env bash
# The game for the web browser, built with Debian's emscripten:
#   scripts/web.sh               builds it into build/web/ (index.html, the .js and .wasm, the packs)
#   scripts/web.sh --serve [PORT] serves build/web/ on 127.0.0.1 (port 8080 unless given)
# The libraries (SDL2, SDL2_ttf with FreeType and HarfBuzz, SDL2_mixer, libpng, zlib, SQLite) are built
# from Debian's source packages once, into a per-user cache keyed by their versions
# ($BD_WEB_CACHE, else ~/.cache/bridal-duel/web), which every checkout and later run reuses.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=build/web

if [[ ${1:-} == --serve ]]; then
    port=${2:-8080}
    [[ -f $out/index.html ]] || { echo "web.sh: build it first (scripts/web.sh)" >&2; exit 1; }
    exec node "$root/scripts/web_serve.mjs" "$out" "$port"
fi

as_root() {
    if [[ $(id -u) -eq 0 ]]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "web.sh: needs root or sudo for: $*" >&2
        exit 1
    fi
}

packages=(emscripten node-acorn dpkg-dev cmake ninja-build pkg-config tcl fonts-dejavu-core optipng)
missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
export DEBIAN_FRONTEND=noninteractive
if [[ ${#missing[@]} -gt 0 ]]; then
    echo "web: installing ${missing[*]}"
    as_root apt-get update -qq
    as_root apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# `apt-get source` needs deb-src entries: Debian's entries of this machine's own apt sources, as deb-src.
if [[ -z $(apt-cache showsrc libsdl2 2>/dev/null) ]]; then
    list=/etc/apt/sources.list.d/bridal-duel-deb-src.sources
    echo "web: adding deb-src entries ($list)"
    entries=$(
        for f in /etc/apt/sources.list.d/*.sources; do
            [[ -f $f && $f != "$list" ]] || continue
            # One stanza per paragraph; Debian's own archives only.
            awk -v RS= -v ORS='\n\n' '/URIs:[^\n]*debian\.org/ && /Types:[^\n]*deb/' "$f" |
                sed 's/^Types:.*/Types: deb-src/'
        done
        if [[ -f /etc/apt/sources.list ]]; then
            grep -E '^deb\s.*debian\.org' /etc/apt/sources.list | sed 's/^deb\s/deb-src /' |
                while read -r _ uri suite components; do
                    printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n\n' "$uri" "$suite" "$components"
                done
        fi
    )
    [[ -n $entries ]] || { echo "web.sh: no Debian entries in this machine's apt sources" >&2; exit 1; }
    printf '%s\n' "$entries" | as_root tee "$list" >/dev/null
    as_root apt-get update -qq
fi

# emcc's JavaScript tools need Debian's node modules when the machine's Node is not Debian's.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# emcc runs under Debian's Python (a dependency of the package), not whichever python3 is first on PATH.
[[ -x /usr/bin/python3 ]] && export EMSDK_PYTHON=/usr/bin/python3

# The library cache, keyed by emcc's version, the source versions and the script that builds them.
key=$( (emcc --version | head -1
        for p in zlib libpng1.6 sqlite3 freetype harfbuzz libsdl2 libsdl2-ttf libsdl2-mixer; do
            apt-cache showsrc "$p" | sed -n 's/^Version: //p' | sort -V | tail -1
        done
        cat scripts/web_libs.sh) | sha256sum | cut -c1-16)
cache=${BD_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/bridal-duel/web}
# emcc builds its own system libraries on first use; where Debian's copy is not writable, a copy of
# it in the cache is used.
if [[ ! -w /usr/share/emscripten/cache ]]; then
    export EM_CACHE=$cache/emcc
    [[ -d $EM_CACHE ]] || { mkdir -p "$cache" && cp -a /usr/share/emscripten/cache "$EM_CACHE"; }
fi
libs=$cache/libs-$key
start=$SECONDS
# One build of the cache at a time (other checkouts on the machine share it).
mkdir -p "$cache"
flock "$cache/.lock" scripts/web_libs.sh "$libs"
echo "web: libraries in $libs ($((SECONDS - start)) s)"

# The art and sound packs are drawn by the desktop build's generators, on this machine.
scripts/deps.sh
start=$SECONDS
cmake -S . -B build/web-packs -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBD_TESTS=OFF >/dev/null
cmake --build build/web-packs --target art_pack sound_pack
# The page's copies: without the review pictures, the PNGs recompressed losslessly (scripts/web_art.sh).
BD_WEB_ART_CACHE=$cache/art-optipng-o2 scripts/web_art.sh build/web-packs/generated build/web-packs/web
echo "web: packs ready ($((SECONDS - start)) s)"

start=$SECONDS
# A configuration made with other libraries keeps what pkg-config found then: it starts afresh.
if [[ -f build/web-build/CMakeCache.txt ]] && ! grep -q "CMAKE_PREFIX_PATH:.*=$libs\$" build/web-build/CMakeCache.txt; then
    rm -f build/web-build/CMakeCache.txt
fi
PKG_CONFIG_LIBDIR=$libs/lib/pkgconfig PKG_CONFIG_PATH= emcmake cmake -S . -B build/web-build -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DBD_TESTS=OFF -DCMAKE_PREFIX_PATH="$libs" -DCMAKE_FIND_ROOT_PATH="$libs" \
    -DBD_WEB_PACKS="$root/build/web-packs/web" -DBD_WEB_OUT="$root/$out" >/dev/null
cmake --build build/web-build
echo "web: built $out in $((SECONDS - start)) s: scripts/web.sh --serve to play it"
