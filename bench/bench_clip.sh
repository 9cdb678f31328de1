#!/bin/sh
# bench_clip.sh OUT [SIZE SECONDS]: a benchmark clip (by default 30 s of 1280x720) in
# MPEG-4 with a stereo tone, made by the native ffmpeg unless OUT exists.
set -eu
[ -f "$1" ] && exit 0
size=${2:-1280x720}
seconds=${3:-30}
mkdir -p "$(dirname "$1")"
ffmpeg -nostdin -hide_banner -loglevel error -y \
  -f lavfi -i "testsrc2=size=$size:rate=25:duration=$seconds" \
  -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=$seconds" -ac 2 \
  -c:v mpeg4 -q:v 3 -c:a libmp3lame -b:a 192k "$1"
