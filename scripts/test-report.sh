#!/usr/bin/env bash
# Prints the ten slowest tests and ctest's summary line from a ctest log:
#   scripts/test-report.sh LOG
# It only reports. Nothing here closes a pipe early (a reader that stops after its first lines
# kills the writer with SIGPIPE, which pipefail turns into a failure), and the test command does
# not take its status from it.
set -uo pipefail
log=$1
# sort reads and writes everything into the variable; awk then keeps the first ten.
times=$(sed -nE 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec$/\2 \1/p' "$log" | sort -rn)
echo "Ten slowest tests:"
awk 'NF == 2 && ++n <= 10 { printf "  %8.2f s  %s\n", $1, $2 }' <<<"$times"
# ctest's own summary again, as the last line, since the list above follows it.
sed -nE 's/^[0-9]+% tests passed, ([0-9]+) tests? failed out of ([0-9]+)$/\2 \1/p' "$log" |
  awk '{ printf "ctest: %d passed, %d failed\n", $1 - $2, $2 }'
