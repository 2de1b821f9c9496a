#!/usr/bin/env bash
# Builds the Debian package (cpack -G DEB), installs it with apt as a player would, checks that
# the programs, the man pages and the files are in place and that a short play saves a game,
# lists the package's files and removes the package again. Asks for sudo when not root.
# BUILD_DIR picks the build folder (default build-package).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build="${BUILD_DIR:-build-package}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo

# The check ends by removing the package, so it must not be one the machine already had.
if dpkg-query -W -f='${Status}' tevik 2>/dev/null | grep -q "install ok installed"; then
    echo "package.sh: a tevik package is installed already; remove it first" >&2
    exit 1
fi

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTEVIK_TESTS=OFF -DTEVIK_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/tevik_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/tevik_*.deb)
echo "== $deb"
dpkg-deb --field "$deb" Package Version Architecture Depends Recommends

remove() { $sudo env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q tevik >/dev/null; }
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "./$deb" >/dev/null
trap remove EXIT

echo "== installed files"
dpkg -L tevik | sort

echo "== checks"
for program in tevik tevik-headless tevik-save; do
    [ "$(command -v "$program")" = "/usr/bin/$program" ] || { echo "no /usr/bin/$program" >&2; exit 1; }
done
tevik --help | grep -q -- "--data-dir"
man -w tevik tevik-headless tevik-save
MANPAGER=cat MANWIDTH=80 man tevik 2>/dev/null | grep -q "plan the days"
desktop-file-validate /usr/share/applications/io.github.tevik.Tevik.desktop
appstreamcli validate --no-net /usr/share/metainfo/io.github.tevik.Tevik.metainfo.xml >/dev/null
# A short play from a folder that is neither the source nor the build tree, as the player's
# saves would be written, then the saved game checked.
data=$(mktemp -d)
script="$PWD/tests/install/installed_play.script"
(cd / && tevik-headless --data-dir "$data/" --lang en "$script") | grep -q '"name":"Music"'
tevik-save check "$data/"
rm -rf "$data"
echo "== all checks passed; removing the package"
