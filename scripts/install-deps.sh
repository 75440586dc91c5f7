#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Tanikon.
# Only what is missing is installed; sudo is used when not root.
# With the argument "web", also what builds and tests the page: emscripten
# (with its node modules) and Chromium for the headless tests.
set -euo pipefail

packages=(
  cmake make ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev libmpfr-dev
  libmuparser-dev libcli11-dev nlohmann-json3-dev libicu-dev libedit-dev gettext
  fonts-ipafont-gothic xvfb xauth
  units hyperfine
  dbus-daemon libglib2.0-bin
  desktop-file-utils appstream dpkg-dev file lintian man-db bash-completion
  clang libclang-rt-14-dev
)
if [ "${1:-}" = web ]; then
  packages+=(emscripten node-acorn chromium python3)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
