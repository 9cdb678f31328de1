#!/bin/sh
# add_files_sources.sh FOLDER: 500 short sources for add_files_benchmark unless FOLDER holds
# them: 1 s clips made by the native ffmpeg (MP4 H.264/AAC, AVI MPEG-4/MP3, Matroska
# MPEG-4/Vorbis, an MP3), copied under names of their own in turns, and among them a few
# damaged ones (cut short, zeros, empty, text).
set -eu
folder=$1
count=500
[ -d "$folder" ] && [ "$(ls "$folder" | wc -l)" -eq "$count" ] && exit 0
rm -rf "$folder" "$folder.made"
mkdir -p "$folder" "$folder.made"
ff() { ffmpeg -nostdin -hide_banner -loglevel error -y "$@"; }
video="testsrc2=size=320x240:rate=25:duration=1"
tone="sine=frequency=440:sample_rate=44100:duration=1"
made=$folder.made
ff -f lavfi -i "$video" -f lavfi -i "$tone" -ac 2 -c:v libx264 -pix_fmt yuv420p -c:a aac "$made/clip.mp4"
ff -f lavfi -i "$video" -f lavfi -i "$tone" -ac 2 -c:v mpeg4 -c:a libmp3lame "$made/clip.avi"
ff -f lavfi -i "$video" -f lavfi -i "$tone" -ac 2 -c:v mpeg4 -c:a libvorbis "$made/clip.mkv"
ff -f lavfi -i "$tone" -ac 2 -c:a libmp3lame "$made/clip.mp3"
size=$(stat -c %s "$made/clip.mp4")
head -c $((size / 3)) "$made/clip.mp4" > "$made/cut.mp4"
head -c 65536 /dev/zero > "$made/zeros.mp4"
: > "$made/empty.avi"
echo "not a video" > "$made/text.mkv"
i=0
while [ $i -lt $count ]; do
  name=$(printf "source%03d" $i)
  case $((i % 125)) in
    7) cp "$made/cut.mp4" "$folder/$name.mp4" ;;
    38) cp "$made/zeros.mp4" "$folder/$name.mp4" ;;
    69) cp "$made/empty.avi" "$folder/$name.avi" ;;
    100) cp "$made/text.mkv" "$folder/$name.mkv" ;;
    *)
      case $((i % 4)) in
        0) cp "$made/clip.mp4" "$folder/$name.mp4" ;;
        1) cp "$made/clip.avi" "$folder/$name.avi" ;;
        2) cp "$made/clip.mkv" "$folder/$name.mkv" ;;
        3) cp "$made/clip.mp3" "$folder/$name.mp3" ;;
      esac ;;
  esac
  i=$((i + 1))
done
rm -rf "$made"
