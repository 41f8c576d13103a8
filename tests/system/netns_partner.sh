#!/usr/bin/env bash
# The practice partner on a classroom network: a station in one namespace
# sends the partner, in another, a routine call proposing channel 23, a
# position request, a poll, a test call and a distress alert. Each gets its
# acknowledgement, which the station logs; the partner's spoken reply
# reaches the station's loudspeaker on channel 23 (the private sound
# server of scripts/test); the partner's record holds it all.
set -u
probe=$1 exercise=$2
. "$(dirname "$0")/../common/netns.sh"
netns_require
sound_require
work=$(mktemp -d)
. "$(dirname "$0")/../common/probe_stations.sh"
partner=
trap '[ -n "$partner" ] && kill $partner 2>/dev/null; stations_cleanup' EXIT
netns_up qpart 10.233.0 a p

station_folder a 274111001 1
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work

ip netns exec qpart-p "$exercise" partner --network --immediate --record "$work/p.quillet" > "$work/p.out" 2>&1 &
partner=$!
for _ in $(seq 50); do grep -q "practice partner" "$work/p.out" && break; sleep 0.1; done
grep -q "practice partner: Coast station, MMSI 002275300" "$work/p.out" || { cat "$work/p.out"; exit 1; }

parecord --device=speaker_a.monitor --raw --format=s16le --rate=16000 --channels=1 "$work/a.raw" &
rec=$!
# Channel row 23 is channel 23; item 5 of the routine call's channels is 23.
run a channel:23 routine:002275300:5 wait:2 call:position:002275300 wait:4 call:poll:002275300 wait:6 \
  call:test:002275300 wait:8 distress:1 wait:10 after:7000 print
wait $pids
pids=
kill $rec 2>/dev/null; wait $rec 2>/dev/null
kill -INT $partner; wait $partner
partner=

status=0
expect() { grep -q "$1" "$2" || { echo "FAIL: no '$1' in $2"; status=1; }; }
for answer in "ABLE" "POS REPLY" "POLLING ACK" "TEST ACK" "DIST ACK"; do
  expect "^ROW 002275300|[^|]*|[^|]*|[^|]*|$answer *|" "$work/a.out"
done
expect "^ROW 002275300|274111001|INDIVIDUAL *|ROUTINE *|ABLE *|.*|23|" "$work/a.out"
measure=$("$probe" --measure "$work/a.raw" 1000)
echo "station a's loudspeaker: $measure"
level=$(echo "$measure" | sed 's/.*level=\([0-9]*\).*/\1/')
[ "$level" -gt 300 ] || { echo "FAIL: the spoken reply was not heard"; status=1; }

"$exercise" report "$work/p.quillet" > "$work/report.txt" || status=1
cat "$work/report.txt"
# The distress alert goes out under the simulated distressed ship's MMSI.
expect "^10 calls, 1 talk spurt, trainee stations: 274111001, 269070001" "$work/report.txt"
# A report file is written over only when asked; the log's "-" is an empty cell.
"$exercise" report "$work/p.quillet" --csv "$work/r.csv" > /dev/null || status=1
grep -q "'-" "$work/r.csv" && { echo "FAIL: the CSV carries '- for empty values"; status=1; }
"$exercise" report "$work/p.quillet" --csv "$work/r.csv" > /dev/null 2>&1 && { echo "FAIL: a report was written over"; status=1; }
"$exercise" report "$work/p.quillet" --csv "$work/r.csv" --force > /dev/null || status=1
sqlite3 "$work/p.quillet" "SELECT channel, talker, frame_bytes, length(audio) > 33 * 200 FROM spurts" 2>/dev/null \
  > "$work/spurts.txt" && expect "^23|002275300|33|1" "$work/spurts.txt"
[ $status -eq 0 ] && echo "1 passed, 0 failed" || { echo "0 passed, 1 failed"; cat "$work/p.out" "$work/a.err"; }
exit $status
