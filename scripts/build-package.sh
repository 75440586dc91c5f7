#!/usr/bin/env bash
# Builds the Debian package the way Debian builds its own (the distribution's
# compiler and linker flags: optimised, with debugging symbols, hardened),
# installed under /usr, and checks it with lintian: any error or warning
# fails. The package and its debugging symbols (tanikon-dbgsym, a .ddeb) land
# in the build directory.  scripts/build-package.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/package}

# Every hardening Debian knows, bindnow too.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
generator=()
[ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja)
cmake "${generator[@]}" -S . -B "$build" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" \
  -DBUILD_TESTING=OFF -DTANIKON_BUILD_BENCH=OFF -DTANIKON_BUILD_SCREENSHOTS=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}"
# The compilers' version stamps (.comment), which Debian's own stripping
# drops and CPack's keeps.
for program in "$build"/tanikon "$build"/tanikon-cli "$build"/libFormulon.so; do
  if [ -f "$program" ]; then objcopy --remove-section=.comment "$program"; fi
done
rm -f "$build"/tanikon_*.deb "$build"/tanikon-dbgsym_*.ddeb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/tanikon_*.deb)
ddeb=$(ls "$build"/tanikon-dbgsym_*.ddeb)

# CPack writes the symbol package's md5sums with the build's own paths and
# gives it no documentation; made again as Debian's tools make theirs: its
# documentation is the main package's, which it depends on.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -R "$ddeb" "$unpacked/root"
(
  cd "$unpacked/root"
  find usr -type f -name '*.debug' -exec chmod 0644 {} +
  mkdir -p usr/share/doc
  ln -s tanikon usr/share/doc/tanikon-dbgsym
  find usr -type f -print0 | sort -z | xargs -0 md5sum > DEBIAN/md5sums
)
dpkg-deb --root-owner-group -b "$unpacked/root" "$ddeb" >/dev/null

echo "built $deb"
echo "built $ddeb"
# Informational tags are shown too; only errors and warnings fail.
lintian --info --display-info --fail-on error,warning "$deb" "$ddeb"
echo "lintian: no errors, no warnings"
