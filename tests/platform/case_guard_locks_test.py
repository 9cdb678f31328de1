#!/usr/bin/env python3
"""The case guard ends a case that hangs while another thread holds a lock that a report
could need: every heap's, or the loader's (Runner.HangsWithALockHeldOnPurposeWhenAsked of the
platform tests). For each, the case is named as timed out within its limit and a few
seconds, the process ends with the timeout's status, and the report names each thread, the
holder among them, and where it stands.

case_guard_locks_test.py WINE_RUN PROGRAM
"""
import os
import re
import signal
import subprocess
import sys
import threading
import time

CASE = "Runner.HangsWithALockHeldOnPurposeWhenAsked"
# The lock held (CONVERTER_HANG_ON_PURPOSE) and the name of the thread that holds it.
LOCKS = (("heap", "heap holder"), ("loader", "loader lock holder"))
LIMIT_S = 5
# The guard looks every quarter second; writing the report and ending the process take
# well under a second: the process ended 5.1 to 5.4 s after the case's start in 8 runs on a
# quiet machine, and 5.1 s for each lock on a machine at a load average of about 30.
GRACE_S = 3
# Only for a guard that never ends the case (Wine's start is not part of the measure).
GIVE_UP_S = 120
TIMEOUT_EXIT_CODE = 124
PLACE = r"\S+\+0x[0-9a-f]+"


def run(wine_run, program, lock):
    """Runs the case with `lock` held; answers the exit code (None when it had to be killed),
    the output lines and the seconds from the case's start to the process's end."""
    env = dict(os.environ, CONVERTER_HANG_ON_PURPOSE=lock, CONVERTER_CASE_TIMEOUT=str(LIMIT_S))
    process = subprocess.Popen([wine_run, program, f"--gtest_filter={CASE}"], stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, env=env, start_new_session=True)
    lines, started = [], []

    def read():
        for raw in process.stdout:
            line = raw.decode(errors="replace").rstrip("\r\n")
            if line.startswith("[ RUN      ] " + CASE) and not started:
                started.append(time.monotonic())
            lines.append(line)

    reader = threading.Thread(target=read, daemon=True)
    reader.start()
    try:
        code = process.wait(timeout=GIVE_UP_S)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()
        code = None
    ended = time.monotonic()
    reader.join(timeout=10)
    return code, lines, (ended - started[0]) if started else None


def check(wine_run, program, lock, holder):
    """The failures of one run of the case with `lock` held by the thread `holder`."""
    code, lines, seconds = run(wine_run, program, lock)
    print(f"--- {lock}")
    print("\n".join(lines))
    failures = []
    if code is None:
        failures.append(f"the process was still running after {GIVE_UP_S} s: the guard did not end the case")
    elif code != TIMEOUT_EXIT_CODE:
        failures.append(f"the process exited with status {code}, not the timeout's {TIMEOUT_EXIT_CODE}")
    if seconds is None:
        failures.append("the case never started")
    elif seconds > LIMIT_S + GRACE_S:
        failures.append(f"the process ended {seconds:.1f} s after the case started; its limit is {LIMIT_S} s")
    else:
        print(f"the process ended {seconds:.1f} s after the case started (limit {LIMIT_S} s)")
    verdict = f"[  TIMEOUT  ] {CASE} did not finish within {LIMIT_S} s; the process is ended"
    if verdict not in lines:
        failures.append(f"no line '{verdict}'")
    # The holder by its name, the case's thread by its role, each with where it stands.
    for who in (rf'"{holder}"', r"\(the case's\)"):
        if not any(re.match(rf"thread [0-9a-f]{{4,}} .*{who}: at {PLACE}( <- {PLACE})*$", line) for line in lines):
            failures.append(f"no line for the thread {who} with the places it stands at")
    return [f"{lock}: {failure}" for failure in failures]


def main():
    wine_run, program = sys.argv[1:3]
    failures = [failure for lock, holder in LOCKS for failure in check(wine_run, program, lock, holder)]
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
