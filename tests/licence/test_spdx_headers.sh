#!/usr/bin/env bash
# Every C++ source of the program, its tests, tools and benchmarks names its
# licence on its first line.
#
#   test_spdx_headers.sh <source folder>
set -euo pipefail
cd "$1"

header='// SPDX-License-Identifier: GPL-3.0-or-later'
missing=$(find src tests tools bench assets -type f \( -name '*.cpp' -o -name '*.h' \) \
            -exec sh -c '[ "$(head -n 1 "$2")" = "$1" ] || echo "$2"' sh "$header" {} \; | sort)
if [ -n "$missing" ]; then
  echo "FAIL: these sources do not start with '$header':" >&2
  echo "$missing" >&2
  exit 1
fi
echo "every C++ source names its licence"
