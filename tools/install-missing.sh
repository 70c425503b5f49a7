#!/bin/sh
# Installs those of the given Debian packages that are missing: as root directly, otherwise
# through sudo. Without root and without sudo nothing can install them here: it prints the
# one command to run as root and fails.
set -eu

missing=""
for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
elif command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
else
    {
        echo "These Debian packages are missing:$missing"
        echo "You are not root and there is no sudo here. Have them installed as root with:"
        echo "  apt-get update && apt-get install -y --no-install-recommends$missing"
    } >&2
    exit 1
fi

echo "Installing:$missing"
# A fresh desktop often installs its updates at start: wait for the package manager's lock
# (up to ten minutes) rather than fail at once.
LOCK="-o DPkg::Lock::Timeout=600"
$SUDO apt-get $LOCK update -qq
# sudo clears the environment: the front end is passed through env.
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get $LOCK install -y -qq --no-install-recommends $missing
