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
    <name>Assessment</name>
    <message>
        <source>talked %1 s on channel %2</source>
        <translation>a parlé %1 s sur le canal %2</translation>
    </message>
    <message>
        <source>talked %1 s on channel 16</source>
        <translation>a parlé %1 s sur le canal 16</translation>
    </message>
    <message>
        <source>sent a distress acknowledgement by DSC</source>
        <translation>a envoyé un accusé de détresse par DSC</translation>
    </message>
    <message>
        <source>proposed channel %1 to %2, which works on %3</source>
        <translation>a proposé le canal %1 à %2, qui travaille sur %3</translation>
    </message>
    <message>
        <source>no talk on channel %1 within %2 s of the acknowledgement from %3</source>
        <translation>aucune parole sur le canal %1 dans les %2 s suivant l’accusé de %3</translation>
    </message>
    <message>
        <source>fault, %1</source>
        <translation>faute, %1</translation>
    </message>
    <message>
        <source>%1, %2 / %3</source>
        <translation>%1, %2 / %3</translation>
    </message>
    <message>
        <source>(instructor) %1</source>
        <translation>(instructeur) %1</translation>
    </message>
    <message>
        <source>%1; the record: %2</source>
        <translation>%1 ; l’enregistrement : %2</translation>
    </message>
    <message>
        <source>%1 (instructor)</source>
        <translation>%1 (instructeur)</translation>
    </message>
    <message>
        <source>met</source>
        <translation>atteint</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>manqué</translation>
    </message>
    <message>
        <source>fault</source>
        <translation>faute</translation>
    </message>
    <message>
        <source>%1 (MMSI %2)</source>
        <translation>%1 (MMSI %2)</translation>
    </message>
    <message>
        <source>Task or fault</source>
        <translation>Tâche ou faute</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Class summary</source>
        <translation>Bilan de la classe</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Stagiaire</translation>
    </message>
    <message>
        <source>MMSI</source>
        <translation>MMSI</translation>
    </message>
    <message>
        <source>Also heard, not on the roster: %1</source>
        <translation>Également entendus, hors de la liste : %1</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>réussi</translation>
    </message>
    <message>
        <source>not passed</source>
        <translation>non réussi</translation>
    </message>
    <message>
        <source>(instructor %1) %2</source>
        <translation>(instructeur %1) %2</translation>
    </message>
    <message>
        <source>not valid: inject %1 failed</source>
        <translation>non valable : échec de l’injection %1</translation>
    </message>
    <message>
        <source>The exam did not run as written: inject %1 was not sent, so no verdict stands.</source>
        <translation>L’examen ne s’est pas déroulé comme prévu : l’injection %1 n’a pas été envoyée, aucun verdict ne vaut.</translation>
    </message>
    <message>
        <source>talk</source>
        <translation>parole</translation>
    </message>
    <message>
        <source>%1 call</source>
        <translation>appel %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>à %1</translation>
    </message>
    <message>
        <source>on the agreed working channel</source>
        <translation>sur le canal de travail convenu</translation>
    </message>
    <message>
        <source>on channel %1</source>
        <translation>sur le canal %1</translation>
    </message>
    <message>
        <source>nature %1</source>
        <translation>nature %1</translation>
    </message>
    <message>
        <source>at least %1 in one transmission</source>
        <translation>au moins %1 en une émission</translation>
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
        <translation>%1, dans les %2</translation>
    </message>
    <message>
        <source>%1 of the start</source>
        <translation>%1 suivant le début</translation>
    </message>
    <message>
        <source>%1 after inject %2</source>
        <translation>%1 après l’injection %2</translation>
    </message>
    <message>
        <source>Signature: ____________________________</source>
        <translation>Signature : ____________________________</translation>
    </message>
    <message>
        <source>Date: ____________</source>
        <translation>Date : ____________</translation>
    </message>
    <message>
        <source>real time</source>
        <translation>temps réel</translation>
    </message>
    <message>
        <source>%1 × real time (the exam&apos;s times were shortened)</source>
        <translation>%1 × temps réel (les durées de l&apos;examen étaient raccourcies)</translation>
    </message>
    <message>
        <source>Exam:</source>
        <translation>Examen :</translation>
    </message>
    <message>
        <source>Candidate:</source>
        <translation>Candidat :</translation>
    </message>
    <message>
        <source>MMSI:</source>
        <translation>MMSI :</translation>
    </message>
    <message>
        <source>Exam centre:</source>
        <translation>Centre d’examen :</translation>
    </message>
    <message>
        <source>Examiner:</source>
        <translation>Examinateur :</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Run at:</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>Pass mark:</source>
        <translation>Seuil de réussite :</translation>
    </message>
    <message>
        <source>%1 % of the task points</source>
        <translation>%1 % des points des tâches</translation>
    </message>
    <message>
        <source>Criteria and window</source>
        <translation>Critères et délai</translation>
    </message>
    <message>
        <source>Total: %1 of %2 points (%3 %), pass mark %4 %. %5</source>
        <translation>Total : %1 sur %2 points (%3 %), seuil de réussite %4 %. %5</translation>
    </message>
    <message>
        <source>Examiner: %1</source>
        <translation>Examinateur : %1</translation>
    </message>
    <message>
        <source>Candidate: %1</source>
        <translation>Candidat : %1</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Chart of the exam&apos;s sea</source>
        <translation>Carte de la mer de l&apos;examen</translation>
    </message>
    <message>
        <source>relay by voice that %1 can make out</source>
        <translation>relais à la voix que %1 peut comprendre</translation>
    </message>
    <message>
        <source>a distress alert or position report within %1 nm of the vessel&apos;s position</source>
        <translation>une alerte de détresse ou un compte rendu de position à moins de %1 nq de la position du navire</translation>
    </message>
    <message>
        <source>What was said, recognised automatically (advice for the examiner, not a verdict)</source>
        <translation>Ce qui a été dit, reconnu automatiquement (un conseil pour l&apos;examinateur, pas un verdict)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Recognised</source>
        <translation>Reconnu</translation>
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
    <message>
        <source>Recognise my talk</source>
        <translation>Reconnaître ce que je dis</translation>
    </message>
    <message>
        <source>After each transmission the station writes down what you said, offline, for the instructor</source>
        <translation>Après chaque émission la station écrit, hors ligne, ce que vous avez dit, pour l&apos;instructeur</translation>
    </message>
    <message>
        <source>The speech model (pocketsphinx-en-us) is not installed</source>
        <translation>Le modèle vocal (pocketsphinx-en-us) n&apos;est pas installé</translation>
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
    <message>
        <source>Cancel the distress alert of %1? Every station is told by DSC that it was false.</source>
        <translation>Annuler l’alerte de détresse de %1 ? Toutes les stations apprennent par ASN qu’elle était fausse.</translation>
    </message>
    <message>
        <source>Now say on channel 16: &quot;All stations, all stations, all stations, this is %1, MMSI %1. Cancel my distress alert of %2 UTC. Over.&quot;</source>
        <translation>Dites maintenant sur le canal 16 : &quot;All stations, all stations, all stations, this is %1, MMSI %1. Cancel my distress alert of %2 UTC. Over.&quot;</translation>
    </message>
</context>
<context>
    <name>ChannelActivityModel</name>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>talking since %1</source>
        <translation>parle depuis %1</translation>
    </message>
    <message>
        <source>quiet</source>
        <translation>silence</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Talker</source>
        <translation>Locuteur</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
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
    <name>ChannelsPage</name>
    <message>
        <source>Channels with voice</source>
        <translation>Canaux avec de la voix</translation>
    </message>
    <message>
        <source>Channel to listen and talk on</source>
        <translation>Canal d’écoute et de parole</translation>
    </message>
    <message>
        <source>&amp;Listen on the loudspeaker</source>
        <translation>&amp;Écouter sur le haut-parleur</translation>
    </message>
    <message>
        <source>Push to &amp;talk (hold F8)</source>
        <translation>Appuyer pour &amp;parler (maintenir F8)</translation>
    </message>
    <message>
        <source>Push to talk as the coast station</source>
        <translation>Appuyer pour parler comme station côtière</translation>
    </message>
    <message>
        <source>C&amp;hannel:</source>
        <translation>Ca&amp;nal :</translation>
    </message>
    <message>
        <source>You talk as %1</source>
        <translation>Vous parlez comme %1</translation>
    </message>
</context>
<context>
    <name>ChartPage</name>
    <message>
        <source>Stations on the sea</source>
        <translation>Stations en mer</translation>
    </message>
    <message>
        <source>&amp;Fit to the exercise</source>
        <translation>&amp;Ajuster à l&apos;exercice</translation>
    </message>
    <message>
        <source>S&amp;tations on the sea</source>
        <translation>S&amp;tations en mer</translation>
    </message>
    <message>
        <source> kn</source>
        <translation> nœuds</translation>
    </message>
    <message>
        <source>Set &amp;course and speed</source>
        <translation>Régler &amp;route et vitesse</translation>
    </message>
    <message>
        <source>&amp;Undo move</source>
        <translation>Annuler le &amp;déplacement</translation>
    </message>
    <message>
        <source>C&amp;ourse</source>
        <translation>R&amp;oute</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>&amp;Vitesse</translation>
    </message>
    <message>
        <source>&amp;Measure to</source>
        <translation>&amp;Mesurer vers</translation>
    </message>
    <message>
        <source>nobody</source>
        <translation>personne</translation>
    </message>
</context>
<context>
    <name>ChartReplay</name>
    <message>
        <source>Replay time</source>
        <translation>Temps de la relecture</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Lire</translation>
    </message>
    <message>
        <source>Replay speed</source>
        <translation>Vitesse de la relecture</translation>
    </message>
    <message>
        <source>Chart of the replay</source>
        <translation>Carte de la relecture</translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>Chart</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>%1 nm, %2°, %3</source>
        <translation>%1 nq, %2°, %3</translation>
    </message>
    <message>
        <source>they hear each other</source>
        <translation>ils s&apos;entendent</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>hors de portée</translation>
    </message>
    <message>
        <source>%1 nm</source>
        <translation>%1 nq</translation>
    </message>
    <message numerus="yes">
        <source>%n station(s) on the sea; none selected</source>
        <translation>
            <numerusform>%n station en mer ; aucune sélectionnée</numerusform>
            <numerusform>%n stations en mer ; aucune sélectionnée</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected: %1, MMSI %2, at %3, course %4°, speed %5 knots</source>
        <translation>Sélection : %1, MMSI %2, à %3, route %4°, vitesse %5 nœuds</translation>
    </message>
    <message>
        <source>; to %1: %2</source>
        <translation>; vers %1 : %2</translation>
    </message>
</context>
<context>
    <name>ClassroomController</name>
    <message>
        <source>%1 (data port %2)</source>
        <translation>%1 (port de données %2)</translation>
    </message>
    <message>
        <source>
%1 holds it: stop it (Ctrl+C in its terminal) and start the console again; the console&apos;s Exercise page runs exercises too.</source>
        <translation>
%1 l’occupe : arrêtez-le (Ctrl+C dans son terminal) et relancez la console ; la page Exercice de la console exécute aussi les exercices.</translation>
    </message>
    <message>
        <source>
The instructor&apos;s console, %1, listens on it: run the exercise from the console&apos;s Exercise page (F5), or close the console and start again.</source>
        <translation>
La console de l’instructeur, %1, l’écoute : lancez l’exercice depuis la page Exercice de la console (F5), ou fermez la console et recommencez.</translation>
    </message>
    <message>
        <source>
It is held by %1: close that program and start the console again.</source>
        <translation>
Il est occupé par %1 : fermez ce programme et relancez la console.</translation>
    </message>
    <message>
        <source>
It is held by %1: close that program and start again.</source>
        <translation>
Il est occupé par %1 : fermez ce programme et recommencez.</translation>
    </message>
    <message>
        <source>another exercise runs</source>
        <translation>un autre exercice est en cours</translation>
    </message>
    <message>
        <source>%1 is the record itself; name another file</source>
        <translation>%1 est l’enregistrement lui-même ; indiquez un autre fichier</translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <translation>impossible de créer %1</translation>
    </message>
    <message>
        <source>The record has no talk spurt %1</source>
        <translation>L’enregistrement n’a pas d’intervention vocale %1</translation>
    </message>
    <message>
        <source>The talk spurt cannot be played: %1</source>
        <translation>Impossible de faire entendre la prise de parole : %1</translation>
    </message>
    <message>
        <source>channel %1 has no voice port</source>
        <translation>le canal %1 n’a pas de port de voix</translation>
    </message>
    <message>
        <source>Please check audio source (microphone) !</source>
        <translation>Veuillez vérifier la source audio (microphone) !</translation>
    </message>
</context>
<context>
    <name>ClassroomMonitor</name>
    <message>
        <source>%1 started more than %2 talk spurts a second; those were not recorded (%3 so far)</source>
        <translation>%1 a commencé plus de %2 émissions par seconde ; elles n’ont pas été enregistrées (%3 jusqu’ici)</translation>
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
    <name>ClassroomSession</name>
    <message>
        <source>Recording stopped: </source>
        <translation>Enregistrement arrêté : </translation>
    </message>
    <message>
        <source>connected to %1</source>
        <translation>connecté à %1</translation>
    </message>
    <message>
        <source>Coast station</source>
        <translation>Station côtière</translation>
    </message>
    <message>
        <source>talk on channel %1 by %2, %3 s</source>
        <translation>parole sur le canal %1 de %2, %3 s</translation>
    </message>
    <message>
        <source>sent %1 as %2</source>
        <translation>envoyé %1 comme %2</translation>
    </message>
    <message>
        <source>the instructor moved %1 to %2, course %3°, speed %4 kn</source>
        <translation>l&apos;instructeur a déplacé %1 à %2, route %3°, vitesse %4 nœuds</translation>
    </message>
    <message>
        <source>%1 on channel %2 said (recognised automatically): %3</source>
        <translation>%1 a dit sur le canal %2 (reconnu automatiquement) : %3</translation>
    </message>
</context>
<context>
    <name>ClassroomSettings</name>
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
    <message>
        <source> SERVER MODE, %1 </source>
        <translation> MODE SERVEUR, %1 </translation>
    </message>
    <message>
        <source> NETWORK MODE, data port %1 </source>
        <translation> MODE RÉSEAU, port de données %1 </translation>
    </message>
    <message>
        <source> THIS PC, data port %1 </source>
        <translation> CE PC, port de données %1 </translation>
    </message>
</context>
<context>
    <name>CoastStationRules</name>
    <message>
        <source>channel %1 is not one of its working channels (%2)</source>
        <translation>le canal %1 n’est pas l’un de ses canaux de travail (%2)</translation>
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
    <name>Debrief</name>
    <message>
        <source>Debrief: %1 (started %2)</source>
        <translation>Débriefing : %1 (commencé %2)</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Remarque : %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>MET</source>
        <translation>ATTEINT</translation>
    </message>
    <message>
        <source>MISSED</source>
        <translation>MANQUÉ</translation>
    </message>
    <message>
        <source>unknown talker</source>
        <translation>locuteur inconnu</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>talk on channel %1, %2 to %3</source>
        <translation>parole sur le canal %1, de %2 à %3</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 à %3</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Scores (pass mark %1 %)</source>
        <translation>Scores (seuil de réussite %1 %)</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Stagiaire</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Task or fault</source>
        <translation>Tâche ou faute</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Debrief: %1</source>
        <translation>Débriefing : %1</translation>
    </message>
    <message>
        <source>Expectations</source>
        <translation>Objectifs</translation>
    </message>
    <message>
        <source>Expectation</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Appels</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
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
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Talker</source>
        <translation>Locuteur</translation>
    </message>
    <message>
        <source>The exercise did not run as written: inject %1 was not sent.</source>
        <translation>L’exercice ne s’est pas déroulé comme prévu : l’injection %1 n’a pas été envoyée.</translation>
    </message>
    <message>
        <source>%1 (instructor)</source>
        <translation>%1 (instructeur)</translation>
    </message>
    <message>
        <source>%1, %2, trainee stations: %3</source>
        <translation>%1, %2, stations des stagiaires : %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln call(s)</source>
        <translation>
            <numerusform>%Ln appel</numerusform>
            <numerusform>%Ln appels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln talk spurt(s)</source>
        <translation>
            <numerusform>%Ln prise de parole</numerusform>
            <numerusform>%Ln prises de parole</numerusform>
        </translation>
    </message>
    <message>
        <source>Started %1; %2, %3.</source>
        <translation>Commencé %1 ; %2, %3.</translation>
    </message>
    <message>
        <source>%1 (not bound: counts for nobody)</source>
        <translation>%1 (non lié : ne compte pour personne)</translation>
    </message>
    <message>
        <source>out of range of %1</source>
        <translation>hors de portée de %1</translation>
    </message>
    <message>
        <source>Reach</source>
        <translation>Portée</translation>
    </message>
    <message>
        <source>Chart of the exercise&apos;s sea</source>
        <translation>Carte de la mer de l&apos;exercice</translation>
    </message>
    <message>
        <source>%1 %2 from %3</source>
        <translation>%1 %2 de %3</translation>
    </message>
    <message>
        <source>The sea</source>
        <translation>La mer</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>recognised automatically: %1</source>
        <translation>reconnu automatiquement : %1</translation>
    </message>
    <message>
        <source>no words</source>
        <translation>aucun mot</translation>
    </message>
    <message>
        <source>Said (recognised automatically)</source>
        <translation>Dit (reconnu automatiquement)</translation>
    </message>
</context>
<context>
    <name>DebriefPage</name>
    <message>
        <source>&amp;Open record…</source>
        <translation>&amp;Ouvrir un enregistrement…</translation>
    </message>
    <message>
        <source>Export &amp;HTML…</source>
        <translation>Exporter en &amp;HTML…</translation>
    </message>
    <message>
        <source>Export &amp;CSV…</source>
        <translation>Exporter en &amp;CSV…</translation>
    </message>
    <message>
        <source>No record open.</source>
        <translation>Aucun enregistrement ouvert.</translation>
    </message>
    <message>
        <source>Timeline of the session</source>
        <translation>Chronologie de la séance</translation>
    </message>
    <message>
        <source>Expectations met and missed</source>
        <translation>Objectifs atteints et manqués</translation>
    </message>
    <message>
        <source>Expectation</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Scores of the exam</source>
        <translation>Scores de l’examen</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Stagiaire</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Tasks, faults and talk of the trainee</source>
        <translation>Tâches, fautes et paroles du stagiaire</translation>
    </message>
    <message>
        <source>Task, fault or talk</source>
        <translation>Tâche, faute ou parole</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>&amp;Instructor&apos;s word…</source>
        <translation>&amp;Avis de l’instructeur…</translation>
    </message>
    <message>
        <source>Overrule the result of the chosen task or fault</source>
        <translation>Modifier le résultat de la tâche ou de la faute choisie</translation>
    </message>
    <message>
        <source>&amp;Play talk</source>
        <translation>&amp;Écouter la prise de parole</translation>
    </message>
    <message>
        <source>Timeline: click a talk spurt to hear it.</source>
        <translation>Chronologie : cliquez sur une prise de parole pour l’entendre.</translation>
    </message>
    <message>
        <source>Talk on channel %1</source>
        <translation>Parole sur le canal %1</translation>
    </message>
    <message>
        <source>talk</source>
        <translation>parole</translation>
    </message>
    <message>
        <source>%1 — %2, %3 — %4</source>
        <translation>%1 — %2, %3 — %4</translation>
    </message>
    <message numerus="yes">
        <source>%Ln call(s)</source>
        <translation>
            <numerusform>%Ln appel</numerusform>
            <numerusform>%Ln appels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln talk spurt(s)</source>
        <translation>
            <numerusform>%Ln prise de parole</numerusform>
            <numerusform>%Ln prises de parole</numerusform>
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
    <message>
        <source>This sends a DSC DISTRESS ALERT of your own vessel.</source>
        <translation>Ceci envoie une ALERTE DE DÉTRESSE ASN de votre propre navire.</translation>
    </message>
    <message>
        <source>A false alert: cancel it at once (Distress menu).</source>
        <translation>Une fausse alerte : annulez-la aussitôt (menu Détresse).</translation>
    </message>
</context>
<context>
    <name>ExerciseFile</name>
    <message>
        <source>unknown key &quot;%1&quot; in %2; expected one of: %3</source>
        <translation>clé inconnue &quot;%1&quot; dans %2 ; attendue parmi : %3</translation>
    </message>
    <message>
        <source>%1 needs &quot;%2&quot;</source>
        <translation>%1 requiert &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a text in double quotes</source>
        <translation>&quot;%1&quot; doit être un texte entre guillemets droits doubles</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a time such as 90, &quot;90s&quot;, &quot;2m&quot; or &quot;1m30s&quot;</source>
        <translation>&quot;%1&quot; doit être une durée comme 90, &quot;90s&quot;, &quot;2m&quot; ou &quot;1m30s&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be at most 24 hours</source>
        <translation>&quot;%1&quot; doit être au plus de 24 heures</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a list of texts, such as [&quot;a&quot;, &quot;b&quot;]</source>
        <translation>&quot;%1&quot; doit être une liste de textes, comme [&quot;a&quot;, &quot;b&quot;]</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must hold texts in double quotes</source>
        <translation>&quot;%1&quot; doit contenir des textes entre guillemets droits doubles</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number from %2 to %3</source>
        <translation>&quot;%1&quot; doit être un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be true or false</source>
        <translation>&quot;%1&quot; doit être true ou false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an MMSI of nine digits</source>
        <translation>&quot;%1&quot; doit être un MMSI de neuf chiffres</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a channel of two digits, such as &quot;06&quot;</source>
        <translation>&quot;%1&quot; doit être un canal de deux chiffres, comme &quot;06&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: no file %2</source>
        <translation>&quot;%1&quot; : pas de fichier %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be written as [[%1]] tables</source>
        <translation>&quot;%1&quot; doit s’écrire en tables [[%1]]</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>illisible : %1</translation>
    </message>
    <message>
        <source>is larger than 4 MiB, the most an exercise file may be</source>
        <translation>dépasse 4 Mio, la taille maximale d’un fichier d’exercice</translation>
    </message>
    <message>
        <source>nests deeper than %1 levels (dotted keys, tables or arrays)</source>
        <translation>imbriqué sur plus de %1 niveaux (clés pointées, tables ou tableaux)</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>le fichier</translation>
    </message>
    <message>
        <source>the file needs an [exercise] table with its title</source>
        <translation>le fichier requiert une table [exercise] avec son titre</translation>
    </message>
    <message>
        <source>a second station named &quot;%1&quot;</source>
        <translation>une deuxième station nommée &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a second station with MMSI %1</source>
        <translation>une deuxième station avec le MMSI %1</translation>
    </message>
    <message>
        <source>&quot;answers&quot; has &quot;%1&quot;; a station answers: %2</source>
        <translation>&quot;answers&quot; contient &quot;%1&quot; ; une station répond à : %2</translation>
    </message>
    <message>
        <source>a second inject with id &quot;%1&quot;</source>
        <translation>un deuxième événement avec l’id &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;from&quot; names no [[station]]: &quot;%1&quot;</source>
        <translation>&quot;from&quot; ne désigne aucune [[station]] : &quot;%1&quot;</translation>
    </message>
    <message>
        <source>an inject of kind &quot;%1&quot; needs &quot;to&quot; (an MMSI)</source>
        <translation>un événement de type &quot;%1&quot; requiert &quot;to&quot; (un MMSI)</translation>
    </message>
    <message>
        <source>&quot;nature&quot; must be a nature of distress from &quot;01&quot; to &quot;11&quot;</source>
        <translation>&quot;nature&quot; doit être une nature de détresse de &quot;01&quot; à &quot;11&quot;</translation>
    </message>
    <message>
        <source>an inject of kind &quot;%1&quot; needs &quot;channel&quot;</source>
        <translation>un événement de type &quot;%1&quot; requiert &quot;channel&quot;</translation>
    </message>
    <message>
        <source>only a distress alert repeats (&quot;repeat&quot;, &quot;acknowledged_by&quot;)</source>
        <translation>seule une alerte de détresse se répète (&quot;repeat&quot;, &quot;acknowledged_by&quot;)</translation>
    </message>
    <message>
        <source>&quot;repeat&quot; must be at least 10 s</source>
        <translation>&quot;repeat&quot; doit être d’au moins 10 s</translation>
    </message>
    <message>
        <source>&quot;kind&quot; must be one of: %1</source>
        <translation>&quot;kind&quot; doit être l’un de : %1</translation>
    </message>
    <message>
        <source>&quot;after&quot; names no [[inject]] id: &quot;%1&quot;</source>
        <translation>&quot;after&quot; ne désigne aucun id de [[inject]] : &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a task of kind &quot;voice&quot; needs &quot;channel&quot;</source>
        <translation>une tâche de type &quot;voice&quot; requiert &quot;channel&quot;</translation>
    </message>
    <message>
        <source>talked on channel %1</source>
        <translation>a parlé sur le canal %1</translation>
    </message>
    <message>
        <source>talked on channel 16 longer than %1 s</source>
        <translation>a parlé sur le canal 16 plus de %1 s</translation>
    </message>
    <message>
        <source>&quot;variants&quot; must be &quot;per trainee&quot; or &quot;shared&quot;</source>
        <translation>&quot;variants&quot; doit être &quot;per trainee&quot; ou &quot;shared&quot;</translation>
    </message>
    <message>
        <source>&quot;inject&quot; names no [[inject]] id: &quot;%1&quot;</source>
        <translation>&quot;inject&quot; ne désigne aucun id de [[inject]] : &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;position&quot; must be whole degrees such as &quot;44N 008E&quot;</source>
        <translation>&quot;position&quot; doit être en degrés entiers, comme &quot;44N 008E&quot;</translation>
    </message>
    <message>
        <source>an inject of kind &quot;%1&quot; has no &quot;%2&quot; to vary</source>
        <translation>un événement de type &quot;%1&quot; n’a pas de &quot;%2&quot; à varier</translation>
    </message>
    <message>
        <source>a second trainee with MMSI %1</source>
        <translation>un deuxième stagiaire avec le MMSI %1</translation>
    </message>
    <message>
        <source>variants per trainee need the roster ([[trainee]]) to address each trainee</source>
        <translation>les variantes par stagiaire requièrent la liste ([[trainee]]) pour s’adresser à chaque stagiaire</translation>
    </message>
    <message>
        <source>MMSI %1 is the played station %2&apos;s, not a trainee&apos;s</source>
        <translation>le MMSI %1 est celui de la station jouée %2, pas d&apos;un stagiaire</translation>
    </message>
    <message>
        <source>a [[variant]] calls from MMSI %1, a trainee&apos;s</source>
        <translation>une [[variant]] appelle depuis le MMSI %1, celui d&apos;un stagiaire</translation>
    </message>
    <message>
        <source>every [[task]] is worth 0 points: everyone would pass</source>
        <translation>chaque [[task]] vaut 0 point : tout le monde réussirait</translation>
    </message>
    <message>
        <source>the roster holds %1 trainees; an exam takes at most %2</source>
        <translation>la liste compte %1 stagiaires ; un examen en prend au plus %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a number from %2 to %3</source>
        <translation>&quot;%1&quot; doit être un nombre de %2 à %3</translation>
    </message>
    <message>
        <source>&quot;position&quot; must be degrees and minutes such as &quot;41 07.512N 009 33.048E&quot;, or whole degrees such as &quot;43N 007E&quot;</source>
        <translation>&quot;position&quot; doit donner degrés et minutes comme &quot;41 07.512N 009 33.048E&quot;, ou des degrés entiers comme &quot;43N 007E&quot;</translation>
    </message>
    <message>
        <source>&quot;power&quot; must be &quot;25W&quot; or &quot;1W&quot;</source>
        <translation>&quot;power&quot; doit être &quot;25W&quot; ou &quot;1W&quot;</translation>
    </message>
    <message>
        <source>&quot;kind&quot; must be &quot;coast&quot; or &quot;ship&quot;</source>
        <translation>&quot;kind&quot; doit être &quot;coast&quot; ou &quot;ship&quot;</translation>
    </message>
    <message>
        <source>%1 on the sea needs &quot;position&quot;</source>
        <translation>%1 en mer a besoin de &quot;position&quot;</translation>
    </message>
    <message>
        <source>[range] needs voice_clean &lt; voice_unreadable &lt;= voice_lost</source>
        <translation>[range] demande voice_clean &lt; voice_unreadable &lt;= voice_lost</translation>
    </message>
    <message>
        <source>&quot;range&quot; must be a [range] table</source>
        <translation>&quot;range&quot; doit être une table [range]</translation>
    </message>
    <message>
        <source>&quot;default_trainee&quot; must be a [default_trainee] table</source>
        <translation>&quot;default_trainee&quot; doit être une table [default_trainee]</translation>
    </message>
    <message>
        <source>&quot;kind&quot; must be &quot;voice&quot;, one of the sea&apos;s changes (%1) or one of: %2</source>
        <translation>&quot;kind&quot; doit être &quot;voice&quot;, un des changements de la mer (%1) ou l’un de : %2</translation>
    </message>
    <message>
        <source>a &quot;move&quot; needs &quot;position&quot;, &quot;course&quot; or &quot;speed&quot;</source>
        <translation>un &quot;move&quot; demande &quot;position&quot;, &quot;course&quot; ou &quot;speed&quot;</translation>
    </message>
    <message>
        <source>a &quot;power&quot; change needs &quot;power&quot; (&quot;25W&quot; or &quot;1W&quot;)</source>
        <translation>un changement &quot;power&quot; demande &quot;power&quot; (&quot;25W&quot; ou &quot;1W&quot;)</translation>
    </message>
    <message>
        <source>a change of the sea names a station (&quot;from&quot;) or a trainee (&quot;to&quot;), one of them</source>
        <translation>un changement de la mer nomme une station (&quot;from&quot;) ou un stagiaire (&quot;to&quot;), l’un des deux</translation>
    </message>
    <message>
        <source>&quot;%1&quot; belongs to a change of the sea (%2)</source>
        <translation>&quot;%1&quot; appartient à un changement de la mer (%2)</translation>
    </message>
    <message>
        <source>a task of kind &quot;relay&quot; needs &quot;after&quot; (the distress alert&apos;s inject) and &quot;to&quot; (the coast station)</source>
        <translation>une tâche de type &quot;relay&quot; demande &quot;after&quot; (l&apos;injection de l&apos;alerte de détresse) et &quot;to&quot; (la station côtière)</translation>
    </message>
    <message>
        <source>a task of kind &quot;position_manual&quot; needs &quot;after&quot; naming a &quot;gps_loss&quot; inject</source>
        <translation>une tâche de type &quot;position_manual&quot; demande &quot;after&quot; nommant une injection &quot;gps_loss&quot;</translation>
    </message>
    <message>
        <source>&quot;within_nm&quot; must be a distance in nautical miles, more than 0 and at most 1000</source>
        <translation>&quot;within_nm&quot; doit être une distance en milles nautiques, plus de 0 et au plus 1000</translation>
    </message>
    <message>
        <source>&quot;says&quot; has &quot;%1&quot;; a talk says: %2</source>
        <translation>&quot;says&quot; contient &quot;%1&quot; ; une émission dit : %2</translation>
    </message>
    <message>
        <source>&quot;position&quot; must be &quot;from_alert&quot; (the trainee&apos;s distress alert)</source>
        <translation>&quot;position&quot; doit être &quot;from_alert&quot; (l&apos;alerte de détresse du stagiaire)</translation>
    </message>
    <message>
        <source>&quot;within_minutes&quot; must be minutes of arc, from 0 to 600</source>
        <translation>&quot;within_minutes&quot; doit être en minutes d&apos;arc, de 0 à 600</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is for a task of kind &quot;voice&quot;</source>
        <translation>&quot;%1&quot; est pour une tâche de type &quot;voice&quot;</translation>
    </message>
</context>
<context>
    <name>ExercisePage</name>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>&amp;Run (F5)</source>
        <translation>&amp;Lancer (F5)</translation>
    </message>
    <message>
        <source>&amp;Pause (F6)</source>
        <translation>&amp;Pause (F6)</translation>
    </message>
    <message>
        <source>&amp;Stop (Shift+F5)</source>
        <translation>A&amp;rrêter (Maj+F5)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Coast station answers calls (practice &amp;partner)</source>
        <translation>La station côtière répond aux appels (&amp;partenaire d’entraînement)</translation>
    </message>
    <message>
        <source>No exercise open.</source>
        <translation>Aucun exercice ouvert.</translation>
    </message>
    <message>
        <source>Problems of the exercise file</source>
        <translation>Problèmes du fichier d’exercice</translation>
    </message>
    <message>
        <source>Exercise progress</source>
        <translation>Avancement de l’exercice</translation>
    </message>
    <message>
        <source>Injects</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>At</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Expectations</source>
        <translation>Objectifs</translation>
    </message>
    <message>
        <source>Expectation</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Within</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Heard</source>
        <translation>Entendu</translation>
    </message>
    <message>
        <source>Spee&amp;d:</source>
        <translation>&amp;Vitesse :</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en attente</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>pas encore</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>manqué</translation>
    </message>
</context>
<context>
    <name>ExerciseRunner</name>
    <message>
        <source>Practice partner</source>
        <translation>Partenaire d’entraînement</translation>
    </message>
    <message>
        <source>Coast station</source>
        <translation>Station côtière</translation>
    </message>
    <message>
        <source>waiting for the classroom server %1</source>
        <translation>attente du serveur de la classe %1</translation>
    </message>
    <message>
        <source>variants drawn with seed %1: %2</source>
        <translation>variantes tirées avec la graine %1 : %2</translation>
    </message>
    <message>
        <source> (repeated, %1 of at most %2)</source>
        <translation> (répété, %1 sur au plus %2)</translation>
    </message>
    <message>
        <source> to </source>
        <translation> à </translation>
    </message>
    <message>
        <source>inject %1: acknowledged by %2, no more repetitions</source>
        <translation>événement %1 : acquitté par %2, plus de répétition</translation>
    </message>
    <message>
        <source>heard %1 from %2 (%3)%4</source>
        <translation>entendu %1 de %2 (%3)%4</translation>
    </message>
    <message>
        <source>a call</source>
        <translation>un appel</translation>
    </message>
    <message>
        <source>inject %1 was not sent before the end: the exercise did not run as written</source>
        <translation>injection %1 non envoyée avant la fin : l’exercice ne s’est pas déroulé comme prévu</translation>
    </message>
    <message>
        <source> (try %1 of %2)</source>
        <translation> (essai %1 sur %2)</translation>
    </message>
    <message>
        <source>inject %1: %2 sent %3%4%5%6</source>
        <translation>injection %1 : %2 a envoyé %3%4%5%6</translation>
    </message>
    <message>
        <source>inject %1 failed: %2%3</source>
        <translation>échec de l’injection %1 : %2%3</translation>
    </message>
    <message>
        <source>inject %1 was not sent after %2 tries: the exercise does not run as written</source>
        <translation>injection %1 non envoyée après %2 essais : l’exercice ne se déroule pas comme prévu</translation>
    </message>
    <message>
        <source>inject %1: %2 %3%4</source>
        <translation>événement %1 : %2 %3%4</translation>
    </message>
</context>
<context>
    <name>ExpectationTracker</name>
    <message>
        <source>inject %1 was never sent</source>
        <translation>l’événement %1 n’a jamais été envoyé</translation>
    </message>
    <message>
        <source>no trainee station was heard</source>
        <translation>aucune station de stagiaire n’a été entendue</translation>
    </message>
    <message>
        <source>proposed %1, expected %2</source>
        <translation>a proposé %1, attendu %2</translation>
    </message>
    <message>
        <source>no talk on channel %1 within %2 s</source>
        <translation>aucune parole sur le canal %1 dans les %2 s</translation>
    </message>
    <message>
        <source>no %1 within %2 s</source>
        <translation>aucun %1 dans les %2 s</translation>
    </message>
    <message>
        <source>no talk on the agreed channel within %1 s</source>
        <translation>aucune parole sur le canal convenu dans les %1 s</translation>
    </message>
    <message>
        <source>no working channel was agreed</source>
        <translation>aucun canal de travail convenu</translation>
    </message>
    <message>
        <source>the relay on channel %1 was out of range of %2</source>
        <translation>le relais sur le canal %1 était hors de portée de %2</translation>
    </message>
    <message>
        <source>the %1 carried no position</source>
        <translation>le %1 ne portait aucune position</translation>
    </message>
    <message>
        <source>the sea has no place of %1 to compare with</source>
        <translation>la mer n&apos;a pas de position de %1 à comparer</translation>
    </message>
    <message>
        <source>the %1 carried %2, %3 nm from the vessel&apos;s position %4</source>
        <translation>le %1 portait %2, à %3 nq de la position du navire %4</translation>
    </message>
    <message>
        <source>no relay on channel %1 within %2 s</source>
        <translation>aucun relais sur le canal %1 en %2 s</translation>
    </message>
    <message>
        <source>no distress alert or position report within %1 s</source>
        <translation>aucune alerte de détresse ni compte rendu de position en %1 s</translation>
    </message>
    <message>
        <source>nothing was recognised of the talk on channel %1</source>
        <translation>rien n&apos;a été reconnu de l&apos;émission sur le canal %1</translation>
    </message>
    <message>
        <source>nothing of a procedure</source>
        <translation>rien d&apos;une procédure</translation>
    </message>
    <message>
        <source>recognised: %1; not heard: %2</source>
        <translation>reconnu : %1 ; non entendu : %2</translation>
    </message>
    <message>
        <source>recognised: %1; no distress alert of %2 before it to compare the position with</source>
        <translation>reconnu : %1 ; aucune alerte de détresse de %2 avant pour comparer la position</translation>
    </message>
    <message>
        <source>recognised: %1; no position heard</source>
        <translation>reconnu : %1 ; aucune position entendue</translation>
    </message>
    <message>
        <source>recognised: %1; the position is %2′ from the alert&apos;s %3</source>
        <translation>reconnu : %1 ; la position est à %2′ de celle de l&apos;alerte, %3</translation>
    </message>
    <message>
        <source>recognised: %1</source>
        <translation>reconnu : %1</translation>
    </message>
</context>
<context>
    <name>GpsFeed</name>
    <message>
        <source>The NMEA port %1 could not be opened: %2</source>
        <translation>Le port NMEA %1 n&apos;a pas pu être ouvert : %2</translation>
    </message>
    <message>
        <source>gpsd at %1:%2 does not answer: %3</source>
        <translation>gpsd sur %1:%2 ne répond pas : %3</translation>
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
    <name>InstructorWindow</name>
    <message>
        <source>Console pages</source>
        <translation>Pages de la console</translation>
    </message>
    <message>
        <source>&amp;Traffic</source>
        <translation>&amp;Trafic</translation>
    </message>
    <message>
        <source>&amp;Stations</source>
        <translation>&amp;Stations</translation>
    </message>
    <message>
        <source>&amp;Channels</source>
        <translation>&amp;Canaux</translation>
    </message>
    <message>
        <source>&amp;Exercise</source>
        <translation>&amp;Exercice</translation>
    </message>
    <message>
        <source>&amp;Debrief</source>
        <translation>&amp;Débriefing</translation>
    </message>
    <message>
        <source>connected to the classroom server %1</source>
        <translation>connecté au serveur de la classe %1</translation>
    </message>
    <message>
        <source>classroom server offline: %1</source>
        <translation>serveur de la classe injoignable : %1</translation>
    </message>
    <message>
        <source>Recording stopped: </source>
        <translation>Enregistrement arrêté : </translation>
    </message>
    <message>
        <source> Not recording </source>
        <translation> Pas d’enregistrement </translation>
    </message>
    <message>
        <source>sent</source>
        <translation>envoyé</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échoué</translation>
    </message>
    <message>
        <source>exercise ended</source>
        <translation>exercice terminé</translation>
    </message>
    <message>
        <source>The console uses the classroom server so set from its next start.</source>
        <translation>La console utilisera le serveur de la classe ainsi réglé à partir de son prochain démarrage.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open exercise…</source>
        <translation>&amp;Ouvrir un exercice…</translation>
    </message>
    <message>
        <source>Open &amp;record…</source>
        <translation>Ouvrir un &amp;enregistrement…</translation>
    </message>
    <message>
        <source>&amp;Record the session</source>
        <translation>&amp;Enregistrer la séance</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>A&amp;rrêter</translation>
    </message>
    <message>
        <source>&amp;Classroom</source>
        <translation>&amp;Classe</translation>
    </message>
    <message>
        <source>&amp;Send a call…</source>
        <translation>&amp;Envoyer un appel…</translation>
    </message>
    <message>
        <source>&amp;Listen to the channel</source>
        <translation>&amp;Écouter le canal</translation>
    </message>
    <message>
        <source>Classroom &amp;server…</source>
        <translation>&amp;Serveur de la classe…</translation>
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
        <source>&amp;About</source>
        <translation>&amp;À propos</translation>
    </message>
    <message>
        <source>Show page %1</source>
        <translation>Afficher la page %1</translation>
    </message>
    <message>
        <source>%1 after %2 s</source>
        <translation>%1 après %2 s</translation>
    </message>
    <message>
        <source>met by </source>
        <translation>atteint par </translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>exercise %1 checked: no problems</source>
        <translation>exercice %1 vérifié : aucun problème</translation>
    </message>
    <message>
        <source>the exercise cannot run: %1</source>
        <translation>l’exercice ne peut pas être lancé : %1</translation>
    </message>
    <message>
        <source>exercise %1 runs</source>
        <translation>exercice %1 en cours</translation>
    </message>
    <message>
        <source>Classroom session</source>
        <translation>Séance en classe</translation>
    </message>
    <message>
        <source> ● REC %1 </source>
        <translation> ● ENR %1 </translation>
    </message>
    <message>
        <source>Recording to %1</source>
        <translation>Enregistrement dans %1</translation>
    </message>
    <message>
        <source>Not recording</source>
        <translation>Pas d’enregistrement</translation>
    </message>
    <message>
        <source>Recorded to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>playing talk on channel %1 by %2</source>
        <translation>écoute de la parole sur le canal %1 de %2</translation>
    </message>
    <message>
        <source> coast station</source>
        <translation> station côtière</translation>
    </message>
    <message>
        <source>listening to channel %1</source>
        <translation>écoute du canal %1</translation>
    </message>
    <message>
        <source>talking on channel %1</source>
        <translation>parole sur le canal %1</translation>
    </message>
    <message>
        <source>Open an exercise</source>
        <translation>Ouvrir un exercice</translation>
    </message>
    <message>
        <source>Exercises (*.toml)</source>
        <translation>Exercices (*.toml)</translation>
    </message>
    <message>
        <source>Open a session record</source>
        <translation>Ouvrir un enregistrement de séance</translation>
    </message>
    <message>
        <source>Session records (*.quillet);;All files (*)</source>
        <translation>Enregistrements de séance (*.quillet);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export the debrief as HTML</source>
        <translation>Exporter le débriefing en HTML</translation>
    </message>
    <message>
        <source>Export the debrief as CSV</source>
        <translation>Exporter le débriefing en CSV</translation>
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
        <translation>débriefing écrit dans %1</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>non envoyé</translation>
    </message>
    <message>
        <source>The exercise does not run as written: inject %1 was not sent.</source>
        <translation>L’exercice ne se déroule pas comme prévu : l’injection %1 n’a pas été envoyée.</translation>
    </message>
    <message>
        <source>Two stations send as MMSI %1: %2. Give each its own in Setup.</source>
        <translation>Deux stations émettent sous le MMSI %1 : %2. Donnez à chacune le sien dans Configuration.</translation>
    </message>
    <message numerus="yes">
        <source>exercise %1 has %Ln problem(s)</source>
        <translation>
            <numerusform>l’exercice %1 a %Ln problème</numerusform>
            <numerusform>l’exercice %1 a %Ln problèmes</numerusform>
        </translation>
    </message>
    <message>
        <source>C&amp;hart</source>
        <translation>C&amp;arte</translation>
    </message>
    <message>
        <source>The chart&apos;s coastlines are GSHHG (P. Wessel and W. H. F. Smith, the GMT Team), under the GNU LGPL, version 3 or later.</source>
        <translation>Les côtes de la carte sont GSHHG (P. Wessel et W. H. F. Smith, la GMT Team), sous la GNU LGPL, version 3 ou ultérieure.</translation>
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
    <message>
        <source>No gateway: calls go to %1</source>
        <translation>Pas de passerelle : appels vers %1</translation>
    </message>
    <message>
        <source>&amp;Distress</source>
        <translation>&amp;Détresse</translation>
    </message>
    <message>
        <source>&amp;Own vessel in distress…</source>
        <translation>&amp;Propre navire en détresse…</translation>
    </message>
    <message>
        <source>&amp;Cancel own distress alert…</source>
        <translation>&amp;Annuler sa propre alerte de détresse…</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>canal %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln call(s) lost: they came faster than the station could log them.</source>
        <translation>
            <numerusform>%Ln appel perdu : il arrivait plus vite que la station ne pouvait le consigner.</numerusform>
            <numerusform>%Ln appels perdus : ils arrivaient plus vite que la station ne pouvait les consigner.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Position by hand…</source>
        <translation>&amp;Position à la main…</translation>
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
        <translation>Position à la main</translation>
    </message>
    <message>
        <source>NO GPS: the call needs the vessel&apos;s position. Enter it from the chart.</source>
        <translation>NO GPS : l&apos;appel demande la position du navire. Saisissez-la depuis la carte.</translation>
    </message>
    <message>
        <source>The position entered at %1 UTC is more than four hours old.</source>
        <translation>La position saisie à %1 UTC date de plus de quatre heures.</translation>
    </message>
    <message>
        <source>Latitude, degrees</source>
        <translation>Latitude, degrés</translation>
    </message>
    <message>
        <source>Latitude, minutes</source>
        <translation>Latitude, minutes</translation>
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
        <translation>Latitude, nord ou sud</translation>
    </message>
    <message>
        <source>Longitude, degrees</source>
        <translation>Longitude, degrés</translation>
    </message>
    <message>
        <source>Longitude, minutes</source>
        <translation>Longitude, minutes</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Est</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Ouest</translation>
    </message>
    <message>
        <source>Longitude, east or west</source>
        <translation>Longitude, est ou ouest</translation>
    </message>
    <message>
        <source>&amp;Latitude</source>
        <translation>&amp;Latitude</translation>
    </message>
    <message>
        <source>L&amp;ongitude</source>
        <translation>L&amp;ongitude</translation>
    </message>
    <message>
        <source>&amp;Use this position</source>
        <translation>&amp;Utiliser cette position</translation>
    </message>
    <message>
        <source>Send &amp;without position</source>
        <translation>Envoyer &amp;sans position</translation>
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
    <message>
        <source>manual.md</source>
        <comment>the manual in this language: manual_LANGUAGE.md</comment>
        <translation>manual_fr.md</translation>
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
        <translation>H. POS</translation>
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
    <name>NavigationDialog</name>
    <message>
        <source>Position and chart plotter</source>
        <translation>Position et traceur de cartes</translation>
    </message>
    <message>
        <source>Position source</source>
        <translation>Source de la position</translation>
    </message>
    <message>
        <source>Automatic: the exercise&apos;s sea, else the degrees of Setup</source>
        <translation>Automatique : la mer de l&apos;exercice, sinon les degrés du Setup</translation>
    </message>
    <message>
        <source>Manual: the degrees of Setup</source>
        <translation>Manuelle : les degrés du Setup</translation>
    </message>
    <message>
        <source>gpsd</source>
        <translation>gpsd</translation>
    </message>
    <message>
        <source>NMEA 0183 sentences on a UDP port</source>
        <translation>Phrases NMEA 0183 sur un port UDP</translation>
    </message>
    <message>
        <source>NMEA 0183 sentences from a TCP address</source>
        <translation>Phrases NMEA 0183 depuis une adresse TCP</translation>
    </message>
    <message>
        <source>&amp;Source</source>
        <translation>&amp;Source</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Hôte</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <source>Chart plotter</source>
        <translation>Traceur de cartes</translation>
    </message>
    <message>
        <source>Send DSC calls as NMEA sentences ($CDDSC, $CDDSE)</source>
        <translation>Envoyer les appels ASN en phrases NMEA ($CDDSC, $CDDSE)</translation>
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
        <translation>habituel</translation>
    </message>
</context>
<context>
    <name>OverrideDialog</name>
    <message>
        <source>Instructor&apos;s word</source>
        <translation>Avis de l’instructeur</translation>
    </message>
    <message>
        <source>&amp;Result:</source>
        <translation>&amp;Résultat :</translation>
    </message>
    <message>
        <source>&amp;Points taken off:</source>
        <translation>&amp;Points retirés :</translation>
    </message>
    <message>
        <source>&amp;Points:</source>
        <translation>&amp;Points :</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Note :</translation>
    </message>
    <message>
        <source>&amp;Given by:</source>
        <translation>&amp;Donné par :</translation>
    </message>
</context>
<context>
    <name>PlotterOutput</name>
    <message>
        <source>The chart plotter&apos;s address %1 is not an IP address: no DSC sentences go to it.</source>
        <translation>L&apos;adresse du traceur %1 n&apos;est pas une adresse IP : aucune phrase ASN ne lui est envoyée.</translation>
    </message>
</context>
<context>
    <name>PortHolder</name>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (processus %2)</translation>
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
        <translation>%1 existe ; indiquez un autre fichier ou ajoutez --force pour l’écraser</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n’a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link; name the file itself</source>
        <translation>%1 est un lien symbolique ; nommez le fichier lui-même</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Last call</source>
        <translation>Dernier appel</translation>
    </message>
    <message>
        <source>Calls sent</source>
        <translation>Appels envoyés</translation>
    </message>
    <message>
        <source>Channel last proposed</source>
        <translation>Dernier canal proposé</translation>
    </message>
    <message>
        <source>Stations at %1 send as one MMSI: give each its own in Setup.</source>
        <translation>Les stations à %1 émettent sous un même MMSI : donnez à chacune le sien dans Configuration.</translation>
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
    <name>SendCallDialog</name>
    <message>
        <source>Send a call</source>
        <translation>Envoyer un appel</translation>
    </message>
    <message>
        <source>&amp;Able to comply</source>
        <translation>&amp;Peut se conformer</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Envoyer</translation>
    </message>
    <message>
        <source>&amp;From (MMSI):</source>
        <translation>&amp;De (MMSI) :</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Type :</translation>
    </message>
    <message>
        <source>&amp;To (MMSI):</source>
        <translation>&amp;À (MMSI) :</translation>
    </message>
    <message>
        <source>&amp;Channel:</source>
        <translation>&amp;Canal :</translation>
    </message>
    <message>
        <source>&amp;Nature of distress:</source>
        <translation>&amp;Nature de la détresse :</translation>
    </message>
    <message>
        <source>The sender needs an MMSI of nine digits.</source>
        <translation>L’expéditeur doit avoir un MMSI de neuf chiffres.</translation>
    </message>
    <message>
        <source>This call needs the MMSI it goes to, nine digits.</source>
        <translation>Cet appel requiert le MMSI du destinataire, neuf chiffres.</translation>
    </message>
    <message>
        <source>This call needs a channel of two digits.</source>
        <translation>Cet appel requiert un canal de deux chiffres.</translation>
    </message>
</context>
<context>
    <name>SessionRecord</name>
    <message>
        <source>disk full</source>
        <translation>disque plein</translation>
    </message>
    <message>
        <source>the file exists already; a record is never overwritten: name another</source>
        <translation>le fichier existe déjà ; un enregistrement n’est jamais écrasé : indiquez-en un autre</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>opened read-only: the record was not closed and its folder cannot be written, so a copy was read</source>
        <translation>ouvert en lecture seule : l’enregistrement n’a pas été fermé et son dossier n’est pas accessible en écriture, une copie a donc été lue</translation>
    </message>
    <message>
        <source>not a session record, or a damaged one (%1)</source>
        <translation>pas un enregistrement de séance, ou un enregistrement abîmé (%1)</translation>
    </message>
    <message>
        <source>not a session record (no schema version)</source>
        <translation>pas un enregistrement de séance (pas de version de schéma)</translation>
    </message>
    <message>
        <source>this record is incomplete: its -wal file is missing (copy the record together with the file of the same name ending in -wal)</source>
        <translation>cet enregistrement est incomplet : son fichier -wal manque (copiez l’enregistrement avec le fichier du même nom se terminant par -wal)</translation>
    </message>
    <message>
        <source>a record of a newer program (schema %1; this one reads %2)</source>
        <translation>un enregistrement d’un programme plus récent (schéma %1 ; celui-ci lit %2)</translation>
    </message>
    <message>
        <source>this record is incomplete: its -wal file is missing, so the last minute of the session may be lost</source>
        <translation>cet enregistrement est incomplet : son fichier -wal manque, la dernière minute de la séance peut donc être perdue</translation>
    </message>
    <message>
        <source>the record&apos;s folder cannot be written</source>
        <translation>le dossier de l’enregistrement n’est pas accessible en écriture</translation>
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
    <message>
        <source>Latitude, degrees</source>
        <translation>Latitude, degrés</translation>
    </message>
    <message>
        <source>Longitude, degrees</source>
        <translation>Longitude, degrés</translation>
    </message>
    <message>
        <source>UTC difference, hours</source>
        <translation>Écart UTC, heures</translation>
    </message>
    <message>
        <source>&amp;Position and plotter…</source>
        <translation>&amp;Position et traceur…</translation>
    </message>
</context>
<context>
    <name>ShipListModel</name>
    <message>
        <source>coast station</source>
        <translation>station côtière</translation>
    </message>
    <message>
        <source>no coast station</source>
        <translation>aucune station côtière</translation>
    </message>
    <message>
        <source>%1 kn</source>
        <translation>%1 nœuds</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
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
        <translation>Route</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>In range of</source>
        <translation>À portée de</translation>
    </message>
</context>
<context>
    <name>SimulatedStation</name>
    <message>
        <source>%1 heard %2 from %3; answers in %4 s</source>
        <translation>%1 a entendu %2 de %3 ; répond dans %4 s</translation>
    </message>
    <message>
        <source>%1 could not answer %2: %3</source>
        <translation>%1 n’a pas pu répondre à %2 : %3</translation>
    </message>
    <message>
        <source> able on channel %1</source>
        <translation> peut, sur le canal %1</translation>
    </message>
    <message>
        <source> unable: %1</source>
        <translation> ne peut pas : %1</translation>
    </message>
    <message>
        <source>%1 sent %2 to %3</source>
        <translation>%1 a envoyé %2 à %3</translation>
    </message>
    <message>
        <source>%1 speaks on channel %2</source>
        <translation>%1 parle sur le canal %2</translation>
    </message>
    <message>
        <source>%1 cannot speak on channel %2: %3</source>
        <translation>%1 ne peut pas parler sur le canal %2 : %3</translation>
    </message>
    <message>
        <source>no such kind of call: %1</source>
        <translation>type d’appel inconnu : %1</translation>
    </message>
    <message>
        <source>channel %1 has no voice port</source>
        <translation>le canal %1 n’a pas de port de voix</translation>
    </message>
    <message>
        <source>%1: calls go to %2</source>
        <translation>%1 : les appels vont à %2</translation>
    </message>
</context>
<context>
    <name>SpeechRecognizer</name>
    <message>
        <source>the speech model is not installed</source>
        <translation>le modèle vocal n&apos;est pas installé</translation>
    </message>
    <message>
        <source>the speech model&apos;s dictionary cannot be read</source>
        <translation>le dictionnaire du modèle vocal ne peut pas être lu</translation>
    </message>
    <message>
        <source>the speech model did not load</source>
        <translation>le modèle vocal ne s&apos;est pas chargé</translation>
    </message>
    <message>
        <source>recognition failed</source>
        <translation>la reconnaissance a échoué</translation>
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
        <translation>nom %1</translation>
    </message>
    <message>
        <source>position %1</source>
        <translation>position %1</translation>
    </message>
    <message>
        <source>nature %1</source>
        <translation>nature %1</translation>
    </message>
    <message>
        <source>wants %1</source>
        <translation>demande %1</translation>
    </message>
    <message>
        <source>persons %1</source>
        <translation>personnes %1</translation>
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
    <name>StationMmsiDialog</name>
    <message>
        <source>DSC Quillet: this station&apos;s MMSI</source>
        <translation>DSC Quillet : le MMSI de cette station</translation>
    </message>
    <message>
        <source>Every station of a classroom needs an MMSI of its own. Your instructor may give you one; the one below is this PC&apos;s own.</source>
        <translation>Chaque station d&apos;une classe a besoin de son propre MMSI. Votre instructeur peut vous en donner un ; celui ci-dessous est propre à ce PC.</translation>
    </message>
    <message>
        <source>Station &amp;MMSI (nine digits):</source>
        <translation>&amp;MMSI de la station (neuf chiffres) :</translation>
    </message>
    <message>
        <source>&amp;Use this MMSI</source>
        <translation>&amp;Utiliser ce MMSI</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Passer</translation>
    </message>
    <message>
        <source>Keep 274111001; Setup changes it later</source>
        <translation>Garde 274111001 ; Configuration le change plus tard</translation>
    </message>
</context>
<context>
    <name>StationSettings</name>
    <message>
        <source>File quillet.ini not found !</source>
        <translation>Fichier quillet.ini introuvable !</translation>
    </message>
</context>
<context>
    <name>StationsPage</name>
    <message>
        <source>Stations heard</source>
        <translation>Stations entendues</translation>
    </message>
    <message>
        <source>Double-click a name to give the station one; it is kept for the next sessions.</source>
        <translation>Double-cliquez sur un nom pour en donner un à la station ; il est gardé pour les séances suivantes.</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>practice partner: %1, MMSI %2, at %3, on %4 (data port %5). Ctrl+C ends.</source>
        <translation>partenaire d’entraînement : %1, MMSI %2, à %3, sur %4 (port de données %5). Ctrl+C termine.</translation>
    </message>
    <message>
        <source>recording to %1</source>
        <translation>enregistrement dans %1</translation>
    </message>
    <message>
        <source>%1:%2 / %3:%4, injects %5/%6</source>
        <translation>%1:%2 / %3:%4, événements %5/%6</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>finished; the record is %1 (quillet-exercise report %1)</source>
        <translation>terminé ; l’enregistrement est %1 (quillet-exercise report %1)</translation>
    </message>
    <message>
        <source>check takes one exercise file</source>
        <translation>check prend un fichier d’exercice</translation>
    </message>
    <message>
        <source>override takes one session record</source>
        <translation>override prend un enregistrement de séance</translation>
    </message>
    <message>
        <source>override needs --%1</source>
        <translation>override requiert --%1</translation>
    </message>
    <message>
        <source>--points must be a whole number, 0 or more</source>
        <translation>--points doit être un nombre entier, 0 ou plus</translation>
    </message>
    <message>
        <source>--result must be met, missed or fault</source>
        <translation>--result doit être met, missed ou fault</translation>
    </message>
    <message>
        <source>%1 scores no item %2 of trainee %3</source>
        <translation>%1 ne note aucun élément %2 du stagiaire %3</translation>
    </message>
    <message>
        <source>%1 is a task: met or missed</source>
        <translation>%1 est une tâche : met ou missed</translation>
    </message>
    <message>
        <source>%1 is a fault: --result fault</source>
        <translation>%1 est une faute : --result fault</translation>
    </message>
    <message>
        <source>report takes one session record</source>
        <translation>report prend un enregistrement de séance</translation>
    </message>
    <message>
        <source>name a command</source>
        <translation>indiquez une commande</translation>
    </message>
    <message>
        <source>--seed must be a whole number above 0</source>
        <translation>--seed doit être un nombre entier supérieur à 0</translation>
    </message>
    <message>
        <source>--data-port must be a port from 1 to 65535</source>
        <translation>--data-port doit être un port de 1 à 65535</translation>
    </message>
    <message>
        <source>--base-port must be a port from 1 to 65535</source>
        <translation>--base-port doit être un port de 1 à 65535</translation>
    </message>
    <message>
        <source>--classroom: %1 cannot be read</source>
        <translation>--classroom : impossible de lire %1</translation>
    </message>
    <message>
        <source>--password-file: %1: %2</source>
        <translation>--password-file : %1 : %2</translation>
    </message>
    <message>
        <source>--network and a classroom server exclude each other</source>
        <translation>--network et un serveur de la classe s’excluent mutuellement</translation>
    </message>
    <message>
        <source>partner takes no file</source>
        <translation>partner ne prend pas de fichier</translation>
    </message>
    <message>
        <source>--mmsi must be nine digits</source>
        <translation>--mmsi doit comporter neuf chiffres</translation>
    </message>
    <message>
        <source>--position must be whole degrees such as &quot;43N 007E&quot;</source>
        <translation>--position doit être en degrés entiers, comme &quot;43N 007E&quot;</translation>
    </message>
    <message>
        <source>run takes one exercise file</source>
        <translation>run prend un fichier d’exercice</translation>
    </message>
    <message>
        <source>--speed must be a number from 0.1 to 100</source>
        <translation>--speed doit être un nombre de 0.1 à 100</translation>
    </message>
    <message>
        <source>exercise: %1 (%2, %3) on %4, speed %5. Ctrl+C ends.</source>
        <translation>exercice : %1 (%2, %3) sur %4, vitesse %5. Ctrl+C termine.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln inject(s)</source>
        <translation>
            <numerusform>%Ln événement</numerusform>
            <numerusform>%Ln événements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln expectation(s)</source>
        <translation>
            <numerusform>%Ln objectif</numerusform>
            <numerusform>%Ln objectifs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln talk spurt(s) saved in %1</source>
        <translation>
            <numerusform>%Ln prise de parole enregistrée dans %1</numerusform>
            <numerusform>%Ln prises de parole enregistrées dans %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2: %3, %4, %5, %6 s</source>
        <translation>%1 : %2 : %3, %4, %5, %6 s</translation>
    </message>
    <message numerus="yes">
        <source>%Ln station(s)</source>
        <translation>
            <numerusform>%Ln station</numerusform>
            <numerusform>%Ln stations</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>commande inconnue : %1</translation>
    </message>
    <message>
        <source>task: %1 (%2)</source>
        <translation>tâche : %1 (%2)</translation>
    </message>
    <message>
        <source>met: %1 by %2 after %3</source>
        <translation>atteint : %1 par %2 après %3</translation>
    </message>
    <message>
        <source>missed: %1%2: %3</source>
        <translation>manqué : %1%2 : %3</translation>
    </message>
    <message>
        <source>result: %1 of %2 met</source>
        <translation>résultat : %1 sur %2 atteints</translation>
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
        <translation>Utilisation :
  quillet-exercise partner [--mmsi M] [--position P] [--network | --server URL ...] [--record SESSION]
  quillet-exercise run EXERCISE [--network | --server URL ...] [--record SESSION] [--speed F] [--seed N]
  quillet-exercise check EXERCISE
  quillet-exercise report SESSION [--html OUT] [--csv OUT] [--scores OUT] [--pdf OUT] [--spurts DIR] [--force]
                          [--centre TEXT] [--examiner NAME]
  quillet-exercise override SESSION --trainee MMSI --item ID --result R --points N --note TEXT [--by NAME]
  quillet-exercise transcribe FILE.wav [--procedure mayday|panpan|securite|relay] [--json]

partner   une station côtière qui répond selon la procédure à chaque appel
          d&apos;une station sur ce PC (--network : sur le réseau de la classe)
run       joue un fichier d&apos;exercice : ses stations, événements et objectifs
check     vérifie un fichier d&apos;exercice ; les problèmes indiquent ligne et colonne
report    le débriefing d&apos;un enregistrement de séance : texte, et fichiers HTML
          ou CSV ; les scores d&apos;un examen par stagiaire en CSV (--scores) et un
          PDF à signer (--pdf) ; chaque prise de parole en fichier WAV (--spurts)
override  l&apos;avis de l&apos;instructeur sur une tâche ou une faute d&apos;un stagiaire,
          gardé dans l&apos;enregistrement : R vaut met ou missed pour une tâche (ID :
          son id), fault pour une faute (ID : type@heure, comme dans la note du
          fichier des scores ; N : les points retirés) ; chaque rapport l&apos;affiche
transcribe  les mots entendus dans l&apos;enregistrement d&apos;une procédure parlée et les
          parties qu&apos;on y trouve (le MAYDAY, le nom, la position, ...), reconnus
          hors ligne comme les stations reconnaissent ce qu&apos;elles disent : un conseil, pas un verdict

Options :
  --mmsi M         le MMSI du partenaire (par défaut 002275300, forme d&apos;une station côtière)
  --position P     sa position en degrés entiers, comme &quot;43N 007E&quot;
  --network        le réseau de la classe (diffusion) au lieu de ce seul PC
  --server URL     plutôt un serveur de la classe : mqtt://host:port ou mqtts://host:port
  --room R         sa salle (par défaut &quot;default&quot;)
  --user U         le nom d&apos;utilisateur sur le serveur
  --password-file F  le mot de passe, sur la première ligne du fichier F
  --ca-file F      mqtts : le certificat d&apos;AC de confiance (par défaut : ceux du système)
  --classroom INI  les clés [classroom] d&apos;un fichier de réglages comme quillet.ini
                   (server, room, user, password, ca_file) ; les options ci-dessus
                   l&apos;emportent
  --record SESSION écrit un enregistrement de séance (SQLite) dans le fichier SESSION
  --speed F        joue l&apos;exercice F fois plus vite (par défaut 1)
  --seed N         tire les variantes d&apos;un examen avec cette graine (l&apos;enregistrement
                   garde la graine de chaque séance, pour redonner le même examen)
  --data-port N    le port de données DSC (par défaut 8090)
  --base-port N    le port de base de la voix (par défaut 17000)
  --immediate      répond aussitôt, sans le délai humain (tests, mesures)
  --html OUT       écrit le débriefing en une page HTML
  --csv OUT        écrit le débriefing en CSV
  --force          écrase un fichier --html ou --csv existant
  --centre TEXT, --examiner NAME
                   le centre d&apos;examen et l&apos;examinateur nommés par les scores et le PDF
                   (par défaut : centre et examiner de [exam] du fichier d&apos;examen)
  --trainee MMSI, --item ID, --result R, --points N, --note TEXT
                   l&apos;avis de l&apos;instructeur (override)
  --by NAME        qui le donne (par défaut : le nom de connexion)
  --procedure P    transcribe : la procédure que doit être l&apos;enregistrement
                   (mayday, panpan, securite, relay) ; son mot est compté
  --json           transcribe : {&quot;words&quot;: ..., &quot;fields&quot;: {...}} sur une ligne
</translation>
    </message>
    <message>
        <source>transcribe takes one sound file</source>
        <translation>transcribe prend un fichier son</translation>
    </message>
    <message>
        <source>--procedure must be mayday, panpan, securite or relay</source>
        <translation>--procedure doit être mayday, panpan, securite ou relay</translation>
    </message>
    <message>
        <source>words: %1</source>
        <translation>mots : %1</translation>
    </message>
    <message>
        <source>(none heard)</source>
        <translation>(aucun entendu)</translation>
    </message>
    <message>
        <source>found: %1</source>
        <translation>trouvé : %1</translation>
    </message>
    <message>
        <source>(nothing of a procedure)</source>
        <translation>(rien d&apos;une procédure)</translation>
    </message>
    <message>
        <source>Recognised automatically: advice for the instructor, not a verdict.</source>
        <translation>Reconnu automatiquement : un conseil pour l&apos;instructeur, pas un verdict.</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>unknown talker</source>
        <translation>locuteur inconnu</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>; talk spurt %1 of %2: %3 on channel %4 at %5, Enter plays it</source>
        <translation> ; prise de parole %1 sur %2 : %3 sur le canal %4 à %5, Entrée la fait entendre</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln station(s)</source>
        <translation>
            <numerusform>%Ln station</numerusform>
            <numerusform>%Ln stations</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln call(s)</source>
        <translation>
            <numerusform>%Ln appel</numerusform>
            <numerusform>%Ln appels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln talk spurt(s)</source>
        <translation>
            <numerusform>%Ln prise de parole</numerusform>
            <numerusform>%Ln prises de parole</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrafficModel</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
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
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Marqueur</translation>
    </message>
    <message>
        <source>no trainee in range</source>
        <translation>aucun stagiaire à portée</translation>
    </message>
    <message numerus="yes">
        <source>%Ln trainee(s) in range</source>
        <translation>
            <numerusform>%Ln stagiaire à portée</numerusform>
            <numerusform>%Ln stagiaires à portée</numerusform>
        </translation>
    </message>
    <message>
        <source>Reach</source>
        <translation>Portée</translation>
    </message>
</context>
<context>
    <name>TrafficPage</name>
    <message>
        <source>Show the calls of</source>
        <translation>Afficher les appels de</translation>
    </message>
    <message>
        <source>All stations</source>
        <translation>Toutes les stations</translation>
    </message>
    <message>
        <source>Show calls of kind</source>
        <translation>Afficher les appels du type</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Tous les types</translation>
    </message>
    <message>
        <source>Calls heard</source>
        <translation>Appels entendus</translation>
    </message>
    <message>
        <source>Datagram of the chosen call</source>
        <translation>Datagramme de l’appel choisi</translation>
    </message>
    <message>
        <source>Choose a call to see its datagram as it came.</source>
        <translation>Choisissez un appel pour voir son datagramme tel qu’il est arrivé.</translation>
    </message>
    <message>
        <source>&amp;Station:</source>
        <translation>&amp;Station :</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Type :</translation>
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
<context>
    <name>VariantDraw</name>
    <message>
        <source>inject %1: variant %2 for all</source>
        <translation>événement %1 : variante %2 pour tous</translation>
    </message>
    <message>
        <source>inject %1: variant %2 for %3</source>
        <translation>événement %1 : variante %2 pour %3</translation>
    </message>
</context>
<context>
    <name>VoiceRecorder</name>
    <message>
        <source>%1 (channel %2): %3</source>
        <translation>%1 (canal %2) : %3</translation>
    </message>
    <message>
        <source>voice not recorded on ports </source>
        <translation>voix non enregistrée sur les ports </translation>
    </message>
</context>
<context>
    <name>WorldChannel</name>
    <message>
        <source>the sea has too many stations to publish</source>
        <translation>la mer a trop de stations pour être publiée</translation>
    </message>
    <message>
        <source>the sea was not published: %1</source>
        <translation>la mer n’a pas été publiée : %1</translation>
    </message>
    <message>
        <source>the sea&apos;s port %1: %2</source>
        <translation>port de la mer %1 : %2</translation>
    </message>
</context>
<context>
    <name>speech_audio</name>
    <message>
        <source>%1 is not a sound file that can be read: %2</source>
        <translation>%1 n&apos;est pas un fichier son lisible : %2</translation>
    </message>
    <message>
        <source>%1 holds no sound</source>
        <translation>%1 ne contient aucun son</translation>
    </message>
    <message>
        <source>%1 has a sample rate of %2 Hz, which is no speech</source>
        <translation>%1 a une fréquence d&apos;échantillonnage de %2 Hz, ce n&apos;est pas de la parole</translation>
    </message>
    <message>
        <source>%1 is %2 minutes long; at most %3 minutes are recognised at once</source>
        <translation>%1 dure %2 minutes ; au plus %3 minutes sont reconnues à la fois</translation>
    </message>
</context>
</TS>
