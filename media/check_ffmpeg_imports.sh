#!/usr/bin/env bash
# Fails when a library that carries FFmpeg imports what it must not: the system's
# cryptography library at load (it is delay-loaded at the first seed) and, with
# --thread-heaps (a library built on the media core), the runtime's aligned allocation
# entries (FFmpeg's memory comes from the threads' heaps, media/core/ThreadHeaps).
# Usage: check_ffmpeg_imports.sh OBJDUMP DLL [--thread-heaps]
set -euo pipefail
objdump=$1 dll=$2 heaps=${3:-}
found=$("$objdump" -p "$dll" | awk -v heaps="$heaps" '
  /DLL Name:/ { library = tolower($3); if (library == "bcrypt.dll") print "bcrypt.dll, at load"; next }
  heaps != "" && library == "msvcrt.dll" && $3 ~ /^_aligned_(malloc|realloc|free)$/ { print "msvcrt.dll " $3 }
  /^$/ { library = "" }')
if [ -n "$found" ]; then
  echo "$(basename "$dll") imports what FFmpeg's libraries must not take from the system: $(echo $found)" >&2
  exit 1
fi
