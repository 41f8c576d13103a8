#!/usr/bin/env bash
# The sea on a classroom network: quillet-exercise in one namespace plays a
# coast station and a ship in distress 35 miles from it; three trainee
# stations, each in its own namespace. A routine call between two ships 30
# miles apart is not logged at the far one; after a move inject brings
# them within 5 miles it is. The distress alert reaches trainee A, between
# the ship and the coast station, who relays it by voice on 16 where the
# coast station hears it; the exam scores the relay. A GPS loss makes
# trainee C's station say "NO GPS", and the position C enters by hand
# travels in the next position report, which the exam scores too.
set -u
probe=$1 exercise=$2
. "$(dirname "$0")/../common/netns.sh"
netns_require
sound_require
work=$(mktemp -d)
. "$(dirname "$0")/../common/probe_stations.sh"
runner=
cleanup() {
  [ -n "$runner" ] && kill $runner 2>/dev/null
  stations_cleanup
}
trap cleanup EXIT
netns_up qsea 10.238.0 a b c s

# Along the meridian 007 00E: C 10 miles north of the coast station, A 22
# south of it, the ship 35 south, B 30 miles south of A until it moves.
# Ranges (k = 2.22): ship to ship 14 nm, coast (60 m) to a ship 24.2 nm.
cat > "$work/sea.toml" <<TOML
[exercise]
title = "Namespaced sea"
duration = "45s"
[[trainee]]
name = "Ann"
mmsi = "274111001"
position = "42 38.000N 007 00.000E"
[[trainee]]
name = "Ben"
mmsi = "274111002"
position = "42 08.000N 007 00.000E"
[[trainee]]
name = "Cid"
mmsi = "274111003"
position = "43 10.000N 007 00.000E"
[[station]]
name = "Quillet Radio"
mmsi = "002275300"
kind = "coast"
position = "43 00.000N 007 00.000E"
[[station]]
name = "Marie Claire"
mmsi = "227000123"
position = "42 25.000N 007 00.000E"
[[inject]]
id = "gps"
at = "3s"
kind = "gps_loss"
to = "274111003"
[[inject]]
id = "close"
at = "10s"
kind = "move"
to = "274111002"
position = "42 33.000N 007 00.000E"
[[inject]]
id = "mayday"
at = "22s"
from = "Marie Claire"
kind = "distress"
nature = "07"
[[task]]
id = "relay"
text = "Mayday relay that Quillet Radio hears"
kind = "relay"
after = "mayday"
to = "Quillet Radio"
within = "20s"
min_seconds = 2
[[task]]
id = "by-hand"
text = "Position report by hand after the GPS loss"
kind = "position_manual"
after = "gps"
within = "40s"
within_nm = 1
TOML
"$exercise" check "$work/sea.toml" || exit 1

station_folder a 274111001 1
station_folder b 274111002 2
station_folder c 274111003 3
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work PROBE_TIMEOUT_MS=60000

ip netns exec qsea-s "$exercise" run "$work/sea.toml" --network --record "$work/sea.quillet" > "$work/run.out" 2>&1 &
runner=$!
# Routine item 8 is channel 72; row 16 is channel 16.
# B first, so that it has the sea before A's first call; A calls once it has the sea too.
run b sea after:27000 print
run c sea nogps posreport:002275300:43_10.400N_007_00.000E after:1500 print
run a sea after:2500 routine:274111002:8 after:12500 routine:274111002:8 after:9000 channel:16 ptt-down after:4000 \
  ptt-up after:1500 print
wait $pids
pids=
wait $runner
runner=

status=0
expect() { grep -q -- "$1" "$2" || { echo "FAIL: no '$1' in $2"; status=1; }; }
# B logged A's second routine call only, and the distress alert once in range.
[ "$(grep -c '^ROW 274111001|274111002|INDIVIDUAL *|ROUTINE *|' "$work/b.out")" -eq 1 ] \
  || { echo "FAIL: B's log:"; cat "$work/b.out"; status=1; }
expect "^ROW 227000123|" "$work/a.out"
expect "^GPS NO GPS" "$work/c.out"
"$exercise" report "$work/sea.quillet" --scores "$work/scores.csv" --csv "$work/d.csv" > /dev/null || status=1
cat "$work/scores.csv"
expect "^274111001,Ann,Mayday relay that Quillet Radio hears,relay,met,1,1," "$work/scores.csv"
expect "^274111003,Cid,Position report by hand after the GPS loss,position_manual,met,1,1," "$work/scores.csv"
# The record says whom the first routine call missed: B, and the coast station 22 miles off.
sqlite3 "$work/sea.quillet" "SELECT out_of_range FROM calls WHERE from_mmsi = '274111001' AND kind = 'routine' ORDER BY at_ms" \
  > "$work/reach.txt" 2>/dev/null
head -1 "$work/reach.txt" | grep -q "274111002" || { echo "FAIL: reach of the first call:"; cat "$work/reach.txt"; status=1; }
# The position entered by hand is the one the report carries.
sqlite3 "$work/sea.quillet" "SELECT latitude FROM calls WHERE from_mmsi = '274111003' AND kind = 'position_report'" \
  > "$work/manual.txt" 2>/dev/null
expect "43°10.400 N" "$work/manual.txt"
[ $status -eq 0 ] && echo "1 passed, 0 failed" || { echo "0 passed, 1 failed"; cat "$work/run.out" "$work/a.out" "$work/c.out" "$work/a.err" "$work/b.err" "$work/c.err"; }
exit $status
