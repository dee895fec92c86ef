#!/bin/sh
# Builds everything and runs TORVA980 against the simulated FT-980 (build/bin/radiosim).
# Arguments go to TORVA980 after /COM1, e.g. scripts/run.sh /DIRECT.
set -e
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"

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
build/bin/radiosim ft980 <"$work/in" >"$work/out" &
sim_pid=$!
exec 3>"$work/in" 4<"$work/out"
if ! read -r device <&4 || [ -z "$device" ]; then
    echo "run.sh: radiosim did not start" >&2
    exit 1
fi

status=0
TORVA_COM1="$device" build/bin/TORVA980 /COM1 "$@" || status=$?
exit "$status"
