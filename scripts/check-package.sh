#!/usr/bin/env bash
# Builds the Debian package from a build directory, installs it with dpkg on
# this machine, tries the installed copy, removes it again and checks that
# nothing is left behind. Changes the system: run it as root on a machine
# you can spare (a container or a fresh VM).  scripts/check-package.sh [BUILD_DIR]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
[ "$(id -u)" = 0 ] || { echo "run as root: the package is installed with dpkg" >&2; exit 2; }
dpkg -s tanikon >/dev/null 2>&1 && { echo "tanikon is already installed" >&2; exit 2; }

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/tanikon_*_amd64.deb | head -n 1)
files=$(dpkg-deb -c "$deb" | awk '$6 !~ /\/$/ {sub(/^\./, "", $6); print $6}')

dpkg -i "$deb" >/dev/null || apt-get install -f -y -qq >/dev/null
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME=$home tanikon-cli list >/dev/null
test "$(HOME=$home tanikon-cli convert --quantity 面積 --from 坪 --to m2 1)" = 3.31
# Formulas out of the box: the private library, found without ldconfig.
test "$(HOME=$home tanikon-cli convert --quantity 長さ --from m --to ft 'sqrt(4)')" = 6.56167979002625
man -w tanikon-cli >/dev/null && man -w tanikon >/dev/null
desktop-file-validate /usr/share/applications/org.tanikon.Tanikon.desktop
appstreamcli validate --no-net /usr/share/metainfo/org.tanikon.Tanikon.metainfo.xml >/dev/null
echo "installed: $(dpkg -s tanikon | grep '^Version')"

dpkg -P tanikon >/dev/null
left=0
for f in $files; do
  if [ -e "$f" ]; then echo "left behind: $f" >&2; left=1; fi
done
[ $left = 0 ] && echo "removed: no file left behind"
exit $left
