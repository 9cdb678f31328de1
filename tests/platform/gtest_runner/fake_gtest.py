#!/usr/bin/env python3
"""A stand-in for a GoogleTest program under Wine, for the runner's checks.

fake_gtest.py PROGRAM --gtest_filter=F --gtest_output=xml:Z:PATH
PROGRAM is a file of "Suite.Case behaviour" lines, run in order; a behaviour is ok, fail,
fail-once (fails its first run only), crash (ends the process mid-case), crash-once
(crashes on its first run only), timeout-once (the case guard's end of a case that ran out
of time, on its first run only) or exit-crash (passes, then the process ends with a crash
status). A first line "START fail" or "START fail-once" ends the process with status 1
before any case (every time, or at the first start only). Runs are counted per case in
PROGRAM.runs so a case can act differently the next time. Every run writes a line of its
own to its error output and, when Wine's error messages are asked for (WINE_ENV_DEBUG), one
such message.
"""
import fnmatch
import os
import sys


def selected(name, gtest_filter):
    positive, _, negative = gtest_filter.partition("-")
    if not any(fnmatch.fnmatchcase(name, p) for p in positive.split(":") if p):
        return False
    return not any(fnmatch.fnmatchcase(name, p) for p in negative.split(":") if p)


def save_runs(path, runs):
    with open(path, "w") as f:
        f.writelines(f"{n} {k}\n" for n, k in runs.items())


def main():
    print("the program's own error output", file=sys.stderr, flush=True)
    if "err+all" in os.environ.get("WINE_ENV_DEBUG", ""):
        print("0024:err:fake:a message of Wine's", file=sys.stderr, flush=True)
    program = sys.argv[1]
    gtest_filter = next(a.split("=", 1)[1] for a in sys.argv[2:] if a.startswith("--gtest_filter="))
    runs_path = program + ".runs"
    runs = {}
    if os.path.exists(runs_path):
        with open(runs_path) as f:
            runs = dict((line.split()[0], int(line.split()[1])) for line in f if line.strip())
    with open(program) as f:
        cases = [line.split() for line in f if line.strip()]
    if cases and cases[0][0] == "START":
        start = cases.pop(0)[1]
        runs["START"] = runs.get("START", 0) + 1
        save_runs(runs_path, runs)
        if start == "fail" or (start == "fail-once" and runs["START"] == 1):
            print("wine: could not start the program\r", flush=True)
            return 1
    status = 0
    for name, behaviour in cases:
        if not selected(name, gtest_filter):
            continue
        runs[name] = runs.get(name, 0) + 1
        save_runs(runs_path, runs)
        print(f"[ RUN      ] {name}\r", flush=True)
        if behaviour == "crash" or (behaviour == "crash-once" and runs[name] == 1):
            print("wine: Unhandled page fault\r", flush=True)
            os._exit(0xC0000005 & 0xFF)
        if behaviour == "timeout-once" and runs[name] == 1:
            print(f"\r\n[  TIMEOUT  ] {name} did not finish within 30 s; the process is ended\r", flush=True)
            os._exit(124)
        if behaviour == "fail" or (behaviour == "fail-once" and runs[name] == 1):
            print(f"[  FAILED  ] {name} (1 ms)\r")
            status = 1
        else:
            print(f"[       OK ] {name} (1 ms)\r")
        if behaviour == "exit-crash":
            status = 3
    return status


if __name__ == "__main__":
    sys.exit(main())
