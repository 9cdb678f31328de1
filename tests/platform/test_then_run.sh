#!/usr/bin/env bash
# test_then_run.sh REPO BIN_DIR CLOSER: the README's two commands back to back, as a newcomer
# runs them: `scripts/test` (a short selection) and at once `scripts/run`, whose converter is
# then closed by a message to its own main window. Both succeed within their time, and each
# leaves nothing of its Wine environment running as it returns: no server, no Wine program,
# no display.
# The commands run as they are, over a build tree of their own (BUILD_DIR) made from a
# small project: the scripts of REPO, a wrapper made by the project's own cmake/Testing.cmake,
# two tests (a test program of BIN_DIR on the display, and a Wine program), and for
# scripts/run the converter of BIN_DIR with what it reads beside it, copied into the tree's
# bin/ as the target converter_program. CLOSER is close_main_window.exe.
set -uo pipefail
repo=$(cd "$1" && pwd)
bin=$(cd "$2" && pwd)
closer=$3
work=$(mktemp -d)
root="$work/root"
build="$work/build"
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
# Each command's limit, in seconds: on two cores beside two busy loops scripts/test took
# 40 s and scripts/run 60 s (the prefix made once, by scripts/test).
limit=400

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
# Posts WM_CLOSE to the converter's main window through the environment scripts/run
# started, by Wine's loader alone: no server can be started for it. Fails while the window
# is not there yet.
close_converter() {
  ( . "$repo/scripts/wine-env"
    wine_env_init "$build/wine"
    WINESERVER=/bin/false timeout 60 "$WINE_BIN" "$closer" converter.exe TMainForm )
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
set(TARGET_ARCH $TARGET_ARCH CACHE STRING "")
set(CONVERTER_TEST_DISPLAYS 0 CACHE STRING "")
include("$repo/cmake/Testing.cmake")
add_test(NAME Window COMMAND \${WINE_RUN} "$bin/platform_tests.exe" --gtest_filter=PlatformGlyphs.*)
add_test(NAME WineProgram COMMAND \${WINE_RUN} cmd /c exit 0)
set(program \${CMAKE_BINARY_DIR}/bin)
add_custom_target(converter_program
  COMMAND \${CMAKE_COMMAND} -E make_directory \${program}
  COMMAND \${CMAKE_COMMAND} -E copy "$bin/converter.exe" "$bin/ZediruVeze.EDF" "$bin/DecoderMode.cfg" $(printf '"%s" ' "$bin"/*.dll) \${program}
  COMMAND \${CMAKE_COMMAND} -E copy_directory "$bin/profiles" \${program}/profiles
  COMMAND \${CMAKE_COMMAND} -E copy_directory "$bin/Skin" \${program}/Skin)
file(WRITE \${CMAKE_BINARY_DIR}/run-program "#!/bin/sh\ncd \"\${program}\" && exec \"\${WINE_RUN}\" ./converter.exe \"\\\$@\"\n")
file(CHMOD \${CMAKE_BINARY_DIR}/run-program PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
EOF

export BUILD_DIR=$build
started=$SECONDS
# scripts/test: its selection passes, and nothing of its environment outlives it.
out=$(timeout "$limit" "$root/scripts/test" 2>&1)
status=$?
[ "$status" = 0 ] || fail "scripts/test exited with $status: $out"
grep -q "100% tests passed" <<<"$out" || fail "scripts/test did not pass both tests: $out"
left=$(environment_processes)
[ -z "$left" ] || fail "these ran as scripts/test returned: $left"
echo "scripts/test took $((SECONDS - started)) s"
started=$SECONDS

# At once scripts/run, whose converter's main window is sent WM_CLOSE once it shows. The
# closer runs only once the converter does: a Wine program started while the environment
# is still coming up (no server yet) would stand in the way of its server.
timeout "$limit" "$root/scripts/run" >"$work/run.log" 2>&1 &
run=$!
closed=0
seen=none
until [ "$closed" = 1 ] || ! lives "$run"; do
  seen=$(environment_processes | tr '\n' ' ')
  # The closer's last answer is kept: on a failure it tells what the converter showed.
  if grep -q '(converter.exe)' <<<"$seen" && close_converter >"$work/close.log" 2>&1; then
    closed=1
    echo "the converter's main window took the close message after $((SECONDS - started)) s"
  else
    sleep 0.5
  fi
done
wait "$run"
status=$?
echo "scripts/run took $((SECONDS - started)) s"
[ "$closed" = 1 ] || fail "the converter's main window was not seen to take the close message; the environment's processes last seen: $seen; the closer's last answer: $(cat "$work/close.log" 2>/dev/null); scripts/run printed: $(cat "$work/run.log")"
[ "$status" = 0 ] || fail "scripts/run exited with $status: $(cat "$work/run.log")"
left=$(environment_processes)
[ -z "$left" ] || fail "these ran as scripts/run returned: $left"

[ "$failures" -eq 0 ] && echo PASSED || { echo "$failures check(s) failed"; exit 1; }
