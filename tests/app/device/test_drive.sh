#!/usr/bin/env bash
# test_drive.sh link|unlink SOURCE_ROOT STATE_DIR LETTER STICK_DIR
# The device transfer tests' player: drive LETTER of the Wine environment in STATE_DIR
# linked to STICK_DIR, a fresh folder holding "MP_ROOT" ("link", which starts the
# environment first so that the prefix is there); "unlink" removes the link and the folder.
set -euo pipefail
action=$1
root=$2
state=$3
letter=$4
stick=$5
. "$root/scripts/target-arch"
. "$root/scripts/wine-env"
wine_env_init "$state"
# Wine names its drive links in lower case.
link="$WINEPREFIX/dosdevices/$(printf %s "$letter" | tr A-Z a-z):"
case $action in
  link)
    wine_env_start
    if [ -e "$link" ] && [ ! -L "$link" ]; then
      echo "test_drive: $link exists and is no link" >&2
      exit 1
    fi
    rm -rf "$stick"
    mkdir -p "$stick/MP_ROOT"
    ln -sfn "$stick" "$link"
    echo "drive $letter: is $stick"
    ;;
  unlink)
    rm -f "$link"
    rm -rf "$stick"
    ;;
  *)
    echo "test_drive: link or unlink, not '$action'" >&2
    exit 2
    ;;
esac
