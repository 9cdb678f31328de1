#!/bin/sh
# make_test_media.sh OUT_DIR: writes small real media files made by the native ffmpeg into
# OUT_DIR, each with "<file>.probe" (what the native ffprobe reads from it), plus raw first
# frames of the colour-bar AVI as references. A stamp keyed by this script keeps the set
# until the script changes.
set -eu
out=$1
stamp="$out/.stamp"
key=$(sha256sum "$0" | cut -c1-16)
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$key" ]; then
  echo "test media up to date in $out"
  exit 0
fi
rm -rf "$out"
mkdir -p "$out"
cd "$out"

ff() { ffmpeg -nostdin -hide_banner -loglevel error -y "$@"; }
bars() { echo "smptebars=size=$1:rate=$2:duration=$3"; }
tone() { echo "sine=frequency=$1:sample_rate=$2:duration=$3"; }

# 3 s of 25 fps colour bars with a stereo tone: the reference clip of the decoding tests.
ff -f lavfi -i "$(bars 320x240 25 3)" -f lavfi -i "$(tone 440 44100 3)" -ac 2 \
   -c:v mpeg4 -q:v 2 -c:a libmp3lame -b:a 128k -avoid_negative_ts disabled bars_mpeg4_mp3.avi
ff -f lavfi -i "$(bars 320x240 25 3)" -f lavfi -i "$(tone 440 48000 3)" -ac 2 \
   -c:v libx264 -pix_fmt yuv420p -c:a aac bars_h264_aac.mp4
# Two video sizes and two audio rates carrying different tones.
ff -f lavfi -i "$(bars 320x240 25 2)" -f lavfi -i "$(bars 176x144 25 2)" \
   -f lavfi -i "$(tone 440 44100 2)" -f lavfi -i "$(tone 880 22050 2)" \
   -map 0 -map 1 -map 2 -map 3 -c:v:0 mpeg4 -c:v:1 libx264 -pix_fmt yuv420p \
   -c:a:0 aac -c:a:1 libmp3lame two_streams.mkv
ff -f lavfi -i "$(bars 320x240 25 2)" -f lavfi -i "$(tone 440 22050 2)" -ac 2 \
   -c:v flv -c:a libmp3lame bars.flv
ff -f lavfi -i "$(bars 320x240 25 2)" -f lavfi -i "$(tone 440 44100 2)" -ac 2 \
   -c:v wmv2 -c:a wmav2 bars.wmv
ff -f lavfi -i "$(bars 320x240 25 2)" -f lavfi -i "$(tone 440 44100 2)" -ac 2 \
   -c:v rv20 -c:a ac3 bars.rm
ff -f lavfi -i "$(bars 320x240 25 2)" -f lavfi -i "$(tone 440 48000 2)" -ac 2 \
   -c:v mpeg2video -c:a mp2 -f mpeg bars.mpg
ff -f lavfi -i "$(tone 440 48000 2)" -af "pan=5.1|c0=c0|c1=c0|c2=c0|c3=c0|c4=c0|c5=c0" \
   -c:a aac surround_6ch.m4a
ff -f lavfi -i "$(tone 440 22050 2)" -ac 1 -c:a libmp3lame mono_22050.mp3
ff -f lavfi -i "$(bars 320x240 25 2)" -c:v mpeg4 video_only.avi
ff -f lavfi -i "$(tone 440 44100 2)" -ac 2 -c:a pcm_s16le audio_only.wav
# Material for lossless coders: silence, a tone and full-scale noise (independent in each
# channel) at four rates, mono and stereo, none a whole number of a coder's frames long.
ff -f lavfi -i "anullsrc=r=8000:cl=mono" -t 1.3 -c:a pcm_s16le silence_8000_mono.wav
ff -f lavfi -i "$(tone 1000 22050 2.1)" -ac 2 -c:a pcm_s16le tone_22050_stereo.wav
ff -f lavfi -i "aevalsrc=random(0)*2-1|random(1)*2-1:s=48000:d=1.7" -c:a pcm_s16le noise_48000_stereo.wav
ff -f lavfi -i "aevalsrc=random(0)*2-1:s=44100:d=7" -c:a pcm_s16le noise_44100_mono.wav
ff -f lavfi -i "$(bars 641x481 25 2)" -c:v mpeg4 -q:v 2 odd_641x481.avi
# Non-square samples: 720 x 480 shown at 16:9.
ff -f lavfi -i "$(bars 720x480 25 2)" -vf setsar=32/27 -c:v libx264 -pix_fmt yuv420p \
   anamorphic_720x480.mp4
ff -f lavfi -i "$(bars 320x240 30000/1001 2)" -c:v libx264 -pix_fmt yuv420p ntsc_2997.mp4
# A minute of moving 640 x 480 pictures with a tone: the batch runs' long job.
ff -f lavfi -i "testsrc2=size=640x480:rate=25:duration=60" -f lavfi -i "$(tone 660 44100 60)" -ac 2 \
   -c:v mpeg4 -q:v 6 -c:a libmp3lame -b:a 96k moving_640x480_60s.avi
# Forty seconds of moving pictures in containers that tell no length: Matroska written to a
# pipe (no length, no index) and a raw H.264 stream.
ff -f lavfi -i "testsrc2=size=320x240:rate=25:duration=40" -c:v mpeg4 -q:v 3 -f matroska - > pipe_written.mkv
ff -f lavfi -i "testsrc2=size=320x240:rate=25:duration=40" -c:v libx264 -pix_fmt yuv420p -f h264 raw_stream.h264
# Twenty seconds of moving pictures at the large sizes a preview meets.
for size in 1280x720 1920x1080; do
  ff -f lavfi -i "testsrc2=size=$size:rate=25:duration=20" -c:v mpeg4 -q:v 6 moving_${size}_20s.avi
done
# A phone clip held upright: a 352 x 640 picture, black with a white 80 x 80 square at its
# top left corner, stored turned on its side with a display matrix that turns it back (the
# "rotate" tag the muxer writes as one): 90 and 270 degrees, and 180 (stored upside down).
for turn in "90 transpose=clock" "270 transpose=cclock" "180 hflip,vflip"; do
  set -- $turn
  ff -f lavfi -i "color=c=black:size=352x640:rate=25:duration=2" \
     -vf "drawbox=x=0:y=0:w=80:h=80:c=white:t=fill,$2" -c:v libx264 -pix_fmt yuv420p stored.part.mp4
  ff -i stored.part.mp4 -c copy -metadata:s:v:0 rotate=$1 rotated_$1.mp4
  rm stored.part.mp4
done
# A song with its cover picture, which is no video stream.
ff -f lavfi -i "$(tone 440 44100 2)" -f lavfi -i "$(bars 64x64 25 1)" -frames:v 1 \
   -map 0 -map 1 -c:a libmp3lame -c:v mjpeg -disposition:v attached_pic cover_art.mp3
# Still pictures, which are no video, and 2 s of motion JPEG pictures one after another,
# which are.
ff -f lavfi -i "$(bars 320x240 25 1)" -frames:v 1 still.png
ff -f lavfi -i "$(bars 320x240 25 1)" -frames:v 1 still.jpg
ff -f lavfi -i "$(bars 320x240 25 2)" -c:v mjpeg -f mjpeg motion.mjpeg
# 640 x 480 changing colour every second (red, green, blue, white), a key frame at each
# change, with a grey 6 x 32 square at the top stepping 6 pixels right each frame: the
# preview tests tell the second shown by the colour and the frame by the square's place.
ff -f lavfi -i "color=c=red:size=640x480:rate=25:duration=1" -f lavfi -i "color=c=lime:size=640x480:rate=25:duration=1" \
   -f lavfi -i "color=c=blue:size=640x480:rate=25:duration=1" -f lavfi -i "color=c=white:size=640x480:rate=25:duration=1" \
   -f lavfi -i "color=c=gray:size=6x32:rate=25" \
   -filter_complex "[0][1][2][3]concat=n=4:v=1:a=0[seconds];[seconds][4]overlay=x=t*150:y=8:shortest=1" \
   -c:v mpeg4 -q:v 2 -g 25 colours_640x480.avi
# A second of a tone at each low rate, mono and stereo: what encoders' presets meet at the
# bottom of their ranges.
for rate in 8000 11025 16000 22050; do
  ff -f lavfi -i "$(tone 440 $rate 1)" -ac 1 -c:a pcm_s16le low_${rate}_mono.wav
  ff -f lavfi -i "$(tone 440 $rate 1)" -ac 2 -c:a pcm_s16le low_${rate}_stereo.wav
done
ff -f lavfi -i "$(tone 440 44100 1)" -ac 1 -c:a pcm_s16le tone_44100_mono.wav
# The first 40 % of the reference clip.
size=$(stat -c %s bars_mpeg4_mp3.avi)
head -c $((size * 2 / 5)) bars_mpeg4_mp3.avi > truncated.avi
# 2 s of pictures with 3 s of a tone: the file lasts as long as its audio.
for kind in "mp4 -c:v libx264 -pix_fmt yuv420p -c:a aac" "mkv -c:v mpeg4 -c:a libvorbis"; do
  set -- $kind
  extension=$1
  shift
  ff -f lavfi -i "$(bars 320x240 25 2)" -f lavfi -i "$(tone 440 44100 3)" -ac 2 "$@" audio_longer.$extension
done
# The first 40 % of a 3 s Matroska clip.
ff -f lavfi -i "$(bars 320x240 25 3)" -f lavfi -i "$(tone 440 44100 3)" -ac 2 \
   -c:v mpeg4 -q:v 2 -c:a libvorbis -f matroska whole.part
size=$(stat -c %s whole.part)
head -c $((size * 2 / 5)) whole.part > truncated_mkv.mkv
rm whole.part
# The reference clip with bytes overwritten every 997 bytes from 40000 to 60000, inside the
# frames after the first key frame.
cp bars_mpeg4_mp3.avi damaged.avi
offset=40000
while [ $offset -lt 60000 ]; do
  printf '\377' | dd of=damaged.avi bs=1 seek=$offset conv=notrunc status=none
  offset=$((offset + 997))
done

# What the native ffprobe reads, one "key=value" per line.
for f in *.avi *.mp4 *.mkv *.flv *.wmv *.rm *.mpg *.m4a *.mp3 *.wav; do
  ffprobe -v error -of flat -show_entries \
    format=duration:stream=codec_type,codec_name,width,height,sample_rate,channels,avg_frame_rate,sample_aspect_ratio,display_aspect_ratio:stream_disposition=attached_pic \
    "$f" > "$f.probe"
done
# Colour bars with a Vorbis tone whose setup header (in the Matroska codec private data,
# after its "\005vorbis" signature) is overwritten: the video decodes, the audio cannot (and
# ffprobe fails on it, so it has no ".probe").
ff -f lavfi -i "$(bars 320x240 25 2)" -f lavfi -i "$(tone 440 44100 2)" -ac 2 \
   -c:v mpeg4 -c:a libvorbis -f matroska vorbis.part
python3 - <<'DAMAGE'
data = bytearray(open("vorbis.part", "rb").read())
setup = data.index(b"\x05vorbis") + 7
data[setup:setup + 64] = b"\xff" * 64
open("vorbis_setup_damaged.mkv", "wb").write(data)
DAMAGE
rm vorbis.part
# The first frame of the colour bars as ffmpeg decodes it, top row first (converted with
# accurate rounding, as the media core converts).
ff -i bars_mpeg4_mp3.avi -frames:v 1 -sws_flags bicubic+accurate_rnd -pix_fmt bgra \
   -f rawvideo bars_mpeg4_mp3.avi.frame0.bgra
ff -i bars_mpeg4_mp3.avi -frames:v 1 -pix_fmt yuv420p -f rawvideo bars_mpeg4_mp3.avi.frame0.yuv
ff -i odd_641x481.avi -frames:v 1 -pix_fmt yuv420p -f rawvideo odd_641x481.avi.frame0.yuv
# The turned clips' first frames as ffmpeg shows them, turned upright by their display matrix.
for turn in 90 180 270; do
  ff -i rotated_$turn.mp4 -frames:v 1 -pix_fmt yuv420p -f rawvideo rotated_$turn.mp4.frame0.yuv
done

echo "$key" > "$stamp"
echo "test media written to $out"
