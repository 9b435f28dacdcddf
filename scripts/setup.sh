#!/usr/bin/env bash
# Sets up Vellisk on a Debian 12 machine from nothing, then runs it or tests it.
#   bash scripts/setup.sh run    install what is missing, build, start Vellisk
#   bash scripts/setup.sh test   install what is missing, build, run every test: the
#                                suite, the suite again under AddressSanitizer and
#                                UndefinedBehaviorSanitizer, and each fuzzer for a while
# Anything after the mode goes to CMake when it configures each build, e.g.
#   bash scripts/setup.sh test -DVELLISK_WERROR=OFF
set -euo pipefail

mode=${1:-run}
shift || true
cmake_options=("$@")
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev libgl-dev
    libgtest-dev libgmock-dev
    fonts-liberation fonts-dejavu-core
)
if [ "$mode" = test ]; then
    packages+=(clang libclang-rt-14-dev)
fi

bash "$root/scripts/install-packages.sh" "${packages[@]}"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${cmake_options[@]}"
cmake --build "$build"

case "$mode" in
run)
    exec "$build/app/vellisk"
    ;;
test)
    (cd "$build" && ctest --output-on-failure -j "$(nproc)")

    bash "$root/tests/fuzz/run.sh" "${VELLISK_FUZZ_SECONDS:-30}" "${cmake_options[@]}"

    sanitized="$root/build-sanitize"
    cmake -S "$root" -B "$sanitized" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLISK_SANITIZE=ON "${cmake_options[@]}"
    cmake --build "$sanitized"
    (cd "$sanitized" && ctest --output-on-failure -j "$(nproc)")
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
