#!/bin/sh
# make_device_media.sh OUT_DIR: MP4 files for the device transfer tests, made by the native
# ffmpeg: one per case of the player's video check, two thumbnail clips whose first frame
# (red, green, blue and white quarters) differs from the rest (grey), with the native
# ffmpeg's reading of that frame scaled to 160 x 120 ("<clip>.bgra", rows top-down), and
# a larger clip for copies of several blocks. A stamp keyed by this script keeps the set.
set -eu
out=$1
stamp="$out/.stamp"
key="$(sha256sum "$0" | cut -c1-16)"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$key" ]; then
  echo "device media up to date in $out"
  exit 0
fi
rm -rf "$out"
mkdir -p "$out"

ff() { ffmpeg -nostdin -hide_banner -loglevel error -y "$@"; }

# clip NAME CODEC SIZE RATE AUDIO_RATE [SECONDS]: one video and one AAC track.
clip() {
  video=mpeg4
  [ "$2" = h264 ] && video=libx264
  ff -f lavfi -i "testsrc=size=$3:rate=$4:duration=${6:-1}" \
     -f lavfi -i "sine=frequency=440:sample_rate=$5:duration=${6:-1}" \
     -c:v "$video" -pix_fmt yuv420p -c:a aac -ac 2 -shortest "$out/$1.mp4"
}

clip mpeg4_320x240_2997 mpeg4 320x240 30000/1001 48000
clip mpeg4_320x240_14985 mpeg4 320x240 15000/1001 48000
clip mpeg4_320x240_25 mpeg4 320x240 25 48000
clip mpeg4_640x480_2997 mpeg4 640x480 30000/1001 48000
clip h264_368x208_2997_48k h264 368x208 30000/1001 48000
clip h264_320x240_2997_44k h264 320x240 30000/1001 44100
clip h264_480x272_25_44k h264 480x272 25 44100

ff -f lavfi -i "testsrc=size=320x240:rate=30000/1001:duration=1" \
   -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=1" \
   -f lavfi -i "sine=frequency=880:sample_rate=48000:duration=1" \
   -map 0:v -map 1:a -map 2:a -c:v mpeg4 -pix_fmt yuv420p -c:a aac -ac 2 -shortest "$out/mpeg4_two_audio.mp4"
ff -f lavfi -i "testsrc=size=320x240:rate=30000/1001:duration=1" \
   -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=1" \
   -c:v mpeg4 -pix_fmt yuv420p -c:a libmp3lame -shortest "$out/mpeg4_mp3_audio.mp4"
ff -f lavfi -i "testsrc=size=320x240:rate=30000/1001:duration=1" \
   -c:v mpeg4 -pix_fmt yuv420p "$out/mpeg4_no_audio.mp4"

# A listed MPEG-4 clip of several copy blocks (noise keeps it large).
ff -f lavfi -i "testsrc2=size=320x240:rate=30000/1001:duration=1,noise=alls=30:allf=t" \
   -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=1" \
   -c:v mpeg4 -q:v 5 -pix_fmt yuv420p -c:a aac -ac 2 -shortest "$out/mpeg4_large.mp4"

# thumb NAME SIZE VIDEO_CODEC_OPTIONS...: the quarters on frame 0, grey afterwards.
quarters="format=gbrp,geq=r='if(eq(N,0),if(eq(lt(X,W/2),lt(Y,H/2)),255,0),128)':g='if(eq(N,0),if(gte(X,W/2),255,0),128)':b='if(eq(N,0),if(gte(Y,H/2),255,0),128)'"
thumb() {
  name=$1
  size=$2
  shift 2
  ff -f lavfi -i "color=c=black:size=$size:rate=30000/1001:duration=1,$quarters" \
     -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=1" \
     "$@" -pix_fmt yuv420p -c:a aac -ac 2 -shortest "$out/$name.mp4"
  ff -i "$out/$name.mp4" -frames:v 1 -vf scale=160:120 -pix_fmt bgra -f rawvideo "$out/$name.bgra"
}
thumb thumb_320x240 320x240 -c:v mpeg4 -q:v 2
thumb thumb_720x480 720x480 -c:v libx264 -crf 16

echo "$key" > "$stamp"
echo "device media written to $out"
