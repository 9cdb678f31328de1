#!/usr/bin/env python3
"""Stands in for a console program running a job list (driver/JobList.h), so the
table runner's handling of failures, hangs and crashes can be checked without Wine.

fake_job_program.py --jobs LIST: each line's first argument says what the job does:
  ok NAME          prints "state=ok NAME", exit 0     fail NAME   prints "state=bad", exit 1
  hang NAME        never ends                          crash NAME  ends the process
  crash-once NAME  ends the process the first time (a file NAME.crashed remembers it)
  end-after NAME   passes, then ends the process (status 3) before the next job
The program exits with 0 when every job answered 0, else with 1, as a job list does.
A listing with a start-fail job ends before its first job every time, one with a
start-fail-once job only the first time (a file NAME.started remembers it); the job itself
then passes. Every job started is logged as a line "NAME" in ran.log in the current folder.
"""
import os
import sys
import time


def run(action, name):
    with open("ran.log", "a") as log:
        log.write(name + "\n")
    if action == "hang":
        while True:
            time.sleep(1)
    if action == "crash" or (action == "crash-once" and not os.path.exists(name + ".crashed")):
        open(name + ".crashed", "w").close()
        os._exit(3)
    print(f"state={'bad' if action == 'fail' else 'ok'} {name}")
    return 1 if action == "fail" else 0


def main():
    with open(sys.argv[2]) as listing:
        jobs = [line.rstrip("\n").split("\t")[:2] for line in listing]
    for action, name in jobs:
        if action == "start-fail" or (action == "start-fail-once" and not os.path.exists(name + ".started")):
            open(name + ".started", "w").close()
            print("wine: could not start the program", flush=True)
            sys.exit(1)
    status = 0
    for number, (action, name) in enumerate(jobs, 1):
        print(f"@job {number}", flush=True)
        code = run(action, name)
        print(f"@done {number} exit={code}", flush=True)
        status = status or (1 if code else 0)
        if action == "end-after":
            os._exit(3)
    sys.exit(status)


if __name__ == "__main__":
    main()
