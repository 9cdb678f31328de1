#!/usr/bin/env python3
"""The rows of the audio table: each converts one generated medium with one audio preset
through the console driver under Wine (the table's runner, tests/support/run_table.py),
and the written file is checked with the native ffprobe and ffmpeg.

A row's arguments: SOURCE PRESET [CHECK...] -- [DRIVER OPTION...]

SOURCE is a file of BIN_DIR/test-media; PRESET is KIND:INDEX or KIND:NAME. The title
"Tone" and the year "2026" are given unless the driver options give others; a --author,
--copyright or --comment among them is checked in the file's tags as the title is.
CHECKs: name=NAME (the output file's name, its extension the preset's KIND: the driver is
given the file in place of the folder), codec=NAME, rate=HZ (or "mpeg": any
MPEG audio rate up to the source's), channels=N, cbr=KBPS (the stream's rate within 5 %),
bitexact (decodes to the source's PCM), notags (a container without tags), nodate (one
without a date tag), bitrate=BPS (the stream's own bit rate), tolerance=SECONDS
(in place of 1 % of the length), stopped (the job was stopped by --stop-at: state not 3,
and nothing is left in its folder). Without "stopped" the state must be
3 and the decoded length within the tolerance of the source's. Further: kbps=N (the average bit rate within 15 %), minkbps=N,
maxkbps=N, profile=NAME (as ffprobe names it), adts_id=0|1 (the ID bit of every ADTS frame
header), cutoff=HZ (the decoded sound above 1.25 x HZ at least 25 dB below the whole),
seek (decoding from the middle gives the end of the decoded output, as long as the
source's from there), id3v1 (the title and year
in an ID3v1 tag at the end), larger_than=PRESET (the same job with PRESET writes less),
md5 (a FLAC file's signature is the MD5 of its decoded 16-bit samples), reported=TEXT (the
driver's report line holds TEXT), failed (the job fails, state 4, and leaves no file in its
folder), fulldisk (with failed: the output folder is a file system of 300 kB mounted for the
row, or the row is skipped where this machine does not let the tests mount one; the report
says the disk of the output folder is full),
reached=SECONDS (the report's "at S s of the output" within 10 % of SECONDS: where the
output the full disk holds ends), killed=SECONDS (the driver's process is killed SECONDS into
the source: its unfinished file is all that is left), rerun (with killed: the same job runs
again after the kill, writes the output under its own name, and nothing else stays).
"""
import hashlib
import json
import os
import shutil
import re
import subprocess

from conversion_outputs import BYTES, mount_small_disk, unfinished_name, unmount
from run_table import RowFailed

MPEG_RATES = {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000}
DEFAULT_TAGS = ("--title", "Tone", "--year", "2026")
def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def probe(path):
    result = subprocess.run(["ffprobe", "-v", "error", "-of", "json", "-show_format", "-show_streams", path],
                            capture_output=True)
    if result.returncode != 0:
        raise RowFailed(f"ffprobe cannot read {path}: {result.stderr.decode(errors='replace')}")
    return json.loads(result.stdout)


def pcm(path, channels=None):
    """The first audio stream decoded to 16-bit PCM (in its own rate), and ffmpeg's messages."""
    command = ["ffmpeg", "-v", "error", "-i", path, "-map", "0:a:0"]
    if channels:
        command += ["-ac", str(channels)]
    result = subprocess.run(command + ["-f", "s16le", "-"], capture_output=True)
    return result.stdout, result.stderr.decode(errors="replace").strip()


def volume(path, filters=""):
    """The mean volume in dB of the decoded audio, after the given filters."""
    chain = (filters + "," if filters else "") + "volumedetect"
    result = subprocess.run(["ffmpeg", "-v", "info", "-i", path, "-af", chain, "-f", "null", "-"],
                            capture_output=True)
    lines = [line for line in result.stderr.decode(errors="replace").splitlines() if "mean_volume" in line]
    return float(lines[-1].split("mean_volume:")[1].split()[0]) if lines else None


def adts_id_bits(path):
    """The ID bit of each ADTS frame header, after an ID3v2 tag if there is one."""
    data = open(path, "rb").read()
    at = 10 + (data[6] << 21 | data[7] << 14 | data[8] << 7 | data[9]) if data[:3] == b"ID3" else 0
    bits = []
    while at + 7 <= len(data):
        if data[at] != 0xFF or data[at + 1] & 0xF6 != 0xF0:
            return bits + [None]
        bits.append(data[at + 1] >> 3 & 1)
        at += (data[at + 3] & 3) << 11 | data[at + 4] << 3 | data[at + 5] >> 5
    return bits


def conversion(source_path, preset, folder, options, output=""):
    """The console driver's arguments converting into a fresh folder (into the file `output`
    there when one is given)."""
    unmount(folder)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    target = windows_path(output) if output else windows_path(folder) + "\\"
    return [windows_path(source_path), preset, target] + list(DEFAULT_TAGS) + options


def given_tags(options):
    """The tag texts the driver was given: the last of each option."""
    args = list(DEFAULT_TAGS) + options
    return {args[i][2:]: args[i + 1] for i in range(len(args) - 1)
            if args[i] in ("--title", "--author", "--copyright", "--comment", "--year")}


def fields_of(report):
    """The fields of the driver's report and the output's path."""
    fields = dict(line.strip().partition("=")[::2] for line in report.text.splitlines() if "=" in line)
    return fields, fields.get("output", "").replace("Z:", "", 1).replace("\\", "/")


def seconds_of(path):
    info = probe(path)
    audio = [s for s in info["streams"] if s["codec_type"] == "audio"][0]
    data, _ = pcm(path, 1)
    return len(data) / 2 / int(audio["sample_rate"]), audio


def named_output(preset, folder, checks):
    """The output file of a row that names it; empty for one that does not."""
    return os.path.join(folder, checks["name"] + "." + preset.partition(":")[0]) if "name" in checks else ""


def parse_row(table, name, args):
    """Source path, preset, checks, driver options and output folder of a row."""
    source, preset, *rest = args
    split = rest.index("--") if "--" in rest else len(rest)
    checks = dict(item.partition("=")[::2] for item in rest[:split])
    folder = os.path.join(table.bin_dir, "audio-output", name)
    return os.path.join(table.bin_dir, "test-media", source), preset, checks, rest[split + 1:], folder


def jobs(table, name, args):
    """The row's conversion; with larger_than, the one with the other preset after it."""
    source_path, preset, checks, options, folder = parse_row(table, name, args)
    runs = [conversion(source_path, preset, folder, options, named_output(preset, folder, checks))]
    if "fulldisk" in checks:
        mount_small_disk(folder)
    if "killed" in checks:
        runs = [runs[0] + ["--kill-at", checks["killed"]]] + (runs if "rerun" in checks else [])
    if "larger_than" in checks:
        runs.append(conversion(source_path, checks["larger_than"], folder + "-than", options))
    return runs


def verify(table, name, args, reports, check):
    """Reads the row's file back against its checks."""
    folder = parse_row(table, name, args)[4]
    try:
        verify_output(table, name, args, reports, check)
    finally:
        unmount(folder)


def verify_output(table, name, args, reports, check):
    source_path, preset, checks, options, folder = parse_row(table, name, args)
    if "killed" in checks:
        check("killed exit=137" in reports[0].text, f"the killed run: {reports[0].text.strip()!r}")
        if "rerun" not in checks:
            # The output is named after the source with the preset's extension.
            name = os.path.splitext(os.path.basename(source_path))[0] + "." + preset.split(":")[0]
            left = sorted(os.listdir(folder))
            check(left == [unfinished_name(name)], f"the killed run left {left}: not only its unfinished file")
            return
        reports = reports[1:]
    fields, output = fields_of(reports[0])
    # (the report's path is in the code page; it is read as UTF-8)
    output = named_output(preset, folder, checks) or output
    if "rerun" in checks:
        left = sorted(os.listdir(folder))
        check(left == [os.path.basename(output)], f"the run after the kill left {left}")
    state = fields.get("state", "?")
    if "reported" in checks:
        check(checks["reported"] in fields.get("report", ""),
              f"report {fields.get('report', '')!r}, not naming {checks['reported']!r}")
    if "fulldisk" in checks:
        check("The disk of the output folder" in fields.get("report", ""),
              f"report {fields.get('report', '')!r}, not naming the full disk")
    if "reached" in checks:
        at = re.search(r" at ([0-9.]+) s of the output", fields.get("report", ""))
        reached = float(at.group(1)) if at else -1.0
        wanted = float(checks["reached"])
        check(abs(reached - wanted) <= 0.1 * wanted,
              f"the report says the output ended at {reached} s; the {BYTES} bytes of the disk hold {wanted} s")
    if "failed" in checks or "stopped" in checks:
        wanted = ("4",) if "failed" in checks else ("1", "2")
        check(state in wanted, f"state {state}, not {' or '.join(wanted)}")
        left = os.listdir(folder)
        check(not left, f"a {'failed' if 'failed' in checks else 'stopped'} job left {left}")
        return
    check(state == "3", f"state {state}: {reports[0].text[-500:]}")
    if not output or not os.path.exists(output):
        raise RowFailed(f"no output {output!r}")

    source_seconds, source_audio = seconds_of(source_path)
    info = probe(output)
    audio = [s for s in info["streams"] if s["codec_type"] == "audio"]
    check(len(audio) == 1 and len(info["streams"]) == 1, f"{len(info['streams'])} streams, {len(audio)} audio")
    a = audio[0] if audio else {}
    tags = {k.lower(): v for k, v in {**info["format"].get("tags", {}), **a.get("tags", {})}.items()}
    given = given_tags(options)
    if "id3v1" in checks:
        tail = open(output, "rb").read()[-128:]
        check(tail[:3] == b"TAG" and tail[3:33].rstrip(b"\0") == given["title"].encode("latin-1") and
              tail[93:97] == given["year"].encode(), f"ID3v1 tag {tail[:40]!r}..., year {tail[93:97]!r}")
    elif "notags" not in checks:
        check(tags.get("title") == given["title"], f"title {tags.get('title')!r}, not {given['title']!r}")
        if "nodate" not in checks:
            date = tags.get("date", tags.get("year", ""))
            check(date.startswith(given["year"]), f"date {date!r}, not of {given['year']!r}")
        for tag in ("author", "copyright", "comment"):
            if tag in given:
                # ID3v2, Vorbis comments, APEv2 and RIFF INFO call the author the artist.
                found = tags.get(tag, tags.get("artist") if tag == "author" else None)
                check(found == given[tag], f"{tag} {found!r}, not {given[tag]!r}")
    if "codec" in checks:
        check(a.get("codec_name") == checks["codec"], f"codec {a.get('codec_name')}, not {checks['codec']}")
    rate = int(a.get("sample_rate", 0))
    if checks.get("rate") == "mpeg":
        check(rate in MPEG_RATES and rate <= int(source_audio["sample_rate"]), f"sample rate {rate}")
    elif "rate" in checks:
        check(rate == int(checks["rate"]), f"sample rate {rate}, not {checks['rate']}")
    if "channels" in checks:
        check(int(a.get("channels", 0)) == int(checks["channels"]), f"channels {a.get('channels')}")
    if "bitrate" in checks:
        check(int(a.get("bit_rate", 0)) == int(checks["bitrate"]), f"bit rate {a.get('bit_rate')}")

    data, messages = pcm(output)
    check(data and not messages, f"decoding reports: {messages[:500]}")
    seconds = len(data) / 2 / max(1, int(a.get("channels", 1))) / max(1, rate)
    tolerance = float(checks.get("tolerance", 0.01 * source_seconds))
    check(abs(seconds - source_seconds) <= tolerance, f"lasts {seconds:.3f} s, the source {source_seconds:.3f} s")
    kbps = os.path.getsize(output) * 8 / max(seconds, 1e-9) / 1000
    if "cbr" in checks:
        check(abs(kbps - float(checks["cbr"])) <= 0.05 * float(checks["cbr"]), f"{kbps:.1f} kbit/s")
    if "kbps" in checks:
        check(abs(kbps - float(checks["kbps"])) <= 0.15 * float(checks["kbps"]), f"{kbps:.1f} kbit/s on average")
    if "minkbps" in checks:
        check(kbps >= float(checks["minkbps"]), f"{kbps:.1f} kbit/s, below {checks['minkbps']}")
    if "maxkbps" in checks:
        check(kbps <= float(checks["maxkbps"]), f"{kbps:.1f} kbit/s, above {checks['maxkbps']}")
    if "profile" in checks:
        check(a.get("profile") == checks["profile"], f"profile {a.get('profile')!r}")
    if "adts_id" in checks:
        bits = adts_id_bits(output)
        check(bits and set(bits) == {int(checks["adts_id"])}, f"ADTS ID bits {sorted(set(bits), key=str)}")
    if "cutoff" in checks:
        whole = volume(output)
        above = volume(output, ",".join([f"highpass=f={1.25 * float(checks['cutoff'])}"] * 4))
        check(whole is not None and above is not None and above <= whole - 25,
              f"{above} dB above 1.25 x {checks['cutoff']} Hz, {whole} dB in all")
    if "seek" in checks:
        middle = ["-ss", f"{seconds / 2:.3f}"]
        mine = subprocess.run(["ffmpeg", "-v", "error"] + middle + ["-i", output, "-f", "s16le", "-"], capture_output=True)
        theirs = subprocess.run(["ffmpeg", "-v", "error"] + middle + ["-i", source_path, "-f", "s16le", "-"],
                                capture_output=True)
        # The two demuxers may start a sample or two apart; what is decoded must be the
        # source's end.
        check(mine.returncode == 0 and not mine.stderr and mine.stdout and
              abs(len(mine.stdout) - len(theirs.stdout)) <= 16 and data.endswith(mine.stdout),
              f"from the middle: {len(mine.stdout)} bytes, the source {len(theirs.stdout)}; {mine.stderr[:300]!r}")
    if "larger_than" in checks:
        _, smaller = fields_of(reports[1])
        check(os.path.exists(smaller) and os.path.getsize(output) > os.path.getsize(smaller),
              f"{os.path.getsize(output)} bytes, {checks['larger_than']} {smaller!r} not smaller")
    if "md5" in checks:
        head = open(output, "rb").read(42)
        signature = head[26:42] if head[:4] == b"fLaC" and head[4] & 0x7F == 0 else b""
        check(signature == hashlib.md5(data).digest(),
              f"MD5 signature {signature.hex()!r}, the decoded samples' {hashlib.md5(data).hexdigest()}")
    if "bitexact" in checks:
        source_pcm, _ = pcm(source_path)
        check(data == source_pcm, f"{len(data)} PCM bytes differ from the source's {len(source_pcm)}")
