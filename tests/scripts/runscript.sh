#!/usr/bin/env bash
# The run command as a newcomer uses it, run after run, on a program folder of its own: the
# simulated unit with a control cable starts on every run, a control port the options hold as
# none is replaced by a free one and kept in the options (the program then keeps it too), an
# unknown code is refused with the real products only, and the header-only VA13-001 starts like
# the others. The programs are the build's; the script's own build step is left out.
#   runscript.sh SOURCE-DIR STAGE-DIR
set -euo pipefail
source_dir=$1
stage=$2
work=$(mktemp -d "$(dirname "$stage")/runscript.XXXXXX")
pids=()
finish() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

# The tree the script lives in: itself, a build step that builds nothing, the images, and a
# program folder. The programs are linked hard (each finds its folder through its own path), the
# libraries by name; the data folders are copied, as the program writes into them.
mkdir -p "$work/scripts" "$work/tools/productsim" "$work/build/stage"
cp "$source_dir/scripts/run.sh" "$work/scripts/run.sh"
printf '#!/bin/sh\nexit 0\n' >"$work/scripts/setup.sh"
chmod +x "$work/scripts/setup.sh"
ln -s "$source_dir/tools/productsim/images" "$work/tools/productsim/images"
own=$work/build/stage
for entry in "$stage"/*; do
  name=$(basename "$entry")
  case "$name" in
    ports | tmp | "Varnel Avionics Corporation") ;;
    corvane | corvane-productsim) ln "$entry" "$own/$name" 2>/dev/null || cp "$entry" "$own/$name" ;;
    *.so | *.so.*) ln -s "$entry" "$own/$name" ;;
    *) [ -d "$entry" ] && cp -a "$entry" "$own/$name" ;;
  esac
done
options="$own/Varnel Avionics Corporation/CorvaneOptions.ini"
export QT_QPA_PLATFORM=offscreen

free_tcp_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# One run of the script: the program without a window, ended through its command server; its
# output in $work/out, its status in $status.
run() {
  local tcp
  tcp=$(free_tcp_port)
  "$work/scripts/run.sh" "$@" -nogui -nocheck -noconnect -s -port "$tcp" >"$work/out" 2>&1 &
  local script=$!
  pids+=("$script")
  local connected=0
  for _ in $(seq 300); do
    if ! kill -0 "$script" 2>/dev/null; then
      break
    fi
    if (exec 3<>"/dev/tcp/127.0.0.1/$tcp" && printf -- '-k\n' >&3) 2>/dev/null; then
      connected=1
      break
    fi
    sleep 0.1
  done
  status=0
  wait "$script" || status=$?
  if [ "$connected" -eq 0 ] && [ "$status" -eq 0 ]; then
    status=99
  fi
}

control_port_of_options() {
  sed -n 's/^comport2=//p' "$options" 2>/dev/null
}

# First run of a unit with a control cable: its bridge on the image's port, kept in the options.
run --product VRX2-001
[ "$status" -eq 0 ] || fail "first VRX2-001 run ended with $status: $(cat "$work/out")"
grep -q "answers on COM2" "$work/out" || fail "first run: no control bridge on COM2: $(cat "$work/out")"
[ "$(control_port_of_options)" = 2 ] || fail "after the first run the options hold comport2=$(control_port_of_options)"

# Second run, after the program has saved its options on exit.
run --product VRX2-001
[ "$status" -eq 0 ] || fail "second VRX2-001 run ended with $status: $(cat "$work/out")"
grep -q "answers on COM2" "$work/out" || fail "second run: no control bridge on COM2: $(cat "$work/out")"

# The options say none (0) and COM2 is taken by a live entry: the next free port is used and kept.
sed -i 's/^comport2=.*/comport2=0/' "$options"
mkdir -p "$own/ports"
ln -s /dev/null "$own/ports/COM2"
run --product VCH3-001
[ "$status" -eq 0 ] || fail "VCH3-001 run with comport2=0 ended with $status: $(cat "$work/out")"
grep -q "answers on COM3" "$work/out" || fail "comport2=0: no control bridge on COM3: $(cat "$work/out")"
[ "$(control_port_of_options)" = 3 ] || fail "comport2=0 was replaced by $(control_port_of_options), not 3"
[ -L "$own/ports/COM2" ] || fail "the live entry COM2 was removed"
rm "$own/ports/COM2"

# The unit without memory starts like the others.
run --product VA13-001
[ "$status" -eq 0 ] || fail "VA13-001 run ended with $status: $(cat "$work/out")"
grep -q "The simulated VA13-001 answers on COM1" "$work/out" || fail "VA13-001: $(cat "$work/out")"

# An unknown code: refused, with the real products only.
status=0
"$work/scripts/run.sh" --product VA99-999 >"$work/out" 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "an unknown code ended with $status"
for code in VA39-001 VA13-001 VRX2-001 VCH3-N70; do
  grep -qw -- "$code" "$work/out" || fail "the refusal does not offer $code: $(cat "$work/out")"
done
if grep -q -e TEST-001 -e ERASED "$work/out"; then
  fail "the refusal offers a test image: $(cat "$work/out")"
fi
echo "PASS: four runs and a refusal"
