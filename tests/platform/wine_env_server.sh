#!/usr/bin/env bash
# wine_env_server.sh REPO: the Wine environment's server on a machine where processes are
# slow to start and to end.
#  - A server that takes seconds to become the server (as a loaded machine starts it) is
#    waited for until it answers, and the start succeeds.
#  - One that does not answer within the start's limit is given up on: the start fails
#    saying so, and that server never comes up afterwards.
#  - A server of the same prefix that is still ending (another call told it to end and did
#    not wait) is waited for, not failed on.
#  - A stop returns only once what it ended is gone.
set -uo pipefail
repo=$1
work=$(mktemp -d)
state="$work/state"
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
row_failures=0
row() { row_failures=$failures; }
row_ok() { [ "$failures" = "$row_failures" ] && echo "ok: $*"; }

. "$repo/scripts/target-arch"
. "$repo/scripts/wine-env"
wine_env_init "$state"
real_server=$WINESERVER_BIN

# True while process PID runs (an ended one not yet waited for is a zombie).
lives() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  [ "${stat%% *}" != Z ]
}

# True when the environment's server answers a Wine program, which may not start a server
# of its own.
answers() {
  WINESERVER=/bin/false timeout 60 "$WINE_BIN" cmd /c exit 0 >/dev/null 2>&1
}

# The processes of the environment's prefix (servers, Wine programs, a server stand-in
# still waiting to become one), by their environment.
# prefix_processes [PID]: all but PID.
prefix_processes() {
  local file pid
  for file in $(grep -lzx "WINEPREFIX=$WINEPREFIX" /proc/[0-9]*/environ 2>/dev/null); do
    pid=${file#/proc/}
    pid=${pid%/environ}
    [ "$pid" = "$$" ] || [ "$pid" = "$BASHPID" ] || [ "$pid" = "${1:-}" ] && continue
    case $(cat "/proc/$pid/comm" 2>/dev/null) in bash|grep|sleep) continue ;; esac
    lives "$pid" && echo "$pid($(cat "/proc/$pid/comm" 2>/dev/null))"
  done
}
# gone_after_stop ROW SERVER [PID]: the server the stop ended is gone as the stop returns;
# the programs it ran (ended by it) are gone a moment later, and no other process of the
# prefix (but PID) runs.
gone_after_stop() {
  local left i
  lives "$2" && fail "$1: the stop returned while its server (process $2) ran"
  for i in $(seq 1 50); do
    left=$(prefix_processes "${3:-}")
    [ -z "$left" ] && return 0
    sleep 0.2
  done
  fail "$1: these still run 10 s after the stop: $left"
}
cleanup() {
  local pid
  for pid in $(prefix_processes | sed 's/(.*//'); do kill -KILL "$pid" 2>/dev/null; done
  [ -f "$state/xvfb.pid" ] && kill "$(cat "$state/xvfb.pid")" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The server as a loaded machine starts it: SLOW_SERVER_DELAY seconds pass before the
# process runs as the server (under another name until then). Its other uses (-k, -w)
# are the server's own.
cat >"$work/slow-server" <<EOF
#!/bin/sh
case " \$* " in
  *" -f "*) exec bash -c 'sleep "\$SLOW_SERVER_DELAY"; exec "\$0" "\$@"' "$real_server" "\$@" ;;
esac
exec "$real_server" "\$@"
EOF
chmod +x "$work/slow-server"

# The prefix is made once, with the real server, and stays made for the rows below.
( wine_env_start && wine_env_stop ) || { echo "FAILED: the environment did not start at all"; exit 1; }

row
# 1. A server slow to come up is waited for; the stop leaves nothing running.
out=$( ( WINESERVER_BIN=$work/slow-server WINESERVER=$work/slow-server SLOW_SERVER_DELAY=3
         export SLOW_SERVER_DELAY
         wine_env_start || exit 1
         answers || echo "started, but its server does not answer"
         cat "$state/wineserver.pid" >"$work/server"
         wine_env_stop ) 2>&1 )
status=$?
[ "$status" = 0 ] || fail "slow start: the start failed: $out"
grep -q "does not answer" <<<"$out" && fail "slow start: $out"
gone_after_stop "slow start" "$(cat "$work/server")"
row_ok "a server 3 s slow to start was waited for"

row
# 2. A server that does not answer within the limit is given up on, and ended.
out=$( ( WINESERVER_BIN=$work/slow-server WINESERVER=$work/slow-server SLOW_SERVER_DELAY=6
         WINE_ENV_SERVER_WAIT=2
         export SLOW_SERVER_DELAY
         wine_env_start ) 2>&1 )
status=$?
[ "$status" != 0 ] || fail "given up: the start reported success"
grep -q "did not answer within 2 s" <<<"$out" || fail "given up: no clear message: $out"
flock -n -w 0 "$state/lock" true || fail "given up: the set-up lock is still held"
sleep 8 # past the moment the given-up server would have come up
left=$(prefix_processes)
[ -z "$left" ] || fail "given up: these run after the start gave up: $left"
row_ok "$(grep -m1 'did not answer' <<<"$out")"

row
# 3. A server of the prefix still ending is waited for. Another call's server is told to
# end and held for 3 s before it can (as a loaded machine holds it), and the pid file no
# longer names it, as after that call's stop. That call's display stays, for the next.
( wine_env_start ) || fail "still ending: the first start failed"
display_server=$(cat "$state/xvfb.pid")
ending=$(cat "$state/wineserver.pid")
rm -f "$state/wineserver.pid"
kill -STOP "$ending"
kill -INT "$ending"
( sleep 3; kill -CONT "$ending" ) &
out=$( ( wine_env_start || exit 1
         answers || echo "started, but its server does not answer"
         cat "$state/wineserver.pid" >"$work/server"
         wine_env_stop ) 2>&1 )
status=$?
wait
[ "$status" = 0 ] || fail "still ending: the start failed: $out"
grep -q "does not answer" <<<"$out" && fail "still ending: $out"
gone_after_stop "still ending" "$(cat "$work/server")" "$display_server"
row_ok "a server still ending was waited for"

[ "$failures" -eq 0 ] && echo PASSED || { echo "$failures check(s) failed"; exit 1; }
