#!/bin/sh
# Installs the build into a temporary prefix and checks what lands there:
#   packaging_check.sh CMAKE BUILD_DIR VERSION PROGRAM...
# every PROGRAM executable in bin with its gzip-compressed manual page in share/man/man1 (its own
# page for radiosim, torva-adif and torva-csv, a link to torva.1.gz for the others), the pages
# compressed without a name or time in the header, each page's title naming torva VERSION, the
# copyright file in share/doc/torva, no
# bin/install standing in for install(1), and the pages formatted by groff without a warning
# when groff is there.
set -eu
cmake=$1
build=$2
version=$3
shift 3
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
pages=$man1/torva.1.gz
[ -f "$pages" ] || fail "no share/man/man1/torva.1.gz"
for program in "$@"; do
    [ -f "$prefix/bin/$program" ] && [ -x "$prefix/bin/$program" ] || fail "no bin/$program"
    case $program in
    radiosim | torva-adif | torva-csv)
        if [ -f "$man1/$program.1.gz" ] && [ ! -L "$man1/$program.1.gz" ]; then
            pages="$pages $man1/$program.1.gz"
        else
            fail "no share/man/man1/$program.1.gz"
        fi
        ;;
    *)
        [ "$(readlink "$man1/$program.1.gz" 2>/dev/null)" = torva.1.gz ] ||
            fail "share/man/man1/$program.1.gz is not a link to torva.1.gz"
        ;;
    esac
done
[ -z "$(find "$man1" -name '*.1')" ] || fail "uncompressed pages: $(find "$man1" -name '*.1')"
[ ! -e "$prefix/bin/install" ] || fail "bin/install would hide install(1)"
grep -q '^License: MIT$' "$prefix/share/doc/torva/copyright" 2>/dev/null ||
    fail "no share/doc/torva/copyright with the license"

for page in $pages; do
    [ -f "$page" ] || continue
    name=$(basename "$page")
    # gzip's header: magic, deflate, no flags (no name), time 0, most compression.
    [ "$(od -An -tx1 -N9 "$page" | tr -d ' \n')" = 1f8b08000000000002 ] ||
        fail "$name is not compressed by gzip -n9"
    gzip -dc "$page" | head -1 | grep -q "\"torva $version\"" ||
        fail "$name does not name torva $version in its title"
    if command -v groff >/dev/null 2>&1; then
        warnings=$(gzip -dc "$page" | groff -man -Tutf8 -ww -z 2>&1) || fail "groff failed on $name"
        [ -z "$warnings" ] || fail "groff warns on $name: $warnings"
    fi
done
exit "$status"
