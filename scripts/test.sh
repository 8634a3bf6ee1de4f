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
# Most tests spend their time waiting on the simulated product's line, not computing: six at once
# a processor keep the processors busy (measured on two: four at once left a quarter of their time
# idle). Under the sanitizers they compute: one per processor.
jobs=$((6 * $(nproc)))
# As for the build (see setup.sh): the tests that draw panels and sheets decode large pictures,
# whose page faults huge pages mostly spare (the page test about a sixth of its processor time).
export GLIBC_TUNABLES=${GLIBC_TUNABLES:-glibc.malloc.hugetlb=1}
grep -q '^CORVANE_SANITIZE:BOOL=ON$' CMakeCache.txt && jobs=$(nproc)
ctest --output-on-failure -j "$jobs" 2>&1 | tee "$log" || status=$?
# The report after the run never changes the status, which is ctest's alone.
"$here/scripts/test-report.sh" "$log" || echo "(the report of the slowest tests failed)"
exit $status
