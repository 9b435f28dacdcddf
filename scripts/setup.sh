#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up Vellisk on a Debian 12 machine from nothing, then runs it or tests it.
#   bash scripts/setup.sh run    install what is missing, build, start Vellisk
#   bash scripts/setup.sh test   install what is missing, build, run every test: the
#                                suite, the suite again under AddressSanitizer and
#                                UndefinedBehaviorSanitizer, and each fuzzer for a while
#   bash scripts/setup.sh package  install what is missing, build, write the Debian
#                                package dist/vellisk_<version>_<arch>.deb
# Anything after the mode goes to CMake when it configures each build, e.g.
#   bash scripts/setup.sh test -DVELLISK_WERROR=OFF
# The test command treats warnings as errors; run and package leave them
# warnings, so a newer compiler's new warning cannot stop a build from source.
set -euo pipefail

mode=${1:-run}
shift || true
cmake_options=("$@")
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev libgl-dev libxcb1-dev
    libgtest-dev libgmock-dev
    fonts-liberation fonts-dejavu-core
    librsvg2-bin
)
# What the Debian package is made with: CPack finds the libraries the program
# needs with dpkg-shlibdeps, which reads them with file.
packaging=(dpkg-dev file)
# What only the tests use: the tools a desktop checks an installation with,
# clang for the sanitizer tree, the servers the tests start the program
# under, Wayland (a Weston of their own, headless or on Xvfb, where xdotool
# presses Weston's own shortcuts, and a headless sway, a tiling one) and X11
# (Xvfb with Openbox; xprop tells when Openbox is up), what a screen reader
# reads the program through (the AT-SPI bus on a session bus of its own, read
# from Python), and zsh with python3, which types Tab into bash and zsh on a
# pseudo-terminal to try the completions.
test_packages=()
case "$mode" in
test)
    test_packages=(clang libclang-rt-14-dev
                   "${packaging[@]}" desktop-file-utils appstream groff-base
                   weston sway qt6-wayland xvfb openbox x11-utils xdotool
                   dbus at-spi2-core python3-gi gir1.2-atspi-2.0 zsh python3)
    ;;
package)
    packages+=("${packaging[@]}")
    ;;
esac

# Each step's time in the log, so that a slow one shows in any run.
took() { echo "setup: $1 took $((SECONDS - started)) s"; started=$SECONDS; }
started=$SECONDS

bash "$root/scripts/install-packages.sh" "${packages[@]}"
took "installing packages"

# The tests' packages install while the first tree builds: the download and
# unpacking mostly wait, where the build is busy.
installing=
if ((${#test_packages[@]})); then
    install_log=$(mktemp)
    bash "$root/scripts/install-packages.sh" "${test_packages[@]}" >"$install_log" 2>&1 &
    installing=$!
    # Should the build fail, apt still finishes: stopped halfway, it would
    # leave the machine's packages half set up.
    trap '[ -z "$installing" ] || wait "$installing"' EXIT
fi
installed() {
    [ -n "$installing" ] || return 0
    local status=0
    wait "$installing" || status=$?
    cat "$install_log"
    rm -f "$install_log"
    installing=
    return "$status"
}

# The test command's own settings come before the caller's, which can still
# override them.
strict=()
[ "$mode" != test ] || strict=(-DVELLISK_WERROR=ON)
# The test command's first tree keeps line tables only (-g1): a backtrace
# still names each function, file and line, and full debug information took
# a fifth of the build.
lean=()
[ "$mode" != test ] || lean=("-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
# Each library and test program compiles as one unit: Qt's headers are read
# once per target instead of once per file. A fast inner loop configures its
# own tree without it (README).
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON \
    "${strict[@]}" "${lean[@]}" "${cmake_options[@]}"

case "$mode" in
run)
    # The program alone: no tests, icons or manual page.
    cmake --build "$build" --target vellisk
    exec "$build/app/vellisk"
    ;;
test)
    cmake --build "$build"
    took "building"
    installed
    took "installing what the tests use, after building"
    (cd "$build" && ctest --output-on-failure -j "$(nproc)")
    took "the suite"

    # The second tree, built by clang: AddressSanitizer and
    # UndefinedBehaviorSanitizer over the suite, and the fuzzers.
    cmake --preset sanitize -S "$root" "${strict[@]}" "${cmake_options[@]}"
    cmake --build "$root/build-sanitize"
    took "building with sanitizers"
    bash "$root/tests/fuzz/run.sh" "${VELLISK_FUZZ_SECONDS:-15}" "${strict[@]}" "${cmake_options[@]}"
    took "fuzzing"
    (cd "$root/build-sanitize" && ctest --output-on-failure -j "$(nproc)")
    ;;
package)
    cmake --build "$build"
    (cd "$build" && cpack -G DEB -B "$root/dist")
    rm -rf "$root/dist/_CPack_Packages"
    ls "$root"/dist/vellisk_*.deb
    ;;
*)
    echo "usage: $0 run|test|package" >&2
    exit 2
    ;;
esac
