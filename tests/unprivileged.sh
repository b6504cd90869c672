#!/bin/sh
# Runs a test program as a user without privileges, so that its cases of read-only files run
# for real: root may write any file, and the suite runs as root in CI. Started by root, it
# runs the program as `nobody`, with a home and temporary folder of that user's own inside
# FOLDER (the build folder), or in the system's temporary folder where FOLDER is closed to
# that user (a clone in root's home, say), the program's folder then linked or copied into
# it; started by anyone else, it runs the program as it is.
#
#     unprivileged.sh FOLDER PROGRAM [ARGUMENT...]
set -eu
folder=$1
shift
if [ "$(id -u)" -ne 0 ]; then
    exec "$@"
fi
user=nobody
group=$(id -g "$user")
as_user() {
    setpriv --reuid="$user" --regid="$group" --clear-groups "$@"
}
own_folder() {
    own=$(mktemp -d "$1/unprivileged.XXXXXX")
    chown "$user:$group" "$own"
}
own_folder "$folder"
trap 'rm -rf "$own"' EXIT
if ! as_user test -w "$own"; then
    rm -rf "$own"
    own_folder "${TMPDIR:-/tmp}"
fi
if ! as_user test -x "$1"; then
    # The programs' folder, with tileset.bmp and the other programs beside them.
    cp -al "$(dirname "$1")" "$own/bin" 2>/dev/null || cp -a "$(dirname "$1")" "$own/bin"
    program=$own/bin/$(basename "$1")
    shift
    set -- "$program" "$@"
    if ! as_user test -x "$1"; then
        echo "$0: $user cannot run $1" >&2
        exit 1
    fi
fi
status=0
HOME=$own TMPDIR=$own as_user "$@" || status=$?
exit "$status"
