#!/usr/bin/env python3
"""Checks of the GoogleTest runner (tests/support/run_gtest.sh) against a fake program:
a case that crashes its process does not hide the cases after it, every case that crashed
or failed is named, a crash that does not come back counts as passed, a program that ends
before its first case is started once more, a process that ends otherwise than by failed
cases shows Wine's messages, and the counts say what ran.

run_gtest_test.py SUPPORT_DIR
"""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
RUNNER = None


class GtestRunnerTest(unittest.TestCase):
    def run_program(self, cases):
        """Runs a fake program of (case, behaviour) rows; answers exit code, output, counts
        and how often each case ran."""
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        program = os.path.join(folder.name, "program")
        with open(program, "w") as f:
            f.writelines(f"{name} {behaviour}\n" for name, behaviour in cases)
        reports = os.path.join(folder.name, "reports")
        result = subprocess.run(["bash", RUNNER, os.path.join(HERE, "fake_gtest.py"), program, reports,
                                 "fake.test", "30"], capture_output=True, text=True, timeout=240)
        with open(os.path.join(reports, "fake.test.cases")) as f:
            counts = f.read().split()
        runs = {}
        with open(program + ".runs") as f:
            for line in f:
                name, count = line.split()
                runs[name] = int(count)
        return result.returncode, result.stdout + result.stderr, counts, runs

    def test_cases_after_a_crash_still_run_and_every_bad_case_is_named(self):
        code, output, counts, runs = self.run_program(
            [("S.A", "ok"), ("S.B", "crash"), ("S.C", "ok"), ("S.D", "fail"), ("S.E", "crash"), ("S.F", "ok")])
        self.assertNotEqual(code, 0)
        self.assertEqual(counts, ["ran", "6", "passed", "3", "failed", "3", "skipped", "0"])
        # Passed cases run once; the crashed ones are never run again beside others, only
        # alone; the failed one gets its second run.
        self.assertEqual(runs, {"S.A": 1, "S.B": 2, "S.C": 1, "S.D": 2, "S.E": 2, "S.F": 1})
        self.assertIn("S.B (crashed or hung)", output)
        self.assertIn("S.E (crashed or hung)", output)
        self.assertIn("S.D (failed)", output)
        # A crash says how the process ended: its status and Wine's messages.
        self.assertIn("exit status 5; Wine's error messages of that run:\n0024:err:fake:", output)
        for name in ("S.A", "S.C", "S.F"):
            self.assertNotIn(f"{name} (failed", output)
            self.assertNotIn(f"{name} (crashed", output)

    def test_a_crash_that_does_not_come_back_passes(self):
        code, output, counts, runs = self.run_program([("S.A", "ok"), ("S.B", "crash-once"), ("S.C", "ok")])
        self.assertEqual(code, 0, output)
        self.assertEqual(counts, ["ran", "3", "passed", "3", "failed", "0", "skipped", "0"])
        self.assertEqual(runs, {"S.A": 1, "S.B": 2, "S.C": 1})

    def test_a_crash_at_exit_after_every_case_passed_passes(self):
        code, output, counts, runs = self.run_program([("S.A", "ok"), ("S.B", "exit-crash")])
        self.assertEqual(code, 0, output)
        self.assertEqual(counts, ["ran", "2", "passed", "2", "failed", "0", "skipped", "0"])
        self.assertEqual(runs, {"S.A": 1, "S.B": 1})

    def test_a_program_that_fails_to_start_once_is_started_again(self):
        code, output, counts, runs = self.run_program([("START", "fail-once"), ("S.A", "ok"), ("S.B", "ok")])
        self.assertEqual(code, 0, output)
        self.assertEqual(counts, ["ran", "2", "passed", "2", "failed", "0", "skipped", "0"])
        self.assertEqual(runs, {"START": 2, "S.A": 1, "S.B": 1})
        self.assertIn("before running any case; starting it once more", output)
        self.assertIn("exit status 1; Wine's error messages of that run:\n0024:err:fake:", output)

    def test_a_program_that_never_starts_fails_saying_it_ran_no_case(self):
        code, output, counts, runs = self.run_program([("START", "fail"), ("S.A", "ok")])
        self.assertNotEqual(code, 0)
        self.assertEqual(counts, ["ran", "0", "passed", "0", "failed", "0", "skipped", "0"])
        self.assertEqual(runs, {"START": 2})
        self.assertIn("FAILED: the program ran no case", output)

    def test_a_clean_run_runs_each_case_once(self):
        code, output, counts, runs = self.run_program([("S.A", "ok"), ("S.B", "ok")])
        self.assertEqual(code, 0, output)
        self.assertEqual(runs, {"S.A": 1, "S.B": 1})
        self.assertNotIn("once more", output)
        # Wine's messages stay aside when the program passes; its own error output shows.
        self.assertNotIn("0024:err:fake:", output)
        self.assertIn("the program's own error output", output)


if __name__ == "__main__":
    RUNNER = os.path.join(sys.argv.pop(1), "run_gtest.sh")
    unittest.main()
