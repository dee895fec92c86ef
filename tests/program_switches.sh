#!/bin/sh
# Every program answers --help, -h and --version without a terminal: the usage or its name and
# version on standard output, status 0; a radio program's unknown switch still gets its one
# usage line and status 1.
#   program_switches.sh BIN_DIR VERSION PROGRAM...
set -u
bin=$1
version=$2
shift 2
status=0
fail() {
    echo "program_switches: $*" >&2
    status=1
}
for program in "$@"; do
    for switch in --help -h; do
        out=$("$bin/$program" "$switch" </dev/null 2>&1) || fail "$program $switch: status $?"
        case $out in
            usage:*) ;;
            *) fail "$program $switch: no usage: $out" ;;
        esac
    done
    out=$("$bin/$program" --version </dev/null 2>&1) || fail "$program --version: status $?"
    [ "$out" = "$program $version" ] || fail "$program --version: $out"
    case $program in
        TORVA*)
            out=$("$bin/$program" /BOGUS </dev/null 2>&1)
            code=$?
            [ $code -eq 1 ] && [ "$out" = "usage:$program /COM[1,2,3,4] /[BIOS, DIRECT]" ] ||
                fail "$program /BOGUS: status $code: $out"
            ;;
    esac
done
exit $status
