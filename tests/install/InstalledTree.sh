#!/bin/sh
# Installs the build into a prefix of its own, then checks the installed tree: the desktop entry
# and the AppStream file leave their validators, pedantic hints included, with nothing to say and
# name what is installed (the icon at every size and at twice every size, the program, the entry
# itself, named after the component), and every file of the resource folders that the program
# loads from share/hanum is there, as it is in the repository (the pictures at both their sizes
# included).
# usage: InstalledTree.sh CMAKE BUILD-DIR RESOURCES-DIR
set -u
CMAKE=$1
BUILD=$2
RESOURCES=$3
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
PREFIX="$WORK/prefix"
SHARE="$PREFIX/share"

failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

if ! "$CMAKE" --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" 2>&1; then
    cat "$WORK/install.log"
    echo "FAILED: cmake --install"
    exit 1
fi

# ---- the validators, silent on every file
for tool in desktop-file-validate appstreamcli; do
    command -v $tool >/dev/null || fail "$tool is not installed (packages desktop-file-utils and appstream)"
done
ENTRY="$SHARE/applications/org.example.hanum.desktop"
[ -f "$ENTRY" ] || fail "no desktop entry at share/applications/org.example.hanum.desktop"
if [ -f "$ENTRY" ] && command -v desktop-file-validate >/dev/null; then
    report=$(desktop-file-validate "$ENTRY" 2>&1)
    [ $? -eq 0 ] && [ -z "$report" ] || fail "desktop-file-validate: $report"
fi
metainfo_count=0
for metainfo in "$SHARE"/metainfo/*.metainfo.xml; do
    [ -f "$metainfo" ] || continue
    metainfo_count=$((metainfo_count + 1))
    if command -v appstreamcli >/dev/null; then
        # The YAML report is empty when there is nothing to say, pedantic hints included.
        report=$(appstreamcli validate --pedantic --no-net --format yaml "$metainfo" 2>&1)
        [ $? -eq 0 ] && [ -z "$report" ] || fail "appstreamcli validate --pedantic $(basename "$metainfo"): $report"
    fi
    # The component is found by its file name, and opens the installed desktop entry, which
    # is named after it.
    id=$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$metainfo")
    [ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "$(basename "$metainfo") holds the component $id"
    launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
    [ -n "$launchable" ] && [ -f "$SHARE/applications/$launchable" ] \
        || fail "$(basename "$metainfo") launches \"$launchable\", which is not installed in share/applications"
    [ "$launchable" = "$id.desktop" ] || fail "$(basename "$metainfo") launches \"$launchable\", not $id.desktop"
done
[ "$metainfo_count" -eq 1 ] || fail "share/metainfo holds $metainfo_count AppStream files, not one"

# ---- what the desktop entry names
png_size() { # file: prints "width height" from the PNG header
    set -- $(od -An -tu1 -j16 -N8 "$1")
    echo "$(($1 * 16777216 + $2 * 65536 + $3 * 256 + $4)) $(($5 * 16777216 + $6 * 65536 + $7 * 256 + $8))"
}
if [ -f "$ENTRY" ]; then
    icon=$(sed -n 's/^Icon=//p' "$ENTRY")
    # Each size twice: in <size>x<size> and, drawn at twice the size, in <size>x<size>@2.
    for size in 16 32 48 64 128 256; do
        for scale in 1 2; do
            folder="${size}x$size"
            [ "$scale" -eq 1 ] || folder="$folder@$scale"
            pixels=$((size * scale))
            file="$SHARE/icons/hicolor/$folder/apps/$icon.png"
            if [ ! -f "$file" ]; then
                fail "Icon=$icon: no icon of $pixels px at share/icons/hicolor/$folder/apps/$icon.png"
            elif [ "$(png_size "$file")" != "$pixels $pixels" ]; then
                fail "share/icons/hicolor/$folder/apps/$icon.png is $(png_size "$file" | tr ' ' x) px"
            fi
        done
    done
    program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$ENTRY")
    [ -n "$program" ] && [ -x "$PREFIX/bin/$program" ] || fail "Exec=$program: no such program in bin/"
fi

# ---- every resource the program loads, from the repository's resource folders
same() { # source installed
    if [ ! -f "$2" ]; then
        fail "not installed: ${2#"$PREFIX"/}"
    elif ! cmp -s "$1" "$2"; then
        fail "installed differs from the repository: ${2#"$PREFIX"/}"
    fi
}
for file in "$RESOURCES"/pictures/*; do
    same "$file" "$SHARE/hanum/$(basename "$file")"
done
for file in "$RESOURCES"/Textes/*; do
    same "$file" "$SHARE/hanum/Textes/$(basename "$file")"
done
for file in "$RESOURCES"/scripts/*; do
    same "$file" "$SHARE/hanum/scripts/$(basename "$file")"
    [ -x "$SHARE/hanum/scripts/$(basename "$file")" ] || fail "not executable: share/hanum/scripts/$(basename "$file")"
done
for table in "$RESOURCES"/translations/*.ts; do
    qm="$SHARE/hanum/translations/$(basename "$table" .ts).qm"
    [ -s "$qm" ] || fail "no compiled table: ${qm#"$PREFIX"/}"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures fault(s) in the installed tree"
    exit 1
fi
echo "The installed tree is whole: the desktop entry, the AppStream file, the icons and the program's resources."
