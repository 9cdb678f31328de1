#!/usr/bin/env bash
# run_gtest.sh WINE_RUN PROGRAM REPORT_DIR TEST CASE_TIMEOUT
# Runs all of a GoogleTest program's cases in one Wine process. Every case runs once and
# counts by that run: a case that fails, crashes its process or runs out of time fails the
# test and is not run again. When a case ends its process, the cases not yet run run in a
# further process, so one bad case hides nothing after it. A process that ends before any
# case's result (Wine or its display failing to start) is started once more, and counted as
# a restart; a process that ends badly after its cases passed (a fault at exit) fails the
# test without running a case again. Wine's error messages are kept aside and shown when a
# process ends otherwise than with failed cases. Keeps GoogleTest's XML report of each
# process in REPORT_DIR and writes REPORT_DIR/TEST.cases: "ran N passed P failed F skipped
# S restarted R" for scripts/test to sum up.
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine-messages"
wine_run=$1 program=$2 reports=$3 test=$4 case_timeout=$5
mkdir -p "$reports"
base="$reports/$test"
rm -f "$base".xml "$base".after*.xml "$base".cases
export CONVERTER_CASE_TIMEOUT=$case_timeout

logs=() asides=()
cleanup() { rm -f "${logs[@]}" "${asides[@]}"; }
trap cleanup EXIT

run() { # run FILTER XML: the program's exit status; its log is the last of "logs"
  # Wine's drive Z: is the host's root folder. The output goes to files, not a pipe: a
  # process the program started and left running must not keep the run from ending.
  # Wine's error messages are on and kept aside; they are shown, to say how the process
  # ended, unless it passed or ended as a program with failed cases does (status 1, every
  # case it started ended). The program's own error output follows its output.
  local status log aside found
  log=$(mktemp) aside=$(mktemp)
  logs+=("$log") asides+=("$aside")
  WINE_ENV_DEBUG=$wine_messages_on "$wine_run" "$program" --gtest_filter="$1" --gtest_output="xml:Z:$2" \
    >"$log" 2>"$aside"
  status=$?
  wine_messages_not "$aside" >>"$log"
  cat "$log"
  found=$(results "$log")
  if [ "$status" != 0 ] && { [ "$status" != 1 ] || [ -z "$found" ] || [ -n "$(named crashed <<<"$found")" ]; }; then
    echo "run_gtest: the process ended with exit status $status; Wine's error messages of that run:"
    wine_messages "$aside" || echo "  (none)"
  fi
  return "$status"
}

results() { # results LOG...: "case result" lines of the cases the logs ran
  # One pass over every log (a fork per case would make a busy machine's runs slow): in
  # each log the cases marked OK, FAILED and SKIPPED (Wine ends lines with CR LF; e.g.
  # "[       OK ] Suite.Case (12 ms)", "[  FAILED  ] Values/Suite.Case/2, where
  # GetParam() = 3 (0 ms)"), then those started but never ended: hung or crashed.
  awk '
    function settle(   c) {
      for (c in ok) result[c] = "passed"
      for (c in bad) result[c] = "failed"
      for (c in skip) result[c] = "skipped"
      for (c in started) if (!(c in ok) && !(c in bad) && !(c in skip)) result[c] = "crashed"
      delete ok; delete bad; delete skip; delete started
    }
    FNR == 1 && NR > 1 { settle() }
    { sub(/\r$/, "") }
    /^\[ RUN      \] [^ ]+$/ { started[$4] = 1; next }
    /^\[ *(OK|FAILED|SKIPPED) *\] [^ ,]+[ ,].*\([0-9]* ms\)$/ {
      name = $4; sub(/,$/, "", name)
      if ($2 == "OK") ok[name] = 1; else if ($2 == "FAILED") bad[name] = 1; else skip[name] = 1
    }
    END { settle(); for (c in result) print c, result[c] }
  ' "$@" | sort
}

named() { sed -n "s/ $1\$//p"; }  # named RESULT: the cases of "case result" lines with it
joined() { paste -sd: -; }

# A part runs the cases not yet run in a process of its own: the first part runs them all;
# when a case ends its process (a crash, or the case guard ending a case that ran out of
# time), the cases after it run in a further part, so one bad case hides nothing after it.
# Every case counts by its only run. A part whose process ends before any case's result
# (Wine or its display failing to start, a process dying before its first case) is started
# once more, and the restart is written in the counts for scripts/test to name.
restarts=0 part=0 exit_faults=()
ran_cases=""
while :; do
  leave_out=$(joined <<<"$ran_cases")
  filter="*${leave_out:+-$leave_out}"
  xml=$base.xml
  [ "$part" = 0 ] || xml=$base.after$part.xml
  run "$filter" "$xml"
  status=$?
  if [ "$status" != 0 ] && [ -z "$(results "${logs[-1]}")" ]; then
    restarts=$((restarts + 1))
    echo
    echo "run_gtest: $test exited with status $status before running any case; starting it once more"
    run "$filter" "$xml"
    status=$?
  fi
  last=$(results "${logs[-1]}")
  if [ "$status" != 0 ] && [ -n "$last" ] && [ -z "$(grep -E ' (failed|crashed)$' <<<"$last")" ]; then
    # Every case it started ended, none failed, yet the process did not end well: a fault
    # at its exit (a static object's destruction, Wine). The cases are not run again.
    exit_faults+=("$status")
    echo "run_gtest: $test exited with status $status after its cases ended; the exit failed"
  fi
  [ "$status" != 0 ] && [ -n "$(named crashed <<<"$last")" ] || break
  part=$((part + 1))
  ran_cases=$(results "${logs[@]}" | cut -d' ' -f1)
  echo
  echo "run_gtest: $test ended its process in a case; the cases not yet run run in a further process"
done

final=$(results "${logs[@]}")
count() { grep -c " $1\$" <<<"$final" || true; }
passed=$(count passed) skipped=$(count skipped)
failed=$(( $(count failed) + $(count crashed) ))
echo "ran $((passed + failed + skipped)) passed $passed failed $failed skipped $skipped restarted $restarts" \
  >"$base.cases"
status=0
[ "$failed" = 0 ] && [ -n "$final" ] && [ ${#exit_faults[@]} = 0 ] || status=1
if [ "$status" != 0 ]; then
  if [ -z "$final" ]; then
    echo "run_gtest: $test FAILED: the program ran no case"
  elif [ "$failed" = 0 ]; then
    echo "run_gtest: $test FAILED: every case passed, but its process exited with status ${exit_faults[*]}"
  else
    echo "run_gtest: $test FAILED; cases that did not pass:"
  fi
  sed -n -e "s/ failed$/ (failed)/p" -e "s/ crashed$/ (crashed or hung)/p" <<<"$final" | sed "s/^/  /"
  grep -h '^\[ *\(TIMEOUT\|CRASHED\) *\]' "${logs[@]}" | tr -d '\r' | sort -u
fi
exit "$status"
