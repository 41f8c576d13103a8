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
    <name>ClassroomLink</name>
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
        <source>%1 calls were lost: they came faster than the station could log them.</source>
        <translation>%1 Anrufe gingen verloren: Sie kamen schneller, als die Station sie aufzeichnen konnte.</translation>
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
        <translation>Empfangen</translation>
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
    <name>StationSettings</name>
    <message>
        <source>File quillet.ini not found !</source>
        <translation>Datei quillet.ini nicht gefunden!</translation>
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
</TS>
