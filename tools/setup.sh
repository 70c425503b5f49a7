#!/bin/sh
# Shared by ./run, ./test, bench/run, fuzz/run and .ci/run: installs the Debian packages that
# the build needs and that are missing, then configures Hanum and builds the given targets, or
# everything when none is given, with all cores.
#   TESTS=ON    builds the tests too (off by default), with what they need
#   BENCH=ON    builds the benchmarks too (off by default), with what they need
#   BUILD_DIR (build), BUILD_TYPE (RelWithDebInfo), CMAKE_EXTRA: passed to cmake
#   EXTRA_PACKAGES: installed as well
set -eu

# The program alone: the compiler and build tools, Qt, its translation tools and tables, and
# a font with the Chinese characters.
PACKAGES="cmake ninja-build g++ qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n libgl-dev
fonts-wqy-microhei"
# The tests, the validators of the installed desktop files, and the virtual desktop (a
# screen and a window manager) that some tests run on, with the tools that act on it as a
# person and as another program do (keys and clicks through the X server, the clipboard).
TEST_PACKAGES="libgtest-dev appstream desktop-file-utils xvfb openbox xdotool xclip"
BENCH_PACKAGES="libbenchmark-dev"

TESTS="${TESTS:-OFF}"
BENCH="${BENCH:-OFF}"
[ "$TESTS" = ON ] && PACKAGES="$PACKAGES $TEST_PACKAGES"
[ "$BENCH" = ON ] && PACKAGES="$PACKAGES $BENCH_PACKAGES"

"$(dirname "$0")/install-missing.sh" $PACKAGES ${EXTRA_PACKAGES:-}

BUILD_DIR="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
    -DHANUM_BUILD_TESTS="$TESTS" -DHANUM_BUILD_BENCH="$BENCH" ${CMAKE_EXTRA:-} >/dev/null
if [ $# -eq 0 ]; then
    cmake --build "$BUILD_DIR" -j "$(nproc)"
else
    cmake --build "$BUILD_DIR" -j "$(nproc)" --target "$@"
fi
