#!/usr/bin/env python3
"""The rows of the conversion table: each converts one generated medium with one video
profile through the console driver under Wine (the table's runner,
tests/support/run_table.py), and the written file is checked with the native ffprobe and
ffmpeg against what the profile asks for.

A row's arguments: SOURCE PROFILE [CHECK...] -- [DRIVER OPTION...]

SOURCE is a file of BIN_DIR/test-media; PROFILE a file of BIN_DIR/profiles or a full path.
CHECKs beside the profile's own: duration=SECONDS (video, within one frame), length=SECONDS
(the video's length, from its first picture's start to its last one's end as the file gives
them, a picture without a length lasting a frame: within 0.2 s or a frame, whichever is
smaller), noaudio,
aspect=W:H (display aspect), tone=HZ and rate=HZ (the audio), novideo (no video stream: the
source has none), stopped (the job was stopped before its end: state not 3, and nothing is
left in its folder), failed (the job fails: state 4), removed (with failed: no output file
is left), partial (with failed: the output is kept as out.partial.EXT, which decodes, and
nothing else is left), reported=TEXT (the driver's report line holds TEXT), occupied (a
folder stands in the output file's place before the job), fulldisk (the output folder is
a file system of 300 kB, mounted for the row; where this machine does not let the tests
mount one, the row is skipped saying so), killed=SECONDS (the driver's process is killed
SECONDS into the source: no file under the output's name is left, and its unfinished file
shows the kill came mid-job), rerun (with killed: the same job runs again after the kill and
writes the output under its own name, not name_1, and no unfinished file stays), avi_audio
(an AVI whose
index has no empty audio chunk and whose header gives the audio the length it decodes to,
within one frame), name=NAME (the output file's name without its extension, in place of
"out"), size=WxH (the video's size, in place of what the profile and the source give, for a
source ffprobe lists turned), upright (the first picture, read as it is stored, shows the
source's white square at its top left corner and black at the other corners and beside the
square, and the file turns it no further: no display matrix). A --author, --copyright or --comment among the driver options is checked in the
file's tags as the title is, and a --year as the date tag's year, where the profile's kind
carries them (RealMedia files carry no year).
"""
import configparser
import json
import os
import shutil
import struct
import subprocess

from conversion_outputs import mount_small_disk, partial_name, unfinished_name, unmount
from run_table import RowFailed

# Codec names by profile index, as ffprobe names what the encoders write.
AVI_VIDEO = ["mpeg4", "mpeg4", "mpeg4", "msmpeg4v1", "msmpeg4v2", "msmpeg4v3", "mjpeg", "h264",
             "zlib", "rawvideo"]
MP4_VIDEO = ["mpeg4", "mpeg4", "mpeg4", "h264", "mpeg4", "mpeg4"]
MOV_VIDEO = ["mpeg4", "mpeg4", "mpeg4", "h264", "mjpeg", "svq1"]
GPP_VIDEO = ["h263", "mpeg4", "mpeg4"]
AVI_AUDIO = ["mp3", "pcm_s16le", "adpcm_ms", "pcm_alaw", "pcm_mulaw", "ac3", "mp2", "vorbis", "aac"]
MPEG_AUDIO = ["mp2", "ac3", "pcm_dvd"]
GPP_AUDIO = ["amr_nb", "amr_wb"]
# The WMV plug-in's audio formats (rate, channels, bit rate) and its system profiles (frame
# rate and audio format); the RealMedia plug-in's music codecs (channels and AC-3 bit rate).
WMA_FORMATS = {
    "32 kbps, 22 kHz, mono CBR": (22050, 1, 32000), "48 kbps, 44 kHz, stereo CBR": (44100, 2, 48000),
    "64 kbps, 44 kHz, stereo CBR": (44100, 2, 64000), "96 kbps, 44 kHz, stereo CBR": (44100, 2, 96000),
    "128 kbps, 44 kHz, stereo CBR": (44100, 2, 128000), "160 kbps, 44 kHz, stereo CBR": (44100, 2, 160000),
    "192 kbps, 48 kHz, stereo CBR": (48000, 2, 192000)}
WMV_SYSTEM_PROFILES = {"Low bandwidth video (256 kbps)": (15.0, "32 kbps, 22 kHz, mono CBR"),
                       "Broadband video (768 kbps)": (25.0, "64 kbps, 44 kHz, stereo CBR"),
                       "High quality video (1500 kbps)": (25.0, "128 kbps, 44 kHz, stereo CBR")}
REAL_AUDIO = {"32 Kbps Music - RealAudio": (1, 32000), "44 Kbps Music - RealAudio": (2, 48000),
              "64 Kbps Stereo Music - RealAudio": (2, 64000), "96 Kbps Stereo Music - RealAudio": (2, 96000),
              "128 Kbps Stereo Music - RealAudio": (2, 128000)}
AC3_RATES = (32000, 44100, 48000)
# The 3GPP boxes of the texts given by the driver's options other than the title.
GPP_TEXT_BOXES = {"--author": "auth", "--copyright": "cprt", "--comment": "dscp"}

def avi_audio_chunks(path):
    """The audio stream's header (length, scale, rate) and the sizes of its chunks in the
    index of an AVI file with one video and one audio stream."""
    data = open(path, "rb").read()
    header = data[:data.find(b"movi")]
    at = header.find(b"strh")
    while header[at + 8:at + 12] != b"auds":
        at = header.index(b"strh", at + 4)
    scale, rate, _, length = struct.unpack_from("<IIII", header, at + 28)
    index = data.rfind(b"idx1")
    size = struct.unpack_from("<I", data, index + 4)[0]
    chunks = [struct.unpack_from("<4sIII", data, index + 8 + i) for i in range(0, size, 16)]
    return length, scale, rate, [c[3] for c in chunks if c[0][2:] == b"wb"]


def pick(table, index, fallback):
    return table[index] if 0 <= index < len(table) else fallback


def read_profile(path):
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(path)
    kind = parser["ProfileCommon"]["VideoFormat"].upper()
    section = {"3GPP": "3GPProfile", "AVI": "AVIProfile", "MPEG": "MPEGProfile", "MP4": "MP4Profile",
               "MOV": "MOVProfile", "FLV": "FLVProfile", "WMV": "WMVProfile", "REAL": "RealProfile"}[kind]
    values = dict(parser[section])
    number = lambda key: float(values.get(key, "0") or "0")  # noqa: E731
    return kind, number, values


def expectations(kind, number):
    """Container test, extension, video codec, alignment, audio codec of the profile."""
    if kind == "AVI":
        video = pick(AVI_VIDEO, int(number("AVIVideoCodec")), "mpeg4")
        return ("format", "avi"), ".avi", video, 16 if video == "h264" else 2, \
            pick(AVI_AUDIO, int(number("AVIAudioCodec")), "mp3")
    if kind == "MPEG":
        video = "mpeg1video" if number("MPEGVersion") == 0 else "mpeg2video"
        return ("format", "mpeg"), ".mpg", video, 2, pick(MPEG_AUDIO, int(number("MPEGAudioType")), "mp2")
    if kind == "3GPP":
        g2 = number("3GPFormat") != 0
        return ("brand", "3g2" if g2 else "3gp"), ".3g2" if g2 else ".3gp", \
            pick(GPP_VIDEO, int(number("VideoCodec")), "mpeg4"), 1, \
            pick(GPP_AUDIO, int(number("AudioCodec")), "aac")
    if kind in ("MP4", "MOV"):
        table, key = (MP4_VIDEO, "MP4VideoCodec") if kind == "MP4" else (MOV_VIDEO, "MOVVideoCodec")
        video = pick(table, int(number(key)), "mpeg4")
        return ("brand", "isom" if kind == "MP4" else "qt"), "." + kind.lower(), video, \
            16 if video == "h264" else 2, "aac"
    if kind == "WMV":
        return ("format", "asf"), ".wmv", "wmv2", 2, "wmav2"
    if kind == "REAL":
        return ("format", "rm"), ".rm", "rv20", 4, "ac3"
    return ("format", "flv"), ".flv", "flv1", 2, "mp3"


def plugin_output(kind, number, values, source_audio):
    """Frame rate and (rate, channels, bit rate) of the audio of a WMV or RealMedia profile."""
    if kind == "WMV":
        fps, audio = number("FrameRate"), values.get("AudioFormatName", "").strip()
        if number("UseSystemProfile"):
            fps, audio = WMV_SYSTEM_PROFILES[values["SystemProfileName"].strip()]
        return fps, WMA_FORMATS[audio]
    channels, bit_rate = REAL_AUDIO[values.get("AudioFormatName", "").strip()]
    source_rate = int(source_audio[0]["sample_rate"]) if source_audio else 0
    return number("FrameRate"), (source_rate if source_rate in AC3_RATES else 44100, channels, bit_rate)


def probe(path):
    result = subprocess.run(["ffprobe", "-v", "error", "-count_frames", "-of", "json", "-show_format",
                             "-show_streams", path], capture_output=True)
    if result.returncode != 0:
        raise RowFailed(f"ffprobe cannot read {path}: {result.stderr.decode(errors='replace')}")
    return json.loads(result.stdout)


def video_packets(path):
    """(start, length or 0) of each packet of the file's video, as the file times them."""
    result = subprocess.run(["ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                             "packet=pts_time,duration_time", "-of", "json", path], capture_output=True)
    packets = json.loads(result.stdout or "{}").get("packets", [])
    return [(float(p["pts_time"]), float(p.get("duration_time", 0))) for p in packets if "pts_time" in p]


def spacing_rate(packets):
    """The frame rate the pictures' spacing gives (its median); none for one picture. A
    file that keeps no rate (ASF, RealMedia) is read by ffprobe as its time base's."""
    starts = sorted(start for start, _ in packets)
    gaps = sorted(b - a for a, b in zip(starts, starts[1:]) if b > a)
    return [1 / gaps[len(gaps) // 2]] if gaps else []


def video_length(packets, fps):
    """Seconds from the start of the first picture to the end of the last; a picture the
    file gives no length lasts 1 / fps."""
    if not packets:
        return 0.0
    return max(start + (length or 1 / fps) for start, length in packets) - min(start for start, _ in packets)


def source_info(path):
    """The source's video and audio streams; none of a source ffprobe cannot open (one with
    damaged audio), whose rows check only what their profile fixes."""
    try:
        info = probe(path)
    except RowFailed:
        return [], []
    return ([s for s in info["streams"] if s["codec_type"] == "video"],
            [s for s in info["streams"] if s["codec_type"] == "audio"])


def tone_of(path):
    """Frequency of the first audio stream's tone, from its zero crossings."""
    result = subprocess.run(["ffmpeg", "-v", "error", "-i", path, "-map", "0:a:0", "-ac", "1", "-ar", "44100",
                             "-f", "s16le", "-"], capture_output=True)
    samples = memoryview(result.stdout).cast("h")
    crossings = sum(1 for a, b in zip(samples, samples[1:]) if a < 0 <= b)
    return crossings / (len(samples) / 44100) if len(samples) else 0.0


def check_upright(path, video, check):
    """The first picture of the file's video, as it is stored, is bright in the top left
    eighth of each side and dark in the other corners and beside that corner; the stream
    carries no display matrix that would turn it when shown."""
    matrices = [d for d in video.get("side_data_list", []) if d.get("side_data_type") == "Display Matrix"]
    check(not matrices, f"the output turns its picture when shown: {matrices}")
    width, height = video["width"], video["height"]
    luma = subprocess.run(["ffmpeg", "-v", "error", "-noautorotate", "-i", path, "-frames:v", "1",
                           "-pix_fmt", "gray", "-f", "rawvideo", "-"], capture_output=True).stdout
    if len(luma) != width * height:
        check(False, f"the first picture has {len(luma)} bytes, not {width}x{height}")
        return

    def corner(x, y):  # the mean brightness of the block of an eighth of each side at (x, y)
        w, h = width // 8, height // 8
        block = [luma[(y * h + row) * width + x * w + col] for row in range(h) for col in range(w)]
        return sum(block) / len(block)

    places = {"top left": corner(0, 0), "top right": corner(7, 0), "bottom left": corner(0, 7),
              "bottom right": corner(7, 7), "beside": corner(3, 0), "below": corner(0, 3)}
    check(places["top left"] > 180, f"no white square at the top left: {places}")
    check(all(value < 50 for name, value in places.items() if name != "top left"),
          f"white away from the top left: {places}")


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def ratio(text):
    w, _, h = text.partition(":")
    return int(w) / int(h)


def parse_row(table, name, args):
    """Source, profile path, checks, driver options and output folder of a row."""
    source, profile, *rest = args
    split = rest.index("--") if "--" in rest else len(rest)
    checks = dict(item.partition("=")[::2] for item in rest[:split])
    options = rest[split + 1:]
    profile_path = profile if os.path.isabs(profile) else os.path.join(table.bin_dir, "profiles", profile)
    folder = os.path.join(table.bin_dir, "conversion-output", name)
    return source, profile_path, checks, options, folder


def output_of(profile_path, folder, checks):
    """The output file; NAME.pf for a profile that does not read (its job fails)."""
    name = checks.get("name", "out")
    try:
        kind, number, _ = read_profile(profile_path)
    except (KeyError, configparser.Error, UnicodeDecodeError):
        return os.path.join(folder, name + ".pf")
    return os.path.join(folder, name + expectations(kind, number)[1])


def jobs(table, name, args):
    """The row's conversion, as the console driver's arguments, into a fresh folder."""
    source, profile_path, checks, options, folder = parse_row(table, name, args)
    unmount(folder)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    if "fulldisk" in checks:
        mount_small_disk(folder)
    if "occupied" in checks:
        os.makedirs(output_of(profile_path, folder, checks))
    source_path = os.path.join(table.bin_dir, "test-media", source)
    job = [windows_path(source_path), windows_path(profile_path),
           windows_path(output_of(profile_path, folder, checks))] + options
    if "killed" in checks:
        return [job + ["--kill-at", checks["killed"]]] + ([job] if "rerun" in checks else [])
    return [job]


def verify(table, name, args, reports, check):
    """Reads the row's file back against its profile and checks."""
    folder = parse_row(table, name, args)[4]
    try:
        verify_output(table, name, args, reports, check)
    finally:
        unmount(folder)


def verify_output(table, name, args, reports, check):
    source, profile_path, checks, options, folder = parse_row(table, name, args)
    source_path = os.path.join(table.bin_dir, "test-media", source)
    output = output_of(profile_path, folder, checks)
    if "killed" in checks:
        check("killed exit=137" in reports[0].text, f"the killed run: {reports[0].text.strip()!r}")
        if "rerun" not in checks:
            left = sorted(os.listdir(folder))
            check(left == [os.path.basename(unfinished_name(output))],
                  f"the killed run left {left}: not only its unfinished file")
            return
        reports = reports[1:]
        left = sorted(os.listdir(folder))
        check(left == [os.path.basename(output)], f"the run after the kill left {left}")
    report = reports[0].text
    state = next((line.split("=")[1] for line in report.splitlines() if line.startswith("state=")), "?")
    reported = next((line[len("report="):] for line in report.splitlines() if line.startswith("report=")), "")
    if "reported" in checks:
        check(checks["reported"] in reported, f"report {reported!r}, not naming {checks['reported']!r}")
    if "failed" in checks:
        check(state == "4" and reports[0].exit == 1, f"state {state}, exit {reports[0].exit} for a failing job")
        left = sorted(os.listdir(folder))
        if "removed" in checks:
            check(not left, f"a failed job left {left}")
        if "partial" in checks:
            kept = os.path.basename(partial_name(output))
            check(left == [kept], f"a failed job left {left}, not only {kept}")
            check(f"output={windows_path(os.path.join(folder, kept))}" in report, "the job's output is not the kept file")
            if kept in left:
                decode = subprocess.run(["ffmpeg", "-v", "error", "-i", os.path.join(folder, kept), "-f", "null", "-"],
                                        capture_output=True)
                check(decode.returncode == 0, f"the kept file does not decode: {decode.stderr[:300]!r}")
        return
    if "stopped" in checks:
        check(state in ("1", "2"), f"state {state} after a stop")
        left = os.listdir(folder)
        check(not left, f"a stopped job left {left}")
        return
    check(state == "3", f"state {state}: {report[-500:]}")
    kind, number, values = read_profile(profile_path)
    container, extension, vcodec, alignment, acodec = expectations(kind, number)
    if not os.path.exists(output):
        raise RowFailed(f"no output {output}")

    source_video, source_audio = source_info(source_path)
    fps, plugin_audio = plugin_output(kind, number, values, source_audio) if kind in ("WMV", "REAL") \
        else (number("FrameRate"), None)
    info = probe(output)
    video = [s for s in info["streams"] if s["codec_type"] == "video"]
    audio = [s for s in info["streams"] if s["codec_type"] == "audio"]
    fmt = info["format"]
    tags = {k.lower(): v for k, v in fmt.get("tags", {}).items()}

    how, wanted = container
    if how == "brand":
        check(tags.get("major_brand", "").startswith(wanted), f"brand {tags.get('major_brand')}")
    else:
        check(fmt["format_name"] == wanted, f"format {fmt['format_name']}")
    title = options[options.index("--title") + 1] if "--title" in options else os.path.splitext(source)[0]
    if kind == "3GPP":  # 3GPP boxes of UTF-8 texts, which ffprobe does not list
        with open(output, "rb") as written:
            data = written.read()
        texts = {"titl": title}
        texts.update({box: options[options.index(option) + 1] for option, box in GPP_TEXT_BOXES.items()
                      if option in options})
        for box, text in texts.items():
            at = data.find(box.encode())
            check(at >= 0 and text.encode() in data[at:at + 16 + len(text.encode())],
                  f"no 3GPP {box} box holding {text!r}")
    elif kind != "MPEG":  # program streams carry no tags
        check(tags.get("title") == title, f"title {tags.get('title')!r}, not {title!r}")
        for tag in ("author", "copyright", "comment"):
            if f"--{tag}" in options:
                wanted = options[options.index(f"--{tag}") + 1]
                # ASF readers call the author the artist.
                found = tags.get(tag, tags.get("artist") if tag == "author" else None)
                check(found == wanted, f"{tag} {found!r}, not {wanted!r}")
        if "--year" in options and kind != "REAL":
            wanted = options[options.index("--year") + 1]
            check(tags.get("date", "").startswith(wanted), f"date {tags.get('date')!r}, not of {wanted!r}")

    if "novideo" in checks:
        check(not video, f"{len(video)} video streams in the output of a source without video")
    else:
        check(len(video) == 1, f"{len(video)} video streams")
        v = video[0]
        check(v["codec_name"] == vcodec, f"video codec {v['codec_name']}, not {vcodec}")
        crop = [int(x) for x in options[options.index("--crop") + 1:][:4]] if "--crop" in options else [0, 0, 0, 0]
        width = int(number("Width")) or source_video[0]["width"] - crop[0] - crop[1]
        height = int(number("Height")) or source_video[0]["height"] - crop[2] - crop[3]
        width, height = width - width % alignment, height - height % alignment
        if "size" in checks:
            width, height = (int(side) for side in checks["size"].split("x"))
        check((v["width"], v["height"]) == (width, height), f"size {v['width']}x{v['height']}, not {width}x{height}")
        if "upright" in checks:
            check_upright(output, v, check)
        packets = video_packets(output)
        rates = [eval(r) for r in (v["avg_frame_rate"], v["r_frame_rate"]) if r != "0/0"]  # noqa: S307
        rates += spacing_rate(packets)
        # ASF and RealMedia keep no rate: a single picture there has none to read.
        if len(packets) > 1 or kind not in ("WMV", "REAL"):
            check(any(abs(r - fps) < 0.01 for r in rates), f"frame rate {rates}, not {fps}")
        if "duration" in checks:
            seconds = int(v["nb_read_frames"]) / fps
            check(abs(seconds - float(checks["duration"])) <= 1 / fps + 1e-6, f"video lasts {seconds:.3f} s")
        if "length" in checks:
            seconds = video_length(packets, fps)
            check(abs(seconds - float(checks["length"])) <= min(0.2, 1 / fps) + 1e-3,
                  f"video lasts {seconds:.3f} s, not {checks['length']}")
        if "aspect" in checks:
            shown = v.get("display_aspect_ratio", "0:1")
            check(abs(ratio(shown) - ratio(checks["aspect"])) < 0.02, f"display aspect {shown}")

    if "noaudio" in checks:
        check(not audio, "an audio stream in the output")
    else:
        check(len(audio) == 1, f"{len(audio)} audio streams")
        a = audio[0] if audio else {}
        check(a.get("codec_name") == acodec, f"audio codec {a.get('codec_name')}, not {acodec}")
        rate = int(number("AudioFrequency")) or int(checks.get("rate", 0))
        channels = int(number("AudioChannels")) or min(int(source_audio[0]["channels"]), 2)
        if plugin_audio:
            rate, channels, bit_rate = plugin_audio
            check(int(a.get("bit_rate", 0)) == bit_rate, f"bit rate {a.get('bit_rate')}, not {bit_rate}")
        check(int(a.get("sample_rate", 0)) == rate, f"sample rate {a.get('sample_rate')}, not {rate}")
        check(int(a.get("channels", 0)) == channels, f"channels {a.get('channels')}, not {channels}")
        if "tone" in checks:
            heard = tone_of(output)
            check(abs(heard - float(checks["tone"])) < 0.05 * float(checks["tone"]), f"tone {heard:.0f} Hz")

    decode = subprocess.run(["ffmpeg", "-v", "error", "-i", output, "-f", "null", "-"], capture_output=True)
    check(decode.returncode == 0 and not decode.stderr.strip(),
          f"decoding reports: {decode.stderr.decode(errors='replace')[:500]}")
    if "avi_audio" in checks:
        length, scale, rate, sizes = avi_audio_chunks(output)
        empty = sizes.count(0)
        decoded = subprocess.run(["ffmpeg", "-v", "error", "-i", output, "-map", "0:a:0", "-ac", "1", "-f", "s16le", "-"],
                                 capture_output=True).stdout
        seconds = len(decoded) / 2 / int(audio[0]["sample_rate"]) if audio else 0.0
        check(empty == 0, f"{empty} empty audio chunks of {len(sizes)}")
        check(abs(length * scale / rate - seconds) <= scale / rate + 1e-6,
              f"the header's audio lasts {length * scale / rate:.3f} s, its {len(sizes)} chunks decode to {seconds:.3f} s")
