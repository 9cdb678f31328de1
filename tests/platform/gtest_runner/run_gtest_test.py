#!/usr/bin/env python3
"""Checks of the GoogleTest runner (tests/support/run_gtest.sh) against a fake program:
every case counts by its first and only run (a case that fails, crashes its process or
runs out of time fails the test and is not run again), a case that ends its process does
not hide the cases after it, every case that crashed or failed is named, a fault at exit
after the cases passed fails without running them again, a program that ends before its
first case is started once more and named as restarted in scripts/test's summary, a
process that ends otherwise than by failed cases shows Wine's messages, and the counts say
what ran.

run_gtest_test.py SUPPORT_DIR
"""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
RUNNER = None
SUMMARY = None


class GtestRunnerTest(unittest.TestCase):
    def run_program(self, cases):
        """Runs a fake program of (case, behaviour) rows; answers exit code, output, counts,
        how often each case ran, and scripts/test's closing summary of the run."""
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        program = os.path.join(folder.name, "program")
        with open(program, "w") as f:
            f.writelines(f"{name} {behaviour}\n" for name, behaviour in cases)
        reports = os.path.join(folder.name, "reports")
        # A run takes under a second (a few short processes); see CMakeLists.txt for the
        # times measured on a busy machine. The limit is only for a runner that hangs.
        result = subprocess.run(["bash", RUNNER, os.path.join(HERE, "fake_gtest.py"), program, reports,
                                 "fake.test", "30"], capture_output=True, text=True, timeout=60)
        with open(os.path.join(reports, "fake.test.cases")) as f:
            counts = f.read().split()
        runs = {}
        with open(program + ".runs") as f:
            for line in f:
                name, count = line.split()
                runs[name] = int(count)
        summary = subprocess.run(["bash", SUMMARY, reports], capture_output=True, text=True, timeout=60,
                                 check=True).stdout
        self.summary = summary.splitlines()[-1]
        return result.returncode, result.stdout + result.stderr, counts, runs

    def test_cases_after_a_crash_still_run_and_every_bad_case_is_named(self):
        code, output, counts, runs = self.run_program(
            [("S.A", "ok"), ("S.B", "crash"), ("S.C", "ok"), ("S.D", "fail"), ("S.E", "crash"), ("S.F", "ok")])
        self.assertNotEqual(code, 0)
        self.assertEqual(counts, ["ran", "6", "passed", "3", "failed", "3", "skipped", "0", "restarted", "0"])
        # Every case runs once: the crashed ones are not run again, alone or beside others.
        self.assertEqual(runs, {"S.A": 1, "S.B": 1, "S.C": 1, "S.D": 1, "S.E": 1, "S.F": 1})
        self.assertIn("S.B (crashed or hung)", output)
        self.assertIn("S.E (crashed or hung)", output)
        self.assertIn("S.D (failed)", output)
        # A crash says how the process ended: its status and Wine's messages.
        self.assertIn("exit status 5; Wine's error messages of that run:\n0024:err:fake:", output)
        for name in ("S.A", "S.C", "S.F"):
            self.assertNotIn(f"{name} (failed", output)
            self.assertNotIn(f"{name} (crashed", output)
        self.assertEqual(self.summary, "cases: 3 passed, 3 failed, 0 skipped, 0 restarted")

    def test_a_case_counts_by_its_first_run(self):
        # Each behaviour fails only its first run: a second run would pass it.
        for behaviour in ("fail-once", "crash-once", "timeout-once"):
            with self.subTest(behaviour=behaviour):
                code, output, counts, runs = self.run_program([("S.A", "ok"), ("S.B", behaviour), ("S.C", "ok")])
                self.assertNotEqual(code, 0, output)
                self.assertEqual(counts, ["ran", "3", "passed", "2", "failed", "1", "skipped", "0", "restarted", "0"])
                self.assertEqual(runs, {"S.A": 1, "S.B": 1, "S.C": 1})
                self.assertIn("run_gtest: fake.test FAILED; cases that did not pass:\n  S.B (", output)
                self.assertNotIn("once more", output)
                self.assertEqual(self.summary, "cases: 2 passed, 1 failed, 0 skipped, 0 restarted")

    def test_a_timed_out_case_is_named_and_the_cases_after_it_still_run(self):
        code, output, counts, runs = self.run_program(
            [("S.A", "ok"), ("S.B", "timeout-once"), ("S.C", "ok"), ("S.D", "timeout-once"), ("S.E", "ok")])
        self.assertNotEqual(code, 0)
        self.assertEqual(counts, ["ran", "5", "passed", "3", "failed", "2", "skipped", "0", "restarted", "0"])
        self.assertEqual(runs, {"S.A": 1, "S.B": 1, "S.C": 1, "S.D": 1, "S.E": 1})
        self.assertIn("S.B (crashed or hung)", output)
        self.assertIn("S.D (crashed or hung)", output)
        self.assertIn("[  TIMEOUT  ] S.B did not finish", output)
        self.assertIn("[  TIMEOUT  ] S.D did not finish", output)

    def test_a_crash_at_exit_after_every_case_passed_fails_without_running_a_case_again(self):
        code, output, counts, runs = self.run_program([("S.A", "ok"), ("S.B", "exit-crash")])
        self.assertNotEqual(code, 0)
        self.assertEqual(counts, ["ran", "2", "passed", "2", "failed", "0", "skipped", "0", "restarted", "0"])
        self.assertEqual(runs, {"S.A": 1, "S.B": 1})
        self.assertIn("FAILED: every case passed, but its process exited with status 3", output)
        self.assertIn("exit status 3; Wine's error messages of that run:\n0024:err:fake:", output)

    def test_a_program_that_fails_to_start_once_is_started_again_and_named_as_restarted(self):
        code, output, counts, runs = self.run_program([("START", "fail-once"), ("S.A", "ok"), ("S.B", "ok")])
        self.assertEqual(code, 0, output)
        self.assertEqual(counts, ["ran", "2", "passed", "2", "failed", "0", "skipped", "0", "restarted", "1"])
        self.assertEqual(runs, {"START": 2, "S.A": 1, "S.B": 1})
        self.assertIn("before running any case; starting it once more", output)
        self.assertIn("exit status 1; Wine's error messages of that run:\n0024:err:fake:", output)
        self.assertEqual(self.summary, "cases: 2 passed, 0 failed, 0 skipped, 1 restarted: fake.test")

    def test_a_program_that_never_starts_fails_saying_it_ran_no_case(self):
        code, output, counts, runs = self.run_program([("START", "fail"), ("S.A", "ok")])
        self.assertNotEqual(code, 0)
        self.assertEqual(counts, ["ran", "0", "passed", "0", "failed", "0", "skipped", "0", "restarted", "1"])
        self.assertEqual(runs, {"START": 2})
        self.assertIn("FAILED: the program ran no case", output)
        self.assertEqual(self.summary, "cases: 0 passed, 0 failed, 0 skipped, 1 restarted: fake.test")

    def test_a_clean_run_runs_each_case_once(self):
        code, output, counts, runs = self.run_program([("S.A", "ok"), ("S.B", "ok")])
        self.assertEqual(code, 0, output)
        self.assertEqual(runs, {"S.A": 1, "S.B": 1})
        self.assertNotIn("once more", output)
        # Wine's messages stay aside when the program passes; its own error output shows.
        self.assertNotIn("0024:err:fake:", output)
        self.assertIn("the program's own error output", output)
        self.assertEqual(self.summary, "cases: 2 passed, 0 failed, 0 skipped, 0 restarted")


if __name__ == "__main__":
    support = sys.argv.pop(1)
    RUNNER = os.path.join(support, "run_gtest.sh")
    SUMMARY = os.path.join(support, "..", "..", "scripts", "test-cases")
    unittest.main()
