#!/usr/bin/env bash
# test_then_run.sh REPO BIN_DIR: the README's two commands back to back, as a newcomer runs
# them: `scripts/test` (a short selection) and at once `scripts/run`, whose program is then
# closed by a message. Both succeed, and each leaves nothing of its Wine environment
# running when it returns: no server, no Wine program, no display.
# The commands run as they are, over a build tree of their own (BUILD_DIR) made from a
# small project: the scripts of REPO, a wrapper made by the project's own cmake/Testing.cmake,
# two tests (a test program of BIN_DIR on the display, and a Wine program), and a program
# for scripts/run that shows a window (Wine's notepad).
set -uo pipefail
repo=$(cd "$1" && pwd)
bin=$(cd "$2" && pwd)
work=$(mktemp -d)
root="$work/root"
build="$work/build"
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

. "$repo/scripts/target-arch"
prefix="$build/wine/prefix"

# True while process PID runs (an ended one not yet waited for is a zombie).
lives() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  [ "${stat%% *}" != Z ]
}
# The processes started for the tree's Wine environment (by their environment: the
# server, its Wine programs and the display), but this script's own.
environment_processes() {
  local file pid
  for file in $(grep -lzx "WINEPREFIX=$prefix" /proc/[0-9]*/environ 2>/dev/null); do
    pid=${file#/proc/}
    pid=${pid%/environ}
    [ "$pid" = "$$" ] || [ "$pid" = "$BASHPID" ] && continue
    case $(cat "/proc/$pid/comm" 2>/dev/null) in bash|sh|timeout|ctest|cmake|ninja|sleep|tr|cat|grep) continue ;; esac
    lives "$pid" && echo "$pid($(cat "/proc/$pid/comm" 2>/dev/null))"
  done
}
# Sends the program's windows WM_CLOSE (taskkill without /f) through the environment
# scripts/run started, by Wine's loader alone: no server can be started for it.
close_program() {
  ( . "$repo/scripts/wine-env"
    wine_env_init "$build/wine"
    WINESERVER=/bin/false timeout 60 "$WINE_BIN" taskkill /im notepad.exe )
}
cleanup() {
  local pid
  for pid in $(environment_processes | sed 's/(.*//'); do kill -KILL "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$root/scripts"
for script in "$repo"/scripts/*; do ln -s "$script" "$root/scripts/"; done
cat >"$root/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.25)
project(TestThenRun NONE)
set(TARGET_ARCH x86_64 CACHE STRING "")
set(CONVERTER_TEST_DISPLAYS 0 CACHE STRING "")
include("$repo/cmake/Testing.cmake")
add_test(NAME Window COMMAND \${WINE_RUN} "$bin/platform_tests.exe" --gtest_filter=PlatformGlyphs.*)
add_test(NAME WineProgram COMMAND \${WINE_RUN} cmd /c exit 0)
add_custom_target(converter_program)
file(MAKE_DIRECTORY \${CMAKE_BINARY_DIR}/bin)
file(WRITE \${CMAKE_BINARY_DIR}/run-program "#!/bin/sh\nexec \"\${WINE_RUN}\" notepad \"\\\$@\"\n")
file(CHMOD \${CMAKE_BINARY_DIR}/run-program PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
EOF

export BUILD_DIR=$build
started=$SECONDS
# scripts/test: its selection passes, and nothing of its environment outlives it.
out=$(timeout 500 "$root/scripts/test" 2>&1)
status=$?
[ "$status" = 0 ] || fail "scripts/test exited with $status: $out"
grep -q "100% tests passed" <<<"$out" || fail "scripts/test did not pass both tests: $out"
left=$(environment_processes)
[ -z "$left" ] || fail "these ran as scripts/test returned: $left"
echo "scripts/test took $((SECONDS - started)) s"
started=$SECONDS

# At once scripts/run, whose window is closed by a message (WM_CLOSE, as taskkill without
# /f sends it) once its program runs; a taskkill that finds no window yet is tried again.
timeout 500 "$root/scripts/run" >"$work/run.log" 2>&1 &
run=$!
closed=0
for _ in $(seq 1 600); do
  lives "$run" || break
  if environment_processes | grep -q '(notepad.exe)' \
      && close_program >>"$work/close.log" 2>&1; then
    closed=1
    echo "scripts/run's program took the close message after $((SECONDS - started)) s"
    break
  fi
  sleep 0.5
done
wait "$run"
status=$?
echo "scripts/run took $((SECONDS - started)) s"
[ "$closed" = 1 ] || fail "scripts/run's program was not seen to take the close message: $(cat "$work/run.log" "$work/close.log" 2>/dev/null)"
[ "$status" = 0 ] || fail "scripts/run exited with $status: $(cat "$work/run.log")"
left=$(environment_processes)
[ -z "$left" ] || fail "these ran as scripts/run returned: $left"

[ "$failures" -eq 0 ] && echo PASSED || { echo "$failures check(s) failed"; exit 1; }
