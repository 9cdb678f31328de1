#!/bin/sh
# bench_clip.sh OUT: the benchmarks' 30 s 1280x720 MPEG-4 clip with a stereo tone, made by
# the native ffmpeg unless OUT exists.
set -eu
[ -f "$1" ] && exit 0
mkdir -p "$(dirname "$1")"
ffmpeg -nostdin -hide_banner -loglevel error -y \
  -f lavfi -i "testsrc2=size=1280x720:rate=25:duration=30" \
  -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=30" -ac 2 \
  -c:v mpeg4 -q:v 3 -c:a libmp3lame -b:a 192k "$1"
