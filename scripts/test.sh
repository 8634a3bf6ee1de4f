#!/usr/bin/env bash
# Sets up, builds and runs every test.
#   scripts/test.sh [build-dir] [cmake options...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
shift || true
"$here/scripts/setup.sh" "$build" "$@"
cd "$build"
# A failing test gets one more run; a fault that fails twice still fails the run.
ctest --output-on-failure -j "$(nproc)" --repeat until-pass:2
