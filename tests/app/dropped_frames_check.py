#!/usr/bin/env python3
"""Runs preview cases with CONVERTER_TEST_DROP_FRAMES set (every frame is dropped on its way
to the window thread, as by a preview that shows no picture; see PreviewPictures.h) and
passes only when each of them fails for the missing pictures: every case selected fails,
every failure it reports tells of pictures not shown (or is GoogleTest's note that a helper
failed), and the process ends as a program with failed cases does (status 1), not by a
crash or a timeout.

dropped_frames_check.py WINE_RUN PROGRAM FILTER
"""
import os
import re
import subprocess
import sys

# What the cases say when no picture came: the frames shown counted as none, or no picture.
PICTURES_MISSING = re.compile(r"\b0 frames of the clip shown \(|shows no picture|frames reach the dialog")
# GoogleTest's own note after a helper's fatal failure, which the helper's failure explains.
HELPER_FAILED = "doesn't generate new fatal failures"
FAILURE_START = re.compile(r"^.*:\d+: Failure$")
CASE_LIMIT_S = 600


def cases_of(lines):
    """The cases run, in order: (name, result, [failure texts])."""
    cases, current = [], None
    for line in lines:
        started = re.match(r"^\[ RUN      \] (\S+)$", line)
        ended = re.match(r"^\[ +(OK|FAILED|SKIPPED) +\] (\S+?),? .*\(\d+ ms\)$", line)
        if started:
            current = [started.group(1), None, []]
            cases.append(current)
        elif ended and current is not None and ended.group(2) == current[0]:
            current[1] = ended.group(1)
            current = None
        elif current is not None:
            if FAILURE_START.match(line):
                current[2].append("")
            elif current[2]:
                current[2][-1] += line + "\n"
    return cases


def main():
    wine_run, program, case_filter = sys.argv[1:4]
    env = dict(os.environ, CONVERTER_TEST_DROP_FRAMES="1", CONVERTER_CASE_TIMEOUT=str(CASE_LIMIT_S))
    result = subprocess.run([wine_run, program, f"--gtest_filter={case_filter}"], stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, env=env)
    output = result.stdout.decode(errors="replace").replace("\r\n", "\n")
    print(output)
    problems = []
    if result.returncode != 1:
        problems.append(f"the program exited with status {result.returncode}, not 1 (cases failed)")
    cases = cases_of(output.splitlines())
    if not cases:
        told = f"it printed {len(output)} characters" if output.strip() else "it printed nothing"
        problems.append(f"no case matched {case_filter} ({told}, status {result.returncode})")
    for name, outcome, failures in cases:
        if outcome != "FAILED":
            problems.append(f"{name}: {outcome or 'never ended'} although no picture was shown")
            continue
        if not any(PICTURES_MISSING.search(failure) for failure in failures):
            problems.append(f"{name} failed, but none of its failures tells of missing pictures")
        for failure in failures:
            if not PICTURES_MISSING.search(failure) and HELPER_FAILED not in failure:
                problems.append(f"{name} failed for another reason too:\n    " + failure.strip().replace("\n", "\n    "))
    for problem in problems:
        print("FAILED: " + problem)
    if not problems:
        print(f"every case ({len(cases)}) failed for the missing pictures")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
