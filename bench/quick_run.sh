#!/usr/bin/env bash
# quick_run.sh WINE_RUN PROGRAM [ARGS...]: a benchmark's quick run as a test. The program
# runs with Wine's error messages on (the test environment keeps them off); they are kept
# aside and shown, with the exit status, only when the run fails, so a failure says how the
# process ended even when the program itself printed nothing. The program's own output
# always passes through.
set -uo pipefail
messages=$(mktemp)
trap 'rm -f "$messages"' EXIT
WINE_ENV_DEBUG=-all,err+all "$@" 2>"$messages"
status=$?
# Wine's lines start with the thread's number and the class, e.g. "0024:err:module:...".
wine_line='^[0-9a-f]{4,}:(err|warn|fixme|trace):'
if [ "$status" = 0 ]; then
  grep -Ev "$wine_line" "$messages" >&2
else
  cat "$messages" >&2
  echo "quick_run: $(basename "$2") ended with exit status $status" >&2
fi
exit "$status"
