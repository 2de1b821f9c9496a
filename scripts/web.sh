#!/usr/bin/env bash
# Builds the browser version of the game into a static site, build-web/site/ by default:
# index.html, tevik.js, tevik.wasm, tevik.data, the web-app manifest, icons and the offline
# service worker. The SDL libraries are built from Debian's source packages once and kept in
# a cache folder; the game is the same CMake project, built with Emscripten.
#
#   scripts/web.sh                   install what is missing, build the site
#   scripts/web.sh --serve           ... then serve it on http://127.0.0.1:8080/
#   scripts/web.sh --install-only    only install and fetch the libraries' sources, with the
#                                    headless browser for the tests
#
# Options: --build-dir DIR (default build-web), --port N (8080), --bind ADDRESS (127.0.0.1).
# TEVIK_WEB_CACHE names the cache folder (default ~/.cache/tevik-web).
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="$repo/build-web"
serve=false install_only=false port=8080 bind=127.0.0.1
while [ $# -gt 0 ]; do
    case "$1" in
    --serve) serve=true ;;
    --install-only) install_only=true ;;
    --build-dir) build="$(realpath -m "$2")"; shift ;;
    --port) port="$2"; shift ;;
    --bind) bind="$2"; shift ;;
    *) echo "web.sh: unknown argument '$1' (see the top of $0)" >&2; exit 2 ;;
    esac
    shift
done
jobs="${TEVIK_WEB_JOBS:-8}"
cache="${TEVIK_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tevik-web}"
# Debian's emcc runs Debian's python and finds its JavaScript optimiser's parser under
# /usr/share/nodejs, where a node from elsewhere does not look.
export EMSDK_PYTHON=/usr/bin/python3 NODE_PATH=/usr/share/nodejs

install_packages() {
    local packages=(emscripten cmake make dpkg-dev python3 librsvg2-bin fonts-dejavu-core)
    $install_only && packages+=(chromium python3-websocket)
    local missing=() package
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    local sources=false
    grep -rqsE '^(Types: *deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/ || sources=true
    [ ${#missing[@]} -eq 0 ] && ! $sources && return
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    # The libraries come from Debian's source packages: a deb-src twin of the deb entries.
    if $sources; then
        echo "web: adding Debian's source packages to apt"
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            $sudo tee /etc/apt/sources.list.d/tevik-deb-src.sources >/dev/null
    fi
    echo "web: installing ${missing[*]:-nothing more}"
    $sudo apt-get update -q
    [ ${#missing[@]} -eq 0 ] ||
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# fetch_newest_available PACKAGE: the newest version of a source package the mirror holds. A
# security update's source is sometimes listed before the mirror carries it, so older versions
# of the same release are tried in turn.
fetch_newest_available() {
    local version
    for version in $(apt-cache showsrc "$1" | awk '/^Version:/ {print $2}' | sort -Vr); do
        apt-get source -q "$1=$version" && return 0
    done
    return 1
}

# Debian's source packages of the libraries, fetched once with the other packages; the build
# itself downloads nothing.
fetch_sources() {
    sources="$cache/sources"
    [ -f "$sources/.complete" ] && return
    echo "web: fetching the libraries' Debian source packages"
    rm -rf "$sources" "$sources.part"
    mkdir -p "$sources.part"
    (cd "$sources.part" && apt-get source -q libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer freetype \
        >"$cache/sources.log" 2>&1 && fetch_newest_available expat >>"$cache/sources.log" 2>&1) ||
        { echo "web: apt-get source failed, see $cache/sources.log" >&2; exit 1; }
    touch "$sources.part/.complete"
    mv "$sources.part" "$sources"
}

# The libraries' folder: one per Emscripten version, source versions and library recipe,
# built when missing.
build_libraries() {
    local key
    key="$( (dpkg-query -W -f='${Version}' emscripten; ls "$sources"; cat "$repo/scripts/web/build-libraries.sh" \
        "$repo/scripts/web/sdl2-emscripten-checks.cmake") | sha256sum | cut -c1-12)"
    libraries="$cache/libraries-$key"
    if [ -f "$libraries/.complete" ]; then
        echo "web: SDL libraries from the cache, $libraries"
        return
    fi
    local start=$SECONDS
    rm -rf "$libraries"
    "$repo/scripts/web/build-libraries.sh" "$sources" "$libraries" || { rm -rf "$libraries"; exit 1; }
    touch "$libraries/.complete"
    echo "web: SDL libraries built in $((SECONDS - start)) s"
}

build_game() {
    # CMake remembers where it found each library; other libraries need a fresh configure.
    if [ "$(cat "$build/cmake/libraries-used" 2>/dev/null)" != "$libraries" ]; then
        rm -rf "$build/cmake"
        mkdir -p "$build/cmake"
        echo "$libraries" >"$build/cmake/libraries-used"
    fi
    emcmake cmake -S "$repo" -B "$build/cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_FIND_ROOT_PATH="$libraries" -DTEVIK_TESTS=OFF -DTEVIK_BENCH=OFF -DTEVIK_WERROR=ON \
        -DCMAKE_CXX_FLAGS=-fexceptions -DCMAKE_EXE_LINKER_FLAGS=-fexceptions >"$build/cmake.log" 2>&1 ||
        { cat "$build/cmake.log" >&2; exit 1; }
    cmake --build "$build/cmake" -j"$jobs" --target tevik-web tevik-headless
}

write_site() {
    local site="$build/site" pages="$repo/src/apps/web/site" out="$build/cmake/src/apps/web"
    rm -rf "$site"
    mkdir -p "$site"
    cp "$pages/index.html" "$pages/manifest.webmanifest" "$out/tevik.js" "$out/tevik.wasm" "$out/tevik.data" "$site/"
    local icon="$repo/assets/icon/tevik.svg" size
    for size in 192 512; do rsvg-convert -w $size -h $size "$icon" -o "$site/icon-$size.png"; done
    # A maskable icon keeps its picture in the middle 80%: the same drawing, shrunk, on its ground.
    /usr/bin/python3 "$repo/scripts/web/maskable-icon.py" "$icon" | rsvg-convert -w 512 -h 512 -o "$site/icon-maskable-512.png"
    # The offline copy's version changes with any file, so a new build replaces the old cache.
    local version files
    version="$(cd "$site" && cat ./* | sha256sum | cut -c1-16)"
    files="$(cd "$site" && printf "'./', " && ls | sed "s/.*/'&'/" | paste -sd, | sed 's/,/, /g')"
    sed -e "s/@VERSION@/$version/" -e "s|@FILES@|$files|" "$pages/sw.js" >"$site/sw.js"
    # tevik-headless under node, for the scripted plays; node 18+ must not fetch the wasm.
    printf '#!/bin/sh\nexec node --no-experimental-fetch "%s" "$@"\n' "$out/../tools/tevik-headless.js" >"$build/tevik-headless"
    chmod +x "$build/tevik-headless"
    echo "web: site in $site, $(cd "$site" && tar cf - . | gzip -9 | wc -c | awk '{printf "%.1f MB", $1/1e6}') gzipped"
}

install_packages
# Parallel runs (the tests') share one cache: one of them fills it, the others wait.
mkdir -p "$cache"
exec 9>"$cache/lock"
flock 9
fetch_sources
$install_only && exit 0
build_libraries
flock -u 9
mkdir -p "$build"
build_game
write_site
if $serve; then
    echo "web: serving on http://$bind:$port/ (Ctrl-C stops)"
    exec /usr/bin/python3 -m http.server "$port" --bind "$bind" --directory "$build/site"
fi
