# Stations run by station_probe inside the namespaces of netns.sh. Sourced
# after it by the tests of several stations; they set probe, work and,
# where all their stations share them, PROBE_FLAGS.
#
#   station_folder NAME MMSI SPEAKER   a network-mode station's folder: the
#                      channel table, quillet.ini with MMSI, the default
#                      microphone and loudspeaker SPEAKER (1: speaker_a, ...)
#   run NAME STEP...   starts station NAME and waits until it listens
#   compare NAME TEXT  what station NAME printed must be TEXT; else status=1
#   stations_cleanup   ends the stations and the namespaces, removes work

station_folder() {
  mkdir -p "$work/$1/example"
  cp "$(dirname "${BASH_SOURCE[0]}")/../../resources/channels.ini" "$work/$1/"
  printf '[radio]\nmmsi=%s\nmode=1\n[waveAudio]\nwave.in.deviceIdIndex=0\nwave.out.deviceIdIndex=%s\n' "$2" "$3" \
    > "$work/$1/quillet.ini"
}

run() {
  local n=$1; shift
  rm -f "$work/$n.ready"; mkfifo "$work/$n.ready"
  # shellcheck disable=SC2086
  ip netns exec "$NETNS_PREFIX-$n" "$probe" "$work/$n" --ready "$work/$n.ready" --timeout-ms "${PROBE_TIMEOUT_MS:-15000}" \
    ${PROBE_FLAGS:-} "$@" > "$work/$n.out" 2> "$work/$n.err" &
  pids="${pids:-} $!"
  read -r -t 10 _ <> "$work/$n.ready" || { echo "station $n did not start"; cat "$work/$n.err"; exit 1; }
}

compare() { # name expected
  if [ "$(cat "$work/$1.out")" != "$2" ]; then
    echo "station $1 logged:"; cat "$work/$1.out"; cat "$work/$1.err"
    echo "expected:"; echo "$2"
    status=1
  else
    echo "station $1: ok"
  fi
}

stations_cleanup() {
  netns_down
  [ -n "${pids:-}" ] && kill $pids 2>/dev/null
  rm -rf "$work"
}
