#!/bin/sh
# Builds the fuzz targets of the SnapShot and ExMem readers with clang, libFuzzer and the
# sanitizers in build-fuzz, then runs each for a fixed time (FUZZ_SECONDS, 20 by default) from
# a seed corpus of its model's golden files (tests/models/<model>/data). A crash, a sanitizer
# report or a leak fails the script.
set -e
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-20}

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
    -DTORVA_FUZZ=ON -DTORVA_SANITIZE=ON -DTORVA_TESTS=OFF -DTORVA_BENCH=OFF
cmake --build build-fuzz --target fuzz_targets

found=
for target in build-fuzz/fuzz/*_fuzz_*; do
    [ -f "$target" ] && [ -x "$target" ] || continue
    found=1
    name=$(basename "$target")
    model=${name#*_fuzz_}
    corpus=build-fuzz/fuzz/corpus-$name
    mkdir -p "$corpus"
    echo "fuzzing $name for $seconds s"
    UBSAN_OPTIONS=print_stacktrace=1 "$target" -max_total_time="$seconds" -max_len=16384 \
        -print_final_stats=1 -artifact_prefix="build-fuzz/fuzz/$name-" \
        "$corpus" "tests/models/$model/data"
done
if [ -z "$found" ]; then
    echo "no fuzz targets: the top CMakeLists.txt must add_subdirectory(fuzz)" >&2
    exit 1
fi
