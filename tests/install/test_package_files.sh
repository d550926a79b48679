#!/usr/bin/env bash
# The files the build makes for the package, checked without installing it:
# the AppStream description passes appstreamcli with no error or warning (its
# infos and pedantic notes are shown), the manual page renders without a
# warning, and both name the version that project() gives, as the changelog's
# newest entry does.
#
#   test_package_files.sh <source folder> <build folder> <version>
set -euo pipefail

source=$1
generated=$2/packaging
version=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

metainfo=$generated/example.quorvane.Practice.metainfo.xml
report=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) \
  || { echo "$report"; fail "appstreamcli finds the AppStream description not valid"; }
echo "$report"
! grep -q "^[EW]:" <<<"$report" || fail "appstreamcli warns about the AppStream description"
grep -q "<release version=\"$version\" date=" "$metainfo" || fail "the AppStream description has no release $version"

desktop-file-validate "$source/packaging/example.quorvane.Practice.desktop" \
  || fail "the desktop entry is not valid"

warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
             "$generated/quorvane.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page renders with warnings: $warnings"
zcat "$generated/quorvane.1.gz" | head -n 1 | grep -q "\"quorvane $version\"" \
  || fail "the manual page does not name version $version"
zcat "$generated/changelog.gz" | head -n 1 | grep -q "^quorvane ($version) " \
  || fail "the changelog's newest entry is not $version"
echo "package files checked"
