#!/usr/bin/env bash
# build-libraries.sh SOURCES PREFIX: builds SDL2, freetype, SDL2_ttf, SDL2_image, SDL2_mixer and expat
# for the browser from Debian's source packages, unpacked in SOURCES by `apt-get source`, and
# installs them as static libraries under PREFIX.
# Pictures come through SDL2_image's own stb_image (PNG) and nanosvg (SVG), sounds through
# SDL2_mixer's bundled decoders, so no further codec library is needed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
sources="$(realpath -m "$1")"
prefix="$(realpath -m "$2")"
work="$prefix.work"
jobs="${TEVIK_WEB_JOBS:-8}"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

rm -rf "$work"
mkdir -p "$prefix" "$work"

# source_dir PACKAGE-PREFIX: the unpacked tree of one source package.
source_dir() {
    local dirs=("$sources"/"$1"-[0-9]*/)
    [ -d "${dirs[0]}" ] || { echo "web: no unpacked source for $1" >&2; exit 1; }
    echo "${dirs[0]%/}"
}

# build NAME SOURCE cmake-arguments...: configures, builds and installs one library.
build() {
    local name=$1 source=$2
    shift 2
    local log="$work/$name.log"
    echo "web: building $name"
    { emcmake cmake -S "$source" -B "$work/build-$name" -DCMAKE_BUILD_TYPE=Release \
          -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" &&
      cmake --build "$work/build-$name" -j"$jobs" &&
      cmake --install "$work/build-$name"; } >"$log" 2>&1 ||
        { echo "web: building $name failed, see $log" >&2; exit 1; }
}

# SDL2's configure runs ~160 checks, each an emcc compile and link; their results depend only
# on the Emscripten and SDL versions, so a file of them kept in the repo skips the checks.
# TEVIK_SDL2_CHECKS= (empty) runs them, e.g. to write a new file for other versions.
checks="${TEVIK_SDL2_CHECKS-$here/sdl2-emscripten-checks.cmake}"
build sdl2 "$(source_dir libsdl2)" ${checks:+-C "$checks"} \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build freetype "$(source_dir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build sdl2_ttf "$(source_dir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2TTF_SAMPLES=OFF
build sdl2_image "$(source_dir libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF \
    -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
    -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
build sdl2_mixer "$(source_dir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_VORBIS=STB \
    -DSDL2MIXER_WAVE=ON

# The preference file's XML reader. The reader refuses document types, so expat goes without
# DTD support (which Debian's patched 2.5.0 also fails to compile with emcc).
build expat "$(source_dir expat)/expat" -DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_TOOLS=OFF \
    -DEXPAT_BUILD_EXAMPLES=OFF -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF -DEXPAT_BUILD_PKGCONFIG=OFF \
    -DEXPAT_DTD=OFF

# The game's CMake project also needs nlohmann's JSON headers; the host's copy would drag the
# host's include folder into the browser build, so the prefix gets its own.
mkdir -p "$prefix/include" "$prefix/share/cmake"
cp -r /usr/include/nlohmann "$prefix/include/"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"

# With TEVIK_SDL2_CHECKS empty, leave the check results beside the build for the repo's file.
if [ -z "$checks" ]; then
    grep ':INTERNAL=' "$work/build-sdl2/CMakeCache.txt" |
        grep -v -E '^(CMAKE_|_|FIND_PACKAGE_MESSAGE|.*-ADVANCED|PKG_CONFIG|SDL_CMAKE)' |
        awk '{k=substr($0,1,index($0,":")-1); v=substr($0,index($0,"=")+1); printf "set(%s \"%s\" CACHE INTERNAL \"\")\n",k,v}' \
            >"$prefix/sdl2-emscripten-checks.cmake"
fi
rm -rf "$work"
