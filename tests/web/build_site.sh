#!/usr/bin/env bash
# build_site.sh DIR: the test run's browser build, or exit 77 (skipped) naming what is missing.
set -euo pipefail
missing=()
command -v emcc >/dev/null || missing+=("Emscripten")
command -v rsvg-convert >/dev/null || missing+=("rsvg-convert")
command -v dpkg-source >/dev/null || missing+=("dpkg-source")
grep -rqsE '^(Types: *deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/ ||
    missing+=("apt's deb-src entries")
if [ ${#missing[@]} -gt 0 ]; then
    echo "skipped: the web toolchain is not installed (missing: ${missing[*]}); scripts/web.sh --install-only installs it"
    exit 77
fi
exec "$(dirname "$0")/../../scripts/web.sh" --build-dir "$1"
