#!/usr/bin/env bash
# Runs one command of the sanitizer build: CMake puts it in front of every test (see the
# top-level CMakeLists.txt). Every process of the run, the test and each program it starts (the
# simulated product, the program itself, helpers), writes its sanitizer findings to a folder of
# this run rather than to a stream a parent may swallow; the run fails when any of them wrote
# one, and the reports are shown after the test's own output.
set -u
logs=$(mktemp -d "${TMPDIR:-/tmp}/corvane-sanitizer-XXXXXX") || exit 1
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:log_path=$logs/asan:log_exe_name=1"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-}:log_path=$logs/ubsan:log_exe_name=1"
"$@"
status=$?
reports=("$logs"/*)
if [ -e "${reports[0]}" ]; then
  for report in "${reports[@]}"; do
    echo "==== sanitizer report $(basename "$report")"
    cat "$report"
  done >&2
  [ "$status" -eq 0 ] && status=1
fi
rm -rf "$logs"
exit "$status"
