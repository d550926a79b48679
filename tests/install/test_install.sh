#!/usr/bin/env bash
# Builds the Debian package and holds it against lintian: any error or warning
# that the package's overrides file does not name fails the test. Then installs
# it with apt, checks the installed tree, the manual page and the version, and
# starts the program from its desktop entry as two ordinary users: each must
# get their own results in their own data folder, and nothing may be written
# beside the installed program. Removes the package and the users again at
# the end. Needs root (CI runs as root); skipped otherwise.
#
#   test_install.sh <build folder> <version from project()>
set -euo pipefail

build=$(cd "$1" && pwd)
version=$2
app_id=example.quorvane.Practice
users=(quorvane-pupil-a quorvane-pupil-b)
# Another apt (an unattended upgrade, a second test run) may hold the dpkg
# lock for a while: wait for it rather than fail.
apt=(apt-get -y -q -o DPkg::Lock::Timeout=300)

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: installing a package needs root"
  exit 77
fi

fail() { echo "FAIL: $*" >&2; exit 1; }

# The package is installed system-wide: a second run of this test (from
# another build folder) waits until this one has removed it again.
exec 9>/run/lock/quorvane-install-test.lock
flock -w 300 9 || fail "another install test has held its lock for 5 minutes"

cleanup() {
  "${apt[@]}" remove quorvane >/dev/null 2>&1 || true
  for u in "${users[@]}"; do
    pkill -u "$u" >/dev/null 2>&1 || true
    userdel -r "$u" >/dev/null 2>&1 || true
  done
}
trap cleanup EXIT

cd "$build"
rm -f quorvane_*.deb
cpack -G DEB >cpack.log 2>&1 || { cat cpack.log; fail "cpack could not build the package"; }
deb=$(ls quorvane_*.deb)
echo "built $deb"
dpkg-deb -f "$deb" Depends | grep -q libqt6webenginewidgets6 \
  || fail "the package does not depend on the Qt libraries it links"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] \
  || fail "the package's version is $(dpkg-deb -f "$deb" Version), not $version"
control=$(mktemp -d)
dpkg-deb -e "$deb" "$control"
! grep -l ldconfig "$control"/* || fail "a maintainer script runs ldconfig"
rm -rf "$control"

# An override in the package's overrides file says why on the line above it.
overrides=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/lintian/overrides/quorvane \
              2>/dev/null || true)
awk '/^#/ { why = 1; next } /^[[:space:]]*$/ { why = 0; next }
     { if (!why) { print "FAIL: lintian override without a reason above it: " $0; bad = 1 }
       why = 0 } END { exit bad }' <<<"$overrides" >&2 \
  || exit 1

command -v lintian >/dev/null || fail "lintian is not installed (scripts/setup.sh installs it)"
# Infos are shown but pass; overrides are honoured and listed.
lintian --fail-on error,warning --display-info --show-overrides "$deb" >lintian.log 2>&1 \
  || { cat lintian.log; fail "lintian finds errors or warnings in $deb"; }
grep -v "running with root privileges" lintian.log || true
echo "lintian: no error or warning"

DEBIAN_FRONTEND=noninteractive "${apt[@]}" install "./$deb" >apt.log 2>&1 \
  || { cat apt.log; fail "apt could not install $deb"; }

# The installed tree.
[ -x /usr/bin/quorvane ] || fail "no /usr/bin/quorvane"
module=$(dpkg -L quorvane | grep '/quorvane/libquorvane_practice\.so$' | head -1)
[ -n "$module" ] && [ -f "$module" ] || fail "no practice module"
desktop=/usr/share/applications/$app_id.desktop
[ -f "$desktop" ] || fail "no desktop entry"
desktop-file-validate "$desktop" || fail "desktop entry not valid"
for size in 16 24 32 48 64 128 256; do
  [ -f "/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png" ] || fail "no ${size}px icon"
done
[ -f "/usr/share/icons/hicolor/scalable/apps/$app_id.svg" ] || fail "no scalable icon"
metainfo=/usr/share/metainfo/$app_id.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo"
appstreamcli validate --no-net "$metainfo" || fail "metainfo not valid"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
for doc in copyright changelog.gz; do
  [ -f "/usr/share/doc/quorvane/$doc" ] || fail "no /usr/share/doc/quorvane/$doc"
done
zcat /usr/share/doc/quorvane/changelog.gz | head -n 1 | grep -q "^quorvane ($version) " \
  || fail "the changelog's newest entry is not $version"
echo "installed tree checked"

# The manual page, as a user would read it. A dpkg path-exclude for
# /usr/share/man (as minimal images have) would leave it out.
[ -f /usr/share/man/man1/quorvane.1.gz ] \
  || fail "no /usr/share/man/man1/quorvane.1.gz (does dpkg exclude /usr/share/man?)"
[ "$(man -w quorvane)" = /usr/share/man/man1/quorvane.1.gz ] || fail "man does not find quorvane(1)"
page=$(MANPAGER=cat MANWIDTH=80 man quorvane 2>&1)
for heading in NAME SYNOPSIS OPTIONS "WHERE RESULTS ARE KEPT" FILES "BACKING UP RESULTS"; do
  grep -q "^$heading" <<<"$page" || fail "man quorvane shows no $heading section"
done
grep -q "quorvane $version" <<<"$page" || fail "man quorvane does not name version $version"
grep -q "$module" <<<"$page" || fail "man quorvane does not name the practice module's place, $module"
echo "man quorvane shows the page"

[ "$(env -i PATH=/usr/bin:/bin quorvane --version | head -n 1)" = "quorvane $version" ] \
  || fail "quorvane --version does not print 'quorvane $version'"
echo "quorvane --version: quorvane $version"

# Start the program the way a menu does: the Exec line of its desktop entry.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
for u in "${users[@]}"; do
  id "$u" >/dev/null 2>&1 || useradd -m -s /bin/bash "$u"
  home=$(getent passwd "$u" | cut -d: -f6)
  marks="$home/.local/share/Quorvane/marks2EN.txt"
  runuser -u "$u" -- env -i HOME="$home" PATH=/usr/bin:/bin USER="$u" \
    xvfb-run -a sh -c "$exec_line & pid=\$!; \
      for i in \$(seq 1 150); do [ -s '$marks' ] && break; sleep 0.2; done; \
      sleep 1; kill \$pid; wait \$pid 2>/dev/null; true" \
    || fail "the program did not run for $u"
  [ -s "$marks" ] || fail "no results in $u's data folder ($marks)"
  [ "$(stat -c %U "$marks")" = "$u" ] || fail "$u's results belong to someone else"
  echo "$u: results in $(dirname "$marks")"
done
a_home=$(getent passwd "${users[0]}" | cut -d: -f6)
b_home=$(getent passwd "${users[1]}" | cut -d: -f6)
[ "$(stat -c %i "$a_home/.local/share/Quorvane/marks2EN.txt")" != \
  "$(stat -c %i "$b_home/.local/share/Quorvane/marks2EN.txt")" ] || fail "the users share one results file"

stray=$(find /usr/bin /usr/share/applications -newer "$build/$deb" \( -name '*.txt' -o -name Graphics \) | head -1)
[ -z "$stray" ] || fail "the program wrote beside itself: $stray"
echo "installed copy: every user keeps their own results"

DEBIAN_FRONTEND=noninteractive "${apt[@]}" remove quorvane >apt.log 2>&1 \
  || { cat apt.log; fail "apt could not remove quorvane"; }
! dpkg-query -W -f='${Status}' quorvane 2>/dev/null | grep -q "ok installed" \
  || fail "quorvane is still installed after apt remove"
[ ! -e /usr/bin/quorvane ] && [ ! -e /usr/share/man/man1/quorvane.1.gz ] \
  || fail "apt remove left the program's files"
[ -s "$a_home/.local/share/Quorvane/marks2EN.txt" ] || fail "removing the package took a user's results"
echo "removed; each user's results stay"
