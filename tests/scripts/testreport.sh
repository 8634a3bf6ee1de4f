#!/usr/bin/env bash
# The test command's closing report (the ten slowest tests and ctest's summary) always ends with
# status 0 and prints both parts whole, however long the log. A log of thousands of tests makes
# the list longer than a pipe holds, so a reader that stops after its first lines would kill the
# writer every time; a log of a real run's size is reported many times over, as CI does once a
# run.
#   testreport.sh REPORT-SCRIPT
set -euo pipefail
report=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# A ctest log of $1 tests of which $2 failed; test i took i/100 s, so the slowest are known.
make_log() {
  local count=$1 failed=$2 i
  echo "Test project /tmp/build"
  for ((i = 1; i <= count; i++)); do
    printf '%4d/%d Test #%d: lib-test%05d ......................   Passed    %d.%02d sec\n' \
      "$i" "$count" "$i" "$i" $((i / 100)) $((i % 100))
  done
  echo
  printf '%d%% tests passed, %d tests failed out of %d\n' $(((count - failed) * 100 / count)) "$failed" "$count"
  echo
  echo "Total Test time (real) = 100.00 sec"
}

check() {
  local log=$1 count=$2 failed=$3 out status=0 i expected
  out=$("$report" "$log") || status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL: the report of $count tests ended with status $status"
    echo "$out"
    exit 1
  fi
  expected="Ten slowest tests:"
  for ((i = count; i > count - 10 && i > 0; i--)); do
    expected+=$'\n'$(printf '  %8.2f s  lib-test%05d' "$((i / 100)).$(printf '%02d' $((i % 100)))" "$i")
  done
  expected+=$'\n'"ctest: $((count - failed)) passed, $failed failed"
  if [ "$out" != "$expected" ]; then
    echo "FAIL: the report of $count tests differs"
    diff <(echo "$expected") <(echo "$out") || true
    exit 1
  fi
}

make_log 6000 3 >"$dir/long.log"
for _ in $(seq 3); do check "$dir/long.log" 6000 3; done
make_log 266 0 >"$dir/run.log"
for _ in $(seq 20); do check "$dir/run.log" 266 0; done
make_log 7 1 >"$dir/short.log"
check "$dir/short.log" 7 1
echo "PASS: 24 reports, each with status 0 and whole"
