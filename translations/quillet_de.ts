<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>DSC Quillet</source>
        <translation>DSC Quillet</translation>
    </message>
    <message>
        <source>Version 0.001 beta</source>
        <translation>Version 0.001 Beta</translation>
    </message>
    <message>
        <source>Digital Selective Calling trainer for marine VHF</source>
        <translation>Trainer für den Digitalen Selektivruf (DSC) auf Seefunk-UKW</translation>
    </message>
    <message>
        <source>Written by the DSC Quillet developers</source>
        <translation>Geschrieben von den Entwicklern von DSC Quillet</translation>
    </message>
    <message>
        <source>This might not be a fully compliant ITU-R M493-13 simulator,</source>
        <translation>Dieser Simulator entspricht ITU-R M493-13 womöglich nicht vollständig,</translation>
    </message>
    <message>
        <source>for training purposes only, use at your risk !</source>
        <translation>nur zur Ausbildung, Benutzung auf eigene Gefahr!</translation>
    </message>
    <message>
        <source>Version = </source>
        <translation>Version = </translation>
    </message>
</context>
<context>
    <name>AckDialog</name>
    <message>
        <source>Transmit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>Assessment</name>
    <message>
        <source>talked %1 s on channel %2</source>
        <translation>sprach %1 s auf Kanal %2</translation>
    </message>
    <message>
        <source>talked %1 s on channel 16</source>
        <translation>sprach %1 s auf Kanal 16</translation>
    </message>
    <message>
        <source>sent a distress acknowledgement by DSC</source>
        <translation>hat eine Notbestätigung per DSC gesendet</translation>
    </message>
    <message>
        <source>proposed channel %1 to %2, which works on %3</source>
        <translation>schlug %2 Kanal %1 vor, die auf %3 arbeitet</translation>
    </message>
    <message>
        <source>no talk on channel %1 within %2 s of the acknowledgement from %3</source>
        <translation>keine Sprache auf Kanal %1 innerhalb von %2 s nach der Bestätigung von %3</translation>
    </message>
    <message>
        <source>fault, %1</source>
        <translation>Fehler, %1</translation>
    </message>
    <message>
        <source>%1, %2 / %3</source>
        <translation>%1, %2 / %3</translation>
    </message>
    <message>
        <source>(instructor) %1</source>
        <translation>(Ausbilder) %1</translation>
    </message>
    <message>
        <source>%1; the record: %2</source>
        <translation>%1; laut Protokoll: %2</translation>
    </message>
    <message>
        <source>%1 (instructor)</source>
        <translation>%1 (Ausbilder)</translation>
    </message>
    <message>
        <source>met</source>
        <translation>erfüllt</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>verfehlt</translation>
    </message>
    <message>
        <source>fault</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>%1 (MMSI %2)</source>
        <translation>%1 (MMSI %2)</translation>
    </message>
    <message>
        <source>Task or fault</source>
        <translation>Aufgabe oder Fehler</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Reaktion</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Class summary</source>
        <translation>Übersicht der Klasse</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Teilnehmer</translation>
    </message>
    <message>
        <source>MMSI</source>
        <translation>MMSI</translation>
    </message>
    <message>
        <source>Also heard, not on the roster: %1</source>
        <translation>Außerdem gehört, nicht auf der Liste: %1</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>not passed</source>
        <translation>nicht bestanden</translation>
    </message>
    <message>
        <source>(instructor %1) %2</source>
        <translation>(Ausbilder %1) %2</translation>
    </message>
    <message>
        <source>not valid: inject %1 failed</source>
        <translation>ungültig: Einspielung %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>The exam did not run as written: inject %1 was not sent, so no verdict stands.</source>
        <translation>Die Prüfung lief nicht wie geschrieben: Einspielung %1 wurde nicht gesendet, daher gilt kein Ergebnis.</translation>
    </message>
    <message>
        <source>talk</source>
        <translation>Sprechen</translation>
    </message>
    <message>
        <source>%1 call</source>
        <translation>Ruf %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>an %1</translation>
    </message>
    <message>
        <source>on the agreed working channel</source>
        <translation>auf dem vereinbarten Arbeitskanal</translation>
    </message>
    <message>
        <source>on channel %1</source>
        <translation>auf Kanal %1</translation>
    </message>
    <message>
        <source>nature %1</source>
        <translation>Art %1</translation>
    </message>
    <message>
        <source>at least %1 in one transmission</source>
        <translation>mindestens %1 in einer Aussendung</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1, within %2</source>
        <translation>%1, innerhalb von %2</translation>
    </message>
    <message>
        <source>%1 of the start</source>
        <translation>%1 nach dem Beginn</translation>
    </message>
    <message>
        <source>%1 after inject %2</source>
        <translation>%1 nach Einspielung %2</translation>
    </message>
    <message>
        <source>Signature: ____________________________</source>
        <translation>Unterschrift: ____________________________</translation>
    </message>
    <message>
        <source>Date: ____________</source>
        <translation>Datum: ____________</translation>
    </message>
    <message>
        <source>real time</source>
        <translation>Echtzeit</translation>
    </message>
    <message>
        <source>%1 × real time (the exam&apos;s times were shortened)</source>
        <translation>%1 × Echtzeit (die Zeiten der Prüfung waren verkürzt)</translation>
    </message>
    <message>
        <source>Exam:</source>
        <translation>Prüfung:</translation>
    </message>
    <message>
        <source>Candidate:</source>
        <translation>Prüfling:</translation>
    </message>
    <message>
        <source>MMSI:</source>
        <translation>MMSI:</translation>
    </message>
    <message>
        <source>Exam centre:</source>
        <translation>Prüfungszentrum:</translation>
    </message>
    <message>
        <source>Examiner:</source>
        <translation>Prüfer:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Run at:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Pass mark:</source>
        <translation>Bestehensgrenze:</translation>
    </message>
    <message>
        <source>%1 % of the task points</source>
        <translation>%1 % der Aufgabenpunkte</translation>
    </message>
    <message>
        <source>Criteria and window</source>
        <translation>Kriterien und Zeitfenster</translation>
    </message>
    <message>
        <source>Total: %1 of %2 points (%3 %), pass mark %4 %. %5</source>
        <translation>Gesamt: %1 von %2 Punkten (%3 %), Bestehensgrenze %4 %. %5</translation>
    </message>
    <message>
        <source>Examiner: %1</source>
        <translation>Prüfer: %1</translation>
    </message>
    <message>
        <source>Candidate: %1</source>
        <translation>Prüfling: %1</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Chart of the exam&apos;s sea</source>
        <translation>Karte des Meeres der Prüfung</translation>
    </message>
    <message>
        <source>relay by voice that %1 can make out</source>
        <translation>Weiterleitung per Sprechfunk, die %1 verstehen kann</translation>
    </message>
    <message>
        <source>a distress alert or position report within %1 nm of the vessel&apos;s position</source>
        <translation>ein Notalarm oder eine Positionsmeldung innerhalb von %1 sm von der Position des Schiffes</translation>
    </message>
    <message>
        <source>What was said, recognised automatically (advice for the examiner, not a verdict)</source>
        <translation>Was gesagt wurde, automatisch erkannt (ein Hinweis für den Prüfer, kein Urteil)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Recognised</source>
        <translation>Erkannt</translation>
    </message>
</context>
<context>
    <name>AudioDeviceDialog</name>
    <message>
        <source>Audio Devices Configuration</source>
        <translation>Einstellung der Audiogeräte</translation>
    </message>
    <message>
        <source> Recording </source>
        <translation> Aufnahme </translation>
    </message>
    <message>
        <source>&amp;Volume...</source>
        <translation>&amp;Lautstärke...</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Gerät:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Codec driver:</source>
        <translation>Codec-Treiber:</translation>
    </message>
    <message>
        <source>Codec format:</source>
        <translation>Codec-Format:</translation>
    </message>
    <message>
        <source>Silence detection:</source>
        <translation>Stilleerkennung:</translation>
    </message>
    <message>
        <source> Playback </source>
        <translation> Wiedergabe </translation>
    </message>
    <message>
        <source>Vol&amp;ume...</source>
        <translation>La&amp;utstärke...</translation>
    </message>
    <message>
        <source>as recorded</source>
        <translation>wie die Aufnahme</translation>
    </message>
    <message>
        <source>&amp;Audio Properties...</source>
        <translation>&amp;Audio-Eigenschaften...</translation>
    </message>
    <message>
        <source>OpenH323 (not available)</source>
        <translation>OpenH323 (nicht verfügbar)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>PCM %1 Hz, %2 bit, %3</source>
        <translation>PCM %1 Hz, %2 Bit, %3</translation>
    </message>
    <message>
        <source>Codec plug-in libraries are not available; the built-in codecs are used.</source>
        <translation>Codec-Zusatzbibliotheken sind nicht verfügbar; die eingebauten Codecs werden verwendet.</translation>
    </message>
    <message>
        <source>Wave Mapper</source>
        <translation>Standardgerät</translation>
    </message>
    <message>
        <source>No sound settings program is installed on this desktop.</source>
        <translation>Auf diesem Desktop ist kein Programm für die Klangeinstellungen installiert.</translation>
    </message>
    <message>
        <source>Recognise my talk</source>
        <translation>Mein Sprechen erkennen</translation>
    </message>
    <message>
        <source>After each transmission the station writes down what you said, offline, for the instructor</source>
        <translation>Nach jeder Aussendung schreibt die Station offline auf, was Sie gesagt haben, für den Ausbilder</translation>
    </message>
    <message>
        <source>The speech model (pocketsphinx-en-us) is not installed</source>
        <translation>Das Sprachmodell (pocketsphinx-en-us) ist nicht installiert</translation>
    </message>
</context>
<context>
    <name>CallComposer</name>
    <message>
        <source> Is not a valid GROUP MMSI !</source>
        <translation> ist keine gültige GROUP MMSI!</translation>
    </message>
    <message>
        <source>Do you want to send a
<byte value="xd"/>DSC %1 ALERT to ALLSHIPS ?</source>
        <translation>Möchten Sie einen
<byte value="xd"/>DSC %1 ALERT an ALLSHIPS senden?</translation>
    </message>
    <message>
        <source>Cancel the distress alert of %1? Every station is told by DSC that it was false.</source>
        <translation>Den Notalarm von %1 aufheben? Alle Stationen erfahren per DSC, dass er falsch war.</translation>
    </message>
    <message>
        <source>Now say on channel 16: &quot;All stations, all stations, all stations, this is %1, MMSI %1. Cancel my distress alert of %2 UTC. Over.&quot;</source>
        <translation>Sagen Sie jetzt auf Kanal 16: &quot;All stations, all stations, all stations, this is %1, MMSI %1. Cancel my distress alert of %2 UTC. Over.&quot;</translation>
    </message>
</context>
<context>
    <name>ChannelActivityModel</name>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>talking since %1</source>
        <translation>spricht seit %1</translation>
    </message>
    <message>
        <source>quiet</source>
        <translation>still</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Talker</source>
        <translation>Sprecher</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Pegel</translation>
    </message>
</context>
<context>
    <name>ChannelTable</name>
    <message>
        <source>Load %1 failed!<byte value="xd"/>
</source>
        <translation>Laden von %1 fehlgeschlagen!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Please check installation path.</source>
        <translation>Bitte den Installationspfad prüfen.</translation>
    </message>
</context>
<context>
    <name>ChannelsPage</name>
    <message>
        <source>Channels with voice</source>
        <translation>Kanäle mit Sprache</translation>
    </message>
    <message>
        <source>Channel to listen and talk on</source>
        <translation>Kanal zum Hören und Sprechen</translation>
    </message>
    <message>
        <source>&amp;Listen on the loudspeaker</source>
        <translation>Über den &amp;Lautsprecher hören</translation>
    </message>
    <message>
        <source>Push to &amp;talk (hold F8)</source>
        <translation>&amp;Sprechtaste (F8 halten)</translation>
    </message>
    <message>
        <source>Push to talk as the coast station</source>
        <translation>Als Küstenfunkstelle sprechen</translation>
    </message>
    <message>
        <source>C&amp;hannel:</source>
        <translation>Ka&amp;nal:</translation>
    </message>
    <message>
        <source>You talk as %1</source>
        <translation>Sie sprechen als %1</translation>
    </message>
</context>
<context>
    <name>ChartPage</name>
    <message>
        <source>Stations on the sea</source>
        <translation>Stationen auf dem Meer</translation>
    </message>
    <message>
        <source>&amp;Fit to the exercise</source>
        <translation>An die Übung &amp;anpassen</translation>
    </message>
    <message>
        <source>S&amp;tations on the sea</source>
        <translation>S&amp;tationen auf dem Meer</translation>
    </message>
    <message>
        <source> kn</source>
        <translation> kn</translation>
    </message>
    <message>
        <source>Set &amp;course and speed</source>
        <translation>&amp;Kurs und Fahrt setzen</translation>
    </message>
    <message>
        <source>&amp;Undo move</source>
        <translation>Verschiebung &amp;rückgängig</translation>
    </message>
    <message>
        <source>C&amp;ourse</source>
        <translation>K&amp;urs</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>&amp;Fahrt</translation>
    </message>
    <message>
        <source>&amp;Measure to</source>
        <translation>&amp;Messen zu</translation>
    </message>
    <message>
        <source>nobody</source>
        <translation>niemand</translation>
    </message>
</context>
<context>
    <name>ChartReplay</name>
    <message>
        <source>Replay time</source>
        <translation>Zeit der Wiedergabe</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>Replay speed</source>
        <translation>Geschwindigkeit der Wiedergabe</translation>
    </message>
    <message>
        <source>Chart of the replay</source>
        <translation>Karte der Wiedergabe</translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>Chart</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>%1 nm, %2°, %3</source>
        <translation>%1 sm, %2°, %3</translation>
    </message>
    <message>
        <source>they hear each other</source>
        <translation>sie hören einander</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>außer Reichweite</translation>
    </message>
    <message>
        <source>%1 nm</source>
        <translation>%1 sm</translation>
    </message>
    <message numerus="yes">
        <source>%n station(s) on the sea; none selected</source>
        <translation>
            <numerusform>%n Station auf dem Meer; keine ausgewählt</numerusform>
            <numerusform>%n Stationen auf dem Meer; keine ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected: %1, MMSI %2, at %3, course %4°, speed %5 knots</source>
        <translation>Ausgewählt: %1, MMSI %2, bei %3, Kurs %4°, Fahrt %5 Knoten</translation>
    </message>
    <message>
        <source>; to %1: %2</source>
        <translation>; zu %1: %2</translation>
    </message>
</context>
<context>
    <name>ClassroomController</name>
    <message>
        <source>%1 (data port %2)</source>
        <translation>%1 (Datenport %2)</translation>
    </message>
    <message>
        <source>
%1 holds it: stop it (Ctrl+C in its terminal) and start the console again; the console&apos;s Exercise page runs exercises too.</source>
        <translation>
%1 belegt ihn: beenden Sie es (Strg+C in seinem Terminal) und starten Sie die Konsole neu; die Seite Übung der Konsole führt Übungen ebenfalls aus.</translation>
    </message>
    <message>
        <source>
The instructor&apos;s console, %1, listens on it: run the exercise from the console&apos;s Exercise page (F5), or close the console and start again.</source>
        <translation>
Die Konsole des Ausbilders, %1, hört auf ihm: starten Sie die Übung auf der Seite Übung der Konsole (F5) oder schließen Sie die Konsole und starten Sie neu.</translation>
    </message>
    <message>
        <source>
It is held by %1: close that program and start the console again.</source>
        <translation>
Er wird von %1 belegt: schließen Sie dieses Programm und starten Sie die Konsole neu.</translation>
    </message>
    <message>
        <source>
It is held by %1: close that program and start again.</source>
        <translation>
Er wird von %1 belegt: schließen Sie dieses Programm und starten Sie neu.</translation>
    </message>
    <message>
        <source>another exercise runs</source>
        <translation>eine andere Übung läuft</translation>
    </message>
    <message>
        <source>%1 is the record itself; name another file</source>
        <translation>%1 ist das Protokoll selbst; nennen Sie eine andere Datei</translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <translation>%1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The record has no talk spurt %1</source>
        <translation>Die Aufzeichnung hat keinen Sprechbeitrag %1</translation>
    </message>
    <message>
        <source>The talk spurt cannot be played: %1</source>
        <translation>Die Sprechphase kann nicht abgespielt werden: %1</translation>
    </message>
    <message>
        <source>channel %1 has no voice port</source>
        <translation>Kanal %1 hat keinen Sprachport</translation>
    </message>
    <message>
        <source>Please check audio source (microphone) !</source>
        <translation>Bitte die Audioquelle (Mikrofon) prüfen!</translation>
    </message>
</context>
<context>
    <name>ClassroomMonitor</name>
    <message>
        <source>%1 started more than %2 talk spurts a second; those were not recorded (%3 so far)</source>
        <translation>%1 begann mehr als %2 Sprechvorgänge pro Sekunde; diese wurden nicht aufgezeichnet (bisher %3)</translation>
    </message>
</context>
<context>
    <name>ClassroomServer</name>
    <message>
        <source>%1, room %2</source>
        <translation>%1, Raum %2</translation>
    </message>
    <message>
        <source>%1 is no broker address; write mqtt://host:port or mqtts://host:port</source>
        <translation>%1 ist keine Broker-Adresse; schreiben Sie mqtt://host:port oder mqtts://host:port</translation>
    </message>
</context>
<context>
    <name>ClassroomServerDialog</name>
    <message>
        <source>Classroom server</source>
        <translation>Klassenraum-Server</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>CA certificate</source>
        <translation>CA-Zertifikat</translation>
    </message>
    <message>
        <source>empty: the system&apos;s certificates</source>
        <translation>leer: die Zertifikate des Systems</translation>
    </message>
    <message>
        <source>Choose the CA certificate</source>
        <translation>CA-Zertifikat wählen</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>&amp;Room:</source>
        <translation>&amp;Raum:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Benutzer:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>&amp;CA certificate:</source>
        <translation>&amp;CA-Zertifikat:</translation>
    </message>
    <message>
        <source>An empty server: calls and voice go by broadcast, as the radio setup says.</source>
        <translation>Kein Server: Anrufe und Sprache gehen per Broadcast, wie in der Funkeinrichtung eingestellt.</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No answer from %1 within %2 s.</source>
        <translation>Keine Antwort von %1 innerhalb von %2 s.</translation>
    </message>
    <message>
        <source>Name a server to test, such as mqtts://classroom.example:8883.</source>
        <translation>Geben Sie einen Server zum Testen an, etwa mqtts://classroom.example:8883.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Verbinde mit %1…</translation>
    </message>
    <message>
        <source>Connected to %1.</source>
        <translation>Verbunden mit %1.</translation>
    </message>
    <message>
        <source>Certificates (*.crt *.pem *.cer);;All files (*)</source>
        <translation>Zertifikate (*.crt *.pem *.cer);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>ClassroomSession</name>
    <message>
        <source>Recording stopped: </source>
        <translation>Aufzeichnung beendet: </translation>
    </message>
    <message>
        <source>connected to %1</source>
        <translation>verbunden mit %1</translation>
    </message>
    <message>
        <source>Coast station</source>
        <translation>Küstenfunkstelle</translation>
    </message>
    <message>
        <source>talk on channel %1 by %2, %3 s</source>
        <translation>Sprache auf Kanal %1 von %2, %3 s</translation>
    </message>
    <message>
        <source>sent %1 as %2</source>
        <translation>%1 als %2 gesendet</translation>
    </message>
    <message>
        <source>the instructor moved %1 to %2, course %3°, speed %4 kn</source>
        <translation>der Ausbilder hat %1 nach %2 verschoben, Kurs %3°, Fahrt %4 kn</translation>
    </message>
    <message>
        <source>%1 on channel %2 said (recognised automatically): %3</source>
        <translation>%1 sagte auf Kanal %2 (automatisch erkannt): %3</translation>
    </message>
</context>
<context>
    <name>ClassroomSettings</name>
    <message>
        <source>the classroom server %1</source>
        <translation>der Klassenraum-Server %1</translation>
    </message>
    <message>
        <source>the classroom network</source>
        <translation>das Klassenraum-Netzwerk</translation>
    </message>
    <message>
        <source>this PC</source>
        <translation>diesem PC</translation>
    </message>
    <message>
        <source>SERVER MODE</source>
        <translation>SERVERMODUS</translation>
    </message>
    <message>
        <source>LOCAL MODE</source>
        <translation>LOKALER MODUS</translation>
    </message>
    <message>
        <source>NETWORK MODE</source>
        <translation>NETZWERKMODUS</translation>
    </message>
    <message>
        <source> SERVER MODE, %1 </source>
        <translation> SERVERMODUS, %1 </translation>
    </message>
    <message>
        <source> NETWORK MODE, data port %1 </source>
        <translation> NETZWERKMODUS, Datenport %1 </translation>
    </message>
    <message>
        <source> THIS PC, data port %1 </source>
        <translation> DIESER PC, Datenport %1 </translation>
    </message>
</context>
<context>
    <name>CoastStationRules</name>
    <message>
        <source>channel %1 is not one of its working channels (%2)</source>
        <translation>Kanal %1 ist keiner seiner Arbeitskanäle (%2)</translation>
    </message>
</context>
<context>
    <name>ConfirmAckDialog</name>
    <message>
        <source>This function will transmit a DSC POLLING ACKNOWLEDGE</source>
        <translation>Diese Funktion sendet ein DSC POLLING ACKNOWLEDGE</translation>
    </message>
    <message>
        <source>This function will transmit a DSC TEST ACKNOWLEDGE</source>
        <translation>Diese Funktion sendet ein DSC TEST ACKNOWLEDGE</translation>
    </message>
    <message>
        <source>This function will transmit a DSC POSITION REPORT </source>
        <translation>Diese Funktion sendet ein DSC POSITION REPORT </translation>
    </message>
    <message>
        <source> WARNING </source>
        <translation> WARNUNG </translation>
    </message>
</context>
<context>
    <name>Debrief</name>
    <message>
        <source>Debrief: %1 (started %2)</source>
        <translation>Nachbesprechung: %1 (begonnen %2)</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>MET</source>
        <translation>ERFÜLLT</translation>
    </message>
    <message>
        <source>MISSED</source>
        <translation>VERFEHLT</translation>
    </message>
    <message>
        <source>unknown talker</source>
        <translation>unbekannter Sprecher</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>talk on channel %1, %2 to %3</source>
        <translation>Sprache auf Kanal %1, %2 bis %3</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 an %3</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Scores (pass mark %1 %)</source>
        <translation>Punkte (Bestehensgrenze %1 %)</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Teilnehmer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Task or fault</source>
        <translation>Aufgabe oder Fehler</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Reaktion</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Debrief: %1</source>
        <translation>Nachbesprechung: %1</translation>
    </message>
    <message>
        <source>Expectations</source>
        <translation>Erwartungen</translation>
    </message>
    <message>
        <source>Expectation</source>
        <translation>Erwartung</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Anrufe</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Talker</source>
        <translation>Sprecher</translation>
    </message>
    <message>
        <source>The exercise did not run as written: inject %1 was not sent.</source>
        <translation>Die Übung lief nicht wie geschrieben: Einspielung %1 wurde nicht gesendet.</translation>
    </message>
    <message>
        <source>%1 (instructor)</source>
        <translation>%1 (Ausbilder)</translation>
    </message>
    <message>
        <source>%1, %2, trainee stations: %3</source>
        <translation>%1, %2, Stationen der Teilnehmer: %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln call(s)</source>
        <translation>
            <numerusform>%Ln Anruf</numerusform>
            <numerusform>%Ln Anrufe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln talk spurt(s)</source>
        <translation>
            <numerusform>%Ln Sprechphase</numerusform>
            <numerusform>%Ln Sprechphasen</numerusform>
        </translation>
    </message>
    <message>
        <source>Started %1; %2, %3.</source>
        <translation>Begonnen %1; %2, %3.</translation>
    </message>
    <message>
        <source>%1 (not bound: counts for nobody)</source>
        <translation>%1 (nicht gebunden: zählt für niemanden)</translation>
    </message>
    <message>
        <source>out of range of %1</source>
        <translation>außer Reichweite von %1</translation>
    </message>
    <message>
        <source>Reach</source>
        <translation>Reichweite</translation>
    </message>
    <message>
        <source>Chart of the exercise&apos;s sea</source>
        <translation>Karte des Meeres der Übung</translation>
    </message>
    <message>
        <source>%1 %2 from %3</source>
        <translation>%1 %2 von %3</translation>
    </message>
    <message>
        <source>The sea</source>
        <translation>Das Meer</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>recognised automatically: %1</source>
        <translation>automatisch erkannt: %1</translation>
    </message>
    <message>
        <source>no words</source>
        <translation>keine Wörter</translation>
    </message>
    <message>
        <source>Said (recognised automatically)</source>
        <translation>Gesagt (automatisch erkannt)</translation>
    </message>
</context>
<context>
    <name>DebriefPage</name>
    <message>
        <source>&amp;Open record…</source>
        <translation>Protokoll ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Export &amp;HTML…</source>
        <translation>&amp;HTML exportieren…</translation>
    </message>
    <message>
        <source>Export &amp;CSV…</source>
        <translation>&amp;CSV exportieren…</translation>
    </message>
    <message>
        <source>No record open.</source>
        <translation>Kein Protokoll geöffnet.</translation>
    </message>
    <message>
        <source>Timeline of the session</source>
        <translation>Zeitleiste der Sitzung</translation>
    </message>
    <message>
        <source>Expectations met and missed</source>
        <translation>Erfüllte und verfehlte Erwartungen</translation>
    </message>
    <message>
        <source>Expectation</source>
        <translation>Erwartung</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Reaktion</translation>
    </message>
    <message>
        <source>Scores of the exam</source>
        <translation>Punkte der Prüfung</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Teilnehmer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Tasks, faults and talk of the trainee</source>
        <translation>Aufgaben, Fehler und Sprache des Teilnehmers</translation>
    </message>
    <message>
        <source>Task, fault or talk</source>
        <translation>Aufgabe, Fehler oder Sprache</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>&amp;Instructor&apos;s word…</source>
        <translation>&amp;Entscheid des Ausbilders…</translation>
    </message>
    <message>
        <source>Overrule the result of the chosen task or fault</source>
        <translation>Das Ergebnis der gewählten Aufgabe oder des Fehlers abändern</translation>
    </message>
    <message>
        <source>&amp;Play talk</source>
        <translation>Sprechphase &amp;abspielen</translation>
    </message>
    <message>
        <source>Timeline: click a talk spurt to hear it.</source>
        <translation>Zeitleiste: klicken Sie auf eine Sprechphase, um sie zu hören.</translation>
    </message>
    <message>
        <source>Talk on channel %1</source>
        <translation>Sprache auf Kanal %1</translation>
    </message>
    <message>
        <source>talk</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>%1 — %2, %3 — %4</source>
        <translation>%1 — %2, %3 — %4</translation>
    </message>
    <message numerus="yes">
        <source>%Ln call(s)</source>
        <translation>
            <numerusform>%Ln Anruf</numerusform>
            <numerusform>%Ln Anrufe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln talk spurt(s)</source>
        <translation>
            <numerusform>%Ln Sprechphase</numerusform>
            <numerusform>%Ln Sprechphasen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>DestinationDialog</name>
    <message>
        <source>Destination MMSI</source>
        <translation>Ziel-MMSI</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>DestinationMmsiDialog</name>
    <message>
        <source> Input destination MMSI </source>
        <translation> Ziel-MMSI eingeben </translation>
    </message>
</context>
<context>
    <name>DistressAckDialog</name>
    <message>
        <source> Distress DSC Acknowledgement</source>
        <translation> DSC-Bestätigung des Notalarms</translation>
    </message>
    <message>
        <source>Distressed ID = </source>
        <translation>ID in Not  = </translation>
    </message>
    <message>
        <source>Nature        = </source>
        <translation>Art der Not   = </translation>
    </message>
    <message>
        <source>Latitude      = </source>
        <translation>Breite        = </translation>
    </message>
    <message>
        <source>Longitude     = </source>
        <translation>Länge         = </translation>
    </message>
    <message>
        <source>Time UTC      = </source>
        <translation>Zeit UTC      = </translation>
    </message>
</context>
<context>
    <name>DistressAlertDialog</name>
    <message>
        <source> WARNING </source>
        <translation> WARNUNG </translation>
    </message>
    <message>
        <source>This function will simulate a DSC DISTRESS ALARM</source>
        <translation>Diese Funktion simuliert einen DSC DISTRESS ALARM</translation>
    </message>
    <message>
        <source>trasmitted from a distressed ship in your sea region.</source>
        <translation>gesendet von einem Schiff in Not in Ihrem Seegebiet.</translation>
    </message>
    <message>
        <source> Nature of distress </source>
        <translation> Art der Notlage </translation>
    </message>
    <message>
        <source>Undesignated</source>
        <translation>Nicht angegeben</translation>
    </message>
    <message>
        <source>Fire / Explosion</source>
        <translation>Feuer / Explosion</translation>
    </message>
    <message>
        <source>Flooding</source>
        <translation>Wassereinbruch</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Kollision</translation>
    </message>
    <message>
        <source>Grounding</source>
        <translation>Grundberührung</translation>
    </message>
    <message>
        <source>Capsizing</source>
        <translation>Kentern</translation>
    </message>
    <message>
        <source>Sinking</source>
        <translation>Sinken</translation>
    </message>
    <message>
        <source>Adrift</source>
        <translation>Manövrierunfähig</translation>
    </message>
    <message>
        <source>Abandoning</source>
        <translation>Schiff verlassen</translation>
    </message>
    <message>
        <source>Piracy</source>
        <translation>Piraterie</translation>
    </message>
    <message>
        <source>Man Over Board</source>
        <translation>Mensch über Bord</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>This sends a DSC DISTRESS ALERT of your own vessel.</source>
        <translation>Dies sendet einen DSC-NOTALARM Ihres eigenen Schiffes.</translation>
    </message>
    <message>
        <source>A false alert: cancel it at once (Distress menu).</source>
        <translation>Ein Fehlalarm: sofort aufheben (Menü Notfall).</translation>
    </message>
</context>
<context>
    <name>ExerciseFile</name>
    <message>
        <source>unknown key &quot;%1&quot; in %2; expected one of: %3</source>
        <translation>unbekannter Schlüssel &quot;%1&quot; in %2; erwartet wird einer von: %3</translation>
    </message>
    <message>
        <source>%1 needs &quot;%2&quot;</source>
        <translation>%1 braucht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a text in double quotes</source>
        <translation>&quot;%1&quot; muss ein Text in doppelten Anführungszeichen sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a time such as 90, &quot;90s&quot;, &quot;2m&quot; or &quot;1m30s&quot;</source>
        <translation>&quot;%1&quot; muss eine Zeit sein, etwa 90, &quot;90s&quot;, &quot;2m&quot; oder &quot;1m30s&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be at most 24 hours</source>
        <translation>&quot;%1&quot; darf höchstens 24 Stunden sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a list of texts, such as [&quot;a&quot;, &quot;b&quot;]</source>
        <translation>&quot;%1&quot; muss eine Liste von Texten sein, etwa [&quot;a&quot;, &quot;b&quot;]</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must hold texts in double quotes</source>
        <translation>&quot;%1&quot; muss Texte in doppelten Anführungszeichen enthalten</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number from %2 to %3</source>
        <translation>&quot;%1&quot; muss eine ganze Zahl von %2 bis %3 sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be true or false</source>
        <translation>&quot;%1&quot; muss true oder false sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an MMSI of nine digits</source>
        <translation>&quot;%1&quot; muss eine MMSI mit neun Ziffern sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a channel of two digits, such as &quot;06&quot;</source>
        <translation>&quot;%1&quot; muss ein Kanal mit zwei Ziffern sein, etwa &quot;06&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: no file %2</source>
        <translation>&quot;%1&quot;: keine Datei %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be written as [[%1]] tables</source>
        <translation>&quot;%1&quot; muss als Tabellen [[%1]] geschrieben werden</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>is larger than 4 MiB, the most an exercise file may be</source>
        <translation>ist größer als 4 MiB, das Höchstmaß einer Übungsdatei</translation>
    </message>
    <message>
        <source>nests deeper than %1 levels (dotted keys, tables or arrays)</source>
        <translation>ist tiefer als %1 Ebenen verschachtelt (Punktschlüssel, Tabellen oder Listen)</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>die Datei</translation>
    </message>
    <message>
        <source>the file needs an [exercise] table with its title</source>
        <translation>die Datei braucht eine Tabelle [exercise] mit ihrem Titel</translation>
    </message>
    <message>
        <source>a second station named &quot;%1&quot;</source>
        <translation>eine zweite Station namens &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a second station with MMSI %1</source>
        <translation>eine zweite Station mit MMSI %1</translation>
    </message>
    <message>
        <source>&quot;answers&quot; has &quot;%1&quot;; a station answers: %2</source>
        <translation>&quot;answers&quot; enthält &quot;%1&quot;; eine Station beantwortet: %2</translation>
    </message>
    <message>
        <source>a second inject with id &quot;%1&quot;</source>
        <translation>eine zweite Einspielung mit der Kennung &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;from&quot; names no [[station]]: &quot;%1&quot;</source>
        <translation>&quot;from&quot; nennt keine [[station]]: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>an inject of kind &quot;%1&quot; needs &quot;to&quot; (an MMSI)</source>
        <translation>eine Einspielung der Art &quot;%1&quot; braucht &quot;to&quot; (eine MMSI)</translation>
    </message>
    <message>
        <source>&quot;nature&quot; must be a nature of distress from &quot;01&quot; to &quot;11&quot;</source>
        <translation>&quot;nature&quot; muss eine Art des Notfalls von &quot;01&quot; bis &quot;11&quot; sein</translation>
    </message>
    <message>
        <source>an inject of kind &quot;%1&quot; needs &quot;channel&quot;</source>
        <translation>eine Einspielung der Art &quot;%1&quot; braucht &quot;channel&quot;</translation>
    </message>
    <message>
        <source>only a distress alert repeats (&quot;repeat&quot;, &quot;acknowledged_by&quot;)</source>
        <translation>nur ein Notalarm wiederholt sich (&quot;repeat&quot;, &quot;acknowledged_by&quot;)</translation>
    </message>
    <message>
        <source>&quot;repeat&quot; must be at least 10 s</source>
        <translation>&quot;repeat&quot; muss mindestens 10 s sein</translation>
    </message>
    <message>
        <source>&quot;kind&quot; must be one of: %1</source>
        <translation>&quot;kind&quot; muss eines hiervon sein: %1</translation>
    </message>
    <message>
        <source>&quot;after&quot; names no [[inject]] id: &quot;%1&quot;</source>
        <translation>&quot;after&quot; nennt keine Kennung eines [[inject]]: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a task of kind &quot;voice&quot; needs &quot;channel&quot;</source>
        <translation>eine Aufgabe der Art &quot;voice&quot; braucht &quot;channel&quot;</translation>
    </message>
    <message>
        <source>talked on channel %1</source>
        <translation>sprach auf Kanal %1</translation>
    </message>
    <message>
        <source>talked on channel 16 longer than %1 s</source>
        <translation>sprach länger als %1 s auf Kanal 16</translation>
    </message>
    <message>
        <source>&quot;variants&quot; must be &quot;per trainee&quot; or &quot;shared&quot;</source>
        <translation>&quot;variants&quot; muss &quot;per trainee&quot; oder &quot;shared&quot; sein</translation>
    </message>
    <message>
        <source>&quot;inject&quot; names no [[inject]] id: &quot;%1&quot;</source>
        <translation>&quot;inject&quot; nennt keine Kennung eines [[inject]]: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;position&quot; must be whole degrees such as &quot;44N 008E&quot;</source>
        <translation>&quot;position&quot; muss in ganzen Grad angegeben sein, etwa &quot;44N 008E&quot;</translation>
    </message>
    <message>
        <source>an inject of kind &quot;%1&quot; has no &quot;%2&quot; to vary</source>
        <translation>eine Einspielung der Art &quot;%1&quot; hat kein &quot;%2&quot; zum Variieren</translation>
    </message>
    <message>
        <source>a second trainee with MMSI %1</source>
        <translation>ein zweiter Teilnehmer mit MMSI %1</translation>
    </message>
    <message>
        <source>variants per trainee need the roster ([[trainee]]) to address each trainee</source>
        <translation>Varianten je Teilnehmer brauchen die Liste ([[trainee]]), um jeden Teilnehmer anzusprechen</translation>
    </message>
    <message>
        <source>MMSI %1 is the played station %2&apos;s, not a trainee&apos;s</source>
        <translation>MMSI %1 gehört der gespielten Station %2, nicht einem Teilnehmer</translation>
    </message>
    <message>
        <source>a [[variant]] calls from MMSI %1, a trainee&apos;s</source>
        <translation>eine [[variant]] ruft von MMSI %1, der eines Teilnehmers</translation>
    </message>
    <message>
        <source>every [[task]] is worth 0 points: everyone would pass</source>
        <translation>jede [[task]] ist 0 Punkte wert: alle würden bestehen</translation>
    </message>
    <message>
        <source>the roster holds %1 trainees; an exam takes at most %2</source>
        <translation>die Liste enthält %1 Prüflinge; eine Prüfung nimmt höchstens %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a number from %2 to %3</source>
        <translation>&quot;%1&quot; muss eine Zahl von %2 bis %3 sein</translation>
    </message>
    <message>
        <source>&quot;position&quot; must be degrees and minutes such as &quot;41 07.512N 009 33.048E&quot;, or whole degrees such as &quot;43N 007E&quot;</source>
        <translation>&quot;position&quot; muss Grad und Minuten wie &quot;41 07.512N 009 33.048E&quot; oder ganze Grad wie &quot;43N 007E&quot; angeben</translation>
    </message>
    <message>
        <source>&quot;power&quot; must be &quot;25W&quot; or &quot;1W&quot;</source>
        <translation>&quot;power&quot; muss &quot;25W&quot; oder &quot;1W&quot; sein</translation>
    </message>
    <message>
        <source>&quot;kind&quot; must be &quot;coast&quot; or &quot;ship&quot;</source>
        <translation>&quot;kind&quot; muss &quot;coast&quot; oder &quot;ship&quot; sein</translation>
    </message>
    <message>
        <source>%1 on the sea needs &quot;position&quot;</source>
        <translation>%1 auf See braucht &quot;position&quot;</translation>
    </message>
    <message>
        <source>[range] needs voice_clean &lt; voice_unreadable &lt;= voice_lost</source>
        <translation>[range] braucht voice_clean &lt; voice_unreadable &lt;= voice_lost</translation>
    </message>
    <message>
        <source>&quot;range&quot; must be a [range] table</source>
        <translation>&quot;range&quot; muss eine Tabelle [range] sein</translation>
    </message>
    <message>
        <source>&quot;default_trainee&quot; must be a [default_trainee] table</source>
        <translation>&quot;default_trainee&quot; muss eine Tabelle [default_trainee] sein</translation>
    </message>
    <message>
        <source>&quot;kind&quot; must be &quot;voice&quot;, one of the sea&apos;s changes (%1) or one of: %2</source>
        <translation>&quot;kind&quot; muss &quot;voice&quot;, eine Änderung der See (%1) oder eines von diesen sein: %2</translation>
    </message>
    <message>
        <source>a &quot;move&quot; needs &quot;position&quot;, &quot;course&quot; or &quot;speed&quot;</source>
        <translation>ein &quot;move&quot; braucht &quot;position&quot;, &quot;course&quot; oder &quot;speed&quot;</translation>
    </message>
    <message>
        <source>a &quot;power&quot; change needs &quot;power&quot; (&quot;25W&quot; or &quot;1W&quot;)</source>
        <translation>eine Änderung &quot;power&quot; braucht &quot;power&quot; (&quot;25W&quot; oder &quot;1W&quot;)</translation>
    </message>
    <message>
        <source>a change of the sea names a station (&quot;from&quot;) or a trainee (&quot;to&quot;), one of them</source>
        <translation>eine Änderung der See nennt eine Station (&quot;from&quot;) oder einen Lernenden (&quot;to&quot;), nur eines davon</translation>
    </message>
    <message>
        <source>&quot;%1&quot; belongs to a change of the sea (%2)</source>
        <translation>&quot;%1&quot; gehört zu einer Änderung der See (%2)</translation>
    </message>
    <message>
        <source>a task of kind &quot;relay&quot; needs &quot;after&quot; (the distress alert&apos;s inject) and &quot;to&quot; (the coast station)</source>
        <translation>eine Aufgabe der Art &quot;relay&quot; braucht &quot;after&quot; (die Einspielung des Notalarms) und &quot;to&quot; (die Küstenfunkstelle)</translation>
    </message>
    <message>
        <source>a task of kind &quot;position_manual&quot; needs &quot;after&quot; naming a &quot;gps_loss&quot; inject</source>
        <translation>eine Aufgabe der Art &quot;position_manual&quot; braucht &quot;after&quot; mit einer Einspielung &quot;gps_loss&quot;</translation>
    </message>
    <message>
        <source>&quot;within_nm&quot; must be a distance in nautical miles, more than 0 and at most 1000</source>
        <translation>&quot;within_nm&quot; muss eine Entfernung in Seemeilen sein, mehr als 0 und höchstens 1000</translation>
    </message>
    <message>
        <source>&quot;says&quot; has &quot;%1&quot;; a talk says: %2</source>
        <translation>&quot;says&quot; enthält &quot;%1&quot;; ein Spruch sagt: %2</translation>
    </message>
    <message>
        <source>&quot;position&quot; must be &quot;from_alert&quot; (the trainee&apos;s distress alert)</source>
        <translation>&quot;position&quot; muss &quot;from_alert&quot; sein (der Notalarm des Teilnehmers)</translation>
    </message>
    <message>
        <source>&quot;within_minutes&quot; must be minutes of arc, from 0 to 600</source>
        <translation>&quot;within_minutes&quot; muss Bogenminuten angeben, von 0 bis 600</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is for a task of kind &quot;voice&quot;</source>
        <translation>&quot;%1&quot; gilt für eine Aufgabe der Art &quot;voice&quot;</translation>
    </message>
</context>
<context>
    <name>ExercisePage</name>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>&amp;Run (F5)</source>
        <translation>&amp;Starten (F5)</translation>
    </message>
    <message>
        <source>&amp;Pause (F6)</source>
        <translation>&amp;Pause (F6)</translation>
    </message>
    <message>
        <source>&amp;Stop (Shift+F5)</source>
        <translation>S&amp;toppen (Umschalt+F5)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Coast station answers calls (practice &amp;partner)</source>
        <translation>Küstenfunkstelle beantwortet Anrufe (Übungs&amp;partner)</translation>
    </message>
    <message>
        <source>No exercise open.</source>
        <translation>Keine Übung geöffnet.</translation>
    </message>
    <message>
        <source>Problems of the exercise file</source>
        <translation>Probleme der Übungsdatei</translation>
    </message>
    <message>
        <source>Exercise progress</source>
        <translation>Fortschritt der Übung</translation>
    </message>
    <message>
        <source>Injects</source>
        <translation>Einspielungen</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Um</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>To</source>
        <translation>An</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Expectations</source>
        <translation>Erwartungen</translation>
    </message>
    <message>
        <source>Expectation</source>
        <translation>Erwartung</translation>
    </message>
    <message>
        <source>Within</source>
        <translation>Innerhalb</translation>
    </message>
    <message>
        <source>Heard</source>
        <translation>Gehört</translation>
    </message>
    <message>
        <source>Spee&amp;d:</source>
        <translation>&amp;Tempo:</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>noch nicht</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>verfehlt</translation>
    </message>
</context>
<context>
    <name>ExerciseRunner</name>
    <message>
        <source>Practice partner</source>
        <translation>Übungspartner</translation>
    </message>
    <message>
        <source>Coast station</source>
        <translation>Küstenfunkstelle</translation>
    </message>
    <message>
        <source>waiting for the classroom server %1</source>
        <translation>warte auf den Klassenraum-Server %1</translation>
    </message>
    <message>
        <source>variants drawn with seed %1: %2</source>
        <translation>Varianten mit dem Startwert %1 gezogen: %2</translation>
    </message>
    <message>
        <source> (repeated, %1 of at most %2)</source>
        <translation> (wiederholt, %1 von höchstens %2)</translation>
    </message>
    <message>
        <source> to </source>
        <translation> an </translation>
    </message>
    <message>
        <source>inject %1: acknowledged by %2, no more repetitions</source>
        <translation>Einspielung %1: von %2 bestätigt, keine Wiederholungen mehr</translation>
    </message>
    <message>
        <source>heard %1 from %2 (%3)%4</source>
        <translation>%1 von %2 gehört (%3)%4</translation>
    </message>
    <message>
        <source>a call</source>
        <translation>einen Anruf</translation>
    </message>
    <message>
        <source>inject %1 was not sent before the end: the exercise did not run as written</source>
        <translation>Einspielung %1 vor dem Ende nicht gesendet: die Übung lief nicht wie geschrieben</translation>
    </message>
    <message>
        <source> (try %1 of %2)</source>
        <translation> (Versuch %1 von %2)</translation>
    </message>
    <message>
        <source>inject %1: %2 sent %3%4%5%6</source>
        <translation>Einspielung %1: %2 sendete %3%4%5%6</translation>
    </message>
    <message>
        <source>inject %1 failed: %2%3</source>
        <translation>Einspielung %1 fehlgeschlagen: %2%3</translation>
    </message>
    <message>
        <source>inject %1 was not sent after %2 tries: the exercise does not run as written</source>
        <translation>Einspielung %1 nach %2 Versuchen nicht gesendet: die Übung läuft nicht wie geschrieben</translation>
    </message>
    <message>
        <source>inject %1: %2 %3%4</source>
        <translation>Ereignis %1: %2 %3%4</translation>
    </message>
</context>
<context>
    <name>ExpectationTracker</name>
    <message>
        <source>inject %1 was never sent</source>
        <translation>Einspielung %1 wurde nie gesendet</translation>
    </message>
    <message>
        <source>no trainee station was heard</source>
        <translation>keine Station eines Teilnehmers wurde gehört</translation>
    </message>
    <message>
        <source>proposed %1, expected %2</source>
        <translation>%1 vorgeschlagen, %2 erwartet</translation>
    </message>
    <message>
        <source>no talk on channel %1 within %2 s</source>
        <translation>keine Sprache auf Kanal %1 innerhalb von %2 s</translation>
    </message>
    <message>
        <source>no %1 within %2 s</source>
        <translation>kein %1 innerhalb von %2 s</translation>
    </message>
    <message>
        <source>no talk on the agreed channel within %1 s</source>
        <translation>kein Sprechen auf dem vereinbarten Kanal innerhalb von %1 s</translation>
    </message>
    <message>
        <source>no working channel was agreed</source>
        <translation>kein Arbeitskanal vereinbart</translation>
    </message>
    <message>
        <source>the relay on channel %1 was out of range of %2</source>
        <translation>die Weiterleitung auf Kanal %1 war außer Reichweite von %2</translation>
    </message>
    <message>
        <source>the %1 carried no position</source>
        <translation>die %1 trug keine Position</translation>
    </message>
    <message>
        <source>the sea has no place of %1 to compare with</source>
        <translation>das Meer hat keine Position von %1 zum Vergleich</translation>
    </message>
    <message>
        <source>the %1 carried %2, %3 nm from the vessel&apos;s position %4</source>
        <translation>die %1 trug %2, %3 sm von der Position des Schiffes %4</translation>
    </message>
    <message>
        <source>no relay on channel %1 within %2 s</source>
        <translation>keine Weiterleitung auf Kanal %1 innerhalb von %2 s</translation>
    </message>
    <message>
        <source>no distress alert or position report within %1 s</source>
        <translation>kein Notalarm und keine Positionsmeldung innerhalb von %1 s</translation>
    </message>
    <message>
        <source>nothing was recognised of the talk on channel %1</source>
        <translation>vom Spruch auf Kanal %1 wurde nichts erkannt</translation>
    </message>
    <message>
        <source>nothing of a procedure</source>
        <translation>nichts von einem Verfahren</translation>
    </message>
    <message>
        <source>recognised: %1; not heard: %2</source>
        <translation>erkannt: %1; nicht gehört: %2</translation>
    </message>
    <message>
        <source>recognised: %1; no distress alert of %2 before it to compare the position with</source>
        <translation>erkannt: %1; kein Notalarm von %2 davor, mit dem die Position zu vergleichen wäre</translation>
    </message>
    <message>
        <source>recognised: %1; no position heard</source>
        <translation>erkannt: %1; keine Position gehört</translation>
    </message>
    <message>
        <source>recognised: %1; the position is %2′ from the alert&apos;s %3</source>
        <translation>erkannt: %1; die Position liegt %2′ von der des Alarms, %3</translation>
    </message>
    <message>
        <source>recognised: %1</source>
        <translation>erkannt: %1</translation>
    </message>
</context>
<context>
    <name>GpsFeed</name>
    <message>
        <source>The NMEA port %1 could not be opened: %2</source>
        <translation>Der NMEA-Port %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>gpsd at %1:%2 does not answer: %3</source>
        <translation>gpsd auf %1:%2 antwortet nicht: %3</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>%1 is larger than %2 KiB and was not read.</source>
        <translation>%1 ist größer als %2 KiB und wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>InstructorWindow</name>
    <message>
        <source>Console pages</source>
        <translation>Seiten der Konsole</translation>
    </message>
    <message>
        <source>&amp;Traffic</source>
        <translation>&amp;Verkehr</translation>
    </message>
    <message>
        <source>&amp;Stations</source>
        <translation>&amp;Stationen</translation>
    </message>
    <message>
        <source>&amp;Channels</source>
        <translation>&amp;Kanäle</translation>
    </message>
    <message>
        <source>&amp;Exercise</source>
        <translation>&amp;Übung</translation>
    </message>
    <message>
        <source>&amp;Debrief</source>
        <translation>&amp;Nachbesprechung</translation>
    </message>
    <message>
        <source>connected to the classroom server %1</source>
        <translation>verbunden mit dem Klassenraum-Server %1</translation>
    </message>
    <message>
        <source>classroom server offline: %1</source>
        <translation>Klassenraum-Server nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>Recording stopped: </source>
        <translation>Aufzeichnung beendet: </translation>
    </message>
    <message>
        <source> Not recording </source>
        <translation> Keine Aufzeichnung </translation>
    </message>
    <message>
        <source>sent</source>
        <translation>gesendet</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>exercise ended</source>
        <translation>Übung beendet</translation>
    </message>
    <message>
        <source>The console uses the classroom server so set from its next start.</source>
        <translation>Die Konsole verwendet den so eingestellten Klassenraum-Server ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open exercise…</source>
        <translation>Übung ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open &amp;record…</source>
        <translation>&amp;Protokoll öffnen…</translation>
    </message>
    <message>
        <source>&amp;Record the session</source>
        <translation>Sitzung &amp;aufzeichnen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>S&amp;toppen</translation>
    </message>
    <message>
        <source>&amp;Classroom</source>
        <translation>Klassen&amp;raum</translation>
    </message>
    <message>
        <source>&amp;Send a call…</source>
        <translation>Anruf &amp;senden…</translation>
    </message>
    <message>
        <source>&amp;Listen to the channel</source>
        <translation>Kanal &amp;hören</translation>
    </message>
    <message>
        <source>Classroom &amp;server…</source>
        <translation>Klassenraum-&amp;Server…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>Show page %1</source>
        <translation>Seite %1 zeigen</translation>
    </message>
    <message>
        <source>%1 after %2 s</source>
        <translation>%1 nach %2 s</translation>
    </message>
    <message>
        <source>met by </source>
        <translation>erfüllt von </translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>exercise %1 checked: no problems</source>
        <translation>Übung %1 geprüft: keine Probleme</translation>
    </message>
    <message>
        <source>the exercise cannot run: %1</source>
        <translation>die Übung kann nicht laufen: %1</translation>
    </message>
    <message>
        <source>exercise %1 runs</source>
        <translation>Übung %1 läuft</translation>
    </message>
    <message>
        <source>Classroom session</source>
        <translation>Klassenraum-Sitzung</translation>
    </message>
    <message>
        <source> ● REC %1 </source>
        <translation> ● AUFN %1 </translation>
    </message>
    <message>
        <source>Recording to %1</source>
        <translation>Aufzeichnung nach %1</translation>
    </message>
    <message>
        <source>Not recording</source>
        <translation>Keine Aufzeichnung</translation>
    </message>
    <message>
        <source>Recorded to %1</source>
        <translation>Aufgezeichnet in %1</translation>
    </message>
    <message>
        <source>playing talk on channel %1 by %2</source>
        <translation>spiele Sprache auf Kanal %1 von %2 ab</translation>
    </message>
    <message>
        <source> coast station</source>
        <translation> Küstenfunkstelle</translation>
    </message>
    <message>
        <source>listening to channel %1</source>
        <translation>höre Kanal %1</translation>
    </message>
    <message>
        <source>talking on channel %1</source>
        <translation>spreche auf Kanal %1</translation>
    </message>
    <message>
        <source>Open an exercise</source>
        <translation>Übung öffnen</translation>
    </message>
    <message>
        <source>Exercises (*.toml)</source>
        <translation>Übungen (*.toml)</translation>
    </message>
    <message>
        <source>Open a session record</source>
        <translation>Sitzungsprotokoll öffnen</translation>
    </message>
    <message>
        <source>Session records (*.quillet);;All files (*)</source>
        <translation>Sitzungsprotokolle (*.quillet);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export the debrief as HTML</source>
        <translation>Nachbesprechung als HTML exportieren</translation>
    </message>
    <message>
        <source>Export the debrief as CSV</source>
        <translation>Nachbesprechung als CSV exportieren</translation>
    </message>
    <message>
        <source>HTML (*.html)</source>
        <translation>HTML (*.html)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>debrief written to %1</source>
        <translation>Nachbesprechung nach %1 geschrieben</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>nicht gesendet</translation>
    </message>
    <message>
        <source>The exercise does not run as written: inject %1 was not sent.</source>
        <translation>Die Übung läuft nicht wie geschrieben: Einspielung %1 wurde nicht gesendet.</translation>
    </message>
    <message>
        <source>Two stations send as MMSI %1: %2. Give each its own in Setup.</source>
        <translation>Zwei Stationen senden als MMSI %1: %2. Geben Sie jeder in den Einstellungen eine eigene.</translation>
    </message>
    <message numerus="yes">
        <source>exercise %1 has %Ln problem(s)</source>
        <translation>
            <numerusform>Übung %1 hat %Ln Problem</numerusform>
            <numerusform>Übung %1 hat %Ln Probleme</numerusform>
        </translation>
    </message>
    <message>
        <source>C&amp;hart</source>
        <translation>&amp;Karte</translation>
    </message>
    <message>
        <source>The chart&apos;s coastlines are GSHHG (P. Wessel and W. H. F. Smith, the GMT Team), under the GNU LGPL, version 3 or later.</source>
        <translation>Die Küstenlinien der Karte sind GSHHG (P. Wessel und W. H. F. Smith, das GMT-Team), unter der GNU LGPL, Version 3 oder später.</translation>
    </message>
</context>
<context>
    <name>LogMarker</name>
    <message>
        <source>distress alert</source>
        <translation>Notalarm</translation>
    </message>
    <message>
        <source>routine call</source>
        <translation>Routineanruf</translation>
    </message>
    <message>
        <source>position request</source>
        <translation>Positionsanfrage</translation>
    </message>
    <message>
        <source>position report</source>
        <translation>Positionsmeldung</translation>
    </message>
    <message>
        <source>polling</source>
        <translation>Abfrage</translation>
    </message>
    <message>
        <source>test call</source>
        <translation>Testanruf</translation>
    </message>
    <message>
        <source>received</source>
        <translation>empfangen</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>gesendet</translation>
    </message>
    <message>
        <source>to all ships</source>
        <translation>an alle Schiffe</translation>
    </message>
    <message>
        <source>handled</source>
        <translation>bearbeitet</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>DSC - Quillet</source>
        <translation>DSC - Quillet</translation>
    </message>
    <message>
        <source>Station pages</source>
        <translation>Seiten der Station</translation>
    </message>
    <message>
        <source> DSC Messages  </source>
        <translation> DSC-Meldungen  </translation>
    </message>
    <message>
        <source>VHF Radio</source>
        <translation>UKW-Funk</translation>
    </message>
    <message>
        <source>%1 alarm: call from %2</source>
        <translation>%1-Alarm: Anruf von %2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>&amp;Audio</translation>
    </message>
    <message>
        <source>&amp;Classroom server…</source>
        <translation>&amp;Klassenraum-Server…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Verbunden mit %1</translation>
    </message>
    <message>
        <source>; no voice: %1</source>
        <translation>; keine Sprache: %1</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Verbinde mit %1…</translation>
    </message>
    <message>
        <source>Offline: %1</source>
        <translation>Offline: %1</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>nicht verbunden</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Funkgerät</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>No gateway: calls go to %1</source>
        <translation>Kein Gateway: Rufe gehen an %1</translation>
    </message>
    <message>
        <source>&amp;Distress</source>
        <translation>&amp;Notfall</translation>
    </message>
    <message>
        <source>&amp;Own vessel in distress…</source>
        <translation>&amp;Eigenes Schiff in Not…</translation>
    </message>
    <message>
        <source>&amp;Cancel own distress alert…</source>
        <translation>Eigenen Notalarm &amp;aufheben…</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln call(s) lost: they came faster than the station could log them.</source>
        <translation>
            <numerusform>%Ln Anruf ging verloren: Er kam schneller, als die Station ihn aufzeichnen konnte.</numerusform>
            <numerusform>%Ln Anrufe gingen verloren: Sie kamen schneller, als die Station sie aufzeichnen konnte.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Position by hand…</source>
        <translation>&amp;Position von Hand…</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
</context>
<context>
    <name>ManualPositionDialog</name>
    <message>
        <source>Position by hand</source>
        <translation>Position von Hand</translation>
    </message>
    <message>
        <source>NO GPS: the call needs the vessel&apos;s position. Enter it from the chart.</source>
        <translation>NO GPS: Der Anruf braucht die Position des Schiffes. Geben Sie sie von der Karte ein.</translation>
    </message>
    <message>
        <source>The position entered at %1 UTC is more than four hours old.</source>
        <translation>Die um %1 UTC eingegebene Position ist älter als vier Stunden.</translation>
    </message>
    <message>
        <source>Latitude, degrees</source>
        <translation>Breite, Grad</translation>
    </message>
    <message>
        <source>Latitude, minutes</source>
        <translation>Breite, Minuten</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Süd</translation>
    </message>
    <message>
        <source>Latitude, north or south</source>
        <translation>Breite, Nord oder Süd</translation>
    </message>
    <message>
        <source>Longitude, degrees</source>
        <translation>Länge, Grad</translation>
    </message>
    <message>
        <source>Longitude, minutes</source>
        <translation>Länge, Minuten</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Ost</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>Longitude, east or west</source>
        <translation>Länge, Ost oder West</translation>
    </message>
    <message>
        <source>&amp;Latitude</source>
        <translation>&amp;Breite</translation>
    </message>
    <message>
        <source>L&amp;ongitude</source>
        <translation>L&amp;änge</translation>
    </message>
    <message>
        <source>&amp;Use this position</source>
        <translation>Diese Position &amp;verwenden</translation>
    </message>
    <message>
        <source>Send &amp;without position</source>
        <translation>&amp;Ohne Position senden</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>DSC Quillet manual</source>
        <translation>Handbuch von DSC Quillet</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>manual.md</source>
        <comment>the manual in this language: manual_LANGUAGE.md</comment>
        <translation>manual_de.md</translation>
    </message>
</context>
<context>
    <name>MessageLibraryPanel</name>
    <message>
        <source> Audio Files </source>
        <translation> Audiodateien </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Audio files</source>
        <translation>Audiodateien</translation>
    </message>
    <message>
        <source>Please select an audio file !</source>
        <translation>Bitte eine Audiodatei auswählen!</translation>
    </message>
    <message>
        <source>Unable to play %1: %2</source>
        <translation>%1 kann nicht abgespielt werden: %2</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>WIEDERGABE</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>SENDUNG</translation>
    </message>
    <message>
        <source>STOPPED</source>
        <translation>GESTOPPT</translation>
    </message>
    <message>
        <source>wav (*.wav)</source>
        <translation>wav (*.wav)</translation>
    </message>
    <message>
        <source>Unable to create new audio file.</source>
        <translation>Neue Audiodatei kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to move &quot;%1&quot; to the Trash?</source>
        <translation>Soll „%1“ wirklich in den Papierkorb verschoben werden?</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb</translation>
    </message>
    <message>
        <source>Could not send </source>
        <translation>Konnte nicht senden: </translation>
    </message>
    <message>
        <source> to RecycleBin</source>
        <translation> in den Papierkorb</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Play the selected audio</source>
        <translation>Ausgewählte Aufnahme abspielen</translation>
    </message>
    <message>
        <source>Stop current playback</source>
        <translation>Wiedergabe anhalten</translation>
    </message>
    <message>
        <source>Broadcast selected audio</source>
        <translation>Ausgewählte Aufnahme senden</translation>
    </message>
    <message>
        <source>Edit selected audio</source>
        <translation>Ausgewählte Aufnahme bearbeiten</translation>
    </message>
    <message>
        <source>Delete selected audio</source>
        <translation>Ausgewählte Aufnahme löschen</translation>
    </message>
</context>
<context>
    <name>MessagePage</name>
    <message>
        <source>Received</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>POS Time</source>
        <translation>POS-Zeit</translation>
    </message>
    <message>
        <source>Message log</source>
        <translation>Meldungsprotokoll</translation>
    </message>
    <message>
        <source>  DSC Call  </source>
        <translation>  DSC-Anruf  </translation>
    </message>
    <message>
        <source>  DSC Acknowledgement</source>
        <translation>  DSC-Bestätigung</translation>
    </message>
    <message>
        <source>To</source>
        <translation>An</translation>
    </message>
</context>
<context>
    <name>MqttConnection</name>
    <message>
        <source>wrong user name or password, or the user may not connect</source>
        <translation>falscher Benutzername oder falsches Passwort, oder der Benutzer darf sich nicht verbinden</translation>
    </message>
    <message>
        <source>the broker is unavailable</source>
        <translation>der Broker ist nicht erreichbar</translation>
    </message>
    <message>
        <source>TLS failed: the broker&apos;s certificate is not trusted, or the broker speaks no TLS there</source>
        <translation>TLS fehlgeschlagen: Dem Zertifikat des Brokers wird nicht vertraut, oder der Broker spricht dort kein TLS</translation>
    </message>
    <message>
        <source>timed out: the broker took the connection but did not answer</source>
        <translation>Zeitüberschreitung: Der Broker hat die Verbindung angenommen, aber nicht geantwortet</translation>
    </message>
    <message>
        <source>%1 is no broker address; write mqtt://host:port or mqtts://host:port</source>
        <translation>%1 ist keine Broker-Adresse; schreiben Sie mqtt://host:port oder mqtts://host:port</translation>
    </message>
    <message>
        <source>%1: TLS cannot be set up with %2: %3</source>
        <translation>%1: TLS lässt sich mit %2 nicht einrichten: %3</translation>
    </message>
    <message>
        <source>%1 refused the connection: %2</source>
        <translation>%1 hat die Verbindung abgelehnt: %2</translation>
    </message>
    <message>
        <source>TLS failed: the broker&apos;s certificate is not trusted (%1)</source>
        <translation>TLS fehlgeschlagen: Dem Zertifikat des Brokers wird nicht vertraut (%1)</translation>
    </message>
    <message>
        <source>%1: TLS failed: the broker&apos;s certificate expired on %2</source>
        <translation>%1: TLS fehlgeschlagen: Das Zertifikat des Brokers ist am %2 abgelaufen</translation>
    </message>
</context>
<context>
    <name>MqttDscTransport</name>
    <message>
        <source>Not connected to the classroom server %1: nothing was sent.</source>
        <translation>Nicht mit dem Klassenraum-Server %1 verbunden: Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The classroom server %1 did not take the call: nothing more was sent.</source>
        <translation>Der Klassenraum-Server %1 hat den Anruf nicht angenommen: Es wurde nichts weiter gesendet.</translation>
    </message>
</context>
<context>
    <name>NavigationDialog</name>
    <message>
        <source>Position and chart plotter</source>
        <translation>Position und Kartenplotter</translation>
    </message>
    <message>
        <source>Position source</source>
        <translation>Quelle der Position</translation>
    </message>
    <message>
        <source>Automatic: the exercise&apos;s sea, else the degrees of Setup</source>
        <translation>Automatisch: das Meer der Übung, sonst die Grad des Setups</translation>
    </message>
    <message>
        <source>Manual: the degrees of Setup</source>
        <translation>Manuell: die Grad des Setups</translation>
    </message>
    <message>
        <source>gpsd</source>
        <translation>gpsd</translation>
    </message>
    <message>
        <source>NMEA 0183 sentences on a UDP port</source>
        <translation>NMEA-0183-Sätze auf einem UDP-Port</translation>
    </message>
    <message>
        <source>NMEA 0183 sentences from a TCP address</source>
        <translation>NMEA-0183-Sätze von einer TCP-Adresse</translation>
    </message>
    <message>
        <source>&amp;Source</source>
        <translation>&amp;Quelle</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Host</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <source>Chart plotter</source>
        <translation>Kartenplotter</translation>
    </message>
    <message>
        <source>Send DSC calls as NMEA sentences ($CDDSC, $CDDSE)</source>
        <translation>DSC-Anrufe als NMEA-Sätze senden ($CDDSC, $CDDSE)</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Adresse</translation>
    </message>
    <message>
        <source>P&amp;ort</source>
        <translation>P&amp;ort</translation>
    </message>
    <message>
        <source>usual</source>
        <translation>üblich</translation>
    </message>
</context>
<context>
    <name>OverrideDialog</name>
    <message>
        <source>Instructor&apos;s word</source>
        <translation>Entscheid des Ausbilders</translation>
    </message>
    <message>
        <source>&amp;Result:</source>
        <translation>&amp;Ergebnis:</translation>
    </message>
    <message>
        <source>&amp;Points taken off:</source>
        <translation>&amp;Abgezogene Punkte:</translation>
    </message>
    <message>
        <source>&amp;Points:</source>
        <translation>&amp;Punkte:</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Notiz:</translation>
    </message>
    <message>
        <source>&amp;Given by:</source>
        <translation>&amp;Gegeben von:</translation>
    </message>
</context>
<context>
    <name>PlotterOutput</name>
    <message>
        <source>The chart plotter&apos;s address %1 is not an IP address: no DSC sentences go to it.</source>
        <translation>Die Adresse des Kartenplotters %1 ist keine IP-Adresse: Es gehen keine DSC-Sätze an ihn.</translation>
    </message>
</context>
<context>
    <name>PortHolder</name>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (Prozess %2)</translation>
    </message>
</context>
<context>
    <name>PositionReplyDialog</name>
    <message>
        <source> WARNING </source>
        <translation> WARNUNG </translation>
    </message>
    <message>
        <source>This function will simulate a DSC POSITION ACKNOWLEDGE</source>
        <translation>Diese Funktion simuliert ein DSC POSITION ACKNOWLEDGE</translation>
    </message>
    <message>
        <source>trasmitted from a ship in your sea region.</source>
        <translation>gesendet von einem Schiff in Ihrem Seegebiet.</translation>
    </message>
    <message>
        <source> Simulated Position</source>
        <translation> Simulierte Position</translation>
    </message>
    <message>
        <source>Latitude : </source>
        <translation>Breite : </translation>
    </message>
    <message>
        <source>Longitude :</source>
        <translation>Länge :</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Zeit :</translation>
    </message>
    <message>
        <source>Latitude  :  </source>
        <translation>Breite  :  </translation>
    </message>
    <message>
        <source>Longitude : </source>
        <translation>Länge : </translation>
    </message>
    <message>
        <source>Time      :  </source>
        <translation>Zeit      :  </translation>
    </message>
</context>
<context>
    <name>PushToTalkButton</name>
    <message>
        <source>Push to talk</source>
        <translation>Sprechtaste</translation>
    </message>
    <message>
        <source>Push to talk: hold the mouse button, Space, or F8</source>
        <translation>Sprechtaste: Maustaste, Leertaste oder F8 gedrückt halten</translation>
    </message>
</context>
<context>
    <name>RadioPage</name>
    <message>
        <source> Channel Selector </source>
        <translation> Kanalwahl </translation>
    </message>
    <message>
        <source> Console </source>
        <translation> Bedienfeld </translation>
    </message>
    <message>
        <source>VHF radio</source>
        <translation>UKW-Funk</translation>
    </message>
    <message>
        <source>Please check audio source (microphone) !</source>
        <translation>Bitte die Audioquelle (Mikrofon) prüfen!</translation>
    </message>
</context>
<context>
    <name>ReadableText</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>ReportFile</name>
    <message>
        <source>%1 exists; name another file, or add --force to write over it</source>
        <translation>%1 existiert; nennen Sie eine andere Datei oder überschreiben Sie es mit --force</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link; name the file itself</source>
        <translation>%1 ist ein symbolischer Link; nennen Sie die Datei selbst</translation>
    </message>
</context>
<context>
    <name>RosterModel</name>
    <message>
        <source>MMSI</source>
        <translation>MMSI</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Last call</source>
        <translation>Letzter Anruf</translation>
    </message>
    <message>
        <source>Calls sent</source>
        <translation>Gesendete Anrufe</translation>
    </message>
    <message>
        <source>Channel last proposed</source>
        <translation>Zuletzt vorgeschlagener Kanal</translation>
    </message>
    <message>
        <source>Stations at %1 send as one MMSI: give each its own in Setup.</source>
        <translation>Die Stationen unter %1 senden mit einer MMSI: geben Sie jeder in den Einstellungen eine eigene.</translation>
    </message>
</context>
<context>
    <name>RoutineAckDialog</name>
    <message>
        <source> DSC Routine Acknowledgement </source>
        <translation> DSC-Routinebestätigung </translation>
    </message>
    <message>
        <source>Transmit an Individual Routine Acknowledgement</source>
        <translation>Eine Einzel-Routinebestätigung senden</translation>
    </message>
    <message>
        <source>TP channel :</source>
        <translation>TP-Kanal :</translation>
    </message>
    <message>
        <source>Able to Comply</source>
        <translation>Kann folgen</translation>
    </message>
    <message>
        <source>Unable to Comply</source>
        <translation>Kann nicht folgen</translation>
    </message>
    <message>
        <source>Select TP traffic channel  </source>
        <translation>TP-Arbeitskanal wählen  </translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>TP Channel : </source>
        <translation>TP-Kanal : </translation>
    </message>
    <message>
        <source>To MMSI    :</source>
        <translation>An MMSI    :</translation>
    </message>
    <message>
        <source>To MMSI    : </source>
        <translation>An MMSI    : </translation>
    </message>
</context>
<context>
    <name>RoutineCallDialog</name>
    <message>
        <source>Input destination MMSI </source>
        <translation>Ziel-MMSI eingeben </translation>
    </message>
    <message>
        <source> TP Traffic channel  </source>
        <translation> TP-Arbeitskanal  </translation>
    </message>
</context>
<context>
    <name>SendCallDialog</name>
    <message>
        <source>Send a call</source>
        <translation>Anruf senden</translation>
    </message>
    <message>
        <source>&amp;Able to comply</source>
        <translation>&amp;Kann Folge leisten</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <source>&amp;From (MMSI):</source>
        <translation>&amp;Von (MMSI):</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Art:</translation>
    </message>
    <message>
        <source>&amp;To (MMSI):</source>
        <translation>&amp;An (MMSI):</translation>
    </message>
    <message>
        <source>&amp;Channel:</source>
        <translation>&amp;Kanal:</translation>
    </message>
    <message>
        <source>&amp;Nature of distress:</source>
        <translation>&amp;Art des Notfalls:</translation>
    </message>
    <message>
        <source>The sender needs an MMSI of nine digits.</source>
        <translation>Der Absender braucht eine MMSI mit neun Ziffern.</translation>
    </message>
    <message>
        <source>This call needs the MMSI it goes to, nine digits.</source>
        <translation>Dieser Anruf braucht die MMSI des Empfängers, neun Ziffern.</translation>
    </message>
    <message>
        <source>This call needs a channel of two digits.</source>
        <translation>Dieser Anruf braucht einen Kanal mit zwei Ziffern.</translation>
    </message>
</context>
<context>
    <name>SessionRecord</name>
    <message>
        <source>disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>the file exists already; a record is never overwritten: name another</source>
        <translation>die Datei existiert bereits; ein Protokoll wird nie überschrieben: nennen Sie eine andere</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>Datei existiert nicht</translation>
    </message>
    <message>
        <source>opened read-only: the record was not closed and its folder cannot be written, so a copy was read</source>
        <translation>schreibgeschützt geöffnet: das Protokoll wurde nicht geschlossen und sein Ordner ist nicht beschreibbar, daher wurde eine Kopie gelesen</translation>
    </message>
    <message>
        <source>not a session record, or a damaged one (%1)</source>
        <translation>kein Sitzungsprotokoll oder ein beschädigtes (%1)</translation>
    </message>
    <message>
        <source>not a session record (no schema version)</source>
        <translation>kein Sitzungsprotokoll (keine Schemaversion)</translation>
    </message>
    <message>
        <source>this record is incomplete: its -wal file is missing (copy the record together with the file of the same name ending in -wal)</source>
        <translation>dieses Protokoll ist unvollständig: seine -wal-Datei fehlt (kopieren Sie das Protokoll zusammen mit der gleichnamigen Datei mit der Endung -wal)</translation>
    </message>
    <message>
        <source>a record of a newer program (schema %1; this one reads %2)</source>
        <translation>ein Protokoll eines neueren Programms (Schema %1; dieses liest %2)</translation>
    </message>
    <message>
        <source>this record is incomplete: its -wal file is missing, so the last minute of the session may be lost</source>
        <translation>dieses Protokoll ist unvollständig: seine -wal-Datei fehlt, die letzte Minute der Sitzung kann daher verloren sein</translation>
    </message>
    <message>
        <source>the record&apos;s folder cannot be written</source>
        <translation>der Ordner des Protokolls ist nicht beschreibbar</translation>
    </message>
</context>
<context>
    <name>SetupDialog</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>The desktop&apos;s</source>
        <translation>Wie der Desktop</translation>
    </message>
    <message>
        <source>Quillet Configuration Tool</source>
        <translation>Einstellungen von Quillet</translation>
    </message>
    <message>
        <source> SIM MODE</source>
        <translation> MODUS</translation>
    </message>
    <message>
        <source>Stand-alone mode</source>
        <translation>Einzelplatzmodus</translation>
    </message>
    <message>
        <source>Network mode</source>
        <translation>Netzwerkmodus</translation>
    </message>
    <message>
        <source> OPTIONS </source>
        <translation> OPTIONEN </translation>
    </message>
    <message>
        <source>Save Screen Pos.</source>
        <translation>Fensterpos. merken</translation>
    </message>
    <message>
        <source>Show Radio</source>
        <translation>Funk zeigen</translation>
    </message>
    <message>
        <source>Alarm sound</source>
        <translation>Alarmton</translation>
    </message>
    <message>
        <source>Alarms sound on the loudspeaker as well as flash</source>
        <translation>Alarme ertönen im Lautsprecher und blinken</translation>
    </message>
    <message>
        <source>  GPS SETUP </source>
        <translation>  GPS-EINSTELLUNG </translation>
    </message>
    <message>
        <source> Latitude  </source>
        <translation> Breite  </translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Süd</translation>
    </message>
    <message>
        <source> Longitude </source>
        <translation> Länge </translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Ost</translation>
    </message>
    <message>
        <source> UTC Diff.</source>
        <translation> UTC-Abw.</translation>
    </message>
    <message>
        <source> Network </source>
        <translation> Netzwerk </translation>
    </message>
    <message>
        <source>Bind To:</source>
        <translation>Binden an:</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Latitude, degrees</source>
        <translation>Breite, Grad</translation>
    </message>
    <message>
        <source>Longitude, degrees</source>
        <translation>Länge, Grad</translation>
    </message>
    <message>
        <source>UTC difference, hours</source>
        <translation>UTC-Abweichung, Stunden</translation>
    </message>
    <message>
        <source>&amp;Position and plotter…</source>
        <translation>&amp;Position und Plotter…</translation>
    </message>
</context>
<context>
    <name>ShipListModel</name>
    <message>
        <source>coast station</source>
        <translation>Küstenfunkstelle</translation>
    </message>
    <message>
        <source>no coast station</source>
        <translation>keine Küstenfunkstelle</translation>
    </message>
    <message>
        <source>%1 kn</source>
        <translation>%1 kn</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>MMSI</source>
        <translation>MMSI</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Fahrt</translation>
    </message>
    <message>
        <source>In range of</source>
        <translation>In Reichweite von</translation>
    </message>
</context>
<context>
    <name>SimulatedStation</name>
    <message>
        <source>%1 heard %2 from %3; answers in %4 s</source>
        <translation>%1 hat %2 von %3 gehört; antwortet in %4 s</translation>
    </message>
    <message>
        <source>%1 could not answer %2: %3</source>
        <translation>%1 konnte %2 nicht antworten: %3</translation>
    </message>
    <message>
        <source> able on channel %1</source>
        <translation> kann, auf Kanal %1</translation>
    </message>
    <message>
        <source> unable: %1</source>
        <translation> kann nicht: %1</translation>
    </message>
    <message>
        <source>%1 sent %2 to %3</source>
        <translation>%1 hat %2 an %3 gesendet</translation>
    </message>
    <message>
        <source>%1 speaks on channel %2</source>
        <translation>%1 spricht auf Kanal %2</translation>
    </message>
    <message>
        <source>%1 cannot speak on channel %2: %3</source>
        <translation>%1 kann auf Kanal %2 nicht sprechen: %3</translation>
    </message>
    <message>
        <source>no such kind of call: %1</source>
        <translation>keine solche Anrufart: %1</translation>
    </message>
    <message>
        <source>channel %1 has no voice port</source>
        <translation>Kanal %1 hat keinen Sprachport</translation>
    </message>
    <message>
        <source>%1: calls go to %2</source>
        <translation>%1: Rufe gehen an %2</translation>
    </message>
</context>
<context>
    <name>SpeechRecognizer</name>
    <message>
        <source>the speech model is not installed</source>
        <translation>das Sprachmodell ist nicht installiert</translation>
    </message>
    <message>
        <source>the speech model&apos;s dictionary cannot be read</source>
        <translation>das Wörterbuch des Sprachmodells kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the speech model did not load</source>
        <translation>das Sprachmodell wurde nicht geladen</translation>
    </message>
    <message>
        <source>recognition failed</source>
        <translation>die Erkennung schlug fehl</translation>
    </message>
</context>
<context>
    <name>SpokenFields</name>
    <message>
        <source>this is</source>
        <translation>this is</translation>
    </message>
    <message>
        <source>name %1</source>
        <translation>Name %1</translation>
    </message>
    <message>
        <source>position %1</source>
        <translation>Position %1</translation>
    </message>
    <message>
        <source>nature %1</source>
        <translation>Art %1</translation>
    </message>
    <message>
        <source>wants %1</source>
        <translation>braucht %1</translation>
    </message>
    <message>
        <source>persons %1</source>
        <translation>Personen %1</translation>
    </message>
    <message>
        <source>over</source>
        <translation>over</translation>
    </message>
</context>
<context>
    <name>Station</name>
    <message>
        <source>Classroom server: %1</source>
        <translation>Klassenraum-Server: %1</translation>
    </message>
    <message>
        <source>Mode %1 in %2 is neither 0 (stand-alone) nor 1 (network): nothing was sent.</source>
        <translation>Modus %1 in %2 ist weder 0 (Einzelplatz) noch 1 (Netzwerk): Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>data_port %1 in %2 is outside 1 to 65535: nothing was sent.</source>
        <translation>data_port %1 in %2 liegt nicht zwischen 1 und 65535: Es wurde nichts gesendet.</translation>
    </message>
</context>
<context>
    <name>StationMmsiDialog</name>
    <message>
        <source>DSC Quillet: this station&apos;s MMSI</source>
        <translation>DSC Quillet: die MMSI dieser Station</translation>
    </message>
    <message>
        <source>Every station of a classroom needs an MMSI of its own. Your instructor may give you one; the one below is this PC&apos;s own.</source>
        <translation>Jede Station eines Kursraums braucht eine eigene MMSI. Ihr Ausbilder kann Ihnen eine geben; die unten ist die dieses PCs.</translation>
    </message>
    <message>
        <source>Station &amp;MMSI (nine digits):</source>
        <translation>&amp;MMSI der Station (neun Ziffern):</translation>
    </message>
    <message>
        <source>&amp;Use this MMSI</source>
        <translation>Diese MMSI &amp;verwenden</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>Ü&amp;berspringen</translation>
    </message>
    <message>
        <source>Keep 274111001; Setup changes it later</source>
        <translation>Behält 274111001; die Einstellungen ändern sie später</translation>
    </message>
</context>
<context>
    <name>StationSettings</name>
    <message>
        <source>File quillet.ini not found !</source>
        <translation>Datei quillet.ini nicht gefunden!</translation>
    </message>
</context>
<context>
    <name>StationsPage</name>
    <message>
        <source>Stations heard</source>
        <translation>Gehörte Stationen</translation>
    </message>
    <message>
        <source>Double-click a name to give the station one; it is kept for the next sessions.</source>
        <translation>Doppelklicken Sie auf einen Namen, um der Station einen zu geben; er bleibt für die nächsten Sitzungen.</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>stopped</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>practice partner: %1, MMSI %2, at %3, on %4 (data port %5). Ctrl+C ends.</source>
        <translation>Übungspartner: %1, MMSI %2, bei %3, auf %4 (Datenport %5). Strg+C beendet.</translation>
    </message>
    <message>
        <source>recording to %1</source>
        <translation>Aufzeichnung nach %1</translation>
    </message>
    <message>
        <source>%1:%2 / %3:%4, injects %5/%6</source>
        <translation>%1:%2 / %3:%4, Einspielungen %5/%6</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>beendet</translation>
    </message>
    <message>
        <source>finished; the record is %1 (quillet-exercise report %1)</source>
        <translation>beendet; das Protokoll ist %1 (quillet-exercise report %1)</translation>
    </message>
    <message>
        <source>check takes one exercise file</source>
        <translation>check braucht eine Übungsdatei</translation>
    </message>
    <message>
        <source>override takes one session record</source>
        <translation>override braucht ein Sitzungsprotokoll</translation>
    </message>
    <message>
        <source>override needs --%1</source>
        <translation>override braucht --%1</translation>
    </message>
    <message>
        <source>--points must be a whole number, 0 or more</source>
        <translation>--points muss eine ganze Zahl ab 0 sein</translation>
    </message>
    <message>
        <source>--result must be met, missed or fault</source>
        <translation>--result muss met, missed oder fault sein</translation>
    </message>
    <message>
        <source>%1 scores no item %2 of trainee %3</source>
        <translation>%1 bewertet keinen Punkt %2 des Teilnehmers %3</translation>
    </message>
    <message>
        <source>%1 is a task: met or missed</source>
        <translation>%1 ist eine Aufgabe: met oder missed</translation>
    </message>
    <message>
        <source>%1 is a fault: --result fault</source>
        <translation>%1 ist ein Fehler: --result fault</translation>
    </message>
    <message>
        <source>report takes one session record</source>
        <translation>report braucht ein Sitzungsprotokoll</translation>
    </message>
    <message>
        <source>name a command</source>
        <translation>nennen Sie einen Befehl</translation>
    </message>
    <message>
        <source>--seed must be a whole number above 0</source>
        <translation>--seed muss eine ganze Zahl über 0 sein</translation>
    </message>
    <message>
        <source>--data-port must be a port from 1 to 65535</source>
        <translation>--data-port muss ein Port von 1 bis 65535 sein</translation>
    </message>
    <message>
        <source>--base-port must be a port from 1 to 65535</source>
        <translation>--base-port muss ein Port von 1 bis 65535 sein</translation>
    </message>
    <message>
        <source>--classroom: %1 cannot be read</source>
        <translation>--classroom: %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>--password-file: %1: %2</source>
        <translation>--password-file: %1: %2</translation>
    </message>
    <message>
        <source>--network and a classroom server exclude each other</source>
        <translation>--network und ein Klassenraum-Server schließen einander aus</translation>
    </message>
    <message>
        <source>partner takes no file</source>
        <translation>partner nimmt keine Datei</translation>
    </message>
    <message>
        <source>--mmsi must be nine digits</source>
        <translation>--mmsi muss neun Ziffern haben</translation>
    </message>
    <message>
        <source>--position must be whole degrees such as &quot;43N 007E&quot;</source>
        <translation>--position muss in ganzen Grad angegeben sein, etwa &quot;43N 007E&quot;</translation>
    </message>
    <message>
        <source>run takes one exercise file</source>
        <translation>run braucht eine Übungsdatei</translation>
    </message>
    <message>
        <source>--speed must be a number from 0.1 to 100</source>
        <translation>--speed muss eine Zahl von 0.1 bis 100 sein</translation>
    </message>
    <message>
        <source>exercise: %1 (%2, %3) on %4, speed %5. Ctrl+C ends.</source>
        <translation>Übung: %1 (%2, %3) auf %4, Tempo %5. Strg+C beendet.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln inject(s)</source>
        <translation>
            <numerusform>%Ln Einspielung</numerusform>
            <numerusform>%Ln Einspielungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln expectation(s)</source>
        <translation>
            <numerusform>%Ln Erwartung</numerusform>
            <numerusform>%Ln Erwartungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln talk spurt(s) saved in %1</source>
        <translation>
            <numerusform>%Ln Sprechphase in %1 gespeichert</numerusform>
            <numerusform>%Ln Sprechphasen in %1 gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2: %3, %4, %5, %6 s</source>
        <translation>%1: %2: %3, %4, %5, %6 s</translation>
    </message>
    <message numerus="yes">
        <source>%Ln station(s)</source>
        <translation>
            <numerusform>%Ln Station</numerusform>
            <numerusform>%Ln Stationen</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>unbekannter Befehl: %1</translation>
    </message>
    <message>
        <source>task: %1 (%2)</source>
        <translation>Aufgabe: %1 (%2)</translation>
    </message>
    <message>
        <source>met: %1 by %2 after %3</source>
        <translation>erfüllt: %1 von %2 nach %3</translation>
    </message>
    <message>
        <source>missed: %1%2: %3</source>
        <translation>verfehlt: %1%2: %3</translation>
    </message>
    <message>
        <source>result: %1 of %2 met</source>
        <translation>Ergebnis: %1 von %2 erfüllt</translation>
    </message>
    <message>
        <source>Usage:
  quillet-exercise partner [--mmsi M] [--position P] [--network | --server URL ...] [--record SESSION]
  quillet-exercise run EXERCISE [--network | --server URL ...] [--record SESSION] [--speed F] [--seed N]
  quillet-exercise check EXERCISE
  quillet-exercise report SESSION [--html OUT] [--csv OUT] [--scores OUT] [--pdf OUT] [--spurts DIR] [--force]
                          [--centre TEXT] [--examiner NAME]
  quillet-exercise override SESSION --trainee MMSI --item ID --result R --points N --note TEXT [--by NAME]
  quillet-exercise transcribe FILE.wav [--procedure mayday|panpan|securite|relay] [--json]

partner   a coast station that answers every call of a station on this PC
          (--network: on the classroom network) by the procedure
run       plays an exercise file: its stations, injects and expectations
check     checks an exercise file; problems name their line and column
report    the debrief of a session record: text, and HTML or CSV files; an
          exam&apos;s scores per trainee as CSV (--scores) and a PDF to sign (--pdf);
          every talk spurt as a WAV file (--spurts)
override  the instructor&apos;s word on a trainee&apos;s task or fault, kept in the
          record: R is met or missed for a task (ID: the task&apos;s id), fault
          for a fault (ID: its kind@time, as in the scores file&apos;s note; N:
          the points taken off); every report then shows it
transcribe  the words heard in a recording of a spoken procedure and the
          parts found in them (the MAYDAY, the name, the position, ...),
          recognised offline as the stations recognise their talk: advice,
          not a verdict

Options:
  --mmsi M         the partner&apos;s MMSI (default 002275300, a coast station&apos;s form)
  --position P     its position in whole degrees, such as &quot;43N 007E&quot;
  --network        the classroom network (broadcast) instead of this PC only
  --server URL     a classroom server instead: mqtt://host:port or mqtts://host:port
  --room R         its room (default &quot;default&quot;)
  --user U         the user name on the server
  --password-file F  the password, on the first line of the file F
  --ca-file F      mqtts: the CA certificate to trust (default: the system&apos;s)
  --classroom INI  the [classroom] keys of a settings file such as quillet.ini
                   (server, room, user, password, ca_file); the options above
                   take precedence
  --record SESSION write a session record (SQLite) to the file SESSION
  --speed F        run the exercise F times faster (default 1)
  --seed N         draw an exam&apos;s variants with this seed (the record keeps
                   each run&apos;s seed, to give the same exam again)
  --data-port N    the DSC data port (default 8090)
  --base-port N    the voice base port (default 17000)
  --immediate      answer at once, without the human delay (tests, benchmarks)
  --html OUT       write the debrief as one HTML page
  --csv OUT        write the debrief as CSV
  --force          write over an existing --html or --csv file
  --centre TEXT, --examiner NAME
                   the exam centre and the examiner the scores and the PDF
                   name (default: the exam file&apos;s [exam] centre and examiner)
  --trainee MMSI, --item ID, --result R, --points N, --note TEXT
                   the instructor&apos;s word (override)
  --by NAME        who gives it (default: the login name)
  --procedure P    transcribe: the procedure the recording should be
                   (mayday, panpan, securite, relay); its word is counted
  --json           transcribe: {&quot;words&quot;: ..., &quot;fields&quot;: {...}} on one line
</source>
        <translation>Aufruf:
  quillet-exercise partner [--mmsi M] [--position P] [--network | --server URL ...] [--record SESSION]
  quillet-exercise run EXERCISE [--network | --server URL ...] [--record SESSION] [--speed F] [--seed N]
  quillet-exercise check EXERCISE
  quillet-exercise report SESSION [--html OUT] [--csv OUT] [--scores OUT] [--pdf OUT] [--spurts DIR] [--force]
                          [--centre TEXT] [--examiner NAME]
  quillet-exercise override SESSION --trainee MMSI --item ID --result R --points N --note TEXT [--by NAME]
  quillet-exercise transcribe FILE.wav [--procedure mayday|panpan|securite|relay] [--json]

partner   eine Küstenfunkstelle, die jeden Anruf einer Station auf diesem PC
          (--network: im Klassenraum-Netz) nach dem Verfahren beantwortet
run       spielt eine Übungsdatei ab: ihre Stationen, Einspielungen und Erwartungen
check     prüft eine Übungsdatei; Probleme nennen Zeile und Spalte
report    die Nachbesprechung eines Sitzungsprotokolls: Text und HTML- oder
          CSV-Dateien; die Punkte einer Prüfung je Teilnehmer als CSV (--scores)
          und ein PDF zum Unterschreiben (--pdf); jede Sprechphase als WAV (--spurts)
override  der Entscheid des Ausbilders über eine Aufgabe oder einen Fehler eines
          Teilnehmers, im Protokoll festgehalten: R ist met oder missed für eine
          Aufgabe (ID: ihre Kennung), fault für einen Fehler (ID: Art@Zeit, wie in
          der Notiz der Punktedatei; N: die abgezogenen Punkte); jeder Bericht zeigt ihn
transcribe  die in einer Aufnahme eines gesprochenen Verfahrens gehörten Wörter und
          die darin gefundenen Teile (MAYDAY, Name, Position, ...), offline erkannt
          wie die Stationen ihr Sprechen erkennen: ein Hinweis, kein Urteil

Optionen:
  --mmsi M         die MMSI des Partners (Vorgabe 002275300, die Form einer Küstenfunkstelle)
  --position P     seine Position in ganzen Grad, etwa &quot;43N 007E&quot;
  --network        das Klassenraum-Netz (Broadcast) statt nur dieses PCs
  --server URL     stattdessen ein Klassenraum-Server: mqtt://host:port oder mqtts://host:port
  --room R         sein Raum (Vorgabe &quot;default&quot;)
  --user U         der Benutzername auf dem Server
  --password-file F  das Passwort, in der ersten Zeile der Datei F
  --ca-file F      mqtts: das vertrauenswürdige CA-Zertifikat (Vorgabe: die des Systems)
  --classroom INI  die [classroom]-Schlüssel einer Einstellungsdatei wie quillet.ini
                   (server, room, user, password, ca_file); die Optionen oben
                   haben Vorrang
  --record SESSION schreibt ein Sitzungsprotokoll (SQLite) in die Datei SESSION
  --speed F        lässt die Übung F-mal schneller laufen (Vorgabe 1)
  --seed N         zieht die Varianten einer Prüfung mit diesem Startwert (das
                   Protokoll behält ihn, um dieselbe Prüfung erneut zu stellen)
  --data-port N    der DSC-Datenport (Vorgabe 8090)
  --base-port N    der Sprach-Basisport (Vorgabe 17000)
  --immediate      antwortet sofort, ohne menschliche Verzögerung (Tests, Messungen)
  --html OUT       schreibt die Nachbesprechung als eine HTML-Seite
  --csv OUT        schreibt die Nachbesprechung als CSV
  --force          überschreibt eine vorhandene --html- oder --csv-Datei
  --centre TEXT, --examiner NAME
                   das Prüfungszentrum und der Prüfer in den Punkten und im PDF
                   (Vorgabe: centre und examiner aus [exam] der Prüfungsdatei)
  --trainee MMSI, --item ID, --result R, --points N, --note TEXT
                   der Entscheid des Ausbilders (override)
  --by NAME        wer ihn gibt (Vorgabe: der Anmeldename)
  --procedure P    transcribe: das Verfahren, das die Aufnahme sein soll
                   (mayday, panpan, securite, relay); sein Wort wird gezählt
  --json           transcribe: {&quot;words&quot;: ..., &quot;fields&quot;: {...}} in einer Zeile
</translation>
    </message>
    <message>
        <source>transcribe takes one sound file</source>
        <translation>transcribe nimmt eine Tondatei</translation>
    </message>
    <message>
        <source>--procedure must be mayday, panpan, securite or relay</source>
        <translation>--procedure muss mayday, panpan, securite oder relay sein</translation>
    </message>
    <message>
        <source>words: %1</source>
        <translation>Wörter: %1</translation>
    </message>
    <message>
        <source>(none heard)</source>
        <translation>(keine gehört)</translation>
    </message>
    <message>
        <source>found: %1</source>
        <translation>gefunden: %1</translation>
    </message>
    <message>
        <source>(nothing of a procedure)</source>
        <translation>(nichts von einem Verfahren)</translation>
    </message>
    <message>
        <source>Recognised automatically: advice for the instructor, not a verdict.</source>
        <translation>Automatisch erkannt: ein Hinweis für den Ausbilder, kein Urteil.</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>unknown talker</source>
        <translation>unbekannter Sprecher</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>; talk spurt %1 of %2: %3 on channel %4 at %5, Enter plays it</source>
        <translation>; Sprechphase %1 von %2: %3 auf Kanal %4 um %5, Eingabe spielt sie ab</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln station(s)</source>
        <translation>
            <numerusform>%Ln Station</numerusform>
            <numerusform>%Ln Stationen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln call(s)</source>
        <translation>
            <numerusform>%Ln Anruf</numerusform>
            <numerusform>%Ln Anrufe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln talk spurt(s)</source>
        <translation>
            <numerusform>%Ln Sprechphase</numerusform>
            <numerusform>%Ln Sprechphasen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrafficModel</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>no trainee in range</source>
        <translation>kein Lernender in Reichweite</translation>
    </message>
    <message numerus="yes">
        <source>%Ln trainee(s) in range</source>
        <translation>
            <numerusform>%Ln Lernender in Reichweite</numerusform>
            <numerusform>%Ln Lernende in Reichweite</numerusform>
        </translation>
    </message>
    <message>
        <source>Reach</source>
        <translation>Reichweite</translation>
    </message>
</context>
<context>
    <name>TrafficPage</name>
    <message>
        <source>Show the calls of</source>
        <translation>Anrufe zeigen von</translation>
    </message>
    <message>
        <source>All stations</source>
        <translation>Alle Stationen</translation>
    </message>
    <message>
        <source>Show calls of kind</source>
        <translation>Anrufe dieser Art zeigen</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Alle Arten</translation>
    </message>
    <message>
        <source>Calls heard</source>
        <translation>Gehörte Anrufe</translation>
    </message>
    <message>
        <source>Datagram of the chosen call</source>
        <translation>Datagramm des gewählten Anrufs</translation>
    </message>
    <message>
        <source>Choose a call to see its datagram as it came.</source>
        <translation>Wählen Sie einen Anruf, um sein Datagramm so zu sehen, wie es ankam.</translation>
    </message>
    <message>
        <source>&amp;Station:</source>
        <translation>&amp;Station:</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Art:</translation>
    </message>
</context>
<context>
    <name>UdpClient</name>
    <message>
        <source>Host not found: %1</source>
        <translation>Host nicht gefunden: %1</translation>
    </message>
</context>
<context>
    <name>UdpServer</name>
    <message>
        <source>Could not bind socket. Address and port are already in use.</source>
        <translation>Socket konnte nicht gebunden werden. Adresse und Port sind schon belegt.</translation>
    </message>
</context>
<context>
    <name>VariantDraw</name>
    <message>
        <source>inject %1: variant %2 for all</source>
        <translation>Einspielung %1: Variante %2 für alle</translation>
    </message>
    <message>
        <source>inject %1: variant %2 for %3</source>
        <translation>Einspielung %1: Variante %2 für %3</translation>
    </message>
</context>
<context>
    <name>VoiceRecorder</name>
    <message>
        <source>%1 (channel %2): %3</source>
        <translation>%1 (Kanal %2): %3</translation>
    </message>
    <message>
        <source>voice not recorded on ports </source>
        <translation>Sprache nicht aufgezeichnet auf den Ports </translation>
    </message>
</context>
<context>
    <name>WorldChannel</name>
    <message>
        <source>the sea has too many stations to publish</source>
        <translation>die See hat zu viele Stationen zum Veröffentlichen</translation>
    </message>
    <message>
        <source>the sea was not published: %1</source>
        <translation>die See wurde nicht veröffentlicht: %1</translation>
    </message>
    <message>
        <source>the sea&apos;s port %1: %2</source>
        <translation>Port der See %1: %2</translation>
    </message>
</context>
<context>
    <name>speech_audio</name>
    <message>
        <source>%1 is not a sound file that can be read: %2</source>
        <translation>%1 ist keine lesbare Tondatei: %2</translation>
    </message>
    <message>
        <source>%1 holds no sound</source>
        <translation>%1 enthält keinen Ton</translation>
    </message>
    <message>
        <source>%1 has a sample rate of %2 Hz, which is no speech</source>
        <translation>%1 hat eine Abtastrate von %2 Hz, das ist keine Sprache</translation>
    </message>
    <message>
        <source>%1 is %2 minutes long; at most %3 minutes are recognised at once</source>
        <translation>%1 ist %2 Minuten lang; höchstens %3 Minuten werden auf einmal erkannt</translation>
    </message>
</context>
</TS>
