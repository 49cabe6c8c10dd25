#!/usr/bin/env bash
# build-web-libs.sh: builds the libraries the browser build links (SDL2, SDL2_image, SDL2_ttf, SDL2_mixer,
# freetype, SQLite, the JSON library) for WebAssembly from Debian's own source packages, into build-web/third_party/.
#
# Each library is built once: its stamp records the Debian version and this script's recipe for it, so a
# second build skips it, and a new source version or a changed recipe builds it again. Only what the game
# uses is built: PNG and JPEG decoding through stb_image (no libpng, libjpeg or zlib), WAV sound only, no
# threads (the page runs on the browser's main thread).
set -euo pipefail
cd "$(dirname "$0")/.."

root="$PWD/build-web/third_party"
prefix="$root/prefix"
jobs="${WEB_JOBS:-$(nproc)}"
export NODE_PATH=/usr/share/nodejs
mkdir -p "$root/src" "$root/build" "$prefix/lib" "$prefix/include" "$root/stamps"

# Common CMake settings: static, optimised, found in the prefix (the toolchain only searches the sysroot).
cmake_common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF "-DCMAKE_INSTALL_PREFIX=$prefix"
              "-DCMAKE_PREFIX_PATH=$prefix" "-DCMAKE_FIND_ROOT_PATH=$prefix" -DCMAKE_POSITION_INDEPENDENT_CODE=OFF
              -Wno-dev)

# Unpacks Debian's source package $1 (with its Debian patches) and prints the folder.
unpack() {
    local package="$1"
    local version
    version="$(apt-cache showsrc "$package" | awk '/^Version:/ {print $2}' | sort -V | tail -1)"
    local folder="$root/src/$package-$version"
    if [ ! -d "$folder" ]; then
        rm -rf "$root/src/download-$package" && mkdir -p "$root/src/download-$package"
        (cd "$root/src/download-$package" && apt-get source -q --download-only "$package=$version" >/dev/null 2>&1 &&
             dpkg-source --no-check -x ./*.dsc "$folder" >/dev/null) ||
            { echo "cannot fetch the Debian source package $package $version" >&2; exit 1; }
        rm -rf "$root/src/download-$package"
    fi
    echo "$folder"
}

# Builds the CMake project in source folder $1 under the name $2 with the extra options that follow.
cmake_build() {
    local source="$1" name="$2"
    shift 2
    rm -rf "$root/build/$name"
    emcmake cmake -S "$source" -B "$root/build/$name" "${cmake_common[@]}" "$@" >"$root/build/$name.log" 2>&1 &&
        cmake --build "$root/build/$name" -j "$jobs" >>"$root/build/$name.log" 2>&1 &&
        cmake --install "$root/build/$name" >>"$root/build/$name.log" 2>&1 ||
        { echo "building $name failed; see $root/build/$name.log" >&2; tail -20 "$root/build/$name.log" >&2; exit 1; }
}

# The SDL2 libraries' packages name a static-only build NAME::NAME-static; the game links NAME::NAME, as
# SDL2's own package provides it.
static_alias() {
    local name="$1"
    cat >>"$prefix/lib/cmake/$name/${name}Config.cmake" <<EOF

if(TARGET $name::$name-static AND NOT TARGET $name::$name)
    add_library($name::$name INTERFACE IMPORTED)
    set_target_properties($name::$name PROPERTIES INTERFACE_LINK_LIBRARIES $name::$name-static)
endif()
EOF
}

build_sdl2() {
    local source checks=()
    source="$(unpack libsdl2)"
    # Its configure checks take minutes under emscripten; their answers for these versions are known.
    if [[ "$source" == */libsdl2-2.26.5+dfsg-1 ]] &&
        [ "$(dpkg-query -W -f='${Version}' emscripten 2>/dev/null)" = "3.1.6~dfsg-5" ]; then
        checks=(-C "$PWD/scripts/web-checks/sdl2.cmake")
    fi
    cmake_build "$source" sdl2 "${checks[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF \
        -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF -DSDL2_DISABLE_UNINSTALL=ON
}

build_freetype() {
    cmake_build "$(unpack freetype)" freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_sdl2_ttf() {
    cmake_build "$(unpack libsdl2-ttf)" sdl2_ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
    static_alias SDL2_ttf
}

build_sdl2_image() {
    local formats=(AVIF BMP GIF JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV)
    local off=()
    for f in "${formats[@]}"; do off+=("-DSDL2IMAGE_$f=OFF"); done
    cmake_build "$(unpack libsdl2-image)" sdl2_image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
        -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF "${off[@]}"
    # Its package asks for libjpeg and libpng even when stb_image decodes them.
    sed -i 's/^if(SDL2IMAGE_\(JPG\|PNG\) AND NOT SDL2IMAGE_VENDORED/if(SDL2IMAGE_\1 AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED/' \
        "$prefix/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"
    static_alias SDL2_image
}

build_sdl2_mixer() {
    cmake_build "$(unpack libsdl2-mixer)" sdl2_mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
        -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
        -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS= -DSDL2MIXER_WAVE=ON
    static_alias SDL2_mixer
}

# The JSON library is headers only; installing it puts them and its CMake package in the prefix.
build_nlohmann_json() {
    cmake_build "$(unpack nlohmann-json3)" nlohmann_json -DJSON_BuildTests=OFF -DJSON_Install=ON
}

# SQLite's source tree makes its one-file amalgamation with host tools (a C compiler and tclsh); the
# amalgamation is then compiled for WebAssembly. The page has one thread and no loadable extensions, and no
# write-ahead log: its file system keeps files in memory and copies whole ones to the browser's storage, where
# a log and its shared-memory index would be copied at different moments. A rollback journal lives only
# within a commit, and every commit leaves the one database file complete.
build_sqlite() {
    local source
    source="$(unpack sqlite3)"
    local work="$root/build/sqlite"
    rm -rf "$work" && mkdir -p "$work"
    {
        (cd "$work" && "$source/configure" --disable-tcl --disable-readline >/dev/null && make -j "$jobs" sqlite3.c) &&
            emcc -O2 -c "$work/sqlite3.c" -o "$work/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL \
                -DSQLITE_DEFAULT_MEMSTATUS=0 &&
            emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3.o" && cp "$work/sqlite3.h" "$prefix/include/"
    } >"$work.log" 2>&1 || { echo "building sqlite failed; see $work.log" >&2; tail -20 "$work.log" >&2; exit 1; }
}

# Runs build_$1 unless its stamp matches the Debian version of package $2, the recipe and the stamps of the
# libraries it is built on (the names that follow).
library() {
    local name="$1" package="$2"
    shift 2
    local version key
    version="$(apt-cache showsrc "$package" | awk '/^Version:/ {print $2}' | sort -V | tail -1)"
    key="$version $( (declare -f "build_$name" cmake_build unpack static_alias; echo "${cmake_common[*]}";
                      cat "scripts/web-checks/$name.cmake" 2>/dev/null;
                      for dep in "$@"; do cat "$root/stamps/$dep"; done) | sha1sum | cut -c1-12)"
    local stamp="$root/stamps/$name"
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$key" ]; then return; fi
    local start=$SECONDS
    echo "building $name $version for WebAssembly"
    "build_$name"
    echo "$key" >"$stamp"
    echo "  $name: $((SECONDS - start)) s"
}

start=$SECONDS
library sdl2 libsdl2
library freetype freetype
library sdl2_ttf libsdl2-ttf sdl2 freetype
library sdl2_image libsdl2-image sdl2
library sdl2_mixer libsdl2-mixer sdl2
library sqlite sqlite3
library nlohmann_json nlohmann-json3
[ $((SECONDS - start)) -lt 2 ] || echo "third-party libraries: $((SECONDS - start)) s at -j$jobs"
