#!/bin/sh
# Writes a fontconfig file that shows a program only the fonts of the given Debian packages,
# unpacked under FOLDER (one folder per package, as tools/fetch-fonts.sh leaves them), and
# sets them up as a Debian desktop with those packages installed would: fontconfig's own rules,
# then the rules each package turns on, in the order of their names. Nothing of this machine's
# fonts, nor of its own or its user's font settings, is read.
#   fonts-conf.sh OUTPUT CACHE FOLDER PACKAGE...
# CACHE is where fontconfig keeps what it learns of the fonts.
set -eu

output=$1
cache=$2
folder=$3
shift 3

# The rules that Debian's fontconfig turns on by itself, whatever fonts are installed; the
# user's and the machine's own settings (50-user, 51-local) are left out.
FONTCONFIG_RULES="10-hinting-slight 10-scale-bitmap-fonts 10-yes-antialias 11-lcdfilter-default 20-unhint-small-vera
30-metric-aliases 40-nonlatin 45-generic 45-latin 48-spacing 49-sansserif 60-generic 60-latin 65-fonts-persian
65-nonlatin 69-unifont 70-no-bitmaps 80-delicious 90-synthetic"

rules=$(mktemp)
trap 'rm -f "$rules"' EXIT
for rule in $FONTCONFIG_RULES; do
    printf '%s.conf /usr/share/fontconfig/conf.avail/%s.conf\n' "$rule" "$rule" >>"$rules"
done
# A package turns a rule on with a link in etc/fonts/conf.d to its file, which it also ships.
for package in "$@"; do
    root="$folder/$package"
    if [ ! -d "$root/usr/share/fonts" ]; then
        echo "fonts-conf: $package is not unpacked in $folder (tools/fetch-fonts.sh)" >&2
        exit 1
    fi
    [ -d "$root/etc/fonts/conf.d" ] || continue
    for link in "$root"/etc/fonts/conf.d/*.conf; do
        [ -e "$link" ] || [ -L "$link" ] || continue
        target=$(readlink "$link")
        case "$target" in
        /*) file="$root$target" ;;
        *) file="$root/etc/fonts/conf.d/$target" ;;
        esac
        printf '%s %s\n' "$(basename "$link")" "$file" >>"$rules"
    done
done

{
    echo '<?xml version="1.0"?>'
    echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
    echo '<fontconfig>'
    for package in "$@"; do
        echo "  <dir>$folder/$package/usr/share/fonts</dir>"
    done
    echo "  <cachedir>$cache</cachedir>"
    sort "$rules" | while read -r _ file; do
        echo "  <include ignore_missing=\"yes\">$file</include>"
    done
    echo '</fontconfig>'
} >"$output.new"
mv "$output.new" "$output"
