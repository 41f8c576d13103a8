#!/bin/sh
# Runs a test in its own user and mount namespace, where $QUILLET_TEST_DISKS
# holds "full", a 256 KiB disk, and "readonly", a read-only view of
# "writable". Nothing is mounted outside the namespace; the folder goes when
# the test ends. Exit 77 (skipped) where namespaces are not allowed.
set -eu
unshare -rm true 2>/dev/null || { echo "SKIP: no user namespaces here"; exit 77; }
disks=$(mktemp -d)
trap 'rm -rf "$disks"' EXIT INT TERM
mkdir "$disks/full" "$disks/writable" "$disks/readonly"
status=0
unshare -rm sh -c '
  disks=$1
  shift
  mount -t tmpfs -o size=256k quillet-full "$disks/full"
  mount --bind "$disks/writable" "$disks/readonly"
  mount -o remount,bind,ro "$disks/readonly"
  QUILLET_TEST_DISKS=$disks exec "$@"' quillet "$disks" "$@" || status=$?
exit "$status"
