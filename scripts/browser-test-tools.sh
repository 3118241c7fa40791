#!/usr/bin/env bash
# Installs the browser tests' npm packages (tests/web/package-lock.json: puppeteer-core, which
# drives Debian's chromium; no browser is downloaded) into a folder outside the checkout, keyed by
# the lock file's hash, and prints that folder:
#   ${XDG_CACHE_HOME:-$HOME/.cache}/corneroffice/browser-tests/<hash>
# --where only prints it. Run by scripts/install-deps.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
lock=tests/web/package-lock.json
dir=${XDG_CACHE_HOME:-$HOME/.cache}/corneroffice/browser-tests/$(sha256sum "$lock" | cut -c1-12)
if [ "${1:-}" = "--where" ] || [ -f "$dir/.complete" ]; then
  echo "$dir"
  exit 0
fi
echo "browser-test-tools: installing into $dir" >&2
rm -rf "$dir"
mkdir -p "$dir"
cp tests/web/package.json "$lock" "$dir/"
(cd "$dir" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts --loglevel=error >&2)
touch "$dir/.complete"
echo "$dir"
