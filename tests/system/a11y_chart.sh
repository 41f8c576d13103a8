#!/usr/bin/env bash
# The console's Chart page read through AT-SPI, as a screen reader reads
# it: the list of stations on the sea, with their places and the coast
# stations they reach, and the chart's description of what is selected.
set -u
probe=$1
here=$(dirname "$0")
. "$here/../common/a11y_display.sh"
a11y_display_up 200 1600x1000x24
mkdir -p "$work/c"
sleep 1
DISPLAY=$display timeout -s KILL 60 dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately & bus=$!
  trap "pkill -P $bus; kill $bus 2>/dev/null" EXIT
  XDG_RUNTIME_DIR=$2 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$3" "$2/c" 25000 > "$2/c.out" 2>&1 &
  probe=$!
  /usr/bin/python3 -u "$1/a11y_read_ships.py" > "$2/read.txt" 2>&1
  kill $probe 2>/dev/null; wait $probe 2>/dev/null' read "$here" "$work" "$probe" 2>/dev/null
status=0
expect() { grep -qxF -- "$1" "$work/read.txt" || { echo "FAIL: a screen reader did not read '$1'"; status=1; }; }
expect "columns|Name|MMSI|Position|Course|Speed|In range of"
expect "row|Quillet Radio|002275300|43 00.000N 007 00.000E|||coast station"
expect "row|Marie Claire|227000123|42 25.000N 007 00.000E|090°|6.0 kn|no coast station"
expect "row|Sea Swallow|274111001|42 38.000N 007 00.000E|090°|6.0 kn|Quillet Radio"
grep -q "^chart|chart|Selected: Sea Swallow, MMSI 274111001, at 42 38.000N 007 00.000E, course 90°, speed 6.0 knots" \
  "$work/read.txt" || { echo "FAIL: the chart's description"; status=1; }
echo "read:"; cat "$work/read.txt"
[ $status -eq 0 ] || cat "$work/c.out"
[ $status -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $status
