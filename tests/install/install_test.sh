#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks the installed tree:
# every file in its place, the launcher and the metadata valid, an installed
# copy keeping its files under $HOME/.config/tanikon and finding its private
# formula library without ldconfig.
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR="$root/dest" cmake --install "$build" --prefix /usr >/dev/null
prefix="$root/dest/usr"
fail() { echo "FAIL: $*" >&2; exit 1; }

for f in bin/tanikon-cli include/formulon.h share/doc/tanikon/tanikon.html share/doc/tanikon/formulon.html \
         share/applications/org.tanikon.Tanikon.desktop share/metainfo/org.tanikon.Tanikon.metainfo.xml \
         share/icons/hicolor/scalable/apps/org.tanikon.Tanikon.svg \
         share/man/man1/tanikon-cli.1.gz share/bash-completion/completions/tanikon-cli \
         share/zsh/vendor-completions/_tanikon-cli share/doc/tanikon/copyright share/doc/tanikon/changelog.gz \
         share/locale/ja/LC_MESSAGES/tanikon-cli.mo share/locale/en/LC_MESSAGES/tanikon-cli.mo; do
  [ -f "$prefix/$f" ] || fail "missing $f"
done
[ -f "$build/tanikon" ] && { [ -x "$prefix/bin/tanikon" ] || fail "missing bin/tanikon"; }
[ -f "$build/tanikon" ] && { [ -f "$prefix/share/man/man1/tanikon.1.gz" ] || fail "missing tanikon.1.gz"; }
# The formula library is the programs' private plug-in, out of the linker's path.
library=$(find "$prefix/lib" -name libFormulon.so)
[ "$(basename "$(dirname "$library")")" = tanikon ] || fail "libFormulon.so not in <libdir>/tanikon: '$library'"
[ -e "$prefix/bin/tanikon.portable" ] && fail "the installed copy carries the build tree's marker"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/org.tanikon.Tanikon.desktop" || fail "desktop file"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/org.tanikon.Tanikon.metainfo.xml" >/dev/null || fail "metainfo"
fi

# The installed command line reads its settings from the user's
# configuration directory, never from beside itself.
home="$root/home"
mkdir -p "$home"
user=$(id -un 2>/dev/null || echo tanikon)
out=$(HOME="$home" XDG_CONFIG_HOME= "$prefix/bin/tanikon-cli" convert --quantity 長さ --from m --to km 1)
[ "$out" = "0.001" ] || fail "installed convert printed '$out'"
[ -d "$home/.config/tanikon" ] || fail "no ~/.config/tanikon"
printf '[EditBox]\r\nFormat=2\r\n' > "$home/.config/tanikon/$user.ini"
out=$(HOME="$home" XDG_CONFIG_HOME= "$prefix/bin/tanikon-cli" convert --window-format --quantity 長さ --from m --to km 1)
[[ "$out" == *E* ]] || fail "installed copy ignored ~/.config/tanikon/$user.ini ('$out')"
ls "$prefix/bin" | grep -qE '\.(ini|log)$' && fail "the installed copy wrote beside itself"
HOME="$home" "$prefix/bin/tanikon-cli" list >/dev/null || fail "installed list"
# A bare library name is the installed library, not one in the working directory.
out=$(cd "$root" && HOME="$home" "$prefix/bin/tanikon-cli" convert --library libFormulon.so --format general \
      --quantity 長さ --from m --to km '2*3')
[ "$out" = "0.006" ] || fail "installed copy did not find its formula library ('$out')"
# A fresh user has formulas: the settings name no library, so the installed
# one is loaded. Settings that name the library's former place still find it.
fresh="$root/fresh"
mkdir -p "$fresh"
out=$(HOME="$fresh" XDG_CONFIG_HOME= "$prefix/bin/tanikon-cli" convert --quantity 長さ --from m --to ft 'sqrt(4)')
[ "$out" = "6.56167979002625" ] || fail "a fresh user's formula printed '$out'"
printf '[Formulon]\r\nPath=%s\r\n' "$(dirname "$(dirname "$library")")/libFormulon.so" > "$fresh/.config/tanikon/$user.ini"
out=$(HOME="$fresh" XDG_CONFIG_HOME= "$prefix/bin/tanikon-cli" convert --quantity 長さ --from m --to ft '2*0.3048' 2>&1)
[ "$out" = "2" ] || fail "settings naming the former library place: '$out'"
# The installed copy finds its message catalogues.
out=$(HOME="$home" LC_ALL= LANG=ja_JP.UTF-8 "$prefix/bin/tanikon-cli" --defaults '2 m to xyz' 2>&1 || true)
[[ "$out" == *単位「xyz」はありません* ]] || fail "installed copy under a Japanese locale said '$out'"
# The desktop searches find the provider by these files; the installed one
# answers on a private bus.
if [ -f "$build/tanikon-search-provider" ]; then
  for f in bin/tanikon-search-provider share/dbus-1/services/org.tanikon.Tanikon.SearchProvider.service \
           share/gnome-shell/search-providers/org.tanikon.Tanikon.search-provider.ini \
           share/krunner/dbusplugins/org.tanikon.Tanikon.desktop; do
    [ -f "$prefix/$f" ] || fail "missing $f"
  done
  grep -qx 'Exec=/usr/bin/tanikon-search-provider' \
    "$prefix/share/dbus-1/services/org.tanikon.Tanikon.SearchProvider.service" || fail "D-Bus service Exec"
  HOME="$home" XDG_CONFIG_HOME= "$(dirname "$0")/../desktop_search/desktop_search_test.sh" \
    "$prefix/bin/tanikon-search-provider" >/dev/null || fail "installed search provider"
fi
echo "install tree OK"
