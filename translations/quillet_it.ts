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
    <name>ClassroomLink</name>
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
        <source>%1 calls were lost: they came faster than the station could log them.</source>
        <translation>%1 chiamate sono andate perse: arrivavano più in fretta di quanto la stazione potesse registrarle.</translation>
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
    <name>StationSettings</name>
    <message>
        <source>File quillet.ini not found !</source>
        <translation>File quillet.ini non trovato!</translation>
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
</TS>
