#!/usr/bin/env python3
"""The console driver's output names.

output_names_test.py WINE_RUN DRIVER BIN_DIR

1. A table of output names no file can have, run as one job list from a scratch folder
   (the current folder of the driver and of its drive): each job fails (state 4) with the
   reason, and no file is made there or in the scratch folder's parent (an output named
   with another kind's extension is refused so too); a relative name that a file can have
   (with the kind's extension or one no kind has) is written in the current folder, and an
   output ending in a separator names a folder (made when missing) that the output goes
   into, named after the source.
2. Sources named as devices, each a real file of the reference clip in the scratch folder,
   run as one job list: each job fails at once with the device reason (a job that opened
   the device might never end: its run is cut and the job named), and no file is opened
   by such a name: the run is made with Wine's trace of the file functions on, and no
   CreateFile of the run names a device source (the job list's own open shows that the
   trace sees the opens).
3. Under the double-byte code page 932 (the driver run with LC_ALL=ja_JP.UTF-8): a source
   whose name holds characters with the trail bytes 0x5C ("\\") and 0x7C ("|"), given with
   forward slashes, converts into an output named after it in the folder given.
4. Names the system's ANSI code page (1252) cannot hold exactly, given on the command line
   and in a job list, for the output, the source (an existing file of that name) and the
   profile (an existing profile file of that name): each job fails with the code-page
   reason naming the path as typed, and nothing is written, under that name or a
   look-alike.
Everything each run prints is read as UTF-8, the driver's one encoding: bytes that are not
UTF-8 fail the check.
Each driver run is ended by the script once it outlasts RUN_LIMIT_S, and the check names
the run that hung (CTest's limit covers the three runs and the checks).
Exit code 0 when every check passed; each failure is printed.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import time

SOURCE = "bars_mpeg4_mp3.avi"
PRESET = "wav:0"
# The longest a driver run may take before it counts as hung: each run took 0.4 to 0.5 s on
# an 8-core machine with Wine started (the job list's three 3 s conversions to WAV and its
# refusals, the device sources' refusals, then one conversion). Heavy load stretches such a second into tens of seconds
# (the tests' waits for a driven program's windows: up to 34 s at a load average of 47),
# so only a hang reaches this.
RUN_LIMIT_S = 120
# Katakana "po ke mo n" and the kanji "hyou": 83 7C ... and 95 5C in code page 932.
DOUBLE_BYTE_NAME = "\u30dd\u30b1\u30e2\u30f3\u8868"

# (output as given, with {dir} for the scratch folder's Windows path; the reason reported)
REFUSED = [
    ("{dir}\\nul.wav", 'has the file name "nul.wav", which the system keeps for the device NUL in every folder'),
    ("nul.wav", 'has the file name "nul.wav", which the system keeps for the device NUL in every folder'),
    ("{dir}\\CON", 'has the file name "CON", which the system keeps for the device CON in every folder'),
    ("{dir}\\Aux.Wav", 'has the file name "Aux.Wav", which the system keeps for the device AUX'),
    ("{dir}\\com1.wav", 'has the file name "com1.wav", which the system keeps for the device COM1'),
    ("{dir}\\lPt9.tar.wav", 'has the file name "lPt9.tar.wav", which the system keeps for the device LPT9'),
    ("{dir}\\prn .wav", 'has the file name "prn .wav", which the system keeps for the device PRN'),
    ("{dir}\\nul\\made.wav", 'has the folder name "nul", which the system keeps for the device NUL'),
    ("Z:", "has no file name"),
    ("Z:drive-relative.wav", "names no folder after the drive Z: (it would go into that drive's current folder)"),
    ("{dir}\\.wav", 'has no file name, only the extension ".wav"'),
    (".wav", 'has no file name, only the extension ".wav"'),
    ("{dir}\\name.", 'has the file name "name.", which ends in a dot that the system would drop'),
    ("{dir}\\name ", 'has the file name "name ", which ends in a blank that the system would drop'),
    ("{dir}\\folder.\\made.wav", 'has the folder name "folder.", which ends in a dot that the system would drop'),
    ("{dir}\\a?b.wav", 'holds "?", which no file name may hold'),
    (" {dir}\\lead.wav", "begins with a blank"),    ("CONOUT$", 'has the file name "CONOUT$", which the system keeps for the device CONOUT$'),
    ("{dir}\\conin$", 'has the file name "conin$", which the system keeps for the device CONIN$'),
    ("{dir}\\song.mp4", 'has the extension ".mp4" of MP4 video outputs, but the job writes WAV audio (".wav")'),
    ("name.OGG", 'has the extension ".OGG" of OGG audio outputs, but the job writes WAV audio (".wav")'),
]

# (output as given, with {dir} as above; the file it converts into, from the scratch folder)
CONVERTED = [
    ("relative.wav", "relative.wav"),
    ("unknown.xyz", "unknown.xyz"),
    ("into\\", "into/bars_mpeg4_mp3.wav"),
    ("{dir}/slashed/", "slashed/bars_mpeg4_mp3.wav"),
]

# (source as given, relative to the scratch folder or with {dir}; the device named)
DEVICE_SOURCES = [
    ("COM1.mp3", "COM1"),
    ("{dir}\\aux .mp4", "AUX"),
    ("nul.mp4", "NUL"),
    ("{dir}\\NUL", "NUL"),
    ("LPT9.wav", "LPT9"),
    ("CONIN$", "CONIN$"),
    ("{dir}\\CONOUT$", "CONOUT$"),
    ("con.avi", "CON"),
    ("COM\u00b9.avi", "COM\u00b9"),
    ("{dir}\\lpt\u00b3.wav ", "LPT\u00b3"),
]


# Names outside code page 1252: Polish and Latin Extended letters with look-alikes in it, and
# Japanese ones without.
OUTSIDE_CODE_PAGE = ["\u0142\u00f3d\u017a", "\u014csaka", DOUBLE_BYTE_NAME]
OUTSIDE_REASON = "has characters outside the system's code page"


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def fresh(folder):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    return folder


def run_driver(name, command, errors=None, **options):
    """The driver's run: its exit code and printed bytes; the exit code is None when it
    outlasted RUN_LIMIT_S, its process group then ended, and the bytes are what it printed
    until then (the job list's last "@job" line names the job that hung). `errors`, a
    list, gets the bytes of its error output."""
    started = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, stdin=subprocess.DEVNULL,
                               start_new_session=True, **options)
    try:
        printed, error_output = process.communicate(timeout=RUN_LIMIT_S)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        printed, error_output = process.communicate()
        if errors is not None:
            errors.append(error_output)
        started_jobs = [line for line in printed.decode("utf-8", errors="replace").splitlines()
                        if line.startswith("@job ")]
        print(f"FAILED: the {name} did not end within {RUN_LIMIT_S} s: it hung, in {started_jobs[-1:]}")
        return None, printed
    print(f"the {name} took {time.monotonic() - started:.1f} s")
    if errors is not None:
        errors.append(error_output)
    return process.returncode, printed


# A file opened through the system, as Wine's trace of the file functions shows it:
# CreateFileW (which CreateFileA and the C runtime's opens call) with the name as given,
# written as a wide string of the trace (backslashes doubled, other bytes as \xHHHH).
TRACED_OPEN = re.compile(r':trace:file:CreateFileW L"((?:[^"\\]|\\.)*)"')


def traced_opens(trace, folder):
    """The full paths, in lower case, that the trace shows opened; a relative name is
    taken from `folder`, the run's current folder, and a device's name (\\\\.\\NUL, which a
    device-named file's full path is) is kept as it is."""
    opened = set()
    for match in TRACED_OPEN.finditer(trace):
        name = re.sub(r"\\x([0-9a-f]{4})", lambda hexa: chr(int(hexa.group(1), 16)), match.group(1))
        name = name.replace("\\\\", "\\")
        if name.startswith("\\\\?\\"):
            name = name[4:]
        if not re.match(r"^[A-Za-z]:\\", name) and not name.startswith("\\\\.\\"):
            name = folder + "\\" + name
        opened.add(name.lower())
    return opened


def check_device_sources(wine_run, driver, bin_dir, source, check):
    work = fresh(os.path.join(bin_dir, "conversion-output", "device-sources"))
    scratch = fresh(os.path.join(work, "current"))
    for given, _ in DEVICE_SOURCES:
        shutil.copyfile(source, os.path.join(scratch, given.replace("{dir}\\", "").rstrip(" ")))
    listing = os.path.join(work, "jobs.txt")
    with open(listing, "w", encoding="utf-8") as jobs:
        for given, _ in DEVICE_SOURCES:
            jobs.write("\t".join([given.format(dir=windows_path(scratch)), PRESET, windows_path(work) + "\\out\\"]) + "\n")
    errors = []
    run = run_driver("run of the device sources", [wine_run, driver, "--jobs", windows_path(listing)], errors,
                     cwd=scratch, env=dict(os.environ, WINE_ENV_DEBUG="-all,trace+file"))
    check(run[0] is not None, "the device sources' run hung: a job opened its device")
    printed = run[1]
    opened = traced_opens(errors[0].decode("utf-8", errors="replace"), windows_path(scratch))
    check(windows_path(listing).lower() in opened,
          f"the trace of the file functions shows no open of the job list: {sorted(opened)[:20]}")
    devices = sorted(name for name in opened if name.startswith("\\\\.\\"))
    check(not devices, f"the run opened the devices {devices}")
    reports = job_reports(printed_text("run of the device sources", printed, check))
    for number, (given, device) in enumerate(DEVICE_SOURCES, start=1):
        report = reports.get(number, {"lines": [], "exit": None})
        told = "\n".join(report["lines"])
        name = given.replace("{dir}\\", "")
        reason = (f'report=The source path {given.format(dir=windows_path(scratch))} has the file name "{name}", '
                  f'which the system keeps for the device {device}')
        check(report["exit"] == 1 and "probe=failed decoder=builtin" in report["lines"],
              f"{given!r}: exit {report['exit']}, or the source was read\n{told}")
        check(reason in told, f"{given!r}: the report does not say {reason!r}\n{told}")
        full = given.format(dir=windows_path(scratch))
        if not full.startswith("Z:"):
            full = windows_path(scratch) + "\\" + full
        check(full.lower() not in opened, f"{given!r}: the run opened the file by that name")
    check(sorted(os.listdir(work)) == ["current", "jobs.txt"], f"the device sources made {sorted(os.listdir(work))}")


def check_code_page_refusals(wine_run, driver, bin_dir, source, check):
    work = fresh(os.path.join(bin_dir, "conversion-output", "code-page-names"))
    profile = os.path.join(bin_dir, "profiles", sorted(n for n in os.listdir(os.path.join(bin_dir, "profiles"))
                                                     if n.endswith(".pf"))[0])
    jobs = []
    for name in OUTSIDE_CODE_PAGE:
        jobs.append(("output", [windows_path(source), PRESET, windows_path(work) + "\\" + name + ".wav"]))
        named_source = os.path.join(work, name + ".avi")
        shutil.copyfile(source, named_source)
        jobs.append(("source", [windows_path(named_source), PRESET, windows_path(work) + "\\out\\"]))
        named_profile = os.path.join(work, name + ".pf")
        shutil.copyfile(profile, named_profile)
        jobs.append(("profile", [windows_path(source), windows_path(named_profile), windows_path(work) + "\\out\\"]))
    before = sorted(os.listdir(work))
    listing = os.path.join(bin_dir, "conversion-output", "code-page-jobs.txt")
    with open(listing, "w", encoding="utf-8") as lines:
        for _, arguments in jobs:
            lines.write("\t".join(arguments) + "\n")
    run = run_driver("run of the code page's job list", [wine_run, driver, "--jobs", windows_path(listing)], cwd=work)
    if run[0] is None:
        return
    reports = job_reports(printed_text("run of the code page's job list", run[1], check))
    for number, (kind, arguments) in enumerate(jobs, start=1):
        typed = arguments[{"source": 0, "profile": 1, "output": 2}[kind]]
        report = reports.get(number, {"lines": [], "exit": None})
        told = "\n".join(report["lines"])
        check(report["exit"] == 1 and "state=4" in report["lines"], f"{typed!r} as the {kind}: did not fail\n{told}")
        check(f"report=The {kind} path {typed} {OUTSIDE_REASON}" in report["lines"],
              f"{typed!r} as the {kind}: the report does not name it with the code page's reason\n{told}")
    # The command line's own road: one output name.
    typed = windows_path(work) + "\\" + OUTSIDE_CODE_PAGE[0] + ".wav"
    run = run_driver("run of a name outside the code page", [wine_run, driver, windows_path(source), PRESET, typed],
                     cwd=work)
    if run[0] is None:
        return
    printed = printed_text("run of a name outside the code page", run[1], check)
    check(run[0] == 1 and f"report=The output path {typed} {OUTSIDE_REASON}" in printed.splitlines(),
          f"the command line's {typed!r} was not refused with the code page's reason:\n{printed}")
    check(sorted(os.listdir(work)) == before, f"the refused jobs wrote {sorted(set(os.listdir(work)) - set(before))}")


def printed_text(name, printed, check):
    """What a run printed, read as UTF-8, the one encoding the driver prints in; bytes that
    are not UTF-8 fail the check, naming the run (and are read as replacement characters)."""
    try:
        return printed.decode("utf-8")
    except UnicodeDecodeError as error:
        check(False, f"the {name} printed bytes that are not UTF-8 ({error.reason} at {error.start}): "
                     f"{printed[max(0, error.start - 80):error.end + 20]!r}")
        return printed.decode("utf-8", errors="replace")


def job_reports(text):
    """Each job's printed lines and exit code, by the job list's frames."""
    reports = {}
    current = None
    for line in text.splitlines():
        if line.startswith("@job "):
            current = int(line.split()[1])
            reports[current] = {"lines": [], "exit": None}
        elif line.startswith("@done "):
            reports[int(line.split()[1])]["exit"] = int(line.split("exit=")[1])
            current = None
        elif current is not None:
            reports[current]["lines"].append(line)
    return reports


def main():
    wine_run, driver, bin_dir = sys.argv[1:4]
    failures = []

    def check(ok, text):
        if not ok:
            failures.append(text)
            print("FAILED: " + text)

    source = windows_path(os.path.join(bin_dir, "test-media", SOURCE))
    work = fresh(os.path.join(bin_dir, "conversion-output", "output-names"))
    scratch = fresh(os.path.join(work, "current"))
    listing = os.path.join(work, "jobs.txt")
    rows = [given.format(dir=windows_path(scratch)) for given, _ in REFUSED + CONVERTED]
    with open(listing, "w", encoding="utf-8") as jobs:
        for output in rows:
            jobs.write("\t".join([source, PRESET, output]) + "\n")
    run = run_driver("run of the job list", [wine_run, driver, "--jobs", windows_path(listing)], cwd=scratch)
    if run[0] is None:
        return 1
    reports = job_reports(printed_text("run of the job list", run[1], check))
    for number, (given, reason) in enumerate(REFUSED, start=1):
        report = reports.get(number, {"lines": [], "exit": None})
        told = "\n".join(report["lines"])
        check(report["exit"] == 1, f"{given!r}: exit {report['exit']}, not 1\n{told}")
        check("state=4" in report["lines"], f"{given!r}: the job did not fail\n{told}")
        check(f"report=The output path {reason}" in told, f"{given!r}: the report does not say {reason!r}\n{told}")
    made = []
    for number, (given, into) in enumerate(CONVERTED, start=len(REFUSED) + 1):
        report = reports.get(number, {"lines": [], "exit": None})
        check(report["exit"] == 0, f"{given!r} did not convert:\n" + "\n".join(report["lines"]))
        check(os.path.isfile(os.path.join(scratch, into)), f"{given!r} did not convert into {into}")
        made.append(into)
    found = sorted(os.path.relpath(os.path.join(top, name), scratch).replace(os.sep, "/")
                   for top, _, names in os.walk(scratch) for name in names)
    check(found == sorted(made), f"the current folder holds {found}, not the converted outputs alone")
    check(sorted(os.listdir(work)) == ["current", "jobs.txt"],
          f"the current folder's parent holds {sorted(os.listdir(work))}")

    check_device_sources(wine_run, driver, bin_dir, os.path.join(bin_dir, "test-media", SOURCE), check)

    # The double-byte code page: the driver's arguments are in 932, its printed lines UTF-8.
    folder = fresh(os.path.join(bin_dir, "conversion-output", "double-byte-names"))
    named = os.path.join(folder, DOUBLE_BYTE_NAME + ".avi")
    shutil.copyfile(os.path.join(bin_dir, "test-media", SOURCE), named)
    out = fresh(os.path.join(folder, "out"))
    environment = dict(os.environ, WINE_ENV_LOCALE="ja_JP.UTF-8")
    # The source with forward slashes, as a command line may give it: the output is still
    # named after the file alone.
    run = run_driver("run under code page 932",
                     [wine_run, driver, windows_path(named).replace("\\", "/"), PRESET, windows_path(out) + "\\"],
                     cwd=folder, env=environment)
    if run[0] is None:
        return 1
    exit_code, printed = run[0], printed_text("run under code page 932", run[1], check)
    check(exit_code == 0 and "state=3" in printed.splitlines(),
          f"the job under code page 932 did not complete (exit {exit_code}):\n{printed}")
    expected = DOUBLE_BYTE_NAME + ".wav"
    check(f"output={windows_path(out)}\\{expected}" in printed,
          f"the printed output is not {expected}:\n{printed}")
    check(os.listdir(out) == [expected], f"the output folder holds {os.listdir(out)}, not {expected}")

    check_code_page_refusals(wine_run, driver, bin_dir, os.path.join(bin_dir, "test-media", SOURCE), check)

    print(f"{len(failures)} checks failed" if failures else "every check passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
