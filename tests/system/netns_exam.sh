#!/usr/bin/env bash
# An exam on a classroom network at ten times the speed: quillet-exercise in
# one namespace plays the coast station; trainee A, in another, does it all
# right (a routine call on a working channel, talk on it, a test call);
# trainee B proposes a channel the coast station does not work, talks on
# channel 70 and makes no test call. The scores pass A and not B, with each
# of B's faults named; each got their own variant of the position request;
# the instructor's word turns one of B's results in every report.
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
netns_up qexam 10.237.0 a b s

cat > "$work/exam.toml" <<TOML
[exercise]
title = "Namespaced exam"
duration = "3m"
[exam]
pass_mark = 70
variants = "per trainee"
[[trainee]]
name = "Ann"
mmsi = "274111001"
[[trainee]]
name = "Ben"
mmsi = "274111002"
[[station]]
name = "Quillet Radio"
mmsi = "002275300"
answers = ["routine", "test"]
working_channels = ["23", "84"]
[[inject]]
id = "where"
at = "20s"
from = "Quillet Radio"
kind = "position_request"
to = "274111001"
[[variant]]
inject = "where"
mmsi = "002275300"
[[variant]]
inject = "where"
mmsi = "002275301"
[[task]]
id = "routine"
text = "routine call to Quillet Radio"
kind = "routine"
to = "Quillet Radio"
within = "3m"
points = 2
[[task]]
id = "talk"
text = "talk on channel 23"
kind = "voice"
channel = "23"
within = "3m"
min_seconds = 1
[[task]]
id = "test"
text = "test call to Quillet Radio"
kind = "test"
to = "Quillet Radio"
within = "3m"
[[fault]]
kind = "voice_on_channel"
channel = "70"
[[fault]]
kind = "routine_channel_not_working"
TOML

station_folder a 274111001 1
station_folder b 274111002 2
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work

ip netns exec qexam-s "$exercise" run "$work/exam.toml" --network --speed 10 --seed 5 --record "$work/exam.quillet" \
  > "$work/run.out" 2>&1 &
runner=$!
for _ in $(seq 50); do grep -q "variants drawn" "$work/run.out" && break; sleep 0.1; done
# Row 23 is channel 23, row 38 channel 70; routine item 5 is 23, item 8 is 72.
# Each hears the other's calls too: the steps wait by time, not by rows.
run a channel:23 routine:002275300:5 after:1500 ptt-down after:1500 ptt-up call:test:002275300 after:2500 print
run b routine:002275300:8 after:1500 channel:38 ptt-down after:1500 ptt-up after:3000 print
wait $pids
pids=
wait $runner
runner=

status=0
expect() { grep -q -- "$1" "$2" || { echo "FAIL: no '$1' in $2"; status=1; }; }
"$exercise" report "$work/exam.quillet" --scores "$work/scores.csv" > /dev/null || status=1
cat "$work/scores.csv"
expect "^274111001,Ann,TOTAL,,passed,4,4," "$work/scores.csv"
expect "^274111002,Ben,TOTAL,,not passed," "$work/scores.csv"
expect "^274111002,Ben,talked on channel 70,voice_on_channel,fault,-1,,,.*talked .* s on channel 70" "$work/scores.csv"
expect "^274111002,Ben,routine_channel_not_working,routine_channel_not_working,fault,-1,,,.*proposed channel 72 to 002275300" \
  "$work/scores.csv"
expect "^274111002,Ben,test call to Quillet Radio,test,missed,0,1," "$work/scores.csv"
# Each trainee's own position request: from the two coast identities, one each.
sqlite3 "$work/exam.quillet" "SELECT to_mmsi, from_mmsi FROM calls WHERE kind = 'position_request' ORDER BY to_mmsi" \
  > "$work/where.txt" 2>/dev/null
[ "$(cut -d'|' -f2 "$work/where.txt" | sort -u | wc -l)" -eq 2 ] && [ "$(wc -l < "$work/where.txt")" -eq 2 ] \
  || { echo "FAIL: the trainees' variants:"; cat "$work/where.txt"; status=1; }
expect "variants drawn with seed 5" "$work/run.out"

# The instructor's word, in every report.
"$exercise" override "$work/exam.quillet" --trainee 274111002 --item test --result met --points 1 \
  --note "tested by voice with the coast station" --by "R. Bianchi" || status=1
"$exercise" report "$work/exam.quillet" --scores "$work/scores2.csv" --html "$work/d.html" --pdf "$work/d.pdf" \
  > /dev/null || status=1
expect "^274111002,Ben,test call to Quillet Radio,test,met,1,1,,\"(instructor R. Bianchi) tested by voice" "$work/scores2.csv"
expect "met (instructor)" "$work/d.html"
if command -v pdftotext > /dev/null; then
  pdftotext "$work/d.pdf" "$work/d.txt" && expect "(instructor)" "$work/d.txt"
fi
[ $status -eq 0 ] && echo "1 passed, 0 failed" || { echo "0 passed, 1 failed"; cat "$work/run.out" "$work/a.out" "$work/b.out"; }
exit $status
