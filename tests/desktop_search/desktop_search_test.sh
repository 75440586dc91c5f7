#!/usr/bin/env bash
# Calls the search provider as GNOME Shell and KRunner do, on a private
# session bus that starts it by activation from the given program:
#   desktop_search_test.sh PROVIDER
# Under the sanitizers a question takes far longer than on a desktop, so the
# budget is widened here; the idle time is shortened to see it leave and
# come back.
set -euo pipefail
provider=$1
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${TANIKON_PRIVATE_BUS:-}" ]; then
  dir=$(mktemp -d)
  trap 'rm -rf "$dir"' EXIT
  mkdir -p "$dir/services"
  printf '[D-BUS Service]\nName=org.tanikon.Tanikon.SearchProvider\nExec=%s --budget-ms 20000 --idle-ms 3000\n' \
    "$provider" > "$dir/services/org.tanikon.Tanikon.SearchProvider.service"
  cat > "$dir/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=$dir</listen>
  <servicedir>$dir/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
  TANIKON_PRIVATE_BUS=1 dbus-run-session --config-file="$dir/session.conf" -- "$0" "$@" \
    2> >(grep -v 'fd limit' >&2)
  exit
fi

fail() { echo "FAIL: $*" >&2; exit 1; }
name=org.tanikon.Tanikon.SearchProvider
gnome() { gdbus call --session --timeout 60 -d $name -o /org/tanikon/Tanikon/SearchProvider \
            -m "org.gnome.Shell.SearchProvider2.$1" "${@:2}"; }
krunner() { gdbus call --session --timeout 60 -d $name -o /org/tanikon/Tanikon/KRunner \
              -m "org.kde.krunner1.$1" "${@:2}"; }
running() { gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
              -m org.freedesktop.DBus.NameHasOwner $name; }
expect() {  # what was got, what it should be, what was asked
  [ "$1" = "$2" ] || fail "$3: got $1, expected $2"
}

# GNOME Shell: the terms as split by the shell, the metas of what was found,
# a refined search, and silence on what is no conversion question.
expect "$(gnome GetInitialResultSet '["5尺3寸", "to", "cm"]')" "(['5尺3寸 to cm'],)" "initial search"
metas=$(gnome GetResultMetas '["5尺3寸 to cm"]')
for part in "'name': <'160.606060606061 cm'>" "'description': <'5尺3寸 → cm'>" \
            "'gicon': <'org.tanikon.Tanikon'>" "'id': <'5尺3寸 to cm'>"; do
  [[ "$metas" == *"$part"* ]] || fail "result metas lack $part: $metas"
done
expect "$(gnome GetSubsearchResultSet '["5尺3寸 to cm"]' '["5尺3寸", "to", "mm"]')" "(['5尺3寸 to mm'],)" "subsearch"
metas=$(gnome GetResultMetas '["5尺3寸 to mm"]')
[[ "$metas" == *"'name': <'1606.06060606061 mm'>"* ]] || fail "subsearch metas: $metas"
for terms in '["firefox"]' '["1", "m", "to", "s"]' '["to", "cm"]' '["_", "to", "cm"]' '["5尺3寸", "to"]'; do
  expect "$(gnome GetInitialResultSet "$terms")" "(@as [],)" "search for $terms"
done
# An id the shell asks about that no longer reads as a question gets no meta.
expect "$(gnome GetResultMetas '["firefox"]')" "(@aa{sv} [],)" "metas of no question"

# KRunner: one exact match with how it was read, none for other words.
match=$(krunner Match "5尺3寸 to cm")
expect "$match" "([('5尺3寸 to cm', '160.606060606061 cm', 'org.tanikon.Tanikon', 100, 1.0, {'subtext': <'5尺3寸 → cm'>})],)" "krunner match"
expect "$(krunner Match firefox)" "(@a(sssida{sv}) [],)" "krunner on firefox"
expect "$(krunner Match '1 m to s')" "(@a(sssida{sv}) [],)" "krunner on 1 m to s"
expect "$(krunner Match "$(printf '1%.0s' {1..300}) m to cm")" "(@a(sssida{sv}) [],)" "krunner on a pasted page"
expect "$(krunner Actions)" "(@a(sss) [],)" "krunner actions"

# It leaves when nobody asks, and the bus starts it again on the next search.
expect "$(running)" "(true,)" "owner while in use"
for _ in $(seq 50); do [ "$(running)" = "(false,)" ] && break; sleep 0.2; done
expect "$(running)" "(false,)" "owner after the idle time"
expect "$(krunner Match '20坪 to m2' | grep -o "'66.11[0-9]* m2'" || true)" "'66.1157024793388 m2'" "restarted"
echo ok
