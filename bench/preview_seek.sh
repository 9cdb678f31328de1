#!/bin/sh
# preview_seek.sh BIN_DIR WINE_RUN: the main window's preview, paused on the benchmarks'
# 30 s 1280x720 clip, moved to 20 positions (10 on key frames, 10 between them), each timed
# from the move of the track bar to the new frame painted; against the native ffmpeg
# decoding one frame at each position (ffmpeg -ss T -i clip -frames:v 1 -f rawvideo),
# process start included. Prints both medians and worsts, and the ratio of the medians
# (ours / ffmpeg's; at most 1.0 is the target); then the preview's pace from the clip's
# start: the pictures shown per second of the clip played, against its target (the
# benchmark's), and the seconds of the clip played per second (1.0 keeps its pace).
set -eu
bin=$(realpath "$1")
wine_run=$(realpath "$2")
clip="$bin/bench/clip_1280x720_30s.avi"
"$(dirname "$0")/bench_clip.sh" "$clip"
winpath() { printf 'Z:%s\n' "$(realpath "$1" | sed 's|/|\\|g')"; }

positions=$(ffprobe -v error -select_streams v -show_entries packet=pts_time,flags -of csv=p=0 "$clip" |
  awk -F, '$2 ~ /K/ { if (++k % 6 == 3 && n++ < 10) printf "%.2f %.2f ", $1, $1 + 0.24 }')

ours=$(cd "$bin" && "$wine_run" ./preview_seek_bench.exe "$(winpath "$clip")" $positions)
echo "$ours" | grep '^seek' > "$bin/bench/preview_seek_ours.txt"

: > "$bin/bench/preview_seek_ffmpeg.txt"
for t in $positions; do
  start=$(date +%s.%N)
  ffmpeg -nostdin -v error -ss "$t" -i "$clip" -frames:v 1 -f rawvideo -y /dev/null
  end=$(date +%s.%N)
  echo "seek $t $(echo "($end - $start) * 1000" | bc -l)" >> "$bin/bench/preview_seek_ffmpeg.txt"
done

# median and worst of the third column of a file
summary() { awk '{ print $3 }' "$1" | sort -n | awk '{ v[NR] = $1 } END {
  m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f %.1f\n", m, v[NR] }'; }
set -- $(summary "$bin/bench/preview_seek_ours.txt") $(summary "$bin/bench/preview_seek_ffmpeg.txt")
printf 'preview seek (ms)   ours: median %s worst %s   ffmpeg: median %s worst %s\n' "$1" "$2" "$3" "$4"
printf 'ratio of medians (ours / ffmpeg): %.2f\n' "$(echo "$1 / $3" | bc -l)"
echo "$ours" | grep '^preview pace'
