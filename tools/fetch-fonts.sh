#!/bin/sh
# Fetches the given Debian font packages and unpacks each into a folder of its own under
# FOLDER, installing nothing: the tests draw with these fonts, whatever fonts this machine
# has. A package already unpacked there is kept; delete its folder to fetch it again.
#   fetch-fonts.sh FOLDER PACKAGE...
# apt-get download needs apt's package lists: when they do not know a package (a machine
# where apt-get update never ran), they are refreshed as root or through sudo.
set -eu

folder=$1
shift
mkdir -p "$folder"

missing=""
for package in "$@"; do
    [ -e "$folder/$package/.unpacked" ] || missing="$missing $package"
done
[ -z "$missing" ] && exit 0

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

download() {
    # shellcheck disable=SC2086 # one word per package
    (cd "$work" && apt-get download $missing >"$work/log" 2>&1)
}

echo "Fetching the fonts of the tests into $folder:$missing"
if ! download; then
    if [ "$(id -u)" -eq 0 ]; then
        SUDO=""
    elif command -v sudo >/dev/null 2>&1; then
        SUDO="sudo"
    else
        cat "$work/log" >&2
        echo "apt-get could not fetch:$missing. Have apt's package lists refreshed as root with: apt-get update" >&2
        exit 1
    fi
    $SUDO apt-get -o DPkg::Lock::Timeout=600 update -qq
    if ! download; then
        cat "$work/log" >&2
        exit 1
    fi
fi

for package in $missing; do
    deb=$(find "$work" -maxdepth 1 -name "${package}_*.deb" | head -n 1)
    if [ -z "$deb" ]; then
        echo "apt-get download gave no package $package" >&2
        exit 1
    fi
    # Unpacked beside its place, then moved there whole: a run stopped half-way leaves
    # nothing that looks finished, and another run that got there first is kept.
    rm -rf "$folder/$package.new.$$"
    dpkg-deb -x "$deb" "$folder/$package.new.$$"
    touch "$folder/$package.new.$$/.unpacked"
    if [ -e "$folder/$package/.unpacked" ]; then
        rm -rf "$folder/$package.new.$$"
    else
        rm -rf "$folder/$package"
        mv "$folder/$package.new.$$" "$folder/$package"
    fi
done
