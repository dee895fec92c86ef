#!/bin/sh
# Builds a radio program and radiosim and runs the program against its simulated radio, which
# answers at the radio's own pace (4800 baud):
#   scripts/run.sh [--unpaced] [MODEL] [SWITCHES...]
# MODEL is one of the radios the build registers (build/models.txt: ft980 for TORVA980, the
# default, ft747, ft757ii, ft757, ft767); the switches go to the program
# after /COM1, e.g. scripts/run.sh ft747 /DIRECT. --unpaced: the simulator answers at once.
# Only the build's packages are needed; a new build directory is made without the tests.
# The program runs in a directory of its own, so the files it writes stay out of the sources:
# $TORVA_RUN_DIR, by default ${XDG_DATA_HOME:-$HOME/.local/share}/torva, created if missing.
# $TORVA_BUILD_DIR is the build directory, relative to the source tree (default build).
set -e
pace=--pace
if [ "${1:-}" = --unpaced ]; then
    pace=
    shift
fi
model=ft980
case "${1:-}" in
    ft* | FT*) model=$1; shift ;;
esac
run_dir=${TORVA_RUN_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/torva}
mkdir -p "$run_dir"
run_dir=$(cd "$run_dir" && pwd)
cd "$(dirname "$0")/.."
scripts/deps.sh build
build=${TORVA_BUILD_DIR:-build}
if [ -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" >/dev/null
else
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVA_TESTS=OFF \
        -DTORVA_BENCH=OFF >/dev/null
fi
# The build's registry of radios: "model program" a line.
program=$(awk -v m="$model" '$1 == m { print $2 }' "$build/models.txt")
if [ -z "$program" ]; then
    echo "run.sh: unknown model $model ($(awk '{ print $1 }' "$build/models.txt" | paste -sd, - | sed 's/,/, /g'))" >&2
    exit 2
fi
cmake --build "$build" -j "$(nproc)" --target "$program" radiosim
bin=$(cd "$build/bin" && pwd)

work=$(mktemp -d)
sim_pid=
stop_sim() {
    if [ -n "$sim_pid" ]; then
        kill "$sim_pid" 2>/dev/null || true
        wait "$sim_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap stop_sim EXIT
trap 'exit 130' INT TERM HUP

# The simulator runs until its standard input ends: the script holds the writing end of that
# pipe, and reads the device path from the first line of its output.
mkfifo "$work/in" "$work/out"
"$bin/radiosim" "$model" $pace <"$work/in" >"$work/out" &
sim_pid=$!
exec 3>"$work/in" 4<"$work/out"
if ! read -r device <&4 || [ -z "$device" ]; then
    echo "run.sh: radiosim did not start" >&2
    exit 1
fi

cd "$run_dir"
status=0
TORVA_COM1="$device" "$bin/$program" /COM1 "$@" || status=$?
exit "$status"
