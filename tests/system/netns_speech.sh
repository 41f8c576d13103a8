#!/usr/bin/env bash
# What the trainee said: a station in a network namespace of its own sends
# a distress alert, then speaks a MAYDAY (a WAV played into its microphone,
# made here with flite) on channel 16. The station recognises the spurt
# after the release and sends its words beside the voice; the session in
# another namespace keeps them with the spurt. The record, the debrief and
# the exam's score for a voice task that wants the MAYDAY, the position
# (within a minute of arc of the alert's), the persons and "over" say so.
set -u
probe=$1 exercise=$2
. "$(dirname "$0")/../common/netns.sh"
netns_require
for tool in flite pulseaudio paplay sqlite3; do
  command -v $tool >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
[ -f /usr/share/pocketsphinx/model/en-us/en-us/mdef ] || { echo "SKIP: the speech model is not installed"; exit 77; }
work=$(mktemp -d)
. "$(dirname "$0")/../common/probe_stations.sh"
runner= pulse=
cleanup() {
  [ -n "$runner" ] && kill $runner 2>/dev/null
  [ -n "$pulse" ] && kill $pulse 2>/dev/null
  stations_cleanup
}
trap cleanup EXIT
netns_up qspk 10.243.0 a s

# A sound server of the test's own: the station's microphone is the
# loudspeaker "voice" the test plays the MAYDAY into (its monitor, as a
# source of its own).
cat > "$work/default.pa" <<PA
load-module module-native-protocol-unix auth-anonymous=1 socket=$work/native
load-module module-null-sink sink_name=speaker_a
load-module module-null-sink sink_name=voice
load-module module-remap-source master=voice.monitor source_name=mic
set-default-sink speaker_a
set-default-source mic
PA
HOME=$work XDG_RUNTIME_DIR=$work pulseaudio -n -F "$work/default.pa" --daemonize=no --exit-idle-time=-1 \
  --use-pid-file=no --log-target=file:"$work/pulse.log" >/dev/null 2>&1 &
pulse=$!
for _ in $(seq 50); do [ -S "$work/native" ] && break; sleep 0.1; done
export PULSE_SERVER=unix:$work/native

flite -voice kal16 -t "Mayday, mayday, mayday. This is Blue Dolphin, Blue Dolphin, Blue Dolphin. Mayday Blue \
Dolphin. My position four one degrees zero seven minutes north, zero zero nine degrees three three minutes east. \
I am sinking. I require immediate assistance. Five persons on board. Over." -o "$work/mayday.wav"

cat > "$work/speech.toml" <<TOML
[exercise]
title = "Spoken mayday"
duration = "40s"
[[trainee]]
name = "Ann"
mmsi = "274111001"
[[station]]
name = "Quillet Radio"
mmsi = "002275300"
position = "43N 007E"
answers = []
[[task]]
id = "mayday"
text = "Mayday by voice after the alert"
kind = "voice"
channel = "16"
within = "40s"
says = ["mayday", "position", "nature", "persons", "over"]
position = "from_alert"
within_minutes = 1
TOML
"$exercise" check "$work/speech.toml" || exit 1

station_folder a 274111001 1
# The alert goes out for the trainee's own vessel, at 41N 009E with the drawn minutes.
sed -i 's/^mode=1$/mode=1\ndistressed=274111001/' "$work/a/quillet.ini"
printf '[gps_setup]\nGPS_LAT=41\nGPS_LON=9\nGPS_NS=N\nGPS_EW=E\n' >> "$work/a/quillet.ini"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work PROBE_TIMEOUT_MS=60000 PROBE_FLAGS=--fixed-draws

ip netns exec qspk-s "$exercise" run "$work/speech.toml" --network --record "$work/speech.quillet" \
  > "$work/run.out" 2>&1 &
runner=$!
# The alert (nature item 0), then push-to-talk on 16 held for 22 s while
# the 16 s MAYDAY plays into the microphone from 1 s after the press.
run a after:1500 distress:0 after:2000 channel:16 ptt-down after:22000 ptt-up after:6000 print
sleep 4.5
paplay --device=voice "$work/mayday.wav"
wait $pids
pids=
wait $runner
runner=

status=0
expect() { grep -q -- "$1" "$2" || { echo "FAIL: no '$1' in $2"; status=1; }; }
sqlite3 "$work/speech.quillet" "SELECT fields FROM speech WHERE talker = '274111001' AND channel = '16'" \
  > "$work/fields.txt" 2>&1
cat "$work/fields.txt"
# At the station, from the release to the words: what the trainee waits.
echo "release to result at the station: $(sqlite3 "$work/speech.quillet" "SELECT result_ms FROM speech") ms"
expect '"mayday":3' "$work/fields.txt"
expect '"position":"41 07 N 009 33 E"' "$work/fields.txt"
expect '"persons":5' "$work/fields.txt"
"$exercise" report "$work/speech.quillet" --html "$work/debrief.html" --scores "$work/scores.csv" > /dev/null \
  || status=1
expect "recognised automatically: MAYDAY ×3" "$work/debrief.html"
expect "position 41 07 N 009 33 E" "$work/debrief.html"
cat "$work/scores.csv"
expect "^274111001,Ann,Mayday by voice after the alert,voice,met,1,1," "$work/scores.csv"
# QUILLET_KEEP=FOLDER keeps the record and the debrief for a look.
[ -n "${QUILLET_KEEP:-}" ] && cp "$work/speech.quillet" "$work/debrief.html" "$QUILLET_KEEP/"
[ $status -eq 0 ] && echo "1 passed, 0 failed" || { echo "0 passed, 1 failed"; cat "$work/run.out" "$work/a.out" "$work/a.err"; }
exit $status
