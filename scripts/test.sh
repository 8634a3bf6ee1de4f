#!/usr/bin/env bash
# Sets up, builds and runs every test.
#   scripts/test.sh [build-dir] [cmake options...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
shift || true
"$here/scripts/setup.sh" "$build" "$@"
cd "$build"
# Each test runs once: a test that fails now and then points at a fault to find.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
# Most tests spend their time waiting on the simulated product's line, not computing: four at once
# a processor keep the processors busy (measured on two: twice as many leave them nearly half
# idle). Under the sanitizers they compute: one per processor.
jobs=$((4 * $(nproc)))
grep -q '^CORVANE_SANITIZE:BOOL=ON$' CMakeCache.txt && jobs=$(nproc)
ctest --output-on-failure -j "$jobs" 2>&1 | tee "$log" || status=$?
echo "Ten slowest tests:"
sed -nE 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec$/\2 \1/p' "$log" | sort -rn | head -10 |
  awk '{ printf "  %8.2f s  %s\n", $1, $2 }'
# ctest's own summary again, as the last line, since the list above follows it.
sed -nE 's/^[0-9]+% tests passed, ([0-9]+) tests? failed out of ([0-9]+)$/\2 \1/p' "$log" |
  awk '{ printf "ctest: %d passed, %d failed\n", $1 - $2, $2 }'
exit $status
