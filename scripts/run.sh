#!/usr/bin/env bash
# Starts the program from a build directory.
set -euo pipefail
build=${1:-build}
if [ -x "$build/tanikon" ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "tanikon: no display found; try: xvfb-run -a $build/tanikon" >&2
    exit 1
  fi
  exec "$build/tanikon"
fi
exec "$build/tanikon-cli" list
