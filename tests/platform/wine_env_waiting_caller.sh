#!/usr/bin/env bash
# wine_env_waiting_caller.sh REPO: a caller that read the environment's settings while
# another caller's start was under way (it then waits for the set-up lock) runs its programs
# on the display that start brought up, not on the one recorded before it (an earlier
# life's, no longer served: Wine makes no window there, and every program it starts fails).
set -uo pipefail
repo=$1
work=$(mktemp -d)
state="$work/state"
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

. "$repo/scripts/target-arch"
. "$repo/scripts/wine-env"
cleanup() {
  ( wine_env_init "$state" && _wine_env_end_all ) >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT

# The earlier life's display: outside the numbers a start takes, so never served.
mkdir -p "$state"
echo ":89" >"$state/display"
wine_env_init "$state"
[ "$DISPLAY" = ":89" ] || fail "the caller did not read the recorded display (DISPLAY=$DISPLAY)"

# Another caller starts the environment meanwhile: its display, its server, its prefix.
(
  wine_env_init "$state"
  _wine_env_start_x && mkdir -p "$WINEPREFIX" && _wine_env_stamp >"$WINE_STATE_DIR/prefix.stamp" \
    && _wine_env_start_server
) || fail "the other caller's start failed"
started=$(cat "$state/display")
[ "$started" != ":89" ] || fail "the other start recorded no display of its own"

# This caller's start finds the environment running and uses it.
wine_env_start || fail "the start that found the environment running failed"
[ "$DISPLAY" = "$started" ] || fail "the programs would run on $DISPLAY, the environment's display is $started"
xprop -root >/dev/null 2>&1 || fail "the display $DISPLAY does not answer"
echo "display: $DISPLAY"

[ "$failures" -eq 0 ] && echo PASSED || { echo "$failures check(s) failed"; exit 1; }
