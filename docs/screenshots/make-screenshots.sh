#!/usr/bin/env bash
# Takes the user guide's screenshots of the real window, framed by a window
# manager, and trims them to the windows: docs/screenshots/make-screenshots.sh BUILD_DIR
# Needs Xvfb, ImageMagick and openbox, and the screenshot tool (SCREENSHOT=path).
set -euo pipefail
build=$(cd "${1:-build/bench}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
images="$here/../images"
shot=${SCREENSHOT:-$here/../../../shared/tools/screenshot}
cmake --build "$build" --target guide_shot Formulon >/dev/null
command -v openbox >/dev/null || { [ "$(id -u)" = 0 ] && apt-get install -y -qq openbox >/dev/null; }
# The library from a plain path, as a user would install it.
stage=$(mktemp -d /tmp/tanikon-guide.XXXXXX)
trap 'rm -rf "$stage"' EXIT
cp "$build/libFormulon.so" "$stage/"
for view in main-window messages history options search table formula error about; do
  library="$stage/libFormulon.so"
  [ "$view" = options ] && library=""
  "$shot" "$stage/$view.png" 3 -- sh -c \
    "openbox >/dev/null 2>&1 & sleep 0.5; exec '$build/guide_shot' $view '$library'" >/dev/null 2>&1
  convert "$stage/$view.png" -trim +repage "$images/$view.png"
  echo "$images/$view.png"
done
