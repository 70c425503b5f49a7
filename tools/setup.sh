#!/bin/sh
# Shared by ./run, ./test, bench/run and fuzz/run: installs the Debian packages Hanum needs
# that are missing (and those in EXTRA_PACKAGES), then configures Hanum and builds the given
# targets, or everything when none is given, with all cores.
set -eu

PACKAGES="cmake ninja-build g++ qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n libgl-dev
libgtest-dev libbenchmark-dev fonts-wqy-microhei xvfb xauth openbox"

"$(dirname "$0")/install-missing.sh" $PACKAGES ${EXTRA_PACKAGES:-}

BUILD_DIR="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" ${CMAKE_EXTRA:-} >/dev/null
if [ $# -eq 0 ]; then
    cmake --build "$BUILD_DIR" -j "$(nproc)"
else
    cmake --build "$BUILD_DIR" -j "$(nproc)" --target "$@"
fi
