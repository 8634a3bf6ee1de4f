#!/usr/bin/env bash
# Builds the program (not the tests) and starts it from its program folder, build/stage.
#
#   scripts/run.sh [--real-ports] [program switches...]
#
# By default a simulated VA39-001 answers on the program's product port (the "comport" of the
# options file, COM1 when there is none) while the program runs; its memory is kept in
# build/stage/va39-001.json, so changes persist between runs. --real-ports runs the program
# alone against the computer's serial ports.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build
simulate=1
if [ "${1:-}" = "--real-ports" ]; then
  simulate=0
  shift
fi

CORVANE_BUILD_TARGETS="corvane corvane-productsim" "$here/scripts/setup.sh" "$build"
stage=$build/stage
cd "$stage"
if [ "$simulate" -eq 0 ]; then
  exec ./corvane "$@"
fi

options="$stage/Varnel Avionics Corporation/CorvaneOptions.ini"
port=$(sed -n '/^comport=[0-9][0-9]*$/{s/^comport=//p;q}' "$options" 2>/dev/null || true)
port=${port:-1}
image=$stage/va39-001.json
[ -f "$image" ] || cp "$here/tools/productsim/images/va39-001.json" "$image"
link=$stage/ports/COM$port
# A link left by a simulator that did not end cleanly points nowhere; an entry that does point
# somewhere (a real adapter) is left alone and the simulator refuses to start.
if [ -L "$link" ] && [ ! -e "$link" ]; then
  rm -f "$link"
fi

./corvane-productsim --image "$image" --save "$image" --program-folder "$stage" --port "$port" &
sim=$!
stop_sim() {
  kill "$sim" 2>/dev/null || true
  wait "$sim" 2>/dev/null || true
}
trap stop_sim EXIT
for _ in $(seq 50); do
  [ -e "$link" ] && break
  kill -0 "$sim" 2>/dev/null || { echo "The simulated product did not start (see above); try --real-ports." >&2; exit 1; }
  sleep 0.1
done
./corvane "$@"
