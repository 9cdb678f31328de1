#!/usr/bin/env python3
"""Reads back, with the native ffprobe, the files that app.options_tests (case
NameMapOutput.EveryMappedParameterConvertsAClip) converted with each parameter of the
shipped name map, from BIN_DIR/namemap-output: each must hold a video stream of at least
one frame; a few parameters are also looked for in the file. One line per file; exit
code 1 when any file fails or none is there.

check_namemap_output.py BIN_DIR
"""
import json
import os
import subprocess
import sys


def probe(path):
    result = subprocess.run(["ffprobe", "-v", "error", "-count_frames", "-of", "json", "-show_format",
                             "-show_streams", path], capture_output=True)
    if result.returncode != 0:
        raise ValueError(f"ffprobe cannot read it: {result.stderr.decode(errors='replace').strip()}")
    return json.loads(result.stdout)


# What some parameters leave in the file.
def seen(name, info):
    video = next(s for s in info["streams"] if s["codec_type"] == "video")
    if name == "frame_aspect_ratio":
        return video.get("display_aspect_ratio") == "16:9", f"display aspect {video.get('display_aspect_ratio')}"
    if name == "vcodecTag":
        return video.get("codec_tag_string") == "DX50", f"codec tag {video.get('codec_tag_string')}"
    return True, ""


def check(path):
    name = os.path.splitext(os.path.basename(path))[0]
    info = probe(path)
    videos = [s for s in info["streams"] if s["codec_type"] == "video"]
    if len(videos) != 1:
        raise ValueError(f"{len(videos)} video streams")
    frames = int(videos[0].get("nb_read_frames") or 0)
    if frames < 1:
        raise ValueError("no video frame")
    ok, why = seen(name, info)
    if not ok:
        raise ValueError(why)
    return name


def main():
    folder = os.path.join(sys.argv[1], "namemap-output")
    files = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
    if not files:
        print(f"FAIL nothing in {folder}")
        return 1
    failed = 0
    for file in files:
        try:
            print(f"ok   {check(os.path.join(folder, file))}")
        except (ValueError, KeyError, StopIteration) as error:
            failed += 1
            print(f"FAIL {file}: {error}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
