#!/bin/sh
# Builds the Debian package into a temporary directory and holds it to lintian:
#   lintian_check.sh CPACK BUILD_DIR
# no tag of severity error or warning, and every program in usr/bin named in the long
# description. Exit status 77 (skipped) when lintian is not installed.
set -eu
cpack=$1
build=$2
command -v lintian >/dev/null 2>&1 || {
    echo "lintian_check: lintian is not installed; skipped" >&2
    exit 77
}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
status=0

(cd "$dir" && "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$dir") >"$dir/log" 2>&1 || {
    cat "$dir/log" >&2
    echo "lintian_check: cpack failed" >&2
    exit 1
}
set -- "$dir"/*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    echo "lintian_check: cpack made no single .deb: $*" >&2
    exit 1
fi
deb=$1

lintian --fail-on error,warning "$deb" || status=1
description=$(dpkg-deb --field "$deb" Description | tail -n +2)
for program in $(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's|^\./usr/bin/\(..*\)$|\1|p'); do
    printf '%s\n' "$description" | grep -qw -- "$program" || {
        echo "lintian_check: the long description does not name $program" >&2
        status=1
    }
done
exit "$status"
