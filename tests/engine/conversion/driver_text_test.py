#!/usr/bin/env python3
"""The console driver's text: its job lists in every encoding, its printed lines in one.

driver_text_test.py WINE_RUN DRIVER BIN_DIR

1. One job list per encoding (code page 1252 without a mark; UTF-8 without and with its
   mark; UTF-16 little-endian and big-endian with theirs), each with the same jobs: the
   accented names café, Müller and naïve (all held by code page 1252) as the output, the
   source (a copy of the reference clip) and the profile (a copy of a shipped profile) in
   turn, each converting under its name; an accented output name ending in a dot, refused
   with the reason naming the file; and, in the Unicode lists, a
   name code page 1252 cannot hold (łódź) as the output, refused with the code page's
   reason. One list is itself named outside the code page.
2. Under the double-byte code page 932 (LC_ALL=ja_JP.UTF-8): a source named in kana and
   kanji converting under its name, an output of that name ending in a dot, and
   café (which 932 lacks) as the output, refused with the code page's reason.
Everything each run prints is read as UTF-8, the driver's one encoding (bytes that are not
UTF-8 fail the check), and every job's output= and report= line is compared whole.
Exit code 0 when every check passed; each failure is printed.
"""
import codecs
import os
import shutil
import sys
from dataclasses import dataclass

from output_names_test import (DOUBLE_BYTE_NAME, OUTSIDE_REASON, PRESET, SOURCE, fresh, job_reports, printed_text,
                               run_driver, windows_path)

ACCENTED = ["caf\u00e9", "M\u00fcller", "na\u00efve"]
OUTSIDE_1252 = "\u0142\u00f3d\u017a"


def dot_reason(name):
    """The report on an output whose file name ends in a dot: it names the file."""
    return f'The output path has the file name "{name}.", which ends in a dot that the system would drop'


# (the list's name, how its text is written, whether it is Unicode)
ENCODINGS = [
    ("cp1252", lambda text: text.encode("cp1252"), False),
    ("utf8", lambda text: text.encode("utf-8"), True),
    ("utf8-mark", lambda text: codecs.BOM_UTF8 + text.encode("utf-8"), True),
    ("utf16le-mark", lambda text: codecs.BOM_UTF16_LE + text.encode("utf-16-le"), True),
    # Its list is named outside the code page too.
    ("utf16be-mark \u0142\u00f3d\u017a \u8868", lambda text: codecs.BOM_UTF16_BE + text.encode("utf-16-be"), True),
]


@dataclass
class Job:
    """A job's arguments, and what it prints: the output it converts into (a file, or a
    folder that then holds the one output), or the report that refuses it."""
    arguments: list
    output: str = None
    folder: str = None
    report: str = None


def accented_jobs(work, clip, profile, unicode_list):
    source = windows_path(clip)
    jobs = []
    for name in ACCENTED:
        jobs.append(Job([source, PRESET, windows_path(work) + f"\\{name}.wav"], output=os.path.join(work, name + ".wav")))
        named_source = os.path.join(work, name + ".avi")
        shutil.copyfile(clip, named_source)
        jobs.append(Job([windows_path(named_source), PRESET, windows_path(work) + "\\from-source\\"],
                        output=os.path.join(work, "from-source", name + ".wav")))
        named_profile = os.path.join(work, name + ".pf")
        shutil.copyfile(profile, named_profile)
        jobs.append(Job([source, windows_path(named_profile), windows_path(work) + f"\\{name} profile\\",
                         "--clip", "0", "0.5"], folder=os.path.join(work, name + " profile")))
    jobs.append(Job([source, PRESET, windows_path(work) + f"\\{ACCENTED[1]}."], report=dot_reason(ACCENTED[1])))
    if unicode_list:
        outside = windows_path(work) + f"\\{OUTSIDE_1252}.wav"
        jobs.append(Job([source, PRESET, outside], report=f"The output path {outside} {OUTSIDE_REASON}"))
    return jobs


def double_byte_jobs(work, clip):
    named_source = os.path.join(work, DOUBLE_BYTE_NAME + ".avi")
    shutil.copyfile(clip, named_source)
    outside = windows_path(work) + f"\\{ACCENTED[0]}.wav"
    return [
        Job([windows_path(named_source), PRESET, windows_path(work) + "\\out\\"],
            output=os.path.join(work, "out", DOUBLE_BYTE_NAME + ".wav")),
        Job([windows_path(clip), PRESET, windows_path(work) + f"\\{DOUBLE_BYTE_NAME}."], report=dot_reason(DOUBLE_BYTE_NAME)),
        Job([windows_path(clip), PRESET, outside], report=f"The output path {outside} {OUTSIDE_REASON}"),
    ]


def check_run(name, run, jobs, check):
    """The jobs' printed lines against what each should print."""
    code, printed = run
    if code is None:
        return
    reports = job_reports(printed_text(name, printed, check))
    for number, job in enumerate(jobs, start=1):
        report = reports.get(number, {"lines": [], "exit": None})
        told = f"{name}, job {number} {job.arguments!r}:\n" + "\n".join(report["lines"])
        if job.report is not None:
            check(report["exit"] == 1 and "state=4" in report["lines"], f"did not fail: {told}")
            check(f"report={job.report}" in report["lines"], f"the report is not {job.report!r}: {told}")
            continue
        output = job.output
        if job.folder is not None:
            made = sorted(os.listdir(job.folder)) if os.path.isdir(job.folder) else []
            check(len(made) == 1, f"the output folder holds {made}: {told}")
            output = os.path.join(job.folder, made[0]) if made else job.folder
        check(report["exit"] == 0 and "state=3" in report["lines"], f"did not convert: {told}")
        check(f"output={windows_path(output)}" in report["lines"], f"the output is not {windows_path(output)}: {told}")
        check(os.path.isfile(output), f"{output} was not written: {told}")


def run_list(wine_run, driver, name, listing, work, **options):
    return run_driver(name, [wine_run, driver, "--jobs", windows_path(listing)], cwd=work, **options)


def main():
    wine_run, driver, bin_dir = sys.argv[1:4]
    failures = []

    def check(ok, text):
        if not ok:
            failures.append(text)
            print("FAILED: " + text)

    clip = os.path.join(bin_dir, "test-media", SOURCE)
    profiles = os.path.join(bin_dir, "profiles")
    profile = os.path.join(profiles, sorted(name for name in os.listdir(profiles) if name.endswith(".pf"))[0])
    top = fresh(os.path.join(bin_dir, "conversion-output", "driver-text"))

    for encoding, encode, unicode_list in ENCODINGS:
        work = fresh(os.path.join(top, encoding.split()[0]))
        jobs = accented_jobs(work, clip, profile, unicode_list)
        listing = os.path.join(top, f"jobs-{encoding}.txt")
        with open(listing, "wb") as lines:
            lines.write(encode("".join("\t".join(job.arguments) + "\r\n" for job in jobs)))
        name = f"run of the {encoding} job list"
        check_run(name, run_list(wine_run, driver, name, listing, work), jobs, check)

    work = fresh(os.path.join(top, "cp932"))
    jobs = double_byte_jobs(work, clip)
    listing = os.path.join(top, "jobs-cp932.txt")
    with open(listing, "w", encoding="utf-8") as lines:
        lines.write("".join("\t".join(job.arguments) + "\n" for job in jobs))
    name = "run under code page 932"
    check_run(name, run_list(wine_run, driver, name, listing, work,
                             env=dict(os.environ, WINE_ENV_LOCALE="ja_JP.UTF-8")), jobs, check)

    print(f"{len(failures)} checks failed" if failures else "every check passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
