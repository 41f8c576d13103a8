<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>DSC Quillet</source>
        <translation>DSC Quillet</translation>
    </message>
    <message>
        <source>Version 0.001 beta</source>
        <translation>Versione 0.001 beta</translation>
    </message>
    <message>
        <source>Digital Selective Calling trainer for marine VHF</source>
        <translation>Addestratore alla Chiamata Selettiva Digitale per VHF marino</translation>
    </message>
    <message>
        <source>Written by the DSC Quillet developers</source>
        <translation>Scritto dagli sviluppatori di DSC Quillet</translation>
    </message>
    <message>
        <source>This might not be a fully compliant ITU-R M493-13 simulator,</source>
        <translation>Questo simulatore potrebbe non essere del tutto conforme a ITU-R M493-13,</translation>
    </message>
    <message>
        <source>for training purposes only, use at your risk !</source>
        <translation>solo per addestramento, usatelo a vostro rischio!</translation>
    </message>
    <message>
        <source>Version = </source>
        <translation>Versione = </translation>
    </message>
</context>
<context>
    <name>AckDialog</name>
    <message>
        <source>Transmit</source>
        <translation>Trasmetti</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>Assessment</name>
    <message>
        <source>talked %1 s on channel %2</source>
        <translation>ha parlato %1 s sul canale %2</translation>
    </message>
    <message>
        <source>talked %1 s on channel 16</source>
        <translation>ha parlato %1 s sul canale 16</translation>
    </message>
    <message>
        <source>sent a distress acknowledgement by DSC</source>
        <translation>ha inviato un riscontro di pericolo via DSC</translation>
    </message>
    <message>
        <source>proposed channel %1 to %2, which works on %3</source>
        <translation>ha proposto il canale %1 a %2, che lavora su %3</translation>
    </message>
    <message>
        <source>no talk on channel %1 within %2 s of the acknowledgement from %3</source>
        <translation>nessuna voce sul canale %1 entro %2 s dal riscontro di %3</translation>
    </message>
    <message>
        <source>fault, %1</source>
        <translation>errore, %1</translation>
    </message>
    <message>
        <source>%1, %2 / %3</source>
        <translation>%1, %2 / %3</translation>
    </message>
    <message>
        <source>(instructor) %1</source>
        <translation>(istruttore) %1</translation>
    </message>
    <message>
        <source>%1; the record: %2</source>
        <translation>%1; il registro: %2</translation>
    </message>
    <message>
        <source>%1 (instructor)</source>
        <translation>%1 (istruttore)</translation>
    </message>
    <message>
        <source>met</source>
        <translation>raggiunto</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>mancato</translation>
    </message>
    <message>
        <source>fault</source>
        <translation>errore</translation>
    </message>
    <message>
        <source>%1 (MMSI %2)</source>
        <translation>%1 (MMSI %2)</translation>
    </message>
    <message>
        <source>Task or fault</source>
        <translation>Compito o errore</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Class summary</source>
        <translation>Riepilogo della classe</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Allievo</translation>
    </message>
    <message>
        <source>MMSI</source>
        <translation>MMSI</translation>
    </message>
    <message>
        <source>Also heard, not on the roster: %1</source>
        <translation>Ricevuti anche, non in elenco: %1</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>superato</translation>
    </message>
    <message>
        <source>not passed</source>
        <translation>non superato</translation>
    </message>
    <message>
        <source>(instructor %1) %2</source>
        <translation>(istruttore %1) %2</translation>
    </message>
    <message>
        <source>not valid: inject %1 failed</source>
        <translation>non valido: evento %1 non riuscito</translation>
    </message>
    <message>
        <source>The exam did not run as written: inject %1 was not sent, so no verdict stands.</source>
        <translation>L’esame non si è svolto come scritto: l’evento %1 non è stato inviato, quindi nessun esito è valido.</translation>
    </message>
    <message>
        <source>talk</source>
        <translation>parlato</translation>
    </message>
    <message>
        <source>%1 call</source>
        <translation>chiamata %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>a %1</translation>
    </message>
    <message>
        <source>on the agreed working channel</source>
        <translation>sul canale di lavoro concordato</translation>
    </message>
    <message>
        <source>on channel %1</source>
        <translation>sul canale %1</translation>
    </message>
    <message>
        <source>nature %1</source>
        <translation>natura %1</translation>
    </message>
    <message>
        <source>at least %1 in one transmission</source>
        <translation>almeno %1 in una trasmissione</translation>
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
        <translation>%1, entro %2</translation>
    </message>
    <message>
        <source>%1 of the start</source>
        <translation>%1 dall’inizio</translation>
    </message>
    <message>
        <source>%1 after inject %2</source>
        <translation>%1 dopo l’evento %2</translation>
    </message>
    <message>
        <source>Signature: ____________________________</source>
        <translation>Firma: ____________________________</translation>
    </message>
    <message>
        <source>Date: ____________</source>
        <translation>Data: ____________</translation>
    </message>
    <message>
        <source>real time</source>
        <translation>tempo reale</translation>
    </message>
    <message>
        <source>%1 × real time (the exam&apos;s times were shortened)</source>
        <translation>%1 × tempo reale (i tempi dell&apos;esame erano abbreviati)</translation>
    </message>
    <message>
        <source>Exam:</source>
        <translation>Esame:</translation>
    </message>
    <message>
        <source>Candidate:</source>
        <translation>Candidato:</translation>
    </message>
    <message>
        <source>MMSI:</source>
        <translation>MMSI:</translation>
    </message>
    <message>
        <source>Exam centre:</source>
        <translation>Centro d’esame:</translation>
    </message>
    <message>
        <source>Examiner:</source>
        <translation>Esaminatore:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Run at:</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>Pass mark:</source>
        <translation>Soglia di superamento:</translation>
    </message>
    <message>
        <source>%1 % of the task points</source>
        <translation>%1 % dei punti dei compiti</translation>
    </message>
    <message>
        <source>Criteria and window</source>
        <translation>Criteri e finestra</translation>
    </message>
    <message>
        <source>Total: %1 of %2 points (%3 %), pass mark %4 %. %5</source>
        <translation>Totale: %1 di %2 punti (%3 %), soglia di superamento %4 %. %5</translation>
    </message>
    <message>
        <source>Examiner: %1</source>
        <translation>Esaminatore: %1</translation>
    </message>
    <message>
        <source>Candidate: %1</source>
        <translation>Candidato: %1</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Chart of the exam&apos;s sea</source>
        <translation>Carta del mare dell&apos;esame</translation>
    </message>
    <message>
        <source>relay by voice that %1 can make out</source>
        <translation>ritrasmissione a voce che %1 può capire</translation>
    </message>
    <message>
        <source>a distress alert or position report within %1 nm of the vessel&apos;s position</source>
        <translation>un allarme di pericolo o un rapporto di posizione entro %1 mn dalla posizione della nave</translation>
    </message>
    <message>
        <source>What was said, recognised automatically (advice for the examiner, not a verdict)</source>
        <translation>Che cosa è stato detto, riconosciuto automaticamente (un consiglio per l&apos;esaminatore, non un verdetto)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Recognised</source>
        <translation>Riconosciuto</translation>
    </message>
</context>
<context>
    <name>AudioDeviceDialog</name>
    <message>
        <source>Audio Devices Configuration</source>
        <translation>Configurazione dei dispositivi audio</translation>
    </message>
    <message>
        <source> Recording </source>
        <translation> Registrazione </translation>
    </message>
    <message>
        <source>&amp;Volume...</source>
        <translation>&amp;Volume...</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Codec driver:</source>
        <translation>Driver del codec:</translation>
    </message>
    <message>
        <source>Codec format:</source>
        <translation>Formato del codec:</translation>
    </message>
    <message>
        <source>Silence detection:</source>
        <translation>Rilevamento del silenzio:</translation>
    </message>
    <message>
        <source> Playback </source>
        <translation> Riproduzione </translation>
    </message>
    <message>
        <source>Vol&amp;ume...</source>
        <translation>Vol&amp;ume...</translation>
    </message>
    <message>
        <source>as recorded</source>
        <translation>come la registrazione</translation>
    </message>
    <message>
        <source>&amp;Audio Properties...</source>
        <translation>Proprietà &amp;audio...</translation>
    </message>
    <message>
        <source>OpenH323 (not available)</source>
        <translation>OpenH323 (non disponibile)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>PCM %1 Hz, %2 bit, %3</source>
        <translation>PCM %1 Hz, %2 bit, %3</translation>
    </message>
    <message>
        <source>Codec plug-in libraries are not available; the built-in codecs are used.</source>
        <translation>Le librerie di codec aggiuntive non sono disponibili; si usano i codec integrati.</translation>
    </message>
    <message>
        <source>Wave Mapper</source>
        <translation>Dispositivo predefinito</translation>
    </message>
    <message>
        <source>No sound settings program is installed on this desktop.</source>
        <translation>Su questo desktop non è installato alcun programma per le impostazioni audio.</translation>
    </message>
    <message>
        <source>Recognise my talk</source>
        <translation>Riconoscere il mio parlato</translation>
    </message>
    <message>
        <source>After each transmission the station writes down what you said, offline, for the instructor</source>
        <translation>Dopo ogni trasmissione la stazione scrive, senza rete, ciò che avete detto, per l&apos;istruttore</translation>
    </message>
    <message>
        <source>The speech model (pocketsphinx-en-us) is not installed</source>
        <translation>Il modello vocale (pocketsphinx-en-us) non è installato</translation>
    </message>
</context>
<context>
    <name>CallComposer</name>
    <message>
        <source> Is not a valid GROUP MMSI !</source>
        <translation> non è un GROUP MMSI valido!</translation>
    </message>
    <message>
        <source>Do you want to send a
<byte value="xd"/>DSC %1 ALERT to ALLSHIPS ?</source>
        <translation>Vuoi inviare un
<byte value="xd"/>DSC %1 ALERT a ALLSHIPS?</translation>
    </message>
    <message>
        <source>Cancel the distress alert of %1? Every station is told by DSC that it was false.</source>
        <translation>Annullare l’allarme di pericolo di %1? Ogni stazione viene informata via DSC che era falso.</translation>
    </message>
    <message>
        <source>Now say on channel 16: &quot;All stations, all stations, all stations, this is %1, MMSI %1. Cancel my distress alert of %2 UTC. Over.&quot;</source>
        <translation>Ora dite sul canale 16: &quot;All stations, all stations, all stations, this is %1, MMSI %1. Cancel my distress alert of %2 UTC. Over.&quot;</translation>
    </message>
</context>
<context>
    <name>ChannelActivityModel</name>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>talking since %1</source>
        <translation>parla dalle %1</translation>
    </message>
    <message>
        <source>quiet</source>
        <translation>silenzio</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Talker</source>
        <translation>Chi parla</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
</context>
<context>
    <name>ChannelTable</name>
    <message>
        <source>Load %1 failed!<byte value="xd"/>
</source>
        <translation>Caricamento di %1 non riuscito!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Please check installation path.</source>
        <translation>Controlla il percorso di installazione.</translation>
    </message>
</context>
<context>
    <name>ChannelsPage</name>
    <message>
        <source>Channels with voice</source>
        <translation>Canali con voce</translation>
    </message>
    <message>
        <source>Channel to listen and talk on</source>
        <translation>Canale su cui ascoltare e parlare</translation>
    </message>
    <message>
        <source>&amp;Listen on the loudspeaker</source>
        <translation>&amp;Ascolta dall’altoparlante</translation>
    </message>
    <message>
        <source>Push to &amp;talk (hold F8)</source>
        <translation>Premi per &amp;parlare (tieni F8)</translation>
    </message>
    <message>
        <source>Push to talk as the coast station</source>
        <translation>Premi per parlare come stazione costiera</translation>
    </message>
    <message>
        <source>C&amp;hannel:</source>
        <translation>Ca&amp;nale:</translation>
    </message>
    <message>
        <source>You talk as %1</source>
        <translation>Parlate come %1</translation>
    </message>
</context>
<context>
    <name>ChartPage</name>
    <message>
        <source>Stations on the sea</source>
        <translation>Stazioni sul mare</translation>
    </message>
    <message>
        <source>&amp;Fit to the exercise</source>
        <translation>&amp;Adatta all&apos;esercitazione</translation>
    </message>
    <message>
        <source>S&amp;tations on the sea</source>
        <translation>S&amp;tazioni sul mare</translation>
    </message>
    <message>
        <source> kn</source>
        <translation> nodi</translation>
    </message>
    <message>
        <source>Set &amp;course and speed</source>
        <translation>Imposta &amp;rotta e velocità</translation>
    </message>
    <message>
        <source>&amp;Undo move</source>
        <translation>Annulla &amp;spostamento</translation>
    </message>
    <message>
        <source>C&amp;ourse</source>
        <translation>R&amp;otta</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>V&amp;elocità</translation>
    </message>
    <message>
        <source>&amp;Measure to</source>
        <translation>&amp;Misura verso</translation>
    </message>
    <message>
        <source>nobody</source>
        <translation>nessuno</translation>
    </message>
</context>
<context>
    <name>ChartReplay</name>
    <message>
        <source>Replay time</source>
        <translation>Tempo della ripresa</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Riproduci</translation>
    </message>
    <message>
        <source>Replay speed</source>
        <translation>Velocità della ripresa</translation>
    </message>
    <message>
        <source>Chart of the replay</source>
        <translation>Carta della ripresa</translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>Chart</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>%1 nm, %2°, %3</source>
        <translation>%1 mn, %2°, %3</translation>
    </message>
    <message>
        <source>they hear each other</source>
        <translation>si sentono</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>fuori portata</translation>
    </message>
    <message>
        <source>%1 nm</source>
        <translation>%1 mn</translation>
    </message>
    <message numerus="yes">
        <source>%n station(s) on the sea; none selected</source>
        <translation>
            <numerusform>%n stazione sul mare; nessuna selezionata</numerusform>
            <numerusform>%n stazioni sul mare; nessuna selezionata</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected: %1, MMSI %2, at %3, course %4°, speed %5 knots</source>
        <translation>Selezionata: %1, MMSI %2, a %3, rotta %4°, velocità %5 nodi</translation>
    </message>
    <message>
        <source>; to %1: %2</source>
        <translation>; verso %1: %2</translation>
    </message>
</context>
<context>
    <name>ClassroomController</name>
    <message>
        <source>%1 (data port %2)</source>
        <translation>%1 (porta dati %2)</translation>
    </message>
    <message>
        <source>
%1 holds it: stop it (Ctrl+C in its terminal) and start the console again; the console&apos;s Exercise page runs exercises too.</source>
        <translation>
%1 la occupa: fermatelo (Ctrl+C nel suo terminale) e riavviate la console; anche la pagina Esercitazione della console esegue le esercitazioni.</translation>
    </message>
    <message>
        <source>
The instructor&apos;s console, %1, listens on it: run the exercise from the console&apos;s Exercise page (F5), or close the console and start again.</source>
        <translation>
La console dell’istruttore, %1, è in ascolto su di essa: avviate l’esercitazione dalla pagina Esercitazione della console (F5), oppure chiudete la console e ricominciate.</translation>
    </message>
    <message>
        <source>
It is held by %1: close that program and start the console again.</source>
        <translation>
È occupata da %1: chiudete quel programma e riavviate la console.</translation>
    </message>
    <message>
        <source>
It is held by %1: close that program and start again.</source>
        <translation>
È occupata da %1: chiudete quel programma e ricominciate.</translation>
    </message>
    <message>
        <source>another exercise runs</source>
        <translation>è in corso un’altra esercitazione</translation>
    </message>
    <message>
        <source>%1 is the record itself; name another file</source>
        <translation>%1 è il registro stesso; indicate un altro file</translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <translation>impossibile creare %1</translation>
    </message>
    <message>
        <source>The record has no talk spurt %1</source>
        <translation>Il registro non ha l’intervento vocale %1</translation>
    </message>
    <message>
        <source>The talk spurt cannot be played: %1</source>
        <translation>Impossibile riprodurre l’intervento vocale: %1</translation>
    </message>
    <message>
        <source>channel %1 has no voice port</source>
        <translation>il canale %1 non ha una porta voce</translation>
    </message>
    <message>
        <source>Please check audio source (microphone) !</source>
        <translation>Controlla la sorgente audio (microfono)!</translation>
    </message>
</context>
<context>
    <name>ClassroomMonitor</name>
    <message>
        <source>%1 started more than %2 talk spurts a second; those were not recorded (%3 so far)</source>
        <translation>%1 ha iniziato più di %2 trasmissioni al secondo; quelle non sono state registrate (%3 finora)</translation>
    </message>
</context>
<context>
    <name>ClassroomServer</name>
    <message>
        <source>%1, room %2</source>
        <translation>%1, aula %2</translation>
    </message>
    <message>
        <source>%1 is no broker address; write mqtt://host:port or mqtts://host:port</source>
        <translation>%1 non è l’indirizzo di un broker; scrivi mqtt://host:porta o mqtts://host:porta</translation>
    </message>
</context>
<context>
    <name>ClassroomServerDialog</name>
    <message>
        <source>Classroom server</source>
        <translation>Server della classe</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Aula</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>CA certificate</source>
        <translation>Certificato CA</translation>
    </message>
    <message>
        <source>empty: the system&apos;s certificates</source>
        <translation>vuoto: i certificati del sistema</translation>
    </message>
    <message>
        <source>Choose the CA certificate</source>
        <translation>Scegli il certificato CA</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>&amp;Room:</source>
        <translation>&amp;Aula:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Utente:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>&amp;CA certificate:</source>
        <translation>&amp;Certificato CA:</translation>
    </message>
    <message>
        <source>An empty server: calls and voice go by broadcast, as the radio setup says.</source>
        <translation>Server vuoto: chiamate e voce vanno in broadcast, come dice la configurazione della radio.</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Prova la connessione</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>No answer from %1 within %2 s.</source>
        <translation>Nessuna risposta da %1 entro %2 s.</translation>
    </message>
    <message>
        <source>Name a server to test, such as mqtts://classroom.example:8883.</source>
        <translation>Indica un server da provare, per esempio mqtts://classroom.example:8883.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Connessione a %1…</translation>
    </message>
    <message>
        <source>Connected to %1.</source>
        <translation>Connesso a %1.</translation>
    </message>
    <message>
        <source>Certificates (*.crt *.pem *.cer);;All files (*)</source>
        <translation>Certificati (*.crt *.pem *.cer);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>ClassroomSession</name>
    <message>
        <source>Recording stopped: </source>
        <translation>Registrazione interrotta: </translation>
    </message>
    <message>
        <source>connected to %1</source>
        <translation>collegato a %1</translation>
    </message>
    <message>
        <source>Coast station</source>
        <translation>Stazione costiera</translation>
    </message>
    <message>
        <source>talk on channel %1 by %2, %3 s</source>
        <translation>voce sul canale %1 di %2, %3 s</translation>
    </message>
    <message>
        <source>sent %1 as %2</source>
        <translation>inviato %1 come %2</translation>
    </message>
    <message>
        <source>the instructor moved %1 to %2, course %3°, speed %4 kn</source>
        <translation>l&apos;istruttore ha spostato %1 a %2, rotta %3°, velocità %4 nodi</translation>
    </message>
    <message>
        <source>%1 on channel %2 said (recognised automatically): %3</source>
        <translation>%1 ha detto sul canale %2 (riconosciuto automaticamente): %3</translation>
    </message>
</context>
<context>
    <name>ClassroomSettings</name>
    <message>
        <source>the classroom server %1</source>
        <translation>il server della classe %1</translation>
    </message>
    <message>
        <source>the classroom network</source>
        <translation>la rete della classe</translation>
    </message>
    <message>
        <source>this PC</source>
        <translation>questo PC</translation>
    </message>
    <message>
        <source>SERVER MODE</source>
        <translation>MODALITÀ SERVER</translation>
    </message>
    <message>
        <source>LOCAL MODE</source>
        <translation>MODALITÀ LOCALE</translation>
    </message>
    <message>
        <source>NETWORK MODE</source>
        <translation>MODALITÀ DI RETE</translation>
    </message>
    <message>
        <source> SERVER MODE, %1 </source>
        <translation> MODALITÀ SERVER, %1 </translation>
    </message>
    <message>
        <source> NETWORK MODE, data port %1 </source>
        <translation> MODALITÀ RETE, porta dati %1 </translation>
    </message>
    <message>
        <source> THIS PC, data port %1 </source>
        <translation> QUESTO PC, porta dati %1 </translation>
    </message>
</context>
<context>
    <name>CoastStationRules</name>
    <message>
        <source>channel %1 is not one of its working channels (%2)</source>
        <translation>il canale %1 non è tra i suoi canali di lavoro (%2)</translation>
    </message>
</context>
<context>
    <name>ConfirmAckDialog</name>
    <message>
        <source>This function will transmit a DSC POLLING ACKNOWLEDGE</source>
        <translation>Questa funzione trasmetterà un DSC POLLING ACKNOWLEDGE</translation>
    </message>
    <message>
        <source>This function will transmit a DSC TEST ACKNOWLEDGE</source>
        <translation>Questa funzione trasmetterà un DSC TEST ACKNOWLEDGE</translation>
    </message>
    <message>
        <source>This function will transmit a DSC POSITION REPORT </source>
        <translation>Questa funzione trasmetterà un DSC POSITION REPORT </translation>
    </message>
    <message>
        <source> WARNING </source>
        <translation> ATTENZIONE </translation>
    </message>
</context>
<context>
    <name>Debrief</name>
    <message>
        <source>Debrief: %1 (started %2)</source>
        <translation>Debriefing: %1 (iniziato %2)</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>MET</source>
        <translation>RAGGIUNTO</translation>
    </message>
    <message>
        <source>MISSED</source>
        <translation>MANCATO</translation>
    </message>
    <message>
        <source>unknown talker</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>talk on channel %1, %2 to %3</source>
        <translation>voce sul canale %1, dalle %2 alle %3</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 a %3</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>Scores (pass mark %1 %)</source>
        <translation>Punteggi (soglia di superamento %1 %)</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Allievo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Task or fault</source>
        <translation>Compito o errore</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Debrief: %1</source>
        <translation>Debriefing: %1</translation>
    </message>
    <message>
        <source>Expectations</source>
        <translation>Obiettivi</translation>
    </message>
    <message>
        <source>Expectation</source>
        <translation>Obiettivo</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Stazione</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Chiamate</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Natura</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Talker</source>
        <translation>Chi parla</translation>
    </message>
    <message>
        <source>The exercise did not run as written: inject %1 was not sent.</source>
        <translation>L’esercitazione non si è svolta come scritta: l’evento %1 non è stato inviato.</translation>
    </message>
    <message>
        <source>%1 (instructor)</source>
        <translation>%1 (istruttore)</translation>
    </message>
    <message>
        <source>%1, %2, trainee stations: %3</source>
        <translation>%1, %2, stazioni degli allievi: %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln call(s)</source>
        <translation>
            <numerusform>%Ln chiamata</numerusform>
            <numerusform>%Ln chiamate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln talk spurt(s)</source>
        <translation>
            <numerusform>%Ln intervento vocale</numerusform>
            <numerusform>%Ln interventi vocali</numerusform>
        </translation>
    </message>
    <message>
        <source>Started %1; %2, %3.</source>
        <translation>Iniziato %1; %2, %3.</translation>
    </message>
    <message>
        <source>%1 (not bound: counts for nobody)</source>
        <translation>%1 (non vincolato: non conta per nessuno)</translation>
    </message>
    <message>
        <source>out of range of %1</source>
        <translation>fuori portata di %1</translation>
    </message>
    <message>
        <source>Reach</source>
        <translation>Portata</translation>
    </message>
    <message>
        <source>Chart of the exercise&apos;s sea</source>
        <translation>Carta del mare dell&apos;esercitazione</translation>
    </message>
    <message>
        <source>%1 %2 from %3</source>
        <translation>%1 %2 da %3</translation>
    </message>
    <message>
        <source>The sea</source>
        <translation>Il mare</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>recognised automatically: %1</source>
        <translation>riconosciuto automaticamente: %1</translation>
    </message>
    <message>
        <source>no words</source>
        <translation>nessuna parola</translation>
    </message>
    <message>
        <source>Said (recognised automatically)</source>
        <translation>Detto (riconosciuto automaticamente)</translation>
    </message>
</context>
<context>
    <name>DebriefPage</name>
    <message>
        <source>&amp;Open record…</source>
        <translation>&amp;Apri registro…</translation>
    </message>
    <message>
        <source>Export &amp;HTML…</source>
        <translation>Esporta &amp;HTML…</translation>
    </message>
    <message>
        <source>Export &amp;CSV…</source>
        <translation>Esporta &amp;CSV…</translation>
    </message>
    <message>
        <source>No record open.</source>
        <translation>Nessun registro aperto.</translation>
    </message>
    <message>
        <source>Timeline of the session</source>
        <translation>Cronologia della sessione</translation>
    </message>
    <message>
        <source>Expectations met and missed</source>
        <translation>Obiettivi raggiunti e mancati</translation>
    </message>
    <message>
        <source>Expectation</source>
        <translation>Obiettivo</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Stazione</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Scores of the exam</source>
        <translation>Punteggi dell’esame</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Allievo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Tasks, faults and talk of the trainee</source>
        <translation>Compiti, errori e voce dell’allievo</translation>
    </message>
    <message>
        <source>Task, fault or talk</source>
        <translation>Compito, errore o voce</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>&amp;Instructor&apos;s word…</source>
        <translation>&amp;Giudizio dell’istruttore…</translation>
    </message>
    <message>
        <source>Overrule the result of the chosen task or fault</source>
        <translation>Modifica l’esito del compito o dell’errore scelto</translation>
    </message>
    <message>
        <source>&amp;Play talk</source>
        <translation>&amp;Ascolta l’intervento</translation>
    </message>
    <message>
        <source>Timeline: click a talk spurt to hear it.</source>
        <translation>Cronologia: fate clic su un intervento vocale per ascoltarlo.</translation>
    </message>
    <message>
        <source>Talk on channel %1</source>
        <translation>Voce sul canale %1</translation>
    </message>
    <message>
        <source>talk</source>
        <translation>voce</translation>
    </message>
    <message>
        <source>%1 — %2, %3 — %4</source>
        <translation>%1 — %2, %3 — %4</translation>
    </message>
    <message numerus="yes">
        <source>%Ln call(s)</source>
        <translation>
            <numerusform>%Ln chiamata</numerusform>
            <numerusform>%Ln chiamate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln talk spurt(s)</source>
        <translation>
            <numerusform>%Ln intervento vocale</numerusform>
            <numerusform>%Ln interventi vocali</numerusform>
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
        <translation>MMSI di destinazione</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Trasmetti</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>DestinationMmsiDialog</name>
    <message>
        <source> Input destination MMSI </source>
        <translation> Inserisci la MMSI di destinazione </translation>
    </message>
</context>
<context>
    <name>DistressAckDialog</name>
    <message>
        <source> Distress DSC Acknowledgement</source>
        <translation> Conferma DSC di soccorso</translation>
    </message>
    <message>
        <source>Distressed ID = </source>
        <translation>ID in pericolo = </translation>
    </message>
    <message>
        <source>Nature        = </source>
        <translation>Natura        = </translation>
    </message>
    <message>
        <source>Latitude      = </source>
        <translation>Latitudine    = </translation>
    </message>
    <message>
        <source>Longitude     = </source>
        <translation>Longitudine   = </translation>
    </message>
    <message>
        <source>Time UTC      = </source>
        <translation>Ora UTC       = </translation>
    </message>
</context>
<context>
    <name>DistressAlertDialog</name>
    <message>
        <source> WARNING </source>
        <translation> ATTENZIONE </translation>
    </message>
    <message>
        <source>This function will simulate a DSC DISTRESS ALARM</source>
        <translation>Questa funzione simulerà un DSC DISTRESS ALARM</translation>
    </message>
    <message>
        <source>trasmitted from a distressed ship in your sea region.</source>
        <translation>trasmesso da una nave in pericolo nella vostra zona di mare.</translation>
    </message>
    <message>
        <source> Nature of distress </source>
        <translation> Natura del pericolo </translation>
    </message>
    <message>
        <source>Undesignated</source>
        <translation>Non specificato</translation>
    </message>
    <message>
        <source>Fire / Explosion</source>
        <translation>Incendio / Esplosione</translation>
    </message>
    <message>
        <source>Flooding</source>
        <translation>Allagamento</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Collisione</translation>
    </message>
    <message>
        <source>Grounding</source>
        <translation>Incaglio</translation>
    </message>
    <message>
        <source>Capsizing</source>
        <translation>Capovolgimento</translation>
    </message>
    <message>
        <source>Sinking</source>
        <translation>Affondamento</translation>
    </message>
    <message>
        <source>Adrift</source>
        <translation>Alla deriva</translation>
    </message>
    <message>
        <source>Abandoning</source>
        <translation>Abbandono della nave</translation>
    </message>
    <message>
        <source>Piracy</source>
        <translation>Pirateria</translation>
    </message>
    <message>
        <source>Man Over Board</source>
        <translation>Uomo a mare</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Trasmetti</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>This sends a DSC DISTRESS ALERT of your own vessel.</source>
        <translation>Questo invia un ALLARME DI PERICOLO DSC della vostra nave.</translation>
    </message>
    <message>
        <source>A false alert: cancel it at once (Distress menu).</source>
        <translation>Un allarme falso va annullato subito (menu Pericolo).</translation>
    </message>
</context>
<context>
    <name>ExerciseFile</name>
    <message>
        <source>unknown key &quot;%1&quot; in %2; expected one of: %3</source>
        <translation>chiave sconosciuta &quot;%1&quot; in %2; attesa una di: %3</translation>
    </message>
    <message>
        <source>%1 needs &quot;%2&quot;</source>
        <translation>%1 richiede &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a text in double quotes</source>
        <translation>&quot;%1&quot; deve essere un testo tra virgolette doppie</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a time such as 90, &quot;90s&quot;, &quot;2m&quot; or &quot;1m30s&quot;</source>
        <translation>&quot;%1&quot; deve essere un tempo come 90, &quot;90s&quot;, &quot;2m&quot; o &quot;1m30s&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be at most 24 hours</source>
        <translation>&quot;%1&quot; deve essere al massimo 24 ore</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a list of texts, such as [&quot;a&quot;, &quot;b&quot;]</source>
        <translation>&quot;%1&quot; deve essere un elenco di testi, come [&quot;a&quot;, &quot;b&quot;]</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must hold texts in double quotes</source>
        <translation>&quot;%1&quot; deve contenere testi tra virgolette doppie</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number from %2 to %3</source>
        <translation>&quot;%1&quot; deve essere un numero intero da %2 a %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be true or false</source>
        <translation>&quot;%1&quot; deve essere true o false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an MMSI of nine digits</source>
        <translation>&quot;%1&quot; deve essere un MMSI di nove cifre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a channel of two digits, such as &quot;06&quot;</source>
        <translation>&quot;%1&quot; deve essere un canale di due cifre, come &quot;06&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: no file %2</source>
        <translation>&quot;%1&quot;: il file %2 non esiste</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be written as [[%1]] tables</source>
        <translation>&quot;%1&quot; va scritto come tabelle [[%1]]</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>impossibile leggerlo: %1</translation>
    </message>
    <message>
        <source>is larger than 4 MiB, the most an exercise file may be</source>
        <translation>supera 4 MiB, il massimo per un file di esercitazione</translation>
    </message>
    <message>
        <source>nests deeper than %1 levels (dotted keys, tables or arrays)</source>
        <translation>annidato oltre %1 livelli (chiavi puntate, tabelle o array)</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>il file</translation>
    </message>
    <message>
        <source>the file needs an [exercise] table with its title</source>
        <translation>il file richiede una tabella [exercise] con il titolo</translation>
    </message>
    <message>
        <source>a second station named &quot;%1&quot;</source>
        <translation>una seconda stazione di nome &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a second station with MMSI %1</source>
        <translation>una seconda stazione con MMSI %1</translation>
    </message>
    <message>
        <source>&quot;answers&quot; has &quot;%1&quot;; a station answers: %2</source>
        <translation>&quot;answers&quot; contiene &quot;%1&quot;; una stazione risponde a: %2</translation>
    </message>
    <message>
        <source>a second inject with id &quot;%1&quot;</source>
        <translation>un secondo evento con id &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;from&quot; names no [[station]]: &quot;%1&quot;</source>
        <translation>&quot;from&quot; non indica alcuna [[station]]: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>an inject of kind &quot;%1&quot; needs &quot;to&quot; (an MMSI)</source>
        <translation>un evento di tipo &quot;%1&quot; richiede &quot;to&quot; (un MMSI)</translation>
    </message>
    <message>
        <source>&quot;nature&quot; must be a nature of distress from &quot;01&quot; to &quot;11&quot;</source>
        <translation>&quot;nature&quot; deve essere una natura del pericolo da &quot;01&quot; a &quot;11&quot;</translation>
    </message>
    <message>
        <source>an inject of kind &quot;%1&quot; needs &quot;channel&quot;</source>
        <translation>un evento di tipo &quot;%1&quot; richiede &quot;channel&quot;</translation>
    </message>
    <message>
        <source>only a distress alert repeats (&quot;repeat&quot;, &quot;acknowledged_by&quot;)</source>
        <translation>solo un allarme di pericolo si ripete (&quot;repeat&quot;, &quot;acknowledged_by&quot;)</translation>
    </message>
    <message>
        <source>&quot;repeat&quot; must be at least 10 s</source>
        <translation>&quot;repeat&quot; deve essere almeno 10 s</translation>
    </message>
    <message>
        <source>&quot;kind&quot; must be one of: %1</source>
        <translation>&quot;kind&quot; deve essere uno di: %1</translation>
    </message>
    <message>
        <source>&quot;after&quot; names no [[inject]] id: &quot;%1&quot;</source>
        <translation>&quot;after&quot; non indica alcun id di [[inject]]: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a task of kind &quot;voice&quot; needs &quot;channel&quot;</source>
        <translation>un compito di tipo &quot;voice&quot; richiede &quot;channel&quot;</translation>
    </message>
    <message>
        <source>talked on channel %1</source>
        <translation>ha parlato sul canale %1</translation>
    </message>
    <message>
        <source>talked on channel 16 longer than %1 s</source>
        <translation>ha parlato sul canale 16 più di %1 s</translation>
    </message>
    <message>
        <source>&quot;variants&quot; must be &quot;per trainee&quot; or &quot;shared&quot;</source>
        <translation>&quot;variants&quot; deve essere &quot;per trainee&quot; o &quot;shared&quot;</translation>
    </message>
    <message>
        <source>&quot;inject&quot; names no [[inject]] id: &quot;%1&quot;</source>
        <translation>&quot;inject&quot; non indica alcun id di [[inject]]: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;position&quot; must be whole degrees such as &quot;44N 008E&quot;</source>
        <translation>&quot;position&quot; deve essere in gradi interi, come &quot;44N 008E&quot;</translation>
    </message>
    <message>
        <source>an inject of kind &quot;%1&quot; has no &quot;%2&quot; to vary</source>
        <translation>un evento di tipo &quot;%1&quot; non ha &quot;%2&quot; da variare</translation>
    </message>
    <message>
        <source>a second trainee with MMSI %1</source>
        <translation>un secondo allievo con MMSI %1</translation>
    </message>
    <message>
        <source>variants per trainee need the roster ([[trainee]]) to address each trainee</source>
        <translation>le varianti per allievo richiedono l’elenco ([[trainee]]) per indirizzare ogni allievo</translation>
    </message>
    <message>
        <source>MMSI %1 is the played station %2&apos;s, not a trainee&apos;s</source>
        <translation>l&apos;MMSI %1 è della stazione simulata %2, non di un allievo</translation>
    </message>
    <message>
        <source>a [[variant]] calls from MMSI %1, a trainee&apos;s</source>
        <translation>una [[variant]] chiama dall&apos;MMSI %1, che è di un allievo</translation>
    </message>
    <message>
        <source>every [[task]] is worth 0 points: everyone would pass</source>
        <translation>ogni [[task]] vale 0 punti: tutti supererebbero l&apos;esame</translation>
    </message>
    <message>
        <source>the roster holds %1 trainees; an exam takes at most %2</source>
        <translation>l’elenco contiene %1 allievi; un esame ne accetta al massimo %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a number from %2 to %3</source>
        <translation>&quot;%1&quot; deve essere un numero da %2 a %3</translation>
    </message>
    <message>
        <source>&quot;position&quot; must be degrees and minutes such as &quot;41 07.512N 009 33.048E&quot;, or whole degrees such as &quot;43N 007E&quot;</source>
        <translation>&quot;position&quot; deve indicare gradi e primi come &quot;41 07.512N 009 33.048E&quot;, o gradi interi come &quot;43N 007E&quot;</translation>
    </message>
    <message>
        <source>&quot;power&quot; must be &quot;25W&quot; or &quot;1W&quot;</source>
        <translation>&quot;power&quot; deve essere &quot;25W&quot; o &quot;1W&quot;</translation>
    </message>
    <message>
        <source>&quot;kind&quot; must be &quot;coast&quot; or &quot;ship&quot;</source>
        <translation>&quot;kind&quot; deve essere &quot;coast&quot; o &quot;ship&quot;</translation>
    </message>
    <message>
        <source>%1 on the sea needs &quot;position&quot;</source>
        <translation>%1 in mare ha bisogno di &quot;position&quot;</translation>
    </message>
    <message>
        <source>[range] needs voice_clean &lt; voice_unreadable &lt;= voice_lost</source>
        <translation>[range] richiede voice_clean &lt; voice_unreadable &lt;= voice_lost</translation>
    </message>
    <message>
        <source>&quot;range&quot; must be a [range] table</source>
        <translation>&quot;range&quot; deve essere una tabella [range]</translation>
    </message>
    <message>
        <source>&quot;default_trainee&quot; must be a [default_trainee] table</source>
        <translation>&quot;default_trainee&quot; deve essere una tabella [default_trainee]</translation>
    </message>
    <message>
        <source>&quot;kind&quot; must be &quot;voice&quot;, one of the sea&apos;s changes (%1) or one of: %2</source>
        <translation>&quot;kind&quot; deve essere &quot;voice&quot;, uno dei cambiamenti del mare (%1) o uno di: %2</translation>
    </message>
    <message>
        <source>a &quot;move&quot; needs &quot;position&quot;, &quot;course&quot; or &quot;speed&quot;</source>
        <translation>un &quot;move&quot; richiede &quot;position&quot;, &quot;course&quot; o &quot;speed&quot;</translation>
    </message>
    <message>
        <source>a &quot;power&quot; change needs &quot;power&quot; (&quot;25W&quot; or &quot;1W&quot;)</source>
        <translation>un cambio &quot;power&quot; richiede &quot;power&quot; (&quot;25W&quot; o &quot;1W&quot;)</translation>
    </message>
    <message>
        <source>a change of the sea names a station (&quot;from&quot;) or a trainee (&quot;to&quot;), one of them</source>
        <translation>un cambiamento del mare nomina una stazione (&quot;from&quot;) o un allievo (&quot;to&quot;), uno dei due</translation>
    </message>
    <message>
        <source>&quot;%1&quot; belongs to a change of the sea (%2)</source>
        <translation>&quot;%1&quot; appartiene a un cambiamento del mare (%2)</translation>
    </message>
    <message>
        <source>a task of kind &quot;relay&quot; needs &quot;after&quot; (the distress alert&apos;s inject) and &quot;to&quot; (the coast station)</source>
        <translation>un compito di tipo &quot;relay&quot; richiede &quot;after&quot; (l&apos;iniezione dell&apos;allarme di pericolo) e &quot;to&quot; (la stazione costiera)</translation>
    </message>
    <message>
        <source>a task of kind &quot;position_manual&quot; needs &quot;after&quot; naming a &quot;gps_loss&quot; inject</source>
        <translation>un compito di tipo &quot;position_manual&quot; richiede &quot;after&quot; che nomini un&apos;iniezione &quot;gps_loss&quot;</translation>
    </message>
    <message>
        <source>&quot;within_nm&quot; must be a distance in nautical miles, more than 0 and at most 1000</source>
        <translation>&quot;within_nm&quot; deve essere una distanza in miglia nautiche, più di 0 e al massimo 1000</translation>
    </message>
    <message>
        <source>&quot;says&quot; has &quot;%1&quot;; a talk says: %2</source>
        <translation>&quot;says&quot; contiene &quot;%1&quot;; una trasmissione dice: %2</translation>
    </message>
    <message>
        <source>&quot;position&quot; must be &quot;from_alert&quot; (the trainee&apos;s distress alert)</source>
        <translation>&quot;position&quot; deve essere &quot;from_alert&quot; (l&apos;allarme di soccorso dell&apos;allievo)</translation>
    </message>
    <message>
        <source>&quot;within_minutes&quot; must be minutes of arc, from 0 to 600</source>
        <translation>&quot;within_minutes&quot; deve essere in minuti d&apos;arco, da 0 a 600</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is for a task of kind &quot;voice&quot;</source>
        <translation>&quot;%1&quot; è per un compito di tipo &quot;voice&quot;</translation>
    </message>
</context>
<context>
    <name>ExercisePage</name>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Apri…</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <translation>&amp;Verifica</translation>
    </message>
    <message>
        <source>&amp;Run (F5)</source>
        <translation>&amp;Avvia (F5)</translation>
    </message>
    <message>
        <source>&amp;Pause (F6)</source>
        <translation>&amp;Pausa (F6)</translation>
    </message>
    <message>
        <source>&amp;Stop (Shift+F5)</source>
        <translation>&amp;Ferma (Maiusc+F5)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Coast station answers calls (practice &amp;partner)</source>
        <translation>La stazione costiera risponde alle chiamate (&amp;partner di esercitazione)</translation>
    </message>
    <message>
        <source>No exercise open.</source>
        <translation>Nessuna esercitazione aperta.</translation>
    </message>
    <message>
        <source>Problems of the exercise file</source>
        <translation>Problemi del file di esercitazione</translation>
    </message>
    <message>
        <source>Exercise progress</source>
        <translation>Avanzamento dell’esercitazione</translation>
    </message>
    <message>
        <source>Injects</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Expectations</source>
        <translation>Obiettivi</translation>
    </message>
    <message>
        <source>Expectation</source>
        <translation>Obiettivo</translation>
    </message>
    <message>
        <source>Within</source>
        <translation>Entro</translation>
    </message>
    <message>
        <source>Heard</source>
        <translation>Ricevuto</translation>
    </message>
    <message>
        <source>Spee&amp;d:</source>
        <translation>&amp;Velocità:</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>in attesa</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>non ancora</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>mancato</translation>
    </message>
</context>
<context>
    <name>ExerciseRunner</name>
    <message>
        <source>Practice partner</source>
        <translation>Partner di esercitazione</translation>
    </message>
    <message>
        <source>Coast station</source>
        <translation>Stazione costiera</translation>
    </message>
    <message>
        <source>waiting for the classroom server %1</source>
        <translation>in attesa del server della classe %1</translation>
    </message>
    <message>
        <source>variants drawn with seed %1: %2</source>
        <translation>varianti estratte con il seme %1: %2</translation>
    </message>
    <message>
        <source> (repeated, %1 of at most %2)</source>
        <translation> (ripetuto, %1 di al massimo %2)</translation>
    </message>
    <message>
        <source> to </source>
        <translation> a </translation>
    </message>
    <message>
        <source>inject %1: acknowledged by %2, no more repetitions</source>
        <translation>evento %1: riscontrato da %2, nessuna altra ripetizione</translation>
    </message>
    <message>
        <source>heard %1 from %2 (%3)%4</source>
        <translation>ricevuto %1 da %2 (%3)%4</translation>
    </message>
    <message>
        <source>a call</source>
        <translation>una chiamata</translation>
    </message>
    <message>
        <source>inject %1 was not sent before the end: the exercise did not run as written</source>
        <translation>evento %1 non inviato prima della fine: l’esercitazione non si è svolta come scritta</translation>
    </message>
    <message>
        <source> (try %1 of %2)</source>
        <translation> (tentativo %1 di %2)</translation>
    </message>
    <message>
        <source>inject %1: %2 sent %3%4%5%6</source>
        <translation>evento %1: %2 ha inviato %3%4%5%6</translation>
    </message>
    <message>
        <source>inject %1 failed: %2%3</source>
        <translation>evento %1 non riuscito: %2%3</translation>
    </message>
    <message>
        <source>inject %1 was not sent after %2 tries: the exercise does not run as written</source>
        <translation>evento %1 non inviato dopo %2 tentativi: l’esercitazione non si svolge come scritta</translation>
    </message>
    <message>
        <source>inject %1: %2 %3%4</source>
        <translation>evento %1: %2 %3%4</translation>
    </message>
</context>
<context>
    <name>ExpectationTracker</name>
    <message>
        <source>inject %1 was never sent</source>
        <translation>l’evento %1 non è mai stato inviato</translation>
    </message>
    <message>
        <source>no trainee station was heard</source>
        <translation>nessuna stazione di allievo è stata ricevuta</translation>
    </message>
    <message>
        <source>proposed %1, expected %2</source>
        <translation>proposto %1, atteso %2</translation>
    </message>
    <message>
        <source>no talk on channel %1 within %2 s</source>
        <translation>nessuna voce sul canale %1 entro %2 s</translation>
    </message>
    <message>
        <source>no %1 within %2 s</source>
        <translation>nessun %1 entro %2 s</translation>
    </message>
    <message>
        <source>no talk on the agreed channel within %1 s</source>
        <translation>nessuna comunicazione sul canale concordato entro %1 s</translation>
    </message>
    <message>
        <source>no working channel was agreed</source>
        <translation>nessun canale di lavoro concordato</translation>
    </message>
    <message>
        <source>the relay on channel %1 was out of range of %2</source>
        <translation>la ritrasmissione sul canale %1 era fuori portata di %2</translation>
    </message>
    <message>
        <source>the %1 carried no position</source>
        <translation>la %1 non portava alcuna posizione</translation>
    </message>
    <message>
        <source>the sea has no place of %1 to compare with</source>
        <translation>il mare non ha una posizione di %1 con cui confrontare</translation>
    </message>
    <message>
        <source>the %1 carried %2, %3 nm from the vessel&apos;s position %4</source>
        <translation>la %1 portava %2, a %3 mn dalla posizione della nave %4</translation>
    </message>
    <message>
        <source>no relay on channel %1 within %2 s</source>
        <translation>nessuna ritrasmissione sul canale %1 entro %2 s</translation>
    </message>
    <message>
        <source>no distress alert or position report within %1 s</source>
        <translation>nessun allarme di pericolo né rapporto di posizione entro %1 s</translation>
    </message>
    <message>
        <source>nothing was recognised of the talk on channel %1</source>
        <translation>non è stato riconosciuto nulla della trasmissione sul canale %1</translation>
    </message>
    <message>
        <source>nothing of a procedure</source>
        <translation>nulla di una procedura</translation>
    </message>
    <message>
        <source>recognised: %1; not heard: %2</source>
        <translation>riconosciuto: %1; non sentito: %2</translation>
    </message>
    <message>
        <source>recognised: %1; no distress alert of %2 before it to compare the position with</source>
        <translation>riconosciuto: %1; nessun allarme di soccorso di %2 prima con cui confrontare la posizione</translation>
    </message>
    <message>
        <source>recognised: %1; no position heard</source>
        <translation>riconosciuto: %1; nessuna posizione sentita</translation>
    </message>
    <message>
        <source>recognised: %1; the position is %2′ from the alert&apos;s %3</source>
        <translation>riconosciuto: %1; la posizione è a %2′ da quella dell&apos;allarme, %3</translation>
    </message>
    <message>
        <source>recognised: %1</source>
        <translation>riconosciuto: %1</translation>
    </message>
</context>
<context>
    <name>GpsFeed</name>
    <message>
        <source>The NMEA port %1 could not be opened: %2</source>
        <translation>Impossibile aprire la porta NMEA %1: %2</translation>
    </message>
    <message>
        <source>gpsd at %1:%2 does not answer: %3</source>
        <translation>gpsd su %1:%2 non risponde: %3</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>%1 is larger than %2 KiB and was not read.</source>
        <translation>%1 supera %2 KiB e non è stato letto.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>Impossibile leggere %1.</translation>
    </message>
</context>
<context>
    <name>InstructorWindow</name>
    <message>
        <source>Console pages</source>
        <translation>Pagine della console</translation>
    </message>
    <message>
        <source>&amp;Traffic</source>
        <translation>&amp;Traffico</translation>
    </message>
    <message>
        <source>&amp;Stations</source>
        <translation>&amp;Stazioni</translation>
    </message>
    <message>
        <source>&amp;Channels</source>
        <translation>&amp;Canali</translation>
    </message>
    <message>
        <source>&amp;Exercise</source>
        <translation>&amp;Esercitazione</translation>
    </message>
    <message>
        <source>&amp;Debrief</source>
        <translation>&amp;Debriefing</translation>
    </message>
    <message>
        <source>connected to the classroom server %1</source>
        <translation>collegato al server della classe %1</translation>
    </message>
    <message>
        <source>classroom server offline: %1</source>
        <translation>server della classe non raggiungibile: %1</translation>
    </message>
    <message>
        <source>Recording stopped: </source>
        <translation>Registrazione interrotta: </translation>
    </message>
    <message>
        <source> Not recording </source>
        <translation> Non in registrazione </translation>
    </message>
    <message>
        <source>sent</source>
        <translation>inviata</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>non riuscito</translation>
    </message>
    <message>
        <source>exercise ended</source>
        <translation>esercitazione terminata</translation>
    </message>
    <message>
        <source>The console uses the classroom server so set from its next start.</source>
        <translation>La console userà il server della classe così impostato dal prossimo avvio.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open exercise…</source>
        <translation>&amp;Apri esercitazione…</translation>
    </message>
    <message>
        <source>Open &amp;record…</source>
        <translation>Apri &amp;registro…</translation>
    </message>
    <message>
        <source>&amp;Record the session</source>
        <translation>&amp;Registra la sessione</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Verifica</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Avvia</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>&amp;Classroom</source>
        <translation>&amp;Classe</translation>
    </message>
    <message>
        <source>&amp;Send a call…</source>
        <translation>&amp;Invia una chiamata…</translation>
    </message>
    <message>
        <source>&amp;Listen to the channel</source>
        <translation>&amp;Ascolta il canale</translation>
    </message>
    <message>
        <source>Classroom &amp;server…</source>
        <translation>&amp;Server della classe…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuale</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Show page %1</source>
        <translation>Mostra la pagina %1</translation>
    </message>
    <message>
        <source>%1 after %2 s</source>
        <translation>%1 dopo %2 s</translation>
    </message>
    <message>
        <source>met by </source>
        <translation>raggiunto da </translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>riga %1, colonna %2: %3</translation>
    </message>
    <message>
        <source>exercise %1 checked: no problems</source>
        <translation>esercitazione %1 verificata: nessun problema</translation>
    </message>
    <message>
        <source>the exercise cannot run: %1</source>
        <translation>l’esercitazione non può essere avviata: %1</translation>
    </message>
    <message>
        <source>exercise %1 runs</source>
        <translation>esercitazione %1 in corso</translation>
    </message>
    <message>
        <source>Classroom session</source>
        <translation>Sessione in classe</translation>
    </message>
    <message>
        <source> ● REC %1 </source>
        <translation> ● REG %1 </translation>
    </message>
    <message>
        <source>Recording to %1</source>
        <translation>Registrazione in %1</translation>
    </message>
    <message>
        <source>Not recording</source>
        <translation>Non in registrazione</translation>
    </message>
    <message>
        <source>Recorded to %1</source>
        <translation>Registrato in %1</translation>
    </message>
    <message>
        <source>playing talk on channel %1 by %2</source>
        <translation>riproduzione della voce sul canale %1 di %2</translation>
    </message>
    <message>
        <source> coast station</source>
        <translation> stazione costiera</translation>
    </message>
    <message>
        <source>listening to channel %1</source>
        <translation>in ascolto sul canale %1</translation>
    </message>
    <message>
        <source>talking on channel %1</source>
        <translation>trasmissione sul canale %1</translation>
    </message>
    <message>
        <source>Open an exercise</source>
        <translation>Apri un’esercitazione</translation>
    </message>
    <message>
        <source>Exercises (*.toml)</source>
        <translation>Esercitazioni (*.toml)</translation>
    </message>
    <message>
        <source>Open a session record</source>
        <translation>Apri un registro di sessione</translation>
    </message>
    <message>
        <source>Session records (*.quillet);;All files (*)</source>
        <translation>Registri di sessione (*.quillet);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Export the debrief as HTML</source>
        <translation>Esporta il debriefing in HTML</translation>
    </message>
    <message>
        <source>Export the debrief as CSV</source>
        <translation>Esporta il debriefing in CSV</translation>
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
        <translation>debriefing scritto in %1</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>non inviato</translation>
    </message>
    <message>
        <source>The exercise does not run as written: inject %1 was not sent.</source>
        <translation>L’esercitazione non si svolge come scritta: l’evento %1 non è stato inviato.</translation>
    </message>
    <message>
        <source>Two stations send as MMSI %1: %2. Give each its own in Setup.</source>
        <translation>Due stazioni trasmettono come MMSI %1: %2. Assegnate a ciascuna il proprio in Impostazioni.</translation>
    </message>
    <message numerus="yes">
        <source>exercise %1 has %Ln problem(s)</source>
        <translation>
            <numerusform>l’esercitazione %1 ha %Ln problema</numerusform>
            <numerusform>l’esercitazione %1 ha %Ln problemi</numerusform>
        </translation>
    </message>
    <message>
        <source>C&amp;hart</source>
        <translation>C&amp;arta</translation>
    </message>
    <message>
        <source>The chart&apos;s coastlines are GSHHG (P. Wessel and W. H. F. Smith, the GMT Team), under the GNU LGPL, version 3 or later.</source>
        <translation>Le coste della carta sono GSHHG (P. Wessel e W. H. F. Smith, il GMT Team), sotto la GNU LGPL, versione 3 o successiva.</translation>
    </message>
</context>
<context>
    <name>LogMarker</name>
    <message>
        <source>distress alert</source>
        <translation>allerta di soccorso</translation>
    </message>
    <message>
        <source>routine call</source>
        <translation>chiamata di routine</translation>
    </message>
    <message>
        <source>position request</source>
        <translation>richiesta di posizione</translation>
    </message>
    <message>
        <source>position report</source>
        <translation>rapporto di posizione</translation>
    </message>
    <message>
        <source>polling</source>
        <translation>interrogazione</translation>
    </message>
    <message>
        <source>test call</source>
        <translation>chiamata di prova</translation>
    </message>
    <message>
        <source>received</source>
        <translation>ricevuta</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>inviata</translation>
    </message>
    <message>
        <source>to all ships</source>
        <translation>a tutte le navi</translation>
    </message>
    <message>
        <source>handled</source>
        <translation>gestita</translation>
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
        <translation>Pagine della stazione</translation>
    </message>
    <message>
        <source> DSC Messages  </source>
        <translation> Messaggi DSC  </translation>
    </message>
    <message>
        <source>VHF Radio</source>
        <translation>Radio VHF</translation>
    </message>
    <message>
        <source>%1 alarm: call from %2</source>
        <translation>Allarme %1: chiamata da %2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>&amp;Audio</translation>
    </message>
    <message>
        <source>&amp;Classroom server…</source>
        <translation>Server della &amp;classe…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuale</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Connesso a %1</translation>
    </message>
    <message>
        <source>; no voice: %1</source>
        <translation>; niente voce: %1</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Connessione a %1…</translation>
    </message>
    <message>
        <source>Offline: %1</source>
        <translation>Non connesso: %1</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>non connesso</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Radio</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>No gateway: calls go to %1</source>
        <translation>Nessun gateway: chiamate verso %1</translation>
    </message>
    <message>
        <source>&amp;Distress</source>
        <translation>&amp;Pericolo</translation>
    </message>
    <message>
        <source>&amp;Own vessel in distress…</source>
        <translation>&amp;Propria nave in pericolo…</translation>
    </message>
    <message>
        <source>&amp;Cancel own distress alert…</source>
        <translation>&amp;Annulla il proprio allarme di pericolo…</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>canale %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln call(s) lost: they came faster than the station could log them.</source>
        <translation>
            <numerusform>%Ln chiamata persa: è arrivata più in fretta di quanto la stazione potesse registrarla.</numerusform>
            <numerusform>%Ln chiamate perse: arrivavano più in fretta di quanto la stazione potesse registrarle.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Position by hand…</source>
        <translation>&amp;Posizione a mano…</translation>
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
        <translation>Posizione a mano</translation>
    </message>
    <message>
        <source>NO GPS: the call needs the vessel&apos;s position. Enter it from the chart.</source>
        <translation>NO GPS: la chiamata richiede la posizione della nave. Inseritela dalla carta.</translation>
    </message>
    <message>
        <source>The position entered at %1 UTC is more than four hours old.</source>
        <translation>La posizione inserita alle %1 UTC ha più di quattro ore.</translation>
    </message>
    <message>
        <source>Latitude, degrees</source>
        <translation>Latitudine, gradi</translation>
    </message>
    <message>
        <source>Latitude, minutes</source>
        <translation>Latitudine, primi</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Sud</translation>
    </message>
    <message>
        <source>Latitude, north or south</source>
        <translation>Latitudine, nord o sud</translation>
    </message>
    <message>
        <source>Longitude, degrees</source>
        <translation>Longitudine, gradi</translation>
    </message>
    <message>
        <source>Longitude, minutes</source>
        <translation>Longitudine, primi</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Est</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Ovest</translation>
    </message>
    <message>
        <source>Longitude, east or west</source>
        <translation>Longitudine, est o ovest</translation>
    </message>
    <message>
        <source>&amp;Latitude</source>
        <translation>&amp;Latitudine</translation>
    </message>
    <message>
        <source>L&amp;ongitude</source>
        <translation>L&amp;ongitudine</translation>
    </message>
    <message>
        <source>&amp;Use this position</source>
        <translation>&amp;Usa questa posizione</translation>
    </message>
    <message>
        <source>Send &amp;without position</source>
        <translation>Invia &amp;senza posizione</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>DSC Quillet manual</source>
        <translation>Manuale di DSC Quillet</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>manual.md</source>
        <comment>the manual in this language: manual_LANGUAGE.md</comment>
        <translation>manual_it.md</translation>
    </message>
</context>
<context>
    <name>MessageLibraryPanel</name>
    <message>
        <source> Audio Files </source>
        <translation> File audio </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Audio files</source>
        <translation>File audio</translation>
    </message>
    <message>
        <source>Please select an audio file !</source>
        <translation>Seleziona un file audio!</translation>
    </message>
    <message>
        <source>Unable to play %1: %2</source>
        <translation>Impossibile riprodurre %1: %2</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>RIPRODUZIONE</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>TRASMISSIONE</translation>
    </message>
    <message>
        <source>STOPPED</source>
        <translation>FERMO</translation>
    </message>
    <message>
        <source>wav (*.wav)</source>
        <translation>wav (*.wav)</translation>
    </message>
    <message>
        <source>Unable to create new audio file.</source>
        <translation>Impossibile creare un nuovo file audio.</translation>
    </message>
    <message>
        <source>Are you sure you want to move &quot;%1&quot; to the Trash?</source>
        <translation>Spostare davvero &quot;%1&quot; nel cestino?</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Sposta nel cestino</translation>
    </message>
    <message>
        <source>Could not send </source>
        <translation>Impossibile inviare </translation>
    </message>
    <message>
        <source> to RecycleBin</source>
        <translation> al cestino</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Cestino</translation>
    </message>
    <message>
        <source>Play the selected audio</source>
        <translation>Riproduci l’audio scelto</translation>
    </message>
    <message>
        <source>Stop current playback</source>
        <translation>Ferma la riproduzione</translation>
    </message>
    <message>
        <source>Broadcast selected audio</source>
        <translation>Trasmetti l’audio scelto</translation>
    </message>
    <message>
        <source>Edit selected audio</source>
        <translation>Modifica l’audio scelto</translation>
    </message>
    <message>
        <source>Delete selected audio</source>
        <translation>Elimina l’audio scelto</translation>
    </message>
</context>
<context>
    <name>MessagePage</name>
    <message>
        <source>Received</source>
        <translation>Ricevuta</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Natura</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitudine</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitudine</translation>
    </message>
    <message>
        <source>POS Time</source>
        <translation>Ora POS</translation>
    </message>
    <message>
        <source>Message log</source>
        <translation>Registro dei messaggi</translation>
    </message>
    <message>
        <source>  DSC Call  </source>
        <translation>  Chiamata DSC  </translation>
    </message>
    <message>
        <source>  DSC Acknowledgement</source>
        <translation>  Conferma DSC</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>MqttConnection</name>
    <message>
        <source>wrong user name or password, or the user may not connect</source>
        <translation>nome utente o password errati, oppure l’utente non può connettersi</translation>
    </message>
    <message>
        <source>the broker is unavailable</source>
        <translation>il broker non è disponibile</translation>
    </message>
    <message>
        <source>TLS failed: the broker&apos;s certificate is not trusted, or the broker speaks no TLS there</source>
        <translation>TLS non riuscito: il certificato del broker non è attendibile, oppure il broker lì non parla TLS</translation>
    </message>
    <message>
        <source>timed out: the broker took the connection but did not answer</source>
        <translation>tempo scaduto: il broker ha accettato la connessione ma non ha risposto</translation>
    </message>
    <message>
        <source>%1 is no broker address; write mqtt://host:port or mqtts://host:port</source>
        <translation>%1 non è l’indirizzo di un broker; scrivi mqtt://host:porta o mqtts://host:porta</translation>
    </message>
    <message>
        <source>%1: TLS cannot be set up with %2: %3</source>
        <translation>%1: impossibile impostare TLS con %2: %3</translation>
    </message>
    <message>
        <source>%1 refused the connection: %2</source>
        <translation>%1 ha rifiutato la connessione: %2</translation>
    </message>
    <message>
        <source>TLS failed: the broker&apos;s certificate is not trusted (%1)</source>
        <translation>TLS non riuscito: il certificato del broker non è attendibile (%1)</translation>
    </message>
    <message>
        <source>%1: TLS failed: the broker&apos;s certificate expired on %2</source>
        <translation>%1: TLS non riuscito: il certificato del broker è scaduto il %2</translation>
    </message>
</context>
<context>
    <name>MqttDscTransport</name>
    <message>
        <source>Not connected to the classroom server %1: nothing was sent.</source>
        <translation>Non connesso al server della classe %1: non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>The classroom server %1 did not take the call: nothing more was sent.</source>
        <translation>Il server della classe %1 non ha accettato la chiamata: non è stato inviato altro.</translation>
    </message>
</context>
<context>
    <name>NavigationDialog</name>
    <message>
        <source>Position and chart plotter</source>
        <translation>Posizione e plotter cartografico</translation>
    </message>
    <message>
        <source>Position source</source>
        <translation>Origine della posizione</translation>
    </message>
    <message>
        <source>Automatic: the exercise&apos;s sea, else the degrees of Setup</source>
        <translation>Automatica: il mare dell&apos;esercitazione, altrimenti i gradi del Setup</translation>
    </message>
    <message>
        <source>Manual: the degrees of Setup</source>
        <translation>Manuale: i gradi del Setup</translation>
    </message>
    <message>
        <source>gpsd</source>
        <translation>gpsd</translation>
    </message>
    <message>
        <source>NMEA 0183 sentences on a UDP port</source>
        <translation>Frasi NMEA 0183 su una porta UDP</translation>
    </message>
    <message>
        <source>NMEA 0183 sentences from a TCP address</source>
        <translation>Frasi NMEA 0183 da un indirizzo TCP</translation>
    </message>
    <message>
        <source>&amp;Source</source>
        <translation>&amp;Origine</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Host</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Porta</translation>
    </message>
    <message>
        <source>Chart plotter</source>
        <translation>Plotter cartografico</translation>
    </message>
    <message>
        <source>Send DSC calls as NMEA sentences ($CDDSC, $CDDSE)</source>
        <translation>Invia le chiamate DSC come frasi NMEA ($CDDSC, $CDDSE)</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Indirizzo</translation>
    </message>
    <message>
        <source>P&amp;ort</source>
        <translation>P&amp;orta</translation>
    </message>
    <message>
        <source>usual</source>
        <translation>abituale</translation>
    </message>
</context>
<context>
    <name>OverrideDialog</name>
    <message>
        <source>Instructor&apos;s word</source>
        <translation>Giudizio dell’istruttore</translation>
    </message>
    <message>
        <source>&amp;Result:</source>
        <translation>&amp;Esito:</translation>
    </message>
    <message>
        <source>&amp;Points taken off:</source>
        <translation>&amp;Punti tolti:</translation>
    </message>
    <message>
        <source>&amp;Points:</source>
        <translation>&amp;Punti:</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Nota:</translation>
    </message>
    <message>
        <source>&amp;Given by:</source>
        <translation>&amp;Dato da:</translation>
    </message>
</context>
<context>
    <name>PlotterOutput</name>
    <message>
        <source>The chart plotter&apos;s address %1 is not an IP address: no DSC sentences go to it.</source>
        <translation>L&apos;indirizzo del plotter %1 non è un indirizzo IP: non gli viene inviata alcuna frase DSC.</translation>
    </message>
</context>
<context>
    <name>PortHolder</name>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (processo %2)</translation>
    </message>
</context>
<context>
    <name>PositionReplyDialog</name>
    <message>
        <source> WARNING </source>
        <translation> ATTENZIONE </translation>
    </message>
    <message>
        <source>This function will simulate a DSC POSITION ACKNOWLEDGE</source>
        <translation>Questa funzione simulerà un DSC POSITION ACKNOWLEDGE</translation>
    </message>
    <message>
        <source>trasmitted from a ship in your sea region.</source>
        <translation>trasmesso da una nave nella vostra zona di mare.</translation>
    </message>
    <message>
        <source> Simulated Position</source>
        <translation> Posizione simulata</translation>
    </message>
    <message>
        <source>Latitude : </source>
        <translation>Latitudine : </translation>
    </message>
    <message>
        <source>Longitude :</source>
        <translation>Longitudine :</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Ora :</translation>
    </message>
    <message>
        <source>Latitude  :  </source>
        <translation>Latitudine  :  </translation>
    </message>
    <message>
        <source>Longitude : </source>
        <translation>Longitudine : </translation>
    </message>
    <message>
        <source>Time      :  </source>
        <translation>Ora       :  </translation>
    </message>
</context>
<context>
    <name>PushToTalkButton</name>
    <message>
        <source>Push to talk</source>
        <translation>Premi per parlare</translation>
    </message>
    <message>
        <source>Push to talk: hold the mouse button, Space, or F8</source>
        <translation>Premi per parlare: tieni premuto il tasto del mouse, Spazio o F8</translation>
    </message>
</context>
<context>
    <name>RadioPage</name>
    <message>
        <source> Channel Selector </source>
        <translation> Selettore dei canali </translation>
    </message>
    <message>
        <source> Console </source>
        <translation> Consolle </translation>
    </message>
    <message>
        <source>VHF radio</source>
        <translation>Radio VHF</translation>
    </message>
    <message>
        <source>Please check audio source (microphone) !</source>
        <translation>Controlla la sorgente audio (microfono)!</translation>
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
        <translation>%1 esiste; indicate un altro file o aggiungete --force per sovrascriverlo</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link; name the file itself</source>
        <translation>%1 è un collegamento simbolico; indica il file stesso</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Last call</source>
        <translation>Ultima chiamata</translation>
    </message>
    <message>
        <source>Calls sent</source>
        <translation>Chiamate inviate</translation>
    </message>
    <message>
        <source>Channel last proposed</source>
        <translation>Ultimo canale proposto</translation>
    </message>
    <message>
        <source>Stations at %1 send as one MMSI: give each its own in Setup.</source>
        <translation>Le stazioni a %1 trasmettono con lo stesso MMSI: assegnate a ciascuna il proprio in Impostazioni.</translation>
    </message>
</context>
<context>
    <name>RoutineAckDialog</name>
    <message>
        <source> DSC Routine Acknowledgement </source>
        <translation> Conferma DSC di routine </translation>
    </message>
    <message>
        <source>Transmit an Individual Routine Acknowledgement</source>
        <translation>Trasmetti una conferma individuale di routine</translation>
    </message>
    <message>
        <source>TP channel :</source>
        <translation>Canale TP :</translation>
    </message>
    <message>
        <source>Able to Comply</source>
        <translation>In grado di ottemperare</translation>
    </message>
    <message>
        <source>Unable to Comply</source>
        <translation>Impossibilitato a ottemperare</translation>
    </message>
    <message>
        <source>Select TP traffic channel  </source>
        <translation>Scegli il canale di traffico TP  </translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>TP Channel : </source>
        <translation>Canale TP : </translation>
    </message>
    <message>
        <source>To MMSI    :</source>
        <translation>A MMSI     :</translation>
    </message>
    <message>
        <source>To MMSI    : </source>
        <translation>A MMSI     : </translation>
    </message>
</context>
<context>
    <name>RoutineCallDialog</name>
    <message>
        <source>Input destination MMSI </source>
        <translation>Inserisci la MMSI di destinazione </translation>
    </message>
    <message>
        <source> TP Traffic channel  </source>
        <translation> Canale di traffico TP  </translation>
    </message>
</context>
<context>
    <name>SendCallDialog</name>
    <message>
        <source>Send a call</source>
        <translation>Invia una chiamata</translation>
    </message>
    <message>
        <source>&amp;Able to comply</source>
        <translation>&amp;In grado di eseguire</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Invia</translation>
    </message>
    <message>
        <source>&amp;From (MMSI):</source>
        <translation>&amp;Da (MMSI):</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>&amp;To (MMSI):</source>
        <translation>&amp;A (MMSI):</translation>
    </message>
    <message>
        <source>&amp;Channel:</source>
        <translation>&amp;Canale:</translation>
    </message>
    <message>
        <source>&amp;Nature of distress:</source>
        <translation>&amp;Natura del pericolo:</translation>
    </message>
    <message>
        <source>The sender needs an MMSI of nine digits.</source>
        <translation>Il mittente deve avere un MMSI di nove cifre.</translation>
    </message>
    <message>
        <source>This call needs the MMSI it goes to, nine digits.</source>
        <translation>Questa chiamata richiede l’MMSI del destinatario, nove cifre.</translation>
    </message>
    <message>
        <source>This call needs a channel of two digits.</source>
        <translation>Questa chiamata richiede un canale di due cifre.</translation>
    </message>
</context>
<context>
    <name>SessionRecord</name>
    <message>
        <source>disk full</source>
        <translation>disco pieno</translation>
    </message>
    <message>
        <source>the file exists already; a record is never overwritten: name another</source>
        <translation>il file esiste già; un registro non viene mai sovrascritto: indicatene un altro</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>file inesistente</translation>
    </message>
    <message>
        <source>opened read-only: the record was not closed and its folder cannot be written, so a copy was read</source>
        <translation>aperto in sola lettura: il registro non era stato chiuso e la sua cartella non è scrivibile, quindi è stata letta una copia</translation>
    </message>
    <message>
        <source>not a session record, or a damaged one (%1)</source>
        <translation>non è un registro di sessione, o è danneggiato (%1)</translation>
    </message>
    <message>
        <source>not a session record (no schema version)</source>
        <translation>non è un registro di sessione (nessuna versione di schema)</translation>
    </message>
    <message>
        <source>this record is incomplete: its -wal file is missing (copy the record together with the file of the same name ending in -wal)</source>
        <translation>questo registro è incompleto: manca il suo file -wal (copiate il registro insieme al file con lo stesso nome che termina in -wal)</translation>
    </message>
    <message>
        <source>a record of a newer program (schema %1; this one reads %2)</source>
        <translation>un registro di un programma più recente (schema %1; questo legge %2)</translation>
    </message>
    <message>
        <source>this record is incomplete: its -wal file is missing, so the last minute of the session may be lost</source>
        <translation>questo registro è incompleto: manca il suo file -wal, quindi l’ultimo minuto della sessione può essere perso</translation>
    </message>
    <message>
        <source>the record&apos;s folder cannot be written</source>
        <translation>la cartella del registro non è scrivibile</translation>
    </message>
</context>
<context>
    <name>SetupDialog</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>The desktop&apos;s</source>
        <translation>Quella del desktop</translation>
    </message>
    <message>
        <source>Quillet Configuration Tool</source>
        <translation>Configurazione di Quillet</translation>
    </message>
    <message>
        <source> SIM MODE</source>
        <translation> MODALITÀ</translation>
    </message>
    <message>
        <source>Stand-alone mode</source>
        <translation>Modalità autonoma</translation>
    </message>
    <message>
        <source>Network mode</source>
        <translation>Modalità di rete</translation>
    </message>
    <message>
        <source> OPTIONS </source>
        <translation> OPZIONI </translation>
    </message>
    <message>
        <source>Save Screen Pos.</source>
        <translation>Salva posizione</translation>
    </message>
    <message>
        <source>Show Radio</source>
        <translation>Mostra radio</translation>
    </message>
    <message>
        <source>Alarm sound</source>
        <translation>Suono di allarme</translation>
    </message>
    <message>
        <source>Alarms sound on the loudspeaker as well as flash</source>
        <translation>Gli allarmi suonano dall’altoparlante oltre a lampeggiare</translation>
    </message>
    <message>
        <source>  GPS SETUP </source>
        <translation>  CONFIGURAZIONE GPS </translation>
    </message>
    <message>
        <source> Latitude  </source>
        <translation> Latitudine  </translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Sud</translation>
    </message>
    <message>
        <source> Longitude </source>
        <translation> Longitudine </translation>
    </message>
    <message>
        <source>West</source>
        <translation>Ovest</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Est</translation>
    </message>
    <message>
        <source> UTC Diff.</source>
        <translation> Diff. UTC</translation>
    </message>
    <message>
        <source> Network </source>
        <translation> Rete </translation>
    </message>
    <message>
        <source>Bind To:</source>
        <translation>Collega a:</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Latitude, degrees</source>
        <translation>Latitudine, gradi</translation>
    </message>
    <message>
        <source>Longitude, degrees</source>
        <translation>Longitudine, gradi</translation>
    </message>
    <message>
        <source>UTC difference, hours</source>
        <translation>Differenza UTC, ore</translation>
    </message>
    <message>
        <source>&amp;Position and plotter…</source>
        <translation>&amp;Posizione e plotter…</translation>
    </message>
</context>
<context>
    <name>ShipListModel</name>
    <message>
        <source>coast station</source>
        <translation>stazione costiera</translation>
    </message>
    <message>
        <source>no coast station</source>
        <translation>nessuna stazione costiera</translation>
    </message>
    <message>
        <source>%1 kn</source>
        <translation>%1 nodi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>MMSI</source>
        <translation>MMSI</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Rotta</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>In range of</source>
        <translation>Alla portata di</translation>
    </message>
</context>
<context>
    <name>SimulatedStation</name>
    <message>
        <source>%1 heard %2 from %3; answers in %4 s</source>
        <translation>%1 ha ricevuto %2 da %3; risponde tra %4 s</translation>
    </message>
    <message>
        <source>%1 could not answer %2: %3</source>
        <translation>%1 non ha potuto rispondere a %2: %3</translation>
    </message>
    <message>
        <source> able on channel %1</source>
        <translation> in grado, sul canale %1</translation>
    </message>
    <message>
        <source> unable: %1</source>
        <translation> non in grado: %1</translation>
    </message>
    <message>
        <source>%1 sent %2 to %3</source>
        <translation>%1 ha inviato %2 a %3</translation>
    </message>
    <message>
        <source>%1 speaks on channel %2</source>
        <translation>%1 parla sul canale %2</translation>
    </message>
    <message>
        <source>%1 cannot speak on channel %2: %3</source>
        <translation>%1 non può parlare sul canale %2: %3</translation>
    </message>
    <message>
        <source>no such kind of call: %1</source>
        <translation>tipo di chiamata inesistente: %1</translation>
    </message>
    <message>
        <source>channel %1 has no voice port</source>
        <translation>il canale %1 non ha una porta voce</translation>
    </message>
    <message>
        <source>%1: calls go to %2</source>
        <translation>%1: le chiamate vanno a %2</translation>
    </message>
</context>
<context>
    <name>SpeechRecognizer</name>
    <message>
        <source>the speech model is not installed</source>
        <translation>il modello vocale non è installato</translation>
    </message>
    <message>
        <source>the speech model&apos;s dictionary cannot be read</source>
        <translation>il dizionario del modello vocale non può essere letto</translation>
    </message>
    <message>
        <source>the speech model did not load</source>
        <translation>il modello vocale non si è caricato</translation>
    </message>
    <message>
        <source>recognition failed</source>
        <translation>il riconoscimento non è riuscito</translation>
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
        <translation>nome %1</translation>
    </message>
    <message>
        <source>position %1</source>
        <translation>posizione %1</translation>
    </message>
    <message>
        <source>nature %1</source>
        <translation>natura %1</translation>
    </message>
    <message>
        <source>wants %1</source>
        <translation>chiede %1</translation>
    </message>
    <message>
        <source>persons %1</source>
        <translation>persone %1</translation>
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
        <translation>Server della classe: %1</translation>
    </message>
    <message>
        <source>Mode %1 in %2 is neither 0 (stand-alone) nor 1 (network): nothing was sent.</source>
        <translation>La modalità %1 in %2 non è né 0 (autonoma) né 1 (rete): non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>data_port %1 in %2 is outside 1 to 65535: nothing was sent.</source>
        <translation>data_port %1 in %2 è fuori dall’intervallo 1–65535: non è stato inviato nulla.</translation>
    </message>
</context>
<context>
    <name>StationMmsiDialog</name>
    <message>
        <source>DSC Quillet: this station&apos;s MMSI</source>
        <translation>DSC Quillet: l&apos;MMSI di questa stazione</translation>
    </message>
    <message>
        <source>Every station of a classroom needs an MMSI of its own. Your instructor may give you one; the one below is this PC&apos;s own.</source>
        <translation>Ogni stazione di una classe ha bisogno di un proprio MMSI. L&apos;istruttore può darvene uno; quello qui sotto è proprio di questo PC.</translation>
    </message>
    <message>
        <source>Station &amp;MMSI (nine digits):</source>
        <translation>&amp;MMSI della stazione (nove cifre):</translation>
    </message>
    <message>
        <source>&amp;Use this MMSI</source>
        <translation>&amp;Usa questo MMSI</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Salta</translation>
    </message>
    <message>
        <source>Keep 274111001; Setup changes it later</source>
        <translation>Mantiene 274111001; Impostazioni lo cambia in seguito</translation>
    </message>
</context>
<context>
    <name>StationSettings</name>
    <message>
        <source>File quillet.ini not found !</source>
        <translation>File quillet.ini non trovato!</translation>
    </message>
</context>
<context>
    <name>StationsPage</name>
    <message>
        <source>Stations heard</source>
        <translation>Stazioni ricevute</translation>
    </message>
    <message>
        <source>Double-click a name to give the station one; it is kept for the next sessions.</source>
        <translation>Fate doppio clic su un nome per darne uno alla stazione; resta per le sessioni successive.</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>stopped</source>
        <translation>interrotto</translation>
    </message>
    <message>
        <source>practice partner: %1, MMSI %2, at %3, on %4 (data port %5). Ctrl+C ends.</source>
        <translation>partner di esercitazione: %1, MMSI %2, a %3, su %4 (porta dati %5). Ctrl+C termina.</translation>
    </message>
    <message>
        <source>recording to %1</source>
        <translation>registrazione in %1</translation>
    </message>
    <message>
        <source>%1:%2 / %3:%4, injects %5/%6</source>
        <translation>%1:%2 / %3:%4, eventi %5/%6</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>terminato</translation>
    </message>
    <message>
        <source>finished; the record is %1 (quillet-exercise report %1)</source>
        <translation>terminato; il registro è %1 (quillet-exercise report %1)</translation>
    </message>
    <message>
        <source>check takes one exercise file</source>
        <translation>check richiede un file di esercitazione</translation>
    </message>
    <message>
        <source>override takes one session record</source>
        <translation>override richiede un registro di sessione</translation>
    </message>
    <message>
        <source>override needs --%1</source>
        <translation>override richiede --%1</translation>
    </message>
    <message>
        <source>--points must be a whole number, 0 or more</source>
        <translation>--points deve essere un numero intero, 0 o più</translation>
    </message>
    <message>
        <source>--result must be met, missed or fault</source>
        <translation>--result deve essere met, missed o fault</translation>
    </message>
    <message>
        <source>%1 scores no item %2 of trainee %3</source>
        <translation>%1 non valuta alcuna voce %2 dell’allievo %3</translation>
    </message>
    <message>
        <source>%1 is a task: met or missed</source>
        <translation>%1 è un compito: met o missed</translation>
    </message>
    <message>
        <source>%1 is a fault: --result fault</source>
        <translation>%1 è un errore: --result fault</translation>
    </message>
    <message>
        <source>report takes one session record</source>
        <translation>report richiede un registro di sessione</translation>
    </message>
    <message>
        <source>name a command</source>
        <translation>indicate un comando</translation>
    </message>
    <message>
        <source>--seed must be a whole number above 0</source>
        <translation>--seed deve essere un numero intero maggiore di 0</translation>
    </message>
    <message>
        <source>--data-port must be a port from 1 to 65535</source>
        <translation>--data-port deve essere una porta da 1 a 65535</translation>
    </message>
    <message>
        <source>--base-port must be a port from 1 to 65535</source>
        <translation>--base-port deve essere una porta da 1 a 65535</translation>
    </message>
    <message>
        <source>--classroom: %1 cannot be read</source>
        <translation>--classroom: impossibile leggere %1</translation>
    </message>
    <message>
        <source>--password-file: %1: %2</source>
        <translation>--password-file: %1: %2</translation>
    </message>
    <message>
        <source>--network and a classroom server exclude each other</source>
        <translation>--network e un server della classe si escludono a vicenda</translation>
    </message>
    <message>
        <source>partner takes no file</source>
        <translation>partner non richiede file</translation>
    </message>
    <message>
        <source>--mmsi must be nine digits</source>
        <translation>--mmsi deve essere di nove cifre</translation>
    </message>
    <message>
        <source>--position must be whole degrees such as &quot;43N 007E&quot;</source>
        <translation>--position deve essere in gradi interi, come &quot;43N 007E&quot;</translation>
    </message>
    <message>
        <source>run takes one exercise file</source>
        <translation>run richiede un file di esercitazione</translation>
    </message>
    <message>
        <source>--speed must be a number from 0.1 to 100</source>
        <translation>--speed deve essere un numero da 0.1 a 100</translation>
    </message>
    <message>
        <source>exercise: %1 (%2, %3) on %4, speed %5. Ctrl+C ends.</source>
        <translation>esercitazione: %1 (%2, %3) su %4, velocità %5. Ctrl+C termina.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln inject(s)</source>
        <translation>
            <numerusform>%Ln evento</numerusform>
            <numerusform>%Ln eventi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln expectation(s)</source>
        <translation>
            <numerusform>%Ln obiettivo</numerusform>
            <numerusform>%Ln obiettivi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln talk spurt(s) saved in %1</source>
        <translation>
            <numerusform>%Ln intervento vocale salvato in %1</numerusform>
            <numerusform>%Ln interventi vocali salvati in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2: %3, %4, %5, %6 s</source>
        <translation>%1: %2: %3, %4, %5, %6 s</translation>
    </message>
    <message numerus="yes">
        <source>%Ln station(s)</source>
        <translation>
            <numerusform>%Ln stazione</numerusform>
            <numerusform>%Ln stazioni</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>comando sconosciuto: %1</translation>
    </message>
    <message>
        <source>task: %1 (%2)</source>
        <translation>compito: %1 (%2)</translation>
    </message>
    <message>
        <source>met: %1 by %2 after %3</source>
        <translation>raggiunto: %1 da %2 dopo %3</translation>
    </message>
    <message>
        <source>missed: %1%2: %3</source>
        <translation>mancato: %1%2: %3</translation>
    </message>
    <message>
        <source>result: %1 of %2 met</source>
        <translation>risultato: %1 di %2 raggiunti</translation>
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
        <translation>Uso:
  quillet-exercise partner [--mmsi M] [--position P] [--network | --server URL ...] [--record SESSION]
  quillet-exercise run EXERCISE [--network | --server URL ...] [--record SESSION] [--speed F] [--seed N]
  quillet-exercise check EXERCISE
  quillet-exercise report SESSION [--html OUT] [--csv OUT] [--scores OUT] [--pdf OUT] [--spurts DIR] [--force]
                          [--centre TEXT] [--examiner NAME]
  quillet-exercise override SESSION --trainee MMSI --item ID --result R --points N --note TEXT [--by NAME]
  quillet-exercise transcribe FILE.wav [--procedure mayday|panpan|securite|relay] [--json]

partner   una stazione costiera che risponde secondo la procedura a ogni
          chiamata di una stazione su questo PC (--network: sulla rete della classe)
run       esegue un file di esercitazione: stazioni, eventi e obiettivi
check     verifica un file di esercitazione; i problemi indicano riga e colonna
report    il debriefing di un registro di sessione: testo, e file HTML o CSV;
          i punteggi di un esame per allievo in CSV (--scores) e un PDF da
          firmare (--pdf); ogni intervento vocale come file WAV (--spurts)
override  il giudizio dell&apos;istruttore su un compito o un errore di un allievo,
          conservato nel registro: R è met o missed per un compito (ID: l&apos;id
          del compito), fault per un errore (ID: tipo@ora, come nella nota del
          file dei punteggi; N: i punti tolti); ogni report poi lo mostra
transcribe  le parole sentite in una registrazione di una procedura parlata e le
          parti trovate in esse (il MAYDAY, il nome, la posizione, ...), riconosciute
          senza rete come le stazioni riconoscono il loro parlato: un consiglio, non un verdetto

Opzioni:
  --mmsi M         l&apos;MMSI del partner (predefinito 002275300, forma di stazione costiera)
  --position P     la sua posizione in gradi interi, come &quot;43N 007E&quot;
  --network        la rete della classe (broadcast) invece di questo solo PC
  --server URL     invece un server della classe: mqtt://host:port o mqtts://host:port
  --room R         la sua aula (predefinita &quot;default&quot;)
  --user U         il nome utente sul server
  --password-file F  la password, sulla prima riga del file F
  --ca-file F      mqtts: il certificato CA di cui fidarsi (predefinito: quelli del sistema)
  --classroom INI  le chiavi [classroom] di un file di impostazioni come quillet.ini
                   (server, room, user, password, ca_file); le opzioni qui sopra
                   hanno la precedenza
  --record SESSION scrive un registro di sessione (SQLite) nel file SESSION
  --speed F        esegue l&apos;esercitazione F volte più veloce (predefinito 1)
  --seed N         estrae le varianti di un esame con questo seme (il registro
                   conserva il seme di ogni esecuzione, per ridare lo stesso esame)
  --data-port N    la porta dati DSC (predefinita 8090)
  --base-port N    la porta voce di base (predefinita 17000)
  --immediate      risponde subito, senza il ritardo umano (test, benchmark)
  --html OUT       scrive il debriefing come una pagina HTML
  --csv OUT        scrive il debriefing in CSV
  --force          sovrascrive un file --html o --csv esistente
  --centre TEXT, --examiner NAME
                   il centro d&apos;esame e l&apos;esaminatore indicati nei punteggi e nel PDF
                   (predefiniti: centre ed examiner di [exam] nel file d&apos;esame)
  --trainee MMSI, --item ID, --result R, --points N, --note TEXT
                   il giudizio dell&apos;istruttore (override)
  --by NAME        chi lo dà (predefinito: il nome di accesso)
  --procedure P    transcribe: la procedura che la registrazione dovrebbe essere
                   (mayday, panpan, securite, relay); la sua parola viene contata
  --json           transcribe: {&quot;words&quot;: ..., &quot;fields&quot;: {...}} su una riga
</translation>
    </message>
    <message>
        <source>transcribe takes one sound file</source>
        <translation>transcribe prende un file audio</translation>
    </message>
    <message>
        <source>--procedure must be mayday, panpan, securite or relay</source>
        <translation>--procedure deve essere mayday, panpan, securite o relay</translation>
    </message>
    <message>
        <source>words: %1</source>
        <translation>parole: %1</translation>
    </message>
    <message>
        <source>(none heard)</source>
        <translation>(nessuna sentita)</translation>
    </message>
    <message>
        <source>found: %1</source>
        <translation>trovato: %1</translation>
    </message>
    <message>
        <source>(nothing of a procedure)</source>
        <translation>(nulla di una procedura)</translation>
    </message>
    <message>
        <source>Recognised automatically: advice for the instructor, not a verdict.</source>
        <translation>Riconosciuto automaticamente: un consiglio per l&apos;istruttore, non un verdetto.</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>unknown talker</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>; talk spurt %1 of %2: %3 on channel %4 at %5, Enter plays it</source>
        <translation>; intervento vocale %1 di %2: %3 sul canale %4 alle %5, Invio lo riproduce</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln station(s)</source>
        <translation>
            <numerusform>%Ln stazione</numerusform>
            <numerusform>%Ln stazioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln call(s)</source>
        <translation>
            <numerusform>%Ln chiamata</numerusform>
            <numerusform>%Ln chiamate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln talk spurt(s)</source>
        <translation>
            <numerusform>%Ln intervento vocale</numerusform>
            <numerusform>%Ln interventi vocali</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrafficModel</name>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Natura</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Indicatore</translation>
    </message>
    <message>
        <source>no trainee in range</source>
        <translation>nessun allievo in portata</translation>
    </message>
    <message numerus="yes">
        <source>%Ln trainee(s) in range</source>
        <translation>
            <numerusform>%Ln allievo in portata</numerusform>
            <numerusform>%Ln allievi in portata</numerusform>
        </translation>
    </message>
    <message>
        <source>Reach</source>
        <translation>Portata</translation>
    </message>
</context>
<context>
    <name>TrafficPage</name>
    <message>
        <source>Show the calls of</source>
        <translation>Mostra le chiamate di</translation>
    </message>
    <message>
        <source>All stations</source>
        <translation>Tutte le stazioni</translation>
    </message>
    <message>
        <source>Show calls of kind</source>
        <translation>Mostra le chiamate del tipo</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Tutti i tipi</translation>
    </message>
    <message>
        <source>Calls heard</source>
        <translation>Chiamate ricevute</translation>
    </message>
    <message>
        <source>Datagram of the chosen call</source>
        <translation>Datagramma della chiamata scelta</translation>
    </message>
    <message>
        <source>Choose a call to see its datagram as it came.</source>
        <translation>Scegliete una chiamata per vederne il datagramma come è arrivato.</translation>
    </message>
    <message>
        <source>&amp;Station:</source>
        <translation>&amp;Stazione:</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Tipo:</translation>
    </message>
</context>
<context>
    <name>UdpClient</name>
    <message>
        <source>Host not found: %1</source>
        <translation>Host non trovato: %1</translation>
    </message>
</context>
<context>
    <name>UdpServer</name>
    <message>
        <source>Could not bind socket. Address and port are already in use.</source>
        <translation>Impossibile aprire il socket. Indirizzo e porta sono già in uso.</translation>
    </message>
</context>
<context>
    <name>VariantDraw</name>
    <message>
        <source>inject %1: variant %2 for all</source>
        <translation>evento %1: variante %2 per tutti</translation>
    </message>
    <message>
        <source>inject %1: variant %2 for %3</source>
        <translation>evento %1: variante %2 per %3</translation>
    </message>
</context>
<context>
    <name>VoiceRecorder</name>
    <message>
        <source>%1 (channel %2): %3</source>
        <translation>%1 (canale %2): %3</translation>
    </message>
    <message>
        <source>voice not recorded on ports </source>
        <translation>voce non registrata sulle porte </translation>
    </message>
</context>
<context>
    <name>WorldChannel</name>
    <message>
        <source>the sea has too many stations to publish</source>
        <translation>il mare ha troppe stazioni per essere pubblicato</translation>
    </message>
    <message>
        <source>the sea was not published: %1</source>
        <translation>il mare non è stato pubblicato: %1</translation>
    </message>
    <message>
        <source>the sea&apos;s port %1: %2</source>
        <translation>porta del mare %1: %2</translation>
    </message>
</context>
<context>
    <name>speech_audio</name>
    <message>
        <source>%1 is not a sound file that can be read: %2</source>
        <translation>%1 non è un file audio leggibile: %2</translation>
    </message>
    <message>
        <source>%1 holds no sound</source>
        <translation>%1 non contiene suono</translation>
    </message>
    <message>
        <source>%1 has a sample rate of %2 Hz, which is no speech</source>
        <translation>%1 ha una frequenza di campionamento di %2 Hz, che non è parlato</translation>
    </message>
    <message>
        <source>%1 is %2 minutes long; at most %3 minutes are recognised at once</source>
        <translation>%1 dura %2 minuti; al massimo %3 minuti vengono riconosciuti in una volta</translation>
    </message>
</context>
</TS>
