#!/usr/bin/env bash
# The browser test: builds the web version (scripts/web.sh), checks that the page's packs draw as the
# drawn ones (pack_pixels.mjs), installs the test's npm package (no browser
# is downloaded) and plays it in the system's Chromium against the desktop game given as $1.
set -euo pipefail
game=$(realpath "$1")
cd "$(dirname "$0")/../.."
scripts/web.sh
node tests/web/pack_pixels.mjs build/web-packs/generated build/web-packs/web
if ! command -v chromium >/dev/null && [[ -z ${CHROMIUM:-} ]]; then
    packages=(chromium)
    if [[ $(id -u) -eq 0 ]]; then apt-get install -y -qq --no-install-recommends "${packages[@]}" >/dev/null
    else sudo apt-get install -y -qq --no-install-recommends "${packages[@]}" >/dev/null; fi
fi
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
exec node tests/web/browser_test.mjs build/web "$game" build/web-test
