#!/bin/sh
# imaging_bench.sh BIN_DIR WINE_RUN PROGRAM: makes the benchmark's PNG inputs once with the
# native ffmpeg (1024 x 768 RGB, RGBA, palette and 16-bit RGB from a generated frame, no
# gAMA) in BIN_DIR/bench/imaging and runs the imaging benchmark on them under Wine.
set -eu
work="$(realpath "$1")/bench/imaging"
wine_run=$2
program=$3
mkdir -p "$work"
frame="mandelbrot=size=1024x768,format=rgb24,trim=end_frame=1"
make_png() { # make_png NAME FILTER PIXEL_FORMAT
  [ -f "$work/$1" ] && return 0
  ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i "$frame" -vf "$2" -frames:v 1 \
    -pix_fmt "$3" "$work/$1.tmp.png"
  mv "$work/$1.tmp.png" "$work/$1"
}
make_png rgb.png null rgb24
make_png rgba.png "format=rgba,geq=r='r(X,Y)':g='g(X,Y)':b='b(X,Y)':a='255*(X+Y)/(W+H)'" rgba
make_png palette.png "split[a][b];[a]palettegen[p];[b][p]paletteuse" pal8
make_png rgb16.png "format=rgb48be,noise=alls=8:allf=t" rgb48be
exec "$wine_run" "$program" "$work"
