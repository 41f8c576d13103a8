#!/usr/bin/env bash
# Two stations that no broadcast can join work together through a classroom
# server: a private Mosquitto with TLS (a throwaway CA made by openssl), a
# password file and an access list, in a namespace of its own that routes
# nothing between the stations' two networks. A calls B, B acknowledges;
# A talks on channel 16 and B hears it, then B talks and A hears it, through
# the private sound server of scripts/test.
set -u
probe=$1
. "$(dirname "$0")/../common/netns.sh"
netns_require
sound_require
command -v mosquitto >/dev/null && command -v openssl >/dev/null || { echo "SKIP: mosquitto or openssl is missing"; exit 77; }
work=$(mktemp -d)
. "$(dirname "$0")/../common/probe_stations.sh"

NETNS_PREFIX=qbrk
NETNS_NAMES="srv a b"
cleanup() {
  [ -n "${broker:-}" ] && kill "$broker" 2>/dev/null
  stations_cleanup
}
trap cleanup EXIT
netns_down
set -e
for n in $NETNS_NAMES; do ip netns add "qbrk-$n"; ip -n "qbrk-$n" link set lo up; done
i=1
for n in a b; do
  ip link add name "v$n" netns "qbrk-$n" type veth peer name "s$n" netns qbrk-srv
  ip -n qbrk-srv addr add "10.236.$i.1/24" dev "s$n"
  ip -n qbrk-srv link set "s$n" up
  ip -n "qbrk-$n" addr add "10.236.$i.2/24" dev "v$n"
  ip -n "qbrk-$n" link set "v$n" up
  ip -n "qbrk-$n" route add default via "10.236.$i.1"
  i=$((i + 1))
done
set +e
# Nothing is forwarded between the two networks.
ip netns exec qbrk-srv sysctl -qw net.ipv4.ip_forward=0
if ip netns exec qbrk-a ping -c1 -W1 10.236.2.2 >/dev/null 2>&1; then
  echo "station a reaches b without the broker"; exit 1
fi

# The broker: TLS, passwords, each user to room1 only.
(
  cd "$work"
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Quillet test CA" -keyout ca.key -out ca.crt
  openssl req -newkey rsa:2048 -nodes -subj "/CN=classroom" -keyout server.key -out server.csr
  echo "subjectAltName=IP:10.236.1.1,IP:10.236.2.1" > san.ext
  openssl x509 -req -in server.csr -CA ca.crt -CAkey ca.key -CAcreateserial -days 2 -extfile san.ext -out server.crt
) >/dev/null 2>&1 || { echo "openssl could not make the certificates"; exit 1; }
mosquitto_passwd -b -c "$work/passwords" anna sea-1 && mosquitto_passwd -b "$work/passwords" ben sea-2
printf 'user anna\ntopic readwrite quillet/room1/#\nuser ben\ntopic readwrite quillet/room1/#\n' > "$work/acl"
cat > "$work/mosquitto.conf" <<CONF
per_listener_settings false
allow_anonymous false
password_file $work/passwords
acl_file $work/acl
user root
persistence false
log_dest file $work/mosquitto.log
listener 8883 0.0.0.0
cafile $work/ca.crt
certfile $work/server.crt
keyfile $work/server.key
set_tcp_nodelay true
CONF
ip netns exec qbrk-srv mosquitto -c "$work/mosquitto.conf" &
broker=$!

server_station() { # name mmsi speaker broker-address user password
  station_folder "$1" "$2" "$3"
  printf '[classroom]\nserver=mqtts://%s:8883\nroom=room1\nuser=%s\npassword=%s\nca_file=%s\n' "$4" "$5" "$6" \
    "$work/ca.crt" >> "$work/$1/quillet.ini"
  # Stand-alone mode in the file: only the server can carry the calls.
  sed -i 's/^mode=1$/mode=0/' "$work/$1/quillet.ini"
}
server_station a 274111001 1 10.236.1.1 anna sea-1
server_station b 211000002 2 10.236.2.1 ben sea-2

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=$work
export PROBE_FLAGS="--clock 11:42"
for s in a b; do
  parecord --device="speaker_$s.monitor" --raw --format=s16le --rate=16000 --channels=1 "$work/$s.raw" &
  rec="${rec:-} $!"
done
sleep 0.5 # the broker listens
run b online wait:1 ack:1:spb_RoutineACK wait:2 print after:3000 ptt-down after:2000 ptt-up after:300
run a online routine:211000002:1 wait:2 print after:500 ptt-down after:2000 ptt-up after:3000
wait $pids
pids=
kill $rec 2>/dev/null; wait $rec 2>/dev/null

status=0
call='274111001|211000002|INDIVIDUAL|ROUTINE|TELEPHONY|-|-|-|-|06'
ack='211000002|274111001|INDIVIDUAL|ROUTINE|ABLE|-|-|-|-|06'
compare a "ROW $call|left arrow, #00ff00 on #008000
ROW $ack|right arrow, #00ff00 on #008000
ALARMS distress=0 routine=0 request=0 report=0"
compare b "ROW $call|acknowledged, #00ff00 on #008000
ROW $ack|left arrow, #00ff00 on #008000
ALARMS distress=0 routine=0 request=0 report=0"
for s in a b; do
  m=$("$probe" --measure "$work/$s.raw" 1000)
  echo "station $s heard: $m"
  # The talk is a short part of the recording: its loudest quarter second.
  [ "$(echo "$m" | sed 's/.*peak=\([0-9]*\).*/\1/')" -gt 2000 ] || status=1
done
# QUILLET_KEEP=FOLDER keeps the recordings and the stations' messages for a look.
[ -n "${QUILLET_KEEP:-}" ] && cp "$work"/*.raw "$work"/*.err "$QUILLET_KEEP"/
[ $status -eq 0 ] && echo "1 passed, 0 failed" || { echo "0 passed, 1 failed"; cat "$work"/*.err "$work/mosquitto.log"; }
exit $status
