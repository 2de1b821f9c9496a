#!/usr/bin/env bash
# Takes every screen of the gallery play (tests/screens/gallery.script) in both languages into
# docs/screenshots/<lang>/: the gallery the README shows and the references the screenshot
# tests compare with. Run it after changing what a screen looks like, then look at the
# pictures before committing them. BUILD_DIR picks the build folder (default build-tests).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build-tests}"
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j8 --target tevik >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for lang in en tr; do
    rm -rf "docs/screenshots/$lang"
    mkdir -p "docs/screenshots/$lang" "$work/$lang"
    "$build/src/apps/desktop/tevik" --script tests/screens/gallery.script --assets assets \
        --lang "$lang" --data-dir "$work/$lang/" --shots "docs/screenshots/$lang" >/dev/null
done

# The README's gallery: one row a screen, English and Turkish side by side.
table="$work/gallery.md"
{
    echo "| screen | English | Türkçe |"
    echo "|---|---|---|"
    for shot in docs/screenshots/en/*.png; do
        name=$(basename "$shot" .png)
        echo "| ${name#*_} | <img src=\"docs/screenshots/en/$name.png\" width=\"180\"> |" \
             "<img src=\"docs/screenshots/tr/$name.png\" width=\"180\"> |"
    done
} >"$table"
awk -v table="$table" '
    /<!-- gallery begin -->/ { print; while ((getline line < table) > 0) print line; skip = 1; next }
    /<!-- gallery end -->/ { skip = 0 }
    !skip { print }' README.md >"$work/README.md"
cp "$work/README.md" README.md
echo "docs/screenshots/ and the README's gallery are renewed; look at them before committing."
