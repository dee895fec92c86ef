#!/bin/sh
# Builds the fuzz targets of the SnapShot and ExMem readers with clang, libFuzzer and the
# sanitizers in build-fuzz, then runs each for a fixed time (FUZZ_SECONDS, 20 by default)
# from a seed corpus of the golden files. A crash, a sanitizer report or a leak fails.
set -e
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-20}
seeds=tests/models/ft980/data

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
    -DTORVA_FUZZ=ON -DTORVA_SANITIZE=ON -DTORVA_TESTS=OFF -DTORVA_BENCH=OFF
cmake --build build-fuzz --target snapshot_fuzz exmem_fuzz

for reader in snapshot exmem; do
    corpus=build-fuzz/fuzz/corpus-$reader
    mkdir -p "$corpus"
    echo "fuzzing the $reader reader for $seconds s"
    UBSAN_OPTIONS=print_stacktrace=1 build-fuzz/fuzz/${reader}_fuzz \
        -max_total_time="$seconds" -max_len=16384 -print_final_stats=1 \
        -artifact_prefix=build-fuzz/fuzz/${reader}- "$corpus" "$seeds"
done
