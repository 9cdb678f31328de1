#!/usr/bin/env python3
"""Reads back, with the native ffprobe and ffmpeg, what converter.exe wrote in the driven
first conversions (app.firstconversion_tests writes them to BIN_DIR/first-conversion): the
two completed jobs in their profiles' formats and lengths, and no file of the stopped one. One line per file; exit code 1 when any fails.

check_first_conversion.py BIN_DIR
"""
import json
import os
import subprocess
import sys

FRAME = 1 / 25
SOURCE_SECONDS = 3.0


def probe(path):
    result = subprocess.run(["ffprobe", "-v", "error", "-of", "json", "-show_format", "-show_streams", path],
                            capture_output=True)
    if result.returncode != 0:
        raise ValueError(f"ffprobe cannot read it: {result.stderr.decode(errors='replace').strip()}")
    info = json.loads(result.stdout)
    streams = {}
    for stream in info["streams"]:
        if stream["codec_type"] in streams:
            raise ValueError(f"more than one {stream['codec_type']} stream")
        streams[stream["codec_type"]] = stream
    if set(streams) != {"video", "audio"}:
        raise ValueError(f"streams {sorted(streams)}, not one video and one audio stream")
    return info["format"], streams["video"], streams["audio"]


def video_seconds(video):
    """The video stream's length: its frames at its rate where the container counts them."""
    if video.get("nb_frames", "0") not in ("0", "N/A"):
        numerator, denominator = video["avg_frame_rate"].split("/")
        return int(video["nb_frames"]) * int(denominator) / int(numerator)
    return float(video["duration"])


def decodes(path):
    """Problems of decoding every frame and sample to the end."""
    result = subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-i", path, "-f", "null", "-"],
                            capture_output=True, text=True)
    if result.returncode != 0 or result.stderr.strip():
        yield f"does not decode cleanly: {result.stderr.strip()[:300]}"


def in_format(video, audio, video_codec, audio_codec):
    yield video["codec_name"] == video_codec, f"video codec {video['codec_name']}, not {video_codec}"
    yield (video["width"], video["height"]) == (640, 480), f"frame {video['width']}x{video['height']}"
    yield video["avg_frame_rate"] == "25/1", f"frame rate {video['avg_frame_rate']}"
    yield audio["codec_name"] == audio_codec, f"audio codec {audio['codec_name']}, not {audio_codec}"


def completed(video_codec, audio_codec):
    def checks(path):
        _, video, audio = probe(path)
        problems = [text for ok, text in in_format(video, audio, video_codec, audio_codec) if not ok]
        seconds = video_seconds(video)
        if abs(seconds - SOURCE_SECONDS) > FRAME + 1e-6:
            problems.append(f"{seconds:.3f} s of video, not {SOURCE_SECONDS} s within one frame")
        return problems + list(decodes(path))
    return checks


def stopped(path):
    """The stopped job leaves no partial file under its output's name."""
    return [f"the stopped job's partial file is left ({os.path.getsize(path)} bytes)"] if os.path.exists(path) else []


ROWS = {"bars_mpeg4_mp3.mp4": completed("h264", "aac"), "bars_mpeg4_mp3.avi": completed("mpeg4", "mp3"),
        "moving_640x480_60s.mp4": stopped}


def main(bin_dir):
    failed = 0
    folder = os.path.join(bin_dir, "first-conversion")
    for name, checks in ROWS.items():
        try:
            problems = checks(os.path.join(folder, name))
        except (ValueError, KeyError, OSError) as error:
            problems = [str(error)]
        failed += bool(problems)
        print(f"{'FAILED' if problems else 'passed'} {name}" + "".join(f"\n  {p}" for p in problems))
    extra = sorted(set(os.listdir(folder)) - set(ROWS)) if os.path.isdir(folder) else []
    if extra:
        failed += 1
        print(f"FAILED unexpected files: {', '.join(extra)}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
