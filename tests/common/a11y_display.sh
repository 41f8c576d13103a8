# A private X server for tests that read a window as a screen reader does
# (AT-SPI). Sourced by them.
#
#   a11y_display_up FIRST SIZE   skips (exit 77) without Xvfb, a D-Bus
#                                session, the AT-SPI bus launcher or pyatspi;
#                                else starts Xvfb at a display from FIRST on
#                                ($display), of SIZE ("1280x1024x24"), and
#                                makes $work; both go at exit
a11y_display_up() {
  for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
  done
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: pyatspi is missing"; exit 77; }
  work=$(mktemp -d)
  display=:$(($1 + RANDOM % 100))
  Xvfb "$display" -screen 0 "$2" >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
}
