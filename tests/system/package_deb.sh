#!/usr/bin/env bash
# The Debian package: built, unpacked into a scratch root, and its
# usr/bin/quillet run headless as a user with a home of its own: settings in
# the XDG config folder, the shipped channel table and messages found.
set -u
build=$1
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
pid=
fail() { echo "FAIL: $*"; cat "$work/err" 2>/dev/null | tail -20; echo "0 passed, 1 failed"; exit 1; }

(cd "$build" && cpack --config CPackConfig.cmake -B "$work/out" >/dev/null) || fail "cpack"
deb=$(ls "$work"/out/quillet_*.deb) || fail "no package"
dpkg-deb -x "$deb" "$work/root" || fail "unpack"
for f in usr/bin/quillet usr/share/quillet/channels.ini usr/share/quillet/example/mayday.wav \
         usr/share/applications/org.dscquillet.Quillet.desktop usr/share/metainfo/org.dscquillet.Quillet.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/org.dscquillet.Quillet.svg \
         usr/share/icons/hicolor/48x48/apps/org.dscquillet.Quillet.png usr/share/man/man1/quillet.1.gz \
         usr/bin/quillet-exercise usr/share/man/man1/quillet-exercise.1.gz \
         usr/share/quillet/exercises/voice/coast_station_reply.wav \
         usr/bin/quillet-instructor usr/share/applications/org.dscquillet.Instructor.desktop \
         usr/share/man/man1/quillet-instructor.1.gz usr/share/quillet/translations/quillet_it.qm \
         usr/share/quillet/translations/quillet_es.qm usr/share/quillet/translations/quillet_de.qm \
         usr/share/quillet/translations/quillet_fr.qm; do
  [ -e "$work/root/$f" ] || fail "missing $f"
done

quillet=$work/root/usr/bin/quillet
version=$("$quillet" --version) || fail "--version"
expected=$(dpkg-deb -f "$deb" Version)
[ "$version" = "quillet $expected" ] || fail "--version says '$version', the package $expected"
"$quillet" --no-such-option 2>/dev/null; [ $? -eq 2 ] || fail "an unknown option does not exit with 2"

dpkg-deb -f "$deb" Depends | grep -q libqt6sql6-sqlite || fail "the package does not depend on the SQLite driver"
for x in "$work"/root/usr/share/quillet/exercises/*.toml; do
  "$work/root/usr/bin/quillet-exercise" check "$x" >/dev/null 2>"$work/err" || fail "the shipped $(basename "$x") fails its check"
done

# The installed programs find their translations: an Italian desktop gets Italian.
drill=$work/root/usr/share/quillet/exercises/distress-drill.toml
LC_ALL=it_IT.UTF-8 "$work/root/usr/bin/quillet-exercise" check "$drill" 2>&1 | grep -q " stazioni, " \
  || fail "the installed quillet-exercise does not speak Italian on an Italian desktop"
LC_ALL=C.UTF-8 "$work/root/usr/bin/quillet-exercise" check "$drill" 2>&1 | grep -q " stations, " \
  || fail "the installed quillet-exercise does not speak English without a language"
# The console answers --help and --version without a display.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$work/root/usr/bin/quillet-instructor" --version >/dev/null 2>&1 \
  || fail "quillet-instructor --version needs a display"
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$work/root/usr/bin/quillet-instructor" --help >/dev/null 2>&1 \
  || fail "quillet-instructor --help needs a display"

# A trainee's very first start: the settings file is made with the
# station's defaults and nothing is said; a logout ends it cleanly.
export HOME=$work/home
unset XDG_CONFIG_HOME XDG_DATA_HOME
QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="quillet.ui.debug=true" XDG_RUNTIME_DIR=$work \
  PULSE_SERVER=unix:/nonexistent "$quillet" 2> "$work/err" &
pid=$!
for _ in $(seq 100); do
  [ -s "$HOME/.config/quillet/quillet.ini" ] && [ "$(ls "$HOME/.local/share/quillet/example" 2>/dev/null | wc -l)" -eq 4 ] && break
  sleep 0.1
done
sleep 0.5 # the window shows itself
kill -TERM "$pid"
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "a logout did not end the station"
wait "$pid" || fail "the station did not end cleanly on its first start"
pid=
grep -q "message:" "$work/err" && fail "the first start told the user something: $(grep message: "$work/err")"
grep -q "^mmsi=274111001" "$HOME/.config/quillet/quillet.ini" || fail "the first start did not write the defaults"

# Then with settings made by Setup, and an example thrown away.
printf '[radio]\nmmsi=211000009\n' > "$HOME/.config/quillet/quillet.ini"
rm "$HOME/.local/share/quillet/example/mayday.wav"
QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="quillet.ui.debug=true" XDG_RUNTIME_DIR=$work \
  PULSE_SERVER=unix:/nonexistent "$quillet" 2> "$work/err" &
pid=$!
sleep 2 # the window shows itself
[ "$(ls "$HOME/.local/share/quillet/example" | wc -l)" -eq 3 ] || fail "a thrown-away example came back"
# One station per user and display: a second start shows the first and ends.
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work PULSE_SERVER=unix:/nonexistent timeout 10 "$quillet" 2> "$work/second" \
  || fail "a second start did not end by itself"
grep -q "already runs" "$work/second" || fail "a second start did not say that a station runs"
"$quillet" --version >/dev/null || fail "--version does not answer while a station runs"
kill -0 "$pid" || fail "a second start ended the first"
kill -TERM "$pid"
wait "$pid" || fail "quillet did not end cleanly on SIGTERM"
pid=
grep -q "message:" "$work/err" && fail "the start told the user something: $(grep message: "$work/err")"
grep -q "^mmsi=211000009" "$HOME/.config/quillet/quillet.ini" || fail "the settings were replaced"
grep -q "^Form1.left=" "$HOME/.config/quillet/quillet.ini" || fail "the window's close did not save to the XDG folder"
[ ! -e "$work/root/usr/bin/quillet.ini" ] || fail "settings written beside the program"
echo "1 passed, 0 failed"
