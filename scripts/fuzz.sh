#!/bin/sh
# Builds the fuzz targets with clang, libFuzzer and the sanitizers in build-fuzz (or
# FUZZ_BUILD_DIR), then runs each for a fixed time (FUZZ_SECONDS, 20 by default) from a seed
# corpus: a model's file readers from its golden files (tests/models/<model>/data), the others
# from fuzz/corpus/<target>. A crash, a sanitizer report or a leak fails the script. Arguments
# are passed on to the cmake configure.
set -e
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-20}
build=${FUZZ_BUILD_DIR:-build-fuzz}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
    -DTORVA_FUZZ=ON -DTORVA_SANITIZE=ON -DTORVA_TESTS=OFF -DTORVA_BENCH=OFF "$@"
cmake --build "$build" --target fuzz_targets

found=
for target in "$build"/fuzz/*_fuzz*; do
    [ -f "$target" ] && [ -x "$target" ] || continue
    found=1
    name=$(basename "$target")
    case $name in
        *_fuzz_*) seeds=tests/models/${name#*_fuzz_}/data ;;
        *) seeds=fuzz/corpus/$name ;;
    esac
    corpus=$build/fuzz/corpus-$name
    mkdir -p "$corpus"
    echo "fuzzing $name for $seconds s"
    UBSAN_OPTIONS=print_stacktrace=1 "$target" -max_total_time="$seconds" -max_len=16384 \
        -print_final_stats=1 -artifact_prefix="$build/fuzz/$name-" "$corpus" "$seeds"
done
if [ -z "$found" ]; then
    echo "no fuzz targets: the top CMakeLists.txt must add_subdirectory(fuzz)" >&2
    exit 1
fi
