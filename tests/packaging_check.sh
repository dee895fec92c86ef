#!/bin/sh
# Installs the build into a temporary prefix and checks what lands there:
#   packaging_check.sh CMAKE BUILD_DIR PROGRAM...
# every PROGRAM executable in bin with its manual page in share/man/man1 (radiosim.1 for
# radiosim, a link to torva.1 for the others), no bin/install standing in for install(1),
# and the pages formatted by groff without a warning when groff is there.
set -eu
cmake=$1
build=$2
shift 2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
status=0
fail() {
    echo "packaging_check: $*" >&2
    status=1
}

"$cmake" --install "$build" --prefix "$prefix" >"$prefix/log" 2>&1 || {
    cat "$prefix/log" >&2
    fail "cmake --install failed"
    exit 1
}
man1=$prefix/share/man/man1
[ -f "$man1/torva.1" ] || fail "no share/man/man1/torva.1"
for program in "$@"; do
    [ -f "$prefix/bin/$program" ] && [ -x "$prefix/bin/$program" ] || fail "no bin/$program"
    if [ "$program" = radiosim ]; then
        [ -f "$man1/radiosim.1" ] || fail "no share/man/man1/radiosim.1"
    else
        [ "$(readlink "$man1/$program.1" 2>/dev/null)" = torva.1 ] ||
            fail "share/man/man1/$program.1 is not a link to torva.1"
    fi
done
[ ! -e "$prefix/bin/install" ] || fail "bin/install would hide install(1)"

if command -v groff >/dev/null 2>&1; then
    for page in "$man1"/torva.1 "$man1"/radiosim.1; do
        [ -f "$page" ] || continue
        warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1) || fail "groff failed on $page"
        [ -z "$warnings" ] || fail "groff warns on $(basename "$page"): $warnings"
    done
fi
exit "$status"
