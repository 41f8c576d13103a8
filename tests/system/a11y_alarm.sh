#!/usr/bin/env bash
# What a screen-reader user hears: a station on a private X server with its
# own accessibility bus, and a listener registered as a screen reader
# registers. A distress alert comes in and the trainee changes channel;
# the listener must hear the alarm as an alert and the channel as news.
set -u
probe=$1
here=$(dirname "$0")
. "$here/../common/a11y_display.sh"
a11y_display_up 100 1280x1024x24
mkdir -p "$work/a/example"
cp "$here/../../resources/channels.ini" "$work/a/"
printf '[radio]\nmmsi=274111001\nmode=0\ndistressed=269070001\n' > "$work/a/quillet.ini"
sleep 1
DISPLAY=$display timeout -s KILL 60 dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately & bus=$!
  /usr/bin/python3 -u "$1/a11y_listen.py" > "$2/heard.txt" 2>/dev/null & listener=$!
  trap "kill $listener 2>/dev/null; pkill -P $bus; kill $bus 2>/dev/null" EXIT
  for _ in $(seq 50); do grep -q listening "$2/heard.txt" && break; sleep 0.1; done
  XDG_RUNTIME_DIR=$2 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$3" "$2/a" --timeout-ms 15000 after:1500 distress:2 wait:1 after:1000 channel:20 after:1500 print \
    > "$2/a.out" 2> "$2/a.err"
  sleep 0.5' listen "$here" "$work" "$probe" 2>/dev/null
status=0
expect() { grep -qxF "$1" "$work/heard.txt" || { echo "FAIL: a screen reader did not hear '$1'"; status=1; }; }
expect "alert|Distress alarm: call from 269070001, flooding"
expect "notification|channel 20"
echo "heard:"; grep -v listening "$work/heard.txt"
[ $status -eq 0 ] || { cat "$work/a.out" "$work/a.err"; }
[ $status -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $status
