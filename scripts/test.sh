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
ctest --output-on-failure -j "$(nproc)"
