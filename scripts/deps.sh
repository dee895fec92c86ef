#!/bin/sh
# Installs the Debian packages the build needs (scripts/deps.sh build) or the build and every
# test (scripts/deps.sh, or scripts/deps.sh test), when run as root; otherwise names the one
# command to run and stops.
BUILD="cmake ninja-build g++ pkg-config libncurses-dev libcsv-dev"
TEST="$BUILD libgtest-dev libbenchmark-dev tmux python3 clang libclang-rt-dev libhamlib-utils lintian ser2net"
case "${1:-test}" in
    build) PACKAGES=$BUILD ;;
    test) PACKAGES=$TEST ;;
    *) echo "deps.sh: build or test" >&2; exit 2 ;;
esac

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
