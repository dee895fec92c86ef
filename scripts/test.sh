#!/bin/sh
# Builds everything and runs every test twice: a normal build, then one under
# AddressSanitizer and UndefinedBehaviorSanitizer; then the file readers are fuzzed
# for a short fixed time. Every build treats warnings as errors. Each program's soak runs
# TORVA_SOAK_SECONDS (30 by default, 15 under the sanitizers; longer for a real soak).
set -e
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVA_WERROR=ON -DTORVA_TESTS=ON \
    -DTORVA_BENCH=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTORVA_SANITIZE=ON -DTORVA_BENCH=OFF \
    -DTORVA_TESTS=ON -DTORVA_WERROR=ON
cmake --build build-sanitize -j "$jobs"
TORVA_SOAK_SECONDS=${TORVA_SOAK_SECONDS:-15} ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs" --timeout 600

scripts/fuzz.sh -DTORVA_WERROR=ON
