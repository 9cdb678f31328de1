#!/usr/bin/env bash
# wine_env_server.sh REPO: the Wine environment's life on a machine where processes are
# slow to start and to end. Each row's stop (or failed start) is checked the moment it
# returns: nothing of the environment may run then, however loaded the machine.
#  - A server that takes seconds to become the server (as a loaded machine starts it) is
#    waited for until it answers, and the start succeeds.
#  - One that does not answer within the start's limit is given up on: the start fails
#    saying so, and that server is ended before the start returns.
#  - A server of the same prefix that is still ending (another call told it to end and did
#    not wait) is waited for, not failed on.
#  - What an earlier life left running (its server gone, its desktop keeper, desktop and
#    services still ending) is ended by the next start, which starts a keeper and a desktop
#    of its own.
#  - A program run through wine-run while another call stops the environment gives a
#    non-zero status.
#  - A caller that read the environment's settings while another call's start was under
#    way (it then waits for the set-up lock) runs its programs on the display that start
#    brought up.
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

# The processes of the environment (servers, Wine programs, the display), by their
# environment; none of this script's own.
prefix_processes() {
  local file pid
  for file in $(grep -lzx "WINEPREFIX=$WINEPREFIX" /proc/[0-9]*/environ 2>/dev/null); do
    pid=${file#/proc/}
    pid=${pid%/environ}
    [ "$pid" = "$$" ] || [ "$pid" = "$BASHPID" ] && continue
    case $(cat "/proc/$pid/comm" 2>/dev/null) in bash|grep|sleep|cat) continue ;; esac
    lives "$pid" && echo "$pid($(cat "/proc/$pid/comm" 2>/dev/null))"
  done
}
# The pid of the running process of this prefix whose command line matches PATTERN.
prefix_process() {
  local pid
  for pid in $(pgrep -f "$1"); do
    grep -qzx "WINEPREFIX=$WINEPREFIX" "/proc/$pid/environ" 2>/dev/null && lives "$pid" && echo "$pid"
  done
}
# nothing_left ROW WHAT: no process of the environment runs as WHAT returned.
nothing_left() {
  local left
  left=$(prefix_processes)
  [ -z "$left" ] || fail "$1: these run as $2 returned: $left"
}
cleanup() {
  local pid
  for pid in $(prefix_processes | sed 's/(.*//'); do kill -KILL "$pid" 2>/dev/null; done
  [ -f "$work/stand-in" ] && kill -KILL "$(cat "$work/stand-in")" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The server as a loaded machine starts it: the process runs under another name until the
# file SLOW_SERVER_UP exists, then becomes the server (its pid is written to stand-in). Its
# other uses (-k, -w) are the server's own.
cat >"$work/slow-server" <<EOF
#!/bin/sh
case " \$* " in
  *" -f "*) exec bash -c 'echo \$\$ >"$work/stand-in"; until [ -e "\$SLOW_SERVER_UP" ]; do sleep 0.1; done
                          exec "\$0" "\$@"' "$real_server" "\$@" ;;
esac
exec "$real_server" "\$@"
EOF
chmod +x "$work/slow-server"

# The prefix is made once, with the real server, and stays made for the rows below.
( wine_env_start && wine_env_stop ) || { echo "FAILED: the environment did not start at all"; exit 1; }
nothing_left "first start" "the stop"

row
# 1. A server slow to come up is waited for; the stop leaves nothing running.
( sleep 3; touch "$work/up1" ) &
out=$( ( WINESERVER_BIN=$work/slow-server WINESERVER=$work/slow-server SLOW_SERVER_UP=$work/up1
         export SLOW_SERVER_UP
         wine_env_start || exit 1
         answers || echo "started, but its server does not answer"
         wine_env_stop ) 2>&1 )
status=$?
wait
[ "$status" = 0 ] || fail "slow start: the start failed: $out"
grep -q "does not answer" <<<"$out" && fail "slow start: $out"
nothing_left "slow start" "the stop"
row_ok "a server 3 s slow to start was waited for"

row
# 2. A server that does not answer within the limit is given up on, and ended before the
# start returns: let go afterwards, it never comes up.
rm -f "$work/stand-in"
out=$( ( WINESERVER_BIN=$work/slow-server WINESERVER=$work/slow-server SLOW_SERVER_UP=$work/up2
         WINE_ENV_SERVER_WAIT=2
         export SLOW_SERVER_UP
         wine_env_start ) 2>&1 )
status=$?
[ "$status" != 0 ] || fail "given up: the start reported success"
grep -q "did not answer within 2 s" <<<"$out" || fail "given up: no clear message: $out"
flock -n -w 0 "$state/lock" true || fail "given up: the set-up lock is still held"
[ -f "$work/stand-in" ] || fail "given up: the server was never started"
[ -f "$work/stand-in" ] && lives "$(cat "$work/stand-in")" && fail "given up: the server given up on still runs"
nothing_left "given up" "the start"
touch "$work/up2"
row_ok "$(grep -m1 'did not answer' <<<"$out")"

row
# 3. A server of the prefix still ending is waited for. Another call's server is told to
# end and held for 3 s before it can (as a loaded machine holds it), and the pid file no
# longer names it, as after that call's stop.
( wine_env_start ) || fail "still ending: the first start failed"
ending=$(cat "$state/wineserver.pid")
rm -f "$state/wineserver.pid"
kill -STOP "$ending"
kill -INT "$ending"
( sleep 3; kill -CONT "$ending" ) &
out=$( ( wine_env_start || exit 1
         answers || echo "started, but its server does not answer"
         wine_env_stop ) 2>&1 )
status=$?
wait
[ "$status" = 0 ] || fail "still ending: the start failed: $out"
grep -q "does not answer" <<<"$out" && fail "still ending: $out"
nothing_left "still ending" "the stop"
row_ok "a server still ending was waited for"

row
# 4. An earlier life whose server is gone while its desktop keeper, desktop and services
# are still ending (held, as a loaded machine holds them): the next start ends them and
# brings up its own, and its stop leaves nothing.
( wine_env_start ) || fail "earlier life: the first start failed"
old_keeper=$(prefix_process 'desktop-keeper\.exe')
old_desktop=$(prefix_process 'explorer\.exe /desktop')
[ -n "$old_keeper" ] && [ -n "$old_desktop" ] || fail "earlier life: no keeper ($old_keeper) or desktop ($old_desktop)"
held=$(prefix_processes | grep -v '(Xvfb)' | sed 's/(.*//' | grep -vx "$(cat "$state/wineserver.pid")")
kill -STOP $held 2>/dev/null
kill -KILL "$(cat "$state/wineserver.pid")"
out=$( ( wine_env_start || exit 1
         answers || echo "started, but its server does not answer"
         echo "keeper $(prefix_process 'desktop-keeper\.exe')"
         echo "desktop $(prefix_process 'explorer\.exe /desktop')"
         wine_env_stop ) 2>&1 )
status=$?
[ "$status" = 0 ] || fail "earlier life: the start failed: $out"
grep -q "does not answer" <<<"$out" && fail "earlier life: $out"
new_keeper=$(sed -n 's/^keeper //p' <<<"$out")
new_desktop=$(sed -n 's/^desktop //p' <<<"$out")
[ -n "$new_keeper" ] && [ "$new_keeper" != "$old_keeper" ] \
  || fail "earlier life: the start brought up no keeper of its own (old $old_keeper, after the start '$new_keeper')"
[ -n "$new_desktop" ] && [ "$new_desktop" != "$old_desktop" ] \
  || fail "earlier life: the start brought up no desktop of its own (old $old_desktop, after the start '$new_desktop')"
nothing_left "earlier life" "the stop"
row_ok "what an earlier life left running was ended, and the start brought up its own"

row
# 5. A program run through wine-run (as a test runs) while the call that started the
# environment stops it: the run gives a non-zero status.
wine_env_start || fail "stopped under a program: the start failed"
TARGET_ARCH=$TARGET_ARCH "$repo/scripts/wine-run" --state "$state" ping -n 600 127.0.0.1 >/dev/null 2>"$work/run.err" &
run=$!
deadline=$((SECONDS + 120))
until [ -n "$(prefix_process 'ping\.exe')" ] || [ "$SECONDS" -ge "$deadline" ] || ! lives "$run"; do sleep 0.1; done
[ -n "$(prefix_process 'ping\.exe')" ] || fail "stopped under a program: the program never ran: $(cat "$work/run.err")"
wine_env_stop || fail "stopped under a program: the stop failed"
wait "$run"
status=$?
[ "$status" != 0 ] || fail "stopped under a program: wine-run exited 0 for a program the stop ended"
nothing_left "stopped under a program" "the stop"
row_ok "the run of a program the stop ended exited with status $status: $(cat "$work/run.err")"

row
# 6. A caller reads the settings while the display recorded is an earlier life's, no longer
# served; another call then starts the environment on a display of its own before this
# caller's start, which finds it running. Wine makes no window on a display it cannot open:
# every program the caller ran would fail at its first window.
echo ":89" >"$state/display"  # outside the numbers a start takes: never served
out=$( ( wine_env_init "$state"
         echo "read $DISPLAY"
         ( wine_env_start ) || exit 1
         wine_env_start || exit 1
         echo "runs on $DISPLAY, started on $(cat "$state/display")"
         DISPLAY=$DISPLAY xprop -root >/dev/null 2>&1 || echo "its display does not answer"
         WINE_ENV_STARTED=1
         wine_env_stop ) 2>&1 )
status=$?
[ "$status" = 0 ] || fail "waited for the lock: a start or the stop failed: $out"
grep -qx "read :89" <<<"$out" || fail "waited for the lock: the caller did not read the earlier display: $out"
started=$(sed -n 's/^runs on .*, started on //p' <<<"$out")
grep -qx "runs on $started, started on $started" <<<"$out" || fail "waited for the lock: $out"
grep -q "does not answer" <<<"$out" && fail "waited for the lock: $out"
nothing_left "waited for the lock" "the stop"
row_ok "a caller that read the earlier display runs on the one started meanwhile ($started)"

[ "$failures" -eq 0 ] && echo PASSED || { echo "$failures check(s) failed"; exit 1; }
