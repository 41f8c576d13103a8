#!/usr/bin/env bash
# A classroom switch without a default gateway: the hosts have an address
# and no route to 255.255.255.255. A station calls the practice partner on
# the next host; the call, its acknowledgement and the partner's spoken
# reply on channel 23 still arrive, sent to the network's own broadcast,
# and the partner says which interface it uses.
set -u
probe=$1 exercise=$2
. "$(dirname "$0")/../common/netns.sh"
netns_require
sound_require
work=$(mktemp -d)
. "$(dirname "$0")/../common/probe_stations.sh"
partner=
trap '[ -n "$partner" ] && kill $partner 2>/dev/null; stations_cleanup' EXIT
NETNS_NO_GATEWAY=1 netns_up qnogw 10.236.0 a p
if ip netns exec qnogw-a ip route get 255.255.255.255 >/dev/null 2>&1; then
  echo "FAIL: the test network has a route to the limited broadcast"; exit 1
fi

station_folder a 274111001 1
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work

ip netns exec qnogw-p "$exercise" partner --network --immediate > "$work/p.out" 2>&1 &
partner=$!
for _ in $(seq 50); do grep -q "practice partner" "$work/p.out" && break; sleep 0.1; done

parecord --device=speaker_a.monitor --raw --format=s16le --rate=16000 --channels=1 "$work/a.raw" &
rec=$!
run a channel:23 routine:002275300:5 wait:2 after:6000 print
wait $pids
pids=
kill $rec 2>/dev/null; wait $rec 2>/dev/null
kill -INT $partner; wait $partner
partner=

status=0
expect() { grep -q "$1" "$2" || { echo "FAIL: no '$1' in $2"; cat "$2"; status=1; }; }
expect "^ROW 274111001|002275300|INDIVIDUAL *|ROUTINE *|TELEPHONY *|" "$work/a.out"
expect "^ROW 002275300|274111001|INDIVIDUAL *|ROUTINE *|ABLE *|.*|23|" "$work/a.out"
expect "calls go to vp (10.236.0.255)" "$work/p.out"
if grep -q "failed" "$work/p.out"; then echo "FAIL: the partner could not send"; cat "$work/p.out"; status=1; fi
measure=$("$probe" --measure "$work/a.raw" 1000)
echo "station a's loudspeaker: $measure"
level=$(echo "$measure" | sed 's/.*level=\([0-9]*\).*/\1/')
[ "$level" -gt 300 ] || { echo "FAIL: the spoken reply was not heard"; status=1; }

[ $status -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $status
