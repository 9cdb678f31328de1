#!/usr/bin/env bash
# quick_run.sh WINE_RUN PROGRAM [ARGS...]: a benchmark's quick run as a test. The program
# runs with Wine's error messages on (the test environment keeps them off); they are kept
# aside and shown, with the exit status, only when the run fails, so a failure says how the
# process ended even when the program itself printed nothing. The program's own output
# always passes through.
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../scripts/wine-messages"
messages=$(mktemp)
trap 'rm -f "$messages"' EXIT
WINE_ENV_DEBUG=$wine_messages_on "$@" 2>"$messages"
status=$?
if [ "$status" = 0 ]; then
  wine_messages_not "$messages" >&2
else
  cat "$messages" >&2
  echo "quick_run: $(basename "$2") ended with exit status $status" >&2
fi
exit "$status"
