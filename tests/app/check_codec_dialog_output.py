#!/usr/bin/env python3
"""Reads back, with the native ffprobe, the files that the codec settings dialogs' schemes
made (app.outputsettings_tests, case JobsConvertWithTheSchemesTheDialogsMake, writes them to
BIN_DIR/codec-dialog-output). One line per row; exit code 1 when any row fails.

check_codec_dialog_output.py BIN_DIR
"""
import json
import os
import subprocess
import sys


def probe(path):
    result = subprocess.run(["ffprobe", "-v", "error", "-of", "json", "-show_format", "-show_streams", path],
                            capture_output=True)
    if result.returncode != 0:
        raise ValueError(f"ffprobe cannot read it: {result.stderr.decode(errors='replace').strip()}")
    info = json.loads(result.stdout)
    audio = [s for s in info["streams"] if s["codec_type"] == "audio"]
    if len(audio) != 1:
        raise ValueError(f"{len(audio)} audio streams")
    return info["format"], audio[0]


def within(value, target, fraction):
    return abs(value - target) <= target * fraction


def mp3_cbr192_mono(fmt, audio):
    bit_rate = int(audio.get("bit_rate") or fmt["bit_rate"])
    yield audio["codec_name"] == "mp3", f"codec {audio['codec_name']}"
    yield within(bit_rate, 192000, 0.05), f"bit rate {bit_rate}, not within 5 % of 192 kbit/s"
    yield audio["channels"] == 1, f"{audio['channels']} channels"


def wav_alaw_22050_mono(fmt, audio):
    yield audio["codec_name"] == "pcm_alaw", f"codec {audio['codec_name']}"
    yield audio["sample_rate"] == "22050", f"rate {audio['sample_rate']}"
    yield audio["channels"] == 1, f"{audio['channels']} channels"


def packet_bit_rate(fmt, audio):
    """The audio packets' bits over the stream's length (the codec's headers, several
    kilobytes for Vorbis, are not packets)."""
    result = subprocess.run(["ffprobe", "-v", "error", "-select_streams", "a:0", "-show_entries", "packet=size",
                             "-of", "csv=p=0", fmt["filename"]], capture_output=True, text=True)
    total = sum(int(line.strip(",")) for line in result.stdout.split())
    return total * 8 / float(audio.get("duration") or fmt["duration"])


def ogg_abr160(fmt, audio):
    bit_rate = packet_bit_rate(fmt, audio)
    yield audio["codec_name"] == "vorbis", f"codec {audio['codec_name']}"
    yield within(bit_rate, 160000, 0.10), f"bit rate {bit_rate:.0f}, not within 10 % of 160 kbit/s"


def aac_ltp(fmt, audio):
    yield audio["codec_name"] == "aac", f"codec {audio['codec_name']}"
    yield audio.get("profile") == "LTP", f"profile {audio.get('profile')}"


ROWS = {"mp3_cbr192_mono.mp3": mp3_cbr192_mono, "wav_alaw_22050_mono.wav": wav_alaw_22050_mono,
        "ogg_abr160.ogg": ogg_abr160, "aac_ltp.aac": aac_ltp}


def main(bin_dir):
    failed = 0
    for name, checks in ROWS.items():
        path = os.path.join(bin_dir, "codec-dialog-output", name)
        try:
            fmt, audio = probe(path)
            problems = [text for ok, text in checks(fmt, audio) if not ok]
        except (ValueError, KeyError, OSError) as error:
            problems = [str(error)]
        failed += bool(problems)
        print(f"{'FAILED' if problems else 'passed'} {name}" + "".join(f"\n  {p}" for p in problems))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
