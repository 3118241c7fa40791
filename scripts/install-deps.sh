#!/usr/bin/env bash
# Installs every Debian 12 package that building, playing and testing Corner Office needs.
# Idempotent, and quiet when everything is already there.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  clang libclang-rt-14-dev clang-format
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
  libbullet-dev nlohmann-json3-dev libsqlite3-dev
  libfreetype-dev libfontconfig-dev fonts-dejavu-core fonts-noto-color-emoji libpng-dev
  libglm-dev libfmt-dev libcli11-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev libtweeny-dev
  xvfb xauth xdotool sqlite3
  python3
  # The web build (./dev web): emscripten, the tools that build its libraries from Debian's
  # sources (scripts/build-web-deps.sh) and its fonts; the browser tests' Chromium.
  emscripten dpkg-dev tcl python3-fonttools chromium
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
# Node and npm (emcc and the browser tests run on Node): Debian's, unless the machine has them.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The browser tests' npm packages, in a cache outside the checkout (quiet once there).
"$(dirname "$0")/browser-test-tools.sh" >/dev/null
