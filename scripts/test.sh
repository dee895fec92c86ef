#!/bin/sh
# Builds everything and runs every test twice: a normal build, then one under
# AddressSanitizer and UndefinedBehaviorSanitizer; then the file readers are fuzzed
# for a short fixed time. Every build treats warnings as errors. Each program's soak runs
# TORVA_SOAK_SECONDS (30 by default, 15 under the sanitizers).
#
#     scripts/test.sh [--soak-minutes N]
#
# --soak-minutes N: after all that, the long soak: each radio program's soak (random keys while
# a client reads and sets) runs N minutes against the normal build, one program after another
# (10 for a release: 50 minutes for the five).
set -e
cd "$(dirname "$0")/.."
usage() {
    echo "usage: scripts/test.sh [--soak-minutes N]" >&2
    exit 2
}
soak_minutes=0
while [ $# -gt 0 ]; do
    case $1 in
        --soak-minutes) [ $# -ge 2 ] || usage; soak_minutes=$2; shift 2 ;;
        --soak-minutes=*) soak_minutes=${1#*=}; shift ;;
        *) usage ;;
    esac
done
case $soak_minutes in
    ''|*[!0-9]*) usage ;;
esac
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

if [ "$soak_minutes" -gt 0 ]; then
    while read -r model program; do
        status=0
        TORVA_SOAK_SECONDS=$((soak_minutes * 60)) python3 tests/e2e/soak.py "build/bin/$program" \
            "$model" < /dev/null || status=$?
        [ "$status" -eq 0 ] || [ "$status" -eq 77 ] || exit "$status"
    done < build/models.txt
fi
