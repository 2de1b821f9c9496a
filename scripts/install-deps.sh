#!/usr/bin/env bash
# Installs the Debian packages the game builds, runs and tests with. Safe to run again: it only
# calls apt-get when something is missing.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
    nlohmann-json3-dev libgtest-dev libbenchmark-dev libexpat1-dev
    libarchive-dev
    fonts-dejavu-core
    mono-mcs mono-runtime
    libnotify-bin
    clang libclang-rt-14-dev
    desktop-file-utils appstream scdoc librsvg2-bin file dpkg-dev man-db
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
