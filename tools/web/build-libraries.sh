#!/usr/bin/env bash
# Builds the libraries the web build links (SDL2 and its image, font and mixer libraries,
# Box2D, FreeType, nlohmann-json) from Debian's source packages with emscripten, once,
# into a cache folder keyed by the package versions and this script. Prints the folder.
#   tools/web/build-libraries.sh
# Emscripten's own library ports would download from the internet; these need none.
set -euo pipefail
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

sources=(libsdl2 box2d freetype libsdl2-image libsdl2-ttf libsdl2-mixer nlohmann-json3)

# The version of each source package apt would fetch, and this script, name the cache.
versions=$(for s in "${sources[@]}"; do apt-cache showsrc "$s" | awk '/^Version:/ {print $2; exit}'; done)
key=$( { echo "$versions"; emcc --version | head -1; cat "$0"; } | sha256sum | cut -c1-16)
root=${LEAPLING_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/leapling-web}
cache=$root/$key
if [ -f "$cache/done" ]; then
    echo "$cache"
    exit 0
fi

# Builds on one machine take turns: the first builds, the others wait and then find its
# finished folder. A build is made in a folder of its own beside the cache and moved into
# place in one rename once it is complete, so no one ever sees a half-built cache.
mkdir -p "$root"
exec 9>"$root/$key.lock"
flock 9
if [ -f "$cache/done" ]; then
    echo "$cache"
    exit 0
fi
building=$(mktemp -d "$root/$key.building.XXXXXX")
work=$(mktemp -d)
trap 'rm -rf "$work" "$building"' EXIT
prefix=$building/prefix
mkdir -p "$prefix"
jobs=$(nproc)

fetch() {
    (cd "$work" && apt-get source -qq "$1" >/dev/null 2>&1) || {
        echo "cannot fetch the source package $1 (is a deb-src entry in apt's sources?)" >&2
        exit 1
    }
    find "$work" -maxdepth 1 -mindepth 1 -type d -name "$2*" | head -1
}

build() {  # build NAME SOURCE-PACKAGE DIR-PREFIX CMAKE-OPTIONS...
    local name=$1 package=$2 dir
    dir=$(fetch "$package" "$3")
    shift 3
    echo "building $name for the web" >&2
    emcmake cmake -S "$dir" -B "$work/build-$name" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.log" 2>&1 &&
        cmake --build "$work/build-$name" -j "$jobs" >>"$work/$name.log" 2>&1 &&
        cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 || {
        tail -30 "$work/$name.log" >&2
        echo "building $name for the web failed" >&2
        exit 1
    }
}

build sdl2 libsdl2 libsdl2- -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build box2d box2d box2d- -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
build json nlohmann-json3 nlohmann-json3- -DJSON_BuildTests=OFF
build freetype freetype freetype- -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# PNG is the only image format the game ships; stb decodes it without libpng.
image_off=()
for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do image_off+=("-DSDL2IMAGE_$f=OFF"); done
build image libsdl2-image libsdl2-image- -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF "${image_off[@]}"
build ttf libsdl2-ttf libsdl2-ttf- -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF
# Every sound is synthesized by the game: the mixer needs no decoder.
mixer_off=()
for f in CMD FLAC GME MOD MIDI MP3 OPUS VORBIS; do mixer_off+=("-DSDL2MIXER_$f=OFF"); done
build mixer libsdl2-mixer libsdl2-mixer- -DSDL2MIXER_WAVE=ON -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF "${mixer_off[@]}"

# The libraries' CMake and pkg-config files name the folder they were installed in: they
# are told the cache's own name before the move.
grep -rlIF --null "$building" "$prefix" | xargs -0 -r sed -i "s|$building|$cache|g"
echo "$versions" >"$building/done"
rm -rf "$cache"  # a half-built folder left by an older version of this script
mv -T "$building" "$cache"
echo "$cache"
