#!/bin/sh
# Runs a command on a desktop of its own: a virtual X screen (Xvfb) managed by a window
# manager (openbox), as a person's desktop is, so that the window manager decides which
# window has the keys; Qt programs use its X11 platform. Ends both with the command, and
# exits with the command's status.
#   on-desktop.sh [--session DESKTOP] command...
# With --session the desktop says it is DESKTOP (XDG_CURRENT_DESKTOP, such as GNOME), and Qt
# programs follow that desktop's conventions, as in a person's session.
set -eu

if [ "${1:-}" = --session ]; then
    XDG_CURRENT_DESKTOP=$2
    export XDG_CURRENT_DESKTOP
    shift 2
fi

folder=$(mktemp -d)
server=""
manager=""
# shellcheck disable=SC2317 # run by the trap
finish() {
    set +e
    [ -z "$manager" ] || kill "$manager" 2>/dev/null
    [ -z "$server" ] || kill "$server" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$folder"
}
trap finish EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Waits until something is written in the file, as long as the process with that id runs.
wait_for_word() {
    while [ ! -s "$1" ]; do
        kill -0 "$2" 2>/dev/null || return 1
        sleep 0.05
    done
}

# The server takes a free display number itself and writes it when it accepts clients: no
# other test or person on this machine can take the same one.
: >"$folder/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" 2>"$folder/server.log" &
server=$!
if ! wait_for_word "$folder/display" "$server"; then
    echo "on-desktop: the virtual screen did not start:" >&2
    cat "$folder/server.log" >&2
    exit 1
fi
DISPLAY=":$(cat "$folder/display")"
QT_QPA_PLATFORM=xcb
export DISPLAY QT_QPA_PLATFORM

# openbox runs its start-up command once it manages the screen.
openbox --sm-disable --startup "sh -c 'echo managed >\"$folder/managed\"'" >"$folder/manager.log" 2>&1 &
manager=$!
if ! wait_for_word "$folder/managed" "$manager"; then
    echo "on-desktop: the window manager did not start:" >&2
    cat "$folder/manager.log" >&2
    exit 1
fi

status=0
"$@" || status=$?
exit "$status"
