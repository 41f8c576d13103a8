<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>DSC Quillet</source>
        <translation>DSC Quillet</translation>
    </message>
    <message>
        <source>Version 0.001 beta</source>
        <translation>Version 0.001 bêta</translation>
    </message>
    <message>
        <source>Digital Selective Calling trainer for marine VHF</source>
        <translation>Simulateur d’appel sélectif numérique pour la VHF marine</translation>
    </message>
    <message>
        <source>Written by the DSC Quillet developers</source>
        <translation>Écrit par les développeurs de DSC Quillet</translation>
    </message>
    <message>
        <source>This might not be a fully compliant ITU-R M493-13 simulator,</source>
        <translation>Ce simulateur n’est peut-être pas entièrement conforme à l’ITU-R M493-13,</translation>
    </message>
    <message>
        <source>for training purposes only, use at your risk !</source>
        <translation>pour la formation uniquement, utilisation à vos risques !</translation>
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
        <translation>Émettre</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>AudioDeviceDialog</name>
    <message>
        <source>Audio Devices Configuration</source>
        <translation>Configuration des périphériques audio</translation>
    </message>
    <message>
        <source> Recording </source>
        <translation> Enregistrement </translation>
    </message>
    <message>
        <source>&amp;Volume...</source>
        <translation>&amp;Volume...</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Périphérique :</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Codec driver:</source>
        <translation>Pilote du codec :</translation>
    </message>
    <message>
        <source>Codec format:</source>
        <translation>Format du codec :</translation>
    </message>
    <message>
        <source>Silence detection:</source>
        <translation>Détection du silence :</translation>
    </message>
    <message>
        <source> Playback </source>
        <translation> Lecture </translation>
    </message>
    <message>
        <source>Vol&amp;ume...</source>
        <translation>Vol&amp;ume...</translation>
    </message>
    <message>
        <source>as recorded</source>
        <translation>comme l’enregistrement</translation>
    </message>
    <message>
        <source>&amp;Audio Properties...</source>
        <translation>Propriétés &amp;audio...</translation>
    </message>
    <message>
        <source>OpenH323 (not available)</source>
        <translation>OpenH323 (non disponible)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>PCM %1 Hz, %2 bit, %3</source>
        <translation>PCM %1 Hz, %2 bits, %3</translation>
    </message>
    <message>
        <source>Codec plug-in libraries are not available; the built-in codecs are used.</source>
        <translation>Les bibliothèques de codecs externes ne sont pas disponibles ; les codecs intégrés sont utilisés.</translation>
    </message>
    <message>
        <source>Wave Mapper</source>
        <translation>Périphérique par défaut</translation>
    </message>
    <message>
        <source>No sound settings program is installed on this desktop.</source>
        <translation>Aucun programme de réglages du son n’est installé sur ce bureau.</translation>
    </message>
</context>
<context>
    <name>CallComposer</name>
    <message>
        <source> Is not a valid GROUP MMSI !</source>
        <translation> n’est pas un GROUP MMSI valide !</translation>
    </message>
    <message>
        <source>Do you want to send a
<byte value="xd"/>DSC %1 ALERT to ALLSHIPS ?</source>
        <translation>Voulez-vous envoyer un
<byte value="xd"/>DSC %1 ALERT à ALLSHIPS ?</translation>
    </message>
</context>
<context>
    <name>ChannelTable</name>
    <message>
        <source>Load %1 failed!<byte value="xd"/>
</source>
        <translation>Échec du chargement de %1 !<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Please check installation path.</source>
        <translation>Veuillez vérifier le chemin d’installation.</translation>
    </message>
</context>
<context>
    <name>ClassroomLink</name>
    <message>
        <source>the classroom server %1</source>
        <translation>le serveur de la classe %1</translation>
    </message>
    <message>
        <source>the classroom network</source>
        <translation>le réseau de la classe</translation>
    </message>
    <message>
        <source>this PC</source>
        <translation>ce PC</translation>
    </message>
</context>
<context>
    <name>ClassroomServer</name>
    <message>
        <source>%1, room %2</source>
        <translation>%1, salle %2</translation>
    </message>
    <message>
        <source>%1 is no broker address; write mqtt://host:port or mqtts://host:port</source>
        <translation>%1 n’est pas une adresse de broker ; écrivez mqtt://hôte:port ou mqtts://hôte:port</translation>
    </message>
</context>
<context>
    <name>ClassroomServerDialog</name>
    <message>
        <source>Classroom server</source>
        <translation>Serveur de la classe</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Salle</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>CA certificate</source>
        <translation>Certificat de l’AC</translation>
    </message>
    <message>
        <source>empty: the system&apos;s certificates</source>
        <translation>vide : les certificats du système</translation>
    </message>
    <message>
        <source>Choose the CA certificate</source>
        <translation>Choisir le certificat de l’AC</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Serveur :</translation>
    </message>
    <message>
        <source>&amp;Room:</source>
        <translation>S&amp;alle :</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Utilisateur :</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe :</translation>
    </message>
    <message>
        <source>&amp;CA certificate:</source>
        <translation>&amp;Certificat de l’AC :</translation>
    </message>
    <message>
        <source>An empty server: calls and voice go by broadcast, as the radio setup says.</source>
        <translation>Serveur vide : appels et voix passent par diffusion, comme le veut la configuration de la radio.</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No answer from %1 within %2 s.</source>
        <translation>Pas de réponse de %1 en %2 s.</translation>
    </message>
    <message>
        <source>Name a server to test, such as mqtts://classroom.example:8883.</source>
        <translation>Indiquez un serveur à tester, par exemple mqtts://classroom.example:8883.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Connexion à %1…</translation>
    </message>
    <message>
        <source>Connected to %1.</source>
        <translation>Connecté à %1.</translation>
    </message>
    <message>
        <source>Certificates (*.crt *.pem *.cer);;All files (*)</source>
        <translation>Certificats (*.crt *.pem *.cer);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>ConfirmAckDialog</name>
    <message>
        <source>This function will transmit a DSC POLLING ACKNOWLEDGE</source>
        <translation>Cette fonction va émettre un DSC POLLING ACKNOWLEDGE</translation>
    </message>
    <message>
        <source>This function will transmit a DSC TEST ACKNOWLEDGE</source>
        <translation>Cette fonction va émettre un DSC TEST ACKNOWLEDGE</translation>
    </message>
    <message>
        <source>This function will transmit a DSC POSITION REPORT </source>
        <translation>Cette fonction va émettre un DSC POSITION REPORT </translation>
    </message>
    <message>
        <source> WARNING </source>
        <translation> ATTENTION </translation>
    </message>
</context>
<context>
    <name>DestinationDialog</name>
    <message>
        <source>Destination MMSI</source>
        <translation>MMSI de destination</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Émettre</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>DestinationMmsiDialog</name>
    <message>
        <source> Input destination MMSI </source>
        <translation> Saisir la MMSI de destination </translation>
    </message>
</context>
<context>
    <name>DistressAckDialog</name>
    <message>
        <source> Distress DSC Acknowledgement</source>
        <translation> Accusé de réception DSC de détresse</translation>
    </message>
    <message>
        <source>Distressed ID = </source>
        <translation>ID en détresse = </translation>
    </message>
    <message>
        <source>Nature        = </source>
        <translation>Nature        = </translation>
    </message>
    <message>
        <source>Latitude      = </source>
        <translation>Latitude      = </translation>
    </message>
    <message>
        <source>Longitude     = </source>
        <translation>Longitude     = </translation>
    </message>
    <message>
        <source>Time UTC      = </source>
        <translation>Heure UTC     = </translation>
    </message>
</context>
<context>
    <name>DistressAlertDialog</name>
    <message>
        <source> WARNING </source>
        <translation> ATTENTION </translation>
    </message>
    <message>
        <source>This function will simulate a DSC DISTRESS ALARM</source>
        <translation>Cette fonction va simuler un DSC DISTRESS ALARM</translation>
    </message>
    <message>
        <source>trasmitted from a distressed ship in your sea region.</source>
        <translation>émis par un navire en détresse dans votre zone de mer.</translation>
    </message>
    <message>
        <source> Nature of distress </source>
        <translation> Nature de la détresse </translation>
    </message>
    <message>
        <source>Undesignated</source>
        <translation>Non précisée</translation>
    </message>
    <message>
        <source>Fire / Explosion</source>
        <translation>Incendie / Explosion</translation>
    </message>
    <message>
        <source>Flooding</source>
        <translation>Voie d’eau</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Abordage</translation>
    </message>
    <message>
        <source>Grounding</source>
        <translation>Échouement</translation>
    </message>
    <message>
        <source>Capsizing</source>
        <translation>Chavirement</translation>
    </message>
    <message>
        <source>Sinking</source>
        <translation>Naufrage</translation>
    </message>
    <message>
        <source>Adrift</source>
        <translation>À la dérive</translation>
    </message>
    <message>
        <source>Abandoning</source>
        <translation>Abandon du navire</translation>
    </message>
    <message>
        <source>Piracy</source>
        <translation>Piraterie</translation>
    </message>
    <message>
        <source>Man Over Board</source>
        <translation>Homme à la mer</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Émettre</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>%1 is larger than %2 KiB and was not read.</source>
        <translation>%1 dépasse %2 Kio et n’a pas été lu.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 n’a pas pu être lu.</translation>
    </message>
</context>
<context>
    <name>LogMarker</name>
    <message>
        <source>distress alert</source>
        <translation>alerte de détresse</translation>
    </message>
    <message>
        <source>routine call</source>
        <translation>appel de routine</translation>
    </message>
    <message>
        <source>position request</source>
        <translation>demande de position</translation>
    </message>
    <message>
        <source>position report</source>
        <translation>compte rendu de position</translation>
    </message>
    <message>
        <source>polling</source>
        <translation>interrogation</translation>
    </message>
    <message>
        <source>test call</source>
        <translation>appel d’essai</translation>
    </message>
    <message>
        <source>received</source>
        <translation>reçu</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>envoyé</translation>
    </message>
    <message>
        <source>to all ships</source>
        <translation>à tous les navires</translation>
    </message>
    <message>
        <source>handled</source>
        <translation>traité</translation>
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
        <translation>Pages de la station</translation>
    </message>
    <message>
        <source> DSC Messages  </source>
        <translation> Messages DSC  </translation>
    </message>
    <message>
        <source>VHF Radio</source>
        <translation>Radio VHF</translation>
    </message>
    <message>
        <source>%1 alarm: call from %2</source>
        <translation>Alarme %1 : appel de %2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>&amp;Audio</translation>
    </message>
    <message>
        <source>&amp;Classroom server…</source>
        <translation>Serveur de la &amp;classe…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuel</translation>
    </message>
    <message>
        <source>%1 calls were lost: they came faster than the station could log them.</source>
        <translation>%1 appels ont été perdus : ils arrivaient plus vite que la station ne pouvait les consigner.</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Connecté à %1</translation>
    </message>
    <message>
        <source>; no voice: %1</source>
        <translation> ; pas de voix : %1</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Connexion à %1…</translation>
    </message>
    <message>
        <source>Offline: %1</source>
        <translation>Hors ligne : %1</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>non connecté</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Radio</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;À propos</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>DSC Quillet manual</source>
        <translation>Manuel de DSC Quillet</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
</context>
<context>
    <name>MessageLibraryPanel</name>
    <message>
        <source> Audio Files </source>
        <translation> Fichiers audio </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Audio files</source>
        <translation>Fichiers audio</translation>
    </message>
    <message>
        <source>Please select an audio file !</source>
        <translation>Veuillez choisir un fichier audio !</translation>
    </message>
    <message>
        <source>Unable to play %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>LECTURE</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>ÉMISSION</translation>
    </message>
    <message>
        <source>STOPPED</source>
        <translation>ARRÊTÉ</translation>
    </message>
    <message>
        <source>wav (*.wav)</source>
        <translation>wav (*.wav)</translation>
    </message>
    <message>
        <source>Unable to create new audio file.</source>
        <translation>Impossible de créer un nouveau fichier audio.</translation>
    </message>
    <message>
        <source>Are you sure you want to move &quot;%1&quot; to the Trash?</source>
        <translation>Voulez-vous vraiment mettre « %1 » à la corbeille ?</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Could not send </source>
        <translation>Impossible d’envoyer </translation>
    </message>
    <message>
        <source> to RecycleBin</source>
        <translation> à la corbeille</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Play the selected audio</source>
        <translation>Lire l’enregistrement choisi</translation>
    </message>
    <message>
        <source>Stop current playback</source>
        <translation>Arrêter la lecture</translation>
    </message>
    <message>
        <source>Broadcast selected audio</source>
        <translation>Émettre l’enregistrement choisi</translation>
    </message>
    <message>
        <source>Edit selected audio</source>
        <translation>Modifier l’enregistrement choisi</translation>
    </message>
    <message>
        <source>Delete selected audio</source>
        <translation>Supprimer l’enregistrement choisi</translation>
    </message>
</context>
<context>
    <name>MessagePage</name>
    <message>
        <source>Received</source>
        <translation>Reçu</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>POS Time</source>
        <translation>Heure POS</translation>
    </message>
    <message>
        <source>Message log</source>
        <translation>Journal des messages</translation>
    </message>
    <message>
        <source>  DSC Call  </source>
        <translation>  Appel DSC  </translation>
    </message>
    <message>
        <source>  DSC Acknowledgement</source>
        <translation>  Accusé de réception DSC</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
</context>
<context>
    <name>MqttConnection</name>
    <message>
        <source>wrong user name or password, or the user may not connect</source>
        <translation>nom d’utilisateur ou mot de passe erroné, ou l’utilisateur n’a pas le droit de se connecter</translation>
    </message>
    <message>
        <source>the broker is unavailable</source>
        <translation>le broker est indisponible</translation>
    </message>
    <message>
        <source>TLS failed: the broker&apos;s certificate is not trusted, or the broker speaks no TLS there</source>
        <translation>Échec TLS : le certificat du broker n’est pas reconnu, ou le broker n’y parle pas TLS</translation>
    </message>
    <message>
        <source>timed out: the broker took the connection but did not answer</source>
        <translation>délai dépassé : le broker a accepté la connexion mais n’a pas répondu</translation>
    </message>
    <message>
        <source>%1 is no broker address; write mqtt://host:port or mqtts://host:port</source>
        <translation>%1 n’est pas une adresse de broker ; écrivez mqtt://hôte:port ou mqtts://hôte:port</translation>
    </message>
    <message>
        <source>%1: TLS cannot be set up with %2: %3</source>
        <translation>%1 : impossible de configurer TLS avec %2 : %3</translation>
    </message>
    <message>
        <source>%1 refused the connection: %2</source>
        <translation>%1 a refusé la connexion : %2</translation>
    </message>
    <message>
        <source>TLS failed: the broker&apos;s certificate is not trusted (%1)</source>
        <translation>Échec TLS : le certificat du broker n’est pas reconnu (%1)</translation>
    </message>
    <message>
        <source>%1: TLS failed: the broker&apos;s certificate expired on %2</source>
        <translation>%1 : échec TLS : le certificat du broker a expiré le %2</translation>
    </message>
</context>
<context>
    <name>MqttDscTransport</name>
    <message>
        <source>Not connected to the classroom server %1: nothing was sent.</source>
        <translation>Non connecté au serveur de la classe %1 : rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>The classroom server %1 did not take the call: nothing more was sent.</source>
        <translation>Le serveur de la classe %1 n’a pas pris l’appel : rien de plus n’a été envoyé.</translation>
    </message>
</context>
<context>
    <name>PositionReplyDialog</name>
    <message>
        <source> WARNING </source>
        <translation> ATTENTION </translation>
    </message>
    <message>
        <source>This function will simulate a DSC POSITION ACKNOWLEDGE</source>
        <translation>Cette fonction va simuler un DSC POSITION ACKNOWLEDGE</translation>
    </message>
    <message>
        <source>trasmitted from a ship in your sea region.</source>
        <translation>émis par un navire dans votre zone de mer.</translation>
    </message>
    <message>
        <source> Simulated Position</source>
        <translation> Position simulée</translation>
    </message>
    <message>
        <source>Latitude : </source>
        <translation>Latitude : </translation>
    </message>
    <message>
        <source>Longitude :</source>
        <translation>Longitude :</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <source>Latitude  :  </source>
        <translation>Latitude  :  </translation>
    </message>
    <message>
        <source>Longitude : </source>
        <translation>Longitude : </translation>
    </message>
    <message>
        <source>Time      :  </source>
        <translation>Heure     :  </translation>
    </message>
</context>
<context>
    <name>PushToTalkButton</name>
    <message>
        <source>Push to talk</source>
        <translation>Appuyer pour parler</translation>
    </message>
    <message>
        <source>Push to talk: hold the mouse button, Space, or F8</source>
        <translation>Appuyer pour parler : maintenez le bouton de la souris, Espace ou F8</translation>
    </message>
</context>
<context>
    <name>RadioPage</name>
    <message>
        <source> Channel Selector </source>
        <translation> Sélecteur de canal </translation>
    </message>
    <message>
        <source> Console </source>
        <translation> Console </translation>
    </message>
    <message>
        <source>VHF radio</source>
        <translation>Radio VHF</translation>
    </message>
    <message>
        <source>Please check audio source (microphone) !</source>
        <translation>Veuillez vérifier la source audio (microphone) !</translation>
    </message>
</context>
<context>
    <name>RoutineAckDialog</name>
    <message>
        <source> DSC Routine Acknowledgement </source>
        <translation> Accusé de réception DSC de routine </translation>
    </message>
    <message>
        <source>Transmit an Individual Routine Acknowledgement</source>
        <translation>Émettre un accusé de réception individuel de routine</translation>
    </message>
    <message>
        <source>TP channel :</source>
        <translation>Canal TP :</translation>
    </message>
    <message>
        <source>Able to Comply</source>
        <translation>Peut se conformer</translation>
    </message>
    <message>
        <source>Unable to Comply</source>
        <translation>Ne peut pas se conformer</translation>
    </message>
    <message>
        <source>Select TP traffic channel  </source>
        <translation>Choisir le canal de trafic TP  </translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>TP Channel : </source>
        <translation>Canal TP : </translation>
    </message>
    <message>
        <source>To MMSI    :</source>
        <translation>À MMSI     :</translation>
    </message>
    <message>
        <source>To MMSI    : </source>
        <translation>À MMSI     : </translation>
    </message>
</context>
<context>
    <name>RoutineCallDialog</name>
    <message>
        <source>Input destination MMSI </source>
        <translation>Saisir la MMSI de destination </translation>
    </message>
    <message>
        <source> TP Traffic channel  </source>
        <translation> Canal de trafic TP  </translation>
    </message>
</context>
<context>
    <name>SetupDialog</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>The desktop&apos;s</source>
        <translation>Celle du bureau</translation>
    </message>
    <message>
        <source>Quillet Configuration Tool</source>
        <translation>Configuration de Quillet</translation>
    </message>
    <message>
        <source> SIM MODE</source>
        <translation> MODE</translation>
    </message>
    <message>
        <source>Stand-alone mode</source>
        <translation>Mode autonome</translation>
    </message>
    <message>
        <source>Network mode</source>
        <translation>Mode réseau</translation>
    </message>
    <message>
        <source> OPTIONS </source>
        <translation> OPTIONS </translation>
    </message>
    <message>
        <source>Save Screen Pos.</source>
        <translation>Garder la position</translation>
    </message>
    <message>
        <source>Show Radio</source>
        <translation>Afficher la radio</translation>
    </message>
    <message>
        <source>Alarm sound</source>
        <translation>Son d’alarme</translation>
    </message>
    <message>
        <source>Alarms sound on the loudspeaker as well as flash</source>
        <translation>Les alarmes sonnent dans le haut-parleur en plus de clignoter</translation>
    </message>
    <message>
        <source>  GPS SETUP </source>
        <translation>  CONFIGURATION GPS </translation>
    </message>
    <message>
        <source> Latitude  </source>
        <translation> Latitude  </translation>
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
        <translation> Longitude </translation>
    </message>
    <message>
        <source>West</source>
        <translation>Ouest</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Est</translation>
    </message>
    <message>
        <source> UTC Diff.</source>
        <translation> Écart UTC</translation>
    </message>
    <message>
        <source> Network </source>
        <translation> Réseau </translation>
    </message>
    <message>
        <source>Bind To:</source>
        <translation>Lier à :</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>Station</name>
    <message>
        <source>Classroom server: %1</source>
        <translation>Serveur de la classe : %1</translation>
    </message>
    <message>
        <source>Mode %1 in %2 is neither 0 (stand-alone) nor 1 (network): nothing was sent.</source>
        <translation>Le mode %1 dans %2 n’est ni 0 (autonome) ni 1 (réseau) : rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>data_port %1 in %2 is outside 1 to 65535: nothing was sent.</source>
        <translation>data_port %1 dans %2 est hors de 1 à 65535 : rien n’a été envoyé.</translation>
    </message>
</context>
<context>
    <name>StationSettings</name>
    <message>
        <source>File quillet.ini not found !</source>
        <translation>Fichier quillet.ini introuvable !</translation>
    </message>
    <message>
        <source>SERVER MODE</source>
        <translation>MODE SERVEUR</translation>
    </message>
    <message>
        <source>LOCAL MODE</source>
        <translation>MODE LOCAL</translation>
    </message>
    <message>
        <source>NETWORK MODE</source>
        <translation>MODE RÉSEAU</translation>
    </message>
</context>
<context>
    <name>UdpClient</name>
    <message>
        <source>Host not found: %1</source>
        <translation>Hôte introuvable : %1</translation>
    </message>
</context>
<context>
    <name>UdpServer</name>
    <message>
        <source>Could not bind socket. Address and port are already in use.</source>
        <translation>Impossible de lier le socket. L’adresse et le port sont déjà utilisés.</translation>
    </message>
</context>
</TS>
