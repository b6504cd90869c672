#!/bin/sh
# Runs a test program as a user without privileges, so that its cases of read-only files run
# for real: root may write any file, and the suite runs as root in CI. Started by root, it
# runs the program as `nobody`, with a home and temporary folder of that user's own inside
# FOLDER (the build folder, which the user must be able to reach); started by anyone else,
# it runs the program as it is.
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
if ! as_user test -x "$1"; then
    echo "$0: $user cannot run $1: a folder on its way is closed to other users" >&2
    exit 1
fi
own=$(mktemp -d "$folder/unprivileged.XXXXXX")
trap 'rm -rf "$own"' EXIT
chown "$user:$group" "$own"
status=0
HOME=$own TMPDIR=$own as_user "$@" || status=$?
exit "$status"
