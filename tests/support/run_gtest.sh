#!/usr/bin/env bash
# run_gtest.sh WINE_RUN PROGRAM REPORT_DIR TEST CASE_TIMEOUT
# Runs all of a GoogleTest program's cases in one Wine process. When it fails for any
# reason but a case's timeout, a case that crashed the process is left out of a further
# run of the cases not yet run, until every case has run once; then the failed cases run
# once more together and each crashed case once more alone. A case that fails or crashes
# twice fails the test; a crash while the program exits after every case passed does not
# (Wine very rarely crashes then). Wine's error messages are kept aside and shown when a
# process ends otherwise than with failed cases. Keeps GoogleTest's XML report of each run in
# REPORT_DIR and writes REPORT_DIR/TEST.cases: "ran N passed P failed F skipped S" for
# scripts/test to sum up.
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine-messages"
wine_run=$1 program=$2 reports=$3 test=$4 case_timeout=$5
mkdir -p "$reports"
base="$reports/$test"
rm -f "$base".xml "$base".retry*.xml "$base".cases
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

results() { # results LOG...: "case result" lines, a case counting by its last run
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

run "*" "$base.xml"
status=$?
# A program that ended before its first case (Wine or the display failing to start) is
# started once more; a second such end fails the test, saying so.
if [ "$status" != 0 ] && [ -z "$(results "${logs[@]}")" ]; then
  echo
  echo "run_gtest: $test exited with status $status before running any case; starting it once more"
  run "*" "$base.xml"
  status=$?
fi
if [ "$status" != 0 ] && ! grep -q '^\[  TIMEOUT  \]' "${logs[-1]}"; then
  echo
  echo "run_gtest: $test exited with status $status; running the cases that did not pass once more"
  # Until every case has run once: a crash names one more case to leave out, so every
  # further run reaches further.
  ran_cases=$(results "${logs[@]}" | cut -d' ' -f1)
  retry=0
  while [ "$status" != 0 ] && [ -n "$(results "${logs[-1]}" | named crashed)" ]; do
    retry=$((retry + 1))
    leave_out=$(joined <<<"$ran_cases")
    run "*${leave_out:+-$leave_out}" "$base.retry$retry.xml"
    status=$?
    ran_cases=$(results "${logs[@]}" | cut -d' ' -f1)
  done
  # The second run: the failed cases together, each crashed case alone.
  first=$(results "${logs[@]}")
  failed_cases=$(named failed <<<"$first" | joined)
  if [ -n "$failed_cases" ]; then
    retry=$((retry + 1))
    run "$failed_cases" "$base.retry$retry.xml"
  fi
  while read -r c; do
    [ -n "$c" ] || continue
    retry=$((retry + 1))
    echo "run_gtest: $c crashed its process; running it once more alone"
    run "$c" "$base.retry$retry.xml"
  done < <(named crashed <<<"$first")
  status=0
fi
final=$(results "${logs[@]}")
count() { grep -c " $1\$" <<<"$final" || true; }
passed=$(count passed) skipped=$(count skipped)
failed=$(( $(count failed) + $(count crashed) ))
echo "ran $((passed + failed + skipped)) passed $passed failed $failed skipped $skipped" >"$base.cases"
[ "$failed" = 0 ] && [ -n "$final" ] || status=1
if [ "$status" != 0 ]; then
  if [ -z "$final" ]; then
    echo "run_gtest: $test FAILED: the program ran no case"
  else
    echo "run_gtest: $test FAILED; cases that did not pass:"
  fi
  sed -n -e "s/ failed$/ (failed)/p" -e "s/ crashed$/ (crashed or hung)/p" <<<"$final" | sed "s/^/  /"
  grep -h '^\[ *\(TIMEOUT\|CRASHED\) *\]' "${logs[@]}" | tr -d '\r' | sort -u
fi
exit "$status"
