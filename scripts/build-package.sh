#!/usr/bin/env bash
# Builds the Debian package the way Debian builds its own (the distribution's
# compiler and linker flags: optimised, with debugging symbols, hardened),
# installed under /usr, and checks it with lintian: any error or warning
# fails. The package and its debugging symbols (tanikon-dbgsym, a .ddeb) land
# in the build directory.  scripts/build-package.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/package}

# Every hardening Debian knows (bindnow too); no compiler stamp in the
# programs (.comment), which the stripping would leave behind.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS) -fno-ident"
ldflags=$(dpkg-buildflags --get LDFLAGS)
generator=()
[ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja)
cmake "${generator[@]}" -S . -B "$build" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" \
  -DBUILD_TESTING=OFF -DTANIKON_BUILD_BENCH=OFF -DTANIKON_BUILD_SCREENSHOTS=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}"
rm -f "$build"/tanikon_*.deb "$build"/tanikon-dbgsym_*.ddeb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/tanikon_*.deb)
echo "built $deb"
# Informational tags are shown too; only errors and warnings fail.
lintian --info --display-info --fail-on error,warning "$deb"
echo "lintian: no errors, no warnings"
