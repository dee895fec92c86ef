#!/bin/sh
# Installs the Debian packages the build and the tests need, when run as root;
# otherwise names the one command to run and stops.
PACKAGES="cmake ninja-build g++ pkg-config libncurses-dev libgtest-dev libbenchmark-dev tmux python3 clang libclang-rt-dev libhamlib-utils"

missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    echo "Installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q && apt-get install -y -q $missing || exit 1
else
    echo "Missing packages:$missing" >&2
    echo "Run: sudo apt-get install -y$missing" >&2
    exit 1
fi
