#!/usr/bin/env bash
# The instructor's console in a network namespace of its own, two stations
# in two more on the same bridge: the console (tst_instructor) says when it
# listens, then station a calls b, b calls a, and a talks for a second and
# a half on its channel (the private sound server's microphone).
set -u
test=$1 probe=$2
. "$(dirname "$0")/../common/netns.sh"
netns_require
sound_require
work=$(mktemp -d)
. "$(dirname "$0")/../common/probe_stations.sh"
console=
trap '[ -n "$console" ] && kill $console 2>/dev/null; stations_cleanup' EXIT
netns_up qins 10.234.0 i a b

station_folder a 274111001 1
station_folder b 211000002 2
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work

mkfifo "$work/console.ready"
QUILLET_CLASSROOM_FIFO=$work/console.ready ip netns exec qins-i "$test" > "$work/console.out" 2>&1 &
console=$!
read -r -t 20 _ <> "$work/console.ready" || { echo "the console did not start"; cat "$work/console.out"; exit 1; }
# Item 8 of the routine call's channels is 72.
run b after:1200 routine:274111001:8 after:3500
run a after:300 routine:211000002:8 after:800 ptt-down after:1500 ptt-up after:1000
wait $pids
pids=
wait $console
status=$?
console=
cat "$work/console.out"
[ $status -eq 0 ] || cat "$work"/*.err
exit $status
