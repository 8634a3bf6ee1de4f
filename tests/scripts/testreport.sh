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
  awk -v count="$1" -v failed="$2" 'BEGIN {
    print "Test project /tmp/build"
    for (i = 1; i <= count; i++)
      printf "%4d/%d Test #%d: lib-test%05d ......................   Passed    %.2f sec\n", i, count, i, i, i / 100
    printf "\n%d%% tests passed, %d tests failed out of %d\n\nTotal Test time (real) = 100.00 sec\n",
      int((count - failed) * 100 / count), failed, count
  }'
}

# What the report must print for such a log.
expected_report() {
  awk -v count="$1" -v failed="$2" 'BEGIN {
    print "Ten slowest tests:"
    for (i = count; i > count - 10 && i > 0; i--) printf "  %8.2f s  lib-test%05d\n", i / 100, i
    printf "ctest: %d passed, %d failed\n", count - failed, failed
  }'
}

check() {
  local log=$1 count=$2 failed=$3 out status=0
  out=$("$report" "$log") || status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL: the report of $count tests ended with status $status"
    echo "$out"
    exit 1
  fi
  if [ "$out" != "$(expected_report "$count" "$failed")" ]; then
    echo "FAIL: the report of $count tests differs"
    diff <(expected_report "$count" "$failed") <(echo "$out") || true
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
