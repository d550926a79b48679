#!/usr/bin/env bash
# The program's own options: --help and --version answer on standard output
# and exit without a display, a window or the web engine; the version is the
# one project() gives; an unknown option is refused with status 2.
#
#   test_commandline.sh <quorvane executable> <version>
set -euo pipefail

program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# No display is named and the X platform is asked for, so anything that
# opened one would fail; the loader lists every library it loads. The
# sanitizers' settings of a sanitized build pass through.
run() {
  rm -f "$work"/ld.*
  env -i PATH=/usr/bin:/bin HOME="$work" QT_QPA_PLATFORM=xcb \
    ${ASAN_OPTIONS+ASAN_OPTIONS="$ASAN_OPTIONS"} ${UBSAN_OPTIONS+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
    LD_DEBUG=files LD_DEBUG_OUTPUT="$work/ld" "$program" "$@"
}
no_engine() {
  ! grep -h "file=.*\(WebEngine\|libqxcb\)" "$work"/ld.* \
    || fail "$1 loaded the web engine or the X platform plugin"
}

status=0
run --version >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 0 ] || fail "--version exited with $status: $(cat "$work/err")"
[ "$(head -n 1 "$work/out")" = "quorvane $version" ] \
  || fail "--version printed '$(head -n 1 "$work/out")', not 'quorvane $version'"
grep -q "GPL-3.0-or-later" "$work/out" || fail "--version does not name the licence"
[ ! -s "$work/err" ] || fail "--version wrote to standard error: $(cat "$work/err")"
no_engine --version

for option in --help -h; do
  status=0
  run "$option" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq 0 ] || fail "$option exited with $status: $(cat "$work/err")"
  head -n 1 "$work/out" | grep -q "^Usage: quorvane " || fail "$option printed no usage line"
  grep -q -- "--version" "$work/out" || fail "$option does not list --version"
  grep -q "\.local/share/Quorvane" "$work/out" || fail "$option does not say where results are"
  no_engine "$option"
done

status=0
run --no-such-option >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 2 ] || fail "an unknown option exited with $status, not 2"
grep -q "unknown argument '--no-such-option'" "$work/err" || fail "an unknown option was not named"
[ ! -s "$work/out" ] || fail "an unknown option wrote to standard output"

if [ -w /dev/full ]; then
  status=0
  run --version >/dev/full 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] || fail "--version to a full disk exited with $status, not 1"
fi
echo "command line checked"
