#!/bin/sh
# Shared by ./run, ./test, bench/run, fuzz/run and .ci/run: installs the Debian packages that
# the build needs and that are missing, then configures Hanum and builds the given targets, or
# everything when none is given, with all cores.
#   TESTS=ON    builds the tests too (off by default), with what they need, their fonts included
#   BENCH=ON    builds the benchmarks too (off by default), with what they need
#   BUILD_DIR (build), BUILD_TYPE (RelWithDebInfo), CMAKE_EXTRA: passed to cmake
#   EXTRA_PACKAGES: installed as well
set -eu

# The program alone: the compiler and build tools, Qt, its translation tools and tables, and
# the fonts that its windows are laid out for, which it names: DejaVu Sans for Latin text and
# WenQuanYi Micro Hei for Chinese.
FONT_PACKAGES="fonts-dejavu-core fonts-wqy-microhei"
PACKAGES="cmake ninja-build g++ qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n libgl-dev
$FONT_PACKAGES"
# The tests, the validators of the installed desktop files, the virtual desktop (a screen and
# a window manager) that some tests run on, with the tools that act on it as a person and as
# another program do (keys and clicks through the X server, the clipboard), and fontconfig's
# tools.
TEST_PACKAGES="libgtest-dev appstream desktop-file-utils xvfb openbox xdotool xclip fontconfig"
# The tests draw with fonts of their own, never this machine's: the program's, and the Noto
# fonts that Debian's Chinese desktops install. They are fetched once into a cache folder,
# not installed.
TEST_FONT_PACKAGES="$FONT_PACKAGES fonts-noto-core fonts-noto-cjk"
TEST_FONTS="${XDG_CACHE_HOME:-$HOME/.cache}/hanum/fonts"
BENCH_PACKAGES="libbenchmark-dev"

TESTS="${TESTS:-OFF}"
BENCH="${BENCH:-OFF}"
[ "$TESTS" = ON ] && PACKAGES="$PACKAGES $TEST_PACKAGES"
[ "$BENCH" = ON ] && PACKAGES="$PACKAGES $BENCH_PACKAGES"

"$(dirname "$0")/install-missing.sh" $PACKAGES ${EXTRA_PACKAGES:-}
[ "$TESTS" = ON ] && "$(dirname "$0")/fetch-fonts.sh" "$TEST_FONTS" $TEST_FONT_PACKAGES

BUILD_DIR="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -G Ninja --no-warn-unused-cli -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
    -DHANUM_BUILD_TESTS="$TESTS" -DHANUM_BUILD_BENCH="$BENCH" -DHANUM_TEST_FONTS="$TEST_FONTS" ${CMAKE_EXTRA:-} >/dev/null
if [ $# -eq 0 ]; then
    cmake --build "$BUILD_DIR" -j "$(nproc)"
else
    cmake --build "$BUILD_DIR" -j "$(nproc)" --target "$@"
fi
