#!/usr/bin/env bash
# Builds the program (not the tests) and starts it from its program folder, build/stage.
#
#   scripts/run.sh [--real-ports | --product CODE] [program switches...]
#
# By default a simulated VA39-001 answers on the program's product port (the "comport" of the
# options file, COM1 when there is none) while the program runs; --product CODE starts the unit
# of another image of tools/productsim/images instead (CODE is its file name without ".json",
# such as VA38-001 or VA38-001-v2). The unit's memory is kept in build/stage/<image file>, so
# changes persist between runs. A unit with a remote-control cable has its control bridge
# started too, on the options' control port ("comport2"); when the options hold none (or 0), on
# the first free port from the one its image names, which is then written to the options so that
# the Options menu names it.
# --real-ports runs the program alone against the computer's serial ports.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build
images=$here/tools/productsim/images
simulate=1
product=VA39-001
# The products a user may ask for: not the test unit nor the erased images kept for tests.
products() {
  (cd "$images" && ls *.json) | sed -e '/^test-/d' -e '/-erased\.json$/d' -e 's/\.json$//' | tr a-z A-Z | tr '\n' ' '
}
case "${1:-}" in
  --real-ports)
    simulate=0
    shift
    ;;
  --product)
    if [ $# -lt 2 ]; then
      echo "--product needs a product code, one of: $(products)" >&2
      exit 2
    fi
    product=$2
    shift 2
    ;;
esac
image_file=$(echo "$product" | tr A-Z a-z).json
if [ "$simulate" -eq 1 ] && [ ! -f "$images/$image_file" ]; then
  echo "No simulated $product; the products are: $(products)" >&2
  exit 2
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
image=$stage/$image_file
[ -f "$image" ] || cp "$images/$image_file" "$image"
link=$stage/ports/COM$port
# A unit with a control bridge: the image's "port" of its "control" object (the only "port" key)
# says there is one; it answers on the options' control port ("comport2") when that is set.
control=$(sed -n 's/^ *"port": *\([0-9][0-9]*\).*/\1/p' "$image" | head -n 1)
control_switch=()
if [ -n "$control" ]; then
  set_control=$(sed -n '/^comport2=[0-9][0-9]*$/{s/^comport2=//p;q}' "$options" 2>/dev/null || true)
  if [ -n "$set_control" ] && [ "$set_control" -ne 0 ]; then
    control=$set_control
    [ "$control" -ne "$port" ] || control=$((port + 1))
  else
    # No control port in the options (the program keeps 0 for none): the first from the image's
    # that is not the product port and not taken by a live link, kept in the options.
    while [ "$control" -eq "$port" ] || [ -e "$stage/ports/COM$control" ]; do
      control=$((control + 1))
    done
    mkdir -p "$(dirname "$options")"
    if grep -q '^comport2=' "$options" 2>/dev/null; then
      sed -i "s/^comport2=.*/comport2=$control/" "$options"
    elif grep -q '^\[options\]' "$options" 2>/dev/null; then
      sed -i "/^\[options\]/a comport2=$control" "$options"
    else
      printf '[options]\ncomport2=%s\n' "$control" >>"$options"
    fi
  fi
  control_switch=(--control-port "$control")
  control_link=$stage/ports/COM$control
  if [ -L "$control_link" ] && [ ! -e "$control_link" ]; then
    rm -f "$control_link"
  fi
fi
# A link left by a simulator that did not end cleanly points nowhere; an entry that does point
# somewhere (a real adapter) is left alone and the simulator refuses to start.
if [ -L "$link" ] && [ ! -e "$link" ]; then
  rm -f "$link"
fi

./corvane-productsim --image "$image" --save "$image" --program-folder "$stage" --port "$port" \
  "${control_switch[@]}" &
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
echo "The simulated $product answers on COM$port."
if [ -n "$control" ]; then
  echo "Its control bridge (the remote-control cable) answers on COM$control: the product control port of the Options menu."
fi
./corvane "$@"
