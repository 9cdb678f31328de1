#!/usr/bin/env bash
# wine_env_displays.sh REPO: environments that start their displays at the same moment
# each get a display of their own, served by the Xvfb their state names, which holds none
# of its starter's descriptors (a pipe held so keeps a build tool waiting) and has a
# resource database; a display whose Xvfb ended or was killed is not taken for alive.
set -uo pipefail
repo=$1
work=$(mktemp -d)
count=4
states=()
cleanup() {
  local state
  for state in "${states[@]}"; do
    [ -f "$state/xvfb.pid" ] && kill "$(cat "$state/xvfb.pid")" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

. "$repo/scripts/target-arch"
. "$repo/scripts/wine-env"
for i in $(seq 1 $count); do states+=("$work/state$i"); done
# A descriptor of the starter, as a build tool's pipe would be.
exec 7>"$work/held"
for state in "${states[@]}"; do
  ( wine_env_init "$state" && _wine_env_start_x ) &
done
wait
exec 7>&-

seen=""
for state in "${states[@]}"; do
  display=$(cat "$state/display" 2>/dev/null) || { fail "$state: no display"; continue; }
  case " $seen " in *" $display "*) fail "$display was given to two environments" ;; esac
  seen="$seen $display"
  owner=$(tr -d ' ' <"/tmp/.X${display#:}-lock")
  [ "$owner" = "$(cat "$state/xvfb.pid")" ] \
    || fail "$display is served by process $owner, not by the recorded $(cat "$state/xvfb.pid")"
  ( wine_env_init "$state" && _wine_env_x_alive ) || fail "$display is not taken for alive"
  ls -l "/proc/$(cat "$state/xvfb.pid")/fd" 2>/dev/null | grep -q "$work/held" \
    && fail "the Xvfb of $display holds a descriptor of the script that started it"
  case $(DISPLAY=$display xprop -root RESOURCE_MANAGER) in
    *wine-env.session*) ;;
    *) fail "$display has no resource database" ;;
  esac
done
echo "displays:$seen"

# The first environment's Xvfb ends: its display no longer counts as alive.
first=${states[0]}
kill "$(cat "$first/xvfb.pid")"
for _ in $(seq 1 50); do kill -0 "$(cat "$first/xvfb.pid")" 2>/dev/null || break; sleep 0.1; done
( wine_env_init "$first" && _wine_env_x_alive ) && fail "a display whose Xvfb ended is taken for alive"

# The second one's is killed: its lock file and socket stay behind, naming a process that
# is gone, as after a restart of the machine that kept /tmp. That display is not alive either.
second=${states[1]}
display=$(cat "$second/display")
kill -KILL "$(cat "$second/xvfb.pid")"
for _ in $(seq 1 50); do kill -0 "$(cat "$second/xvfb.pid")" 2>/dev/null || break; sleep 0.1; done
[ -e "/tmp/.X${display#:}-lock" ] || fail "a killed Xvfb left no lock file to test with"
( wine_env_init "$second" && _wine_env_x_alive ) && fail "a display whose Xvfb was killed is taken for alive"
rm -f "/tmp/.X${display#:}-lock" "/tmp/.X11-unix/X${display#:}"

[ "$failures" -eq 0 ] && echo PASSED || { echo "$failures check(s) failed"; exit 1; }
