#!/usr/bin/env bash
# Sets up, builds and starts Corvane from its assembled program folder.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build
"$here/scripts/setup.sh" "$build"
stage=$build/stage
if [ ! -x "$stage/corvane" ]; then
  echo "Built the libraries in $stage; the corvane program is not there yet."
  exit 0
fi
cd "$stage"
exec ./corvane "$@"
