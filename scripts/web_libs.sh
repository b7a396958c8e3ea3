#!/usr/bin/env bash
# Builds the web build's libraries with emcc from Debian's own source packages, once:
#   web_libs.sh PREFIX
# installs SDL2, SDL2_ttf (FreeType, HarfBuzz), SDL2_mixer (WAV), libpng, zlib and SQLite into
# PREFIX (headers under include/, static libraries under lib/). A library already there (its stamp
# file names the source version) is kept. The sources come from `apt-get source`, so nothing is
# downloaded from outside Debian; emscripten's own "ports" are never used.
set -euo pipefail
prefix=$1
mkdir -p "$prefix"/{include,lib,src}
prefix=$(cd "$prefix" && pwd)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-4}
# Everything is built for the game's worker threads (the page's shared memory needs every object file
# to be built for it).
export EMCC_CFLAGS="-pthread"

# The Debian source package of each library, in build order.
libraries=(zlib libpng1.6 sqlite3 freetype harfbuzz libsdl2 libsdl2-ttf libsdl2-mixer)

source_version() { apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -1; }

# Unpacks the source of package $1 under src/ (once) and prints its folder.
unpack() {
    local package=$1 version
    version=$(source_version "$package")
    local folder="$prefix/src/$package-$version"
    if [[ ! -d $folder ]]; then
        local tmp="$prefix/src/.$package"
        rm -rf "$tmp"
        mkdir -p "$tmp"
        (cd "$tmp" && apt-get source -qq --only-source "$package=$version" >/dev/null 2>&1 ||
            apt-get source --only-source "$package=$version" >&2)
        local unpacked
        unpacked=$(find "$tmp" -mindepth 1 -maxdepth 1 -type d | head -1)
        mv "$unpacked" "$folder"
        rm -rf "$tmp"
    fi
    echo "$folder"
}

cmake_lib() {
    local src=$1
    shift
    local build="$src/build-web"
    rm -rf "$build"
    emcmake cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
        "$@" >/dev/null
    cmake --build "$build" -j "$jobs" >/dev/null
    cmake --install "$build" >/dev/null
}

build_zlib() {
    local src=$1
    (cd "$src" && make distclean >/dev/null 2>&1 || true
     emconfigure ./configure --static --prefix="$prefix" >/dev/null
     emmake make -j "$jobs" libz.a >/dev/null
     emmake make install >/dev/null)
}

build_libpng1.6() {
    cmake_lib "$1" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
        -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DPNG_HARDWARE_OPTIMIZATIONS=OFF
}

# SQLite's single-file source is generated on the build machine, then compiled with emcc: no threads
# (the web build has one), no loadable extensions.
build_sqlite3() {
    local src=$1
    local native="$src/build-native"
    mkdir -p "$native"
    (cd "$native" && "$src/configure" --disable-tcl >/dev/null && make sqlite3.c >/dev/null)
    emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$native/sqlite3.c" -o "$native/sqlite3.o"
    emar rcs "$prefix/lib/libsqlite3.a" "$native/sqlite3.o"
    cp "$native/sqlite3.h" "$native/sqlite3ext.h" "$prefix/include/"
    write_pc sqlite3 "$(source_version sqlite3)" -lsqlite3 ""
}

build_freetype() {
    # zlib is the one built here (FreeType's own copy would clash with it).
    cmake_lib "$1" -DFT_REQUIRE_ZLIB=ON -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a" \
        -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
        -DFT_DISABLE_BROTLI=ON
}

# Text shaping for SDL2_ttf, as Debian builds it (with FreeType's font functions).
build_harfbuzz() {
    cmake_lib "$1" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF \
        -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF
}

build_libsdl2() {
    cmake_lib "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=ON
}

build_libsdl2-ttf() {
    cmake_lib "$1" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=ON \
        -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
        -Dharfbuzz_INCLUDE_PATH="$prefix/include/harfbuzz" -Dharfbuzz_LIBRARY="$prefix/lib/libharfbuzz.a"
    write_pc SDL2_ttf "$(source_version libsdl2-ttf)" "-lSDL2_ttf -lharfbuzz -lfreetype -lz" "-I\${includedir}/SDL2"
}

build_libsdl2-mixer() {
    cmake_lib "$1" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
        -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
        -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
    write_pc SDL2_mixer "$(source_version libsdl2-mixer)" -lSDL2_mixer "-I\${includedir}/SDL2"
}

# A pkg-config file for a library built without one: name version libs cflags.
write_pc() {
    mkdir -p "$prefix/lib/pkgconfig"
    cat >"$prefix/lib/pkgconfig/$1.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: $1
Description: $1 built with emcc
Version: $2
Libs: -L\${libdir} $3
Cflags: -I\${includedir} $4
EOF
}

# nlohmann-json is header-only: Debian's headers and CMake package, as they are.
if [[ ! -d $prefix/include/nlohmann ]]; then
    cp -r /usr/include/nlohmann "$prefix/include/"
    mkdir -p "$prefix/share/cmake"
    cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
fi

for package in "${libraries[@]}"; do
    version=$(source_version "$package")
    if [[ -z $version ]]; then
        echo "web_libs.sh: no source package $package (are the deb-src entries in place?)" >&2
        exit 1
    fi
    stamp="$prefix/lib/.$package.stamp"
    [[ -f $stamp && $(cat "$stamp") == "$version" ]] && continue
    echo "web: building $package $version with emcc"
    start=$SECONDS
    src=$(unpack "$package")
    "build_$package" "$src"
    echo "$version" >"$stamp"
    echo "web: $package took $((SECONDS - start)) s"
done
