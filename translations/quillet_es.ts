<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>DSC Quillet</source>
        <translation>DSC Quillet</translation>
    </message>
    <message>
        <source>Version 0.001 beta</source>
        <translation>Versión 0.001 beta</translation>
    </message>
    <message>
        <source>Digital Selective Calling trainer for marine VHF</source>
        <translation>Entrenador de Llamada Selectiva Digital para VHF marino</translation>
    </message>
    <message>
        <source>Written by the DSC Quillet developers</source>
        <translation>Escrito por los desarrolladores de DSC Quillet</translation>
    </message>
    <message>
        <source>This might not be a fully compliant ITU-R M493-13 simulator,</source>
        <translation>Este simulador puede no cumplir del todo con ITU-R M493-13,</translation>
    </message>
    <message>
        <source>for training purposes only, use at your risk !</source>
        <translation>solo para formación, úselo bajo su responsabilidad.</translation>
    </message>
    <message>
        <source>Version = </source>
        <translation>Versión = </translation>
    </message>
</context>
<context>
    <name>AckDialog</name>
    <message>
        <source>Transmit</source>
        <translation>Transmitir</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>Assessment</name>
    <message>
        <source>talked %1 s on channel %2</source>
        <translation>habló %1 s en el canal %2</translation>
    </message>
    <message>
        <source>talked %1 s on channel 16</source>
        <translation>habló %1 s en el canal 16</translation>
    </message>
    <message>
        <source>sent a distress acknowledgement by DSC</source>
        <translation>envió un acuse de socorro por DSC</translation>
    </message>
    <message>
        <source>proposed channel %1 to %2, which works on %3</source>
        <translation>propuso el canal %1 a %2, que trabaja en %3</translation>
    </message>
    <message>
        <source>no talk on channel %1 within %2 s of the acknowledgement from %3</source>
        <translation>ninguna voz en el canal %1 en los %2 s siguientes al acuse de %3</translation>
    </message>
    <message>
        <source>fault, %1</source>
        <translation>falta, %1</translation>
    </message>
    <message>
        <source>%1, %2 / %3</source>
        <translation>%1, %2 / %3</translation>
    </message>
    <message>
        <source>(instructor) %1</source>
        <translation>(instructor) %1</translation>
    </message>
    <message>
        <source>%1; the record: %2</source>
        <translation>%1; el registro: %2</translation>
    </message>
    <message>
        <source>%1 (instructor)</source>
        <translation>%1 (instructor)</translation>
    </message>
    <message>
        <source>met</source>
        <translation>cumplido</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>fallado</translation>
    </message>
    <message>
        <source>fault</source>
        <translation>falta</translation>
    </message>
    <message>
        <source>%1 (MMSI %2)</source>
        <translation>%1 (MMSI %2)</translation>
    </message>
    <message>
        <source>Task or fault</source>
        <translation>Tarea o falta</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Class summary</source>
        <translation>Resumen de la clase</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>MMSI</source>
        <translation>MMSI</translation>
    </message>
    <message>
        <source>Also heard, not on the roster: %1</source>
        <translation>También se oyó, fuera de la lista: %1</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>aprobado</translation>
    </message>
    <message>
        <source>not passed</source>
        <translation>no aprobado</translation>
    </message>
    <message>
        <source>(instructor %1) %2</source>
        <translation>(instructor %1) %2</translation>
    </message>
    <message>
        <source>not valid: inject %1 failed</source>
        <translation>no válido: falló el evento %1</translation>
    </message>
    <message>
        <source>The exam did not run as written: inject %1 was not sent, so no verdict stands.</source>
        <translation>El examen no se desarrolló como estaba escrito: el evento %1 no se envió, así que ningún resultado es válido.</translation>
    </message>
    <message>
        <source>talk</source>
        <translation>habla</translation>
    </message>
    <message>
        <source>%1 call</source>
        <translation>llamada %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>a %1</translation>
    </message>
    <message>
        <source>on the agreed working channel</source>
        <translation>en el canal de trabajo acordado</translation>
    </message>
    <message>
        <source>on channel %1</source>
        <translation>en el canal %1</translation>
    </message>
    <message>
        <source>nature %1</source>
        <translation>naturaleza %1</translation>
    </message>
    <message>
        <source>at least %1 in one transmission</source>
        <translation>al menos %1 en una transmisión</translation>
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
        <translation>%1, dentro de %2</translation>
    </message>
    <message>
        <source>%1 of the start</source>
        <translation>%1 desde el inicio</translation>
    </message>
    <message>
        <source>%1 after inject %2</source>
        <translation>%1 tras el evento %2</translation>
    </message>
    <message>
        <source>Signature: ____________________________</source>
        <translation>Firma: ____________________________</translation>
    </message>
    <message>
        <source>Date: ____________</source>
        <translation>Fecha: ____________</translation>
    </message>
    <message>
        <source>real time</source>
        <translation>tiempo real</translation>
    </message>
    <message>
        <source>%1 × real time (the exam&apos;s times were shortened)</source>
        <translation>%1 × tiempo real (los tiempos del examen se acortaron)</translation>
    </message>
    <message>
        <source>Exam:</source>
        <translation>Examen:</translation>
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
        <translation>Centro de examen:</translation>
    </message>
    <message>
        <source>Examiner:</source>
        <translation>Examinador:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Run at:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Pass mark:</source>
        <translation>Nota de aprobado:</translation>
    </message>
    <message>
        <source>%1 % of the task points</source>
        <translation>%1 % de los puntos de las tareas</translation>
    </message>
    <message>
        <source>Criteria and window</source>
        <translation>Criterios y plazo</translation>
    </message>
    <message>
        <source>Total: %1 of %2 points (%3 %), pass mark %4 %. %5</source>
        <translation>Total: %1 de %2 puntos (%3 %), nota de aprobado %4 %. %5</translation>
    </message>
    <message>
        <source>Examiner: %1</source>
        <translation>Examinador: %1</translation>
    </message>
    <message>
        <source>Candidate: %1</source>
        <translation>Candidato: %1</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Chart of the exam&apos;s sea</source>
        <translation>Carta del mar del examen</translation>
    </message>
    <message>
        <source>relay by voice that %1 can make out</source>
        <translation>retransmisión por voz que %1 pueda entender</translation>
    </message>
    <message>
        <source>a distress alert or position report within %1 nm of the vessel&apos;s position</source>
        <translation>una alerta de socorro o un informe de posición a menos de %1 mn de la posición del barco</translation>
    </message>
    <message>
        <source>What was said, recognised automatically (advice for the examiner, not a verdict)</source>
        <translation>Lo que se dijo, reconocido automáticamente (un consejo para el examinador, no un veredicto)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Recognised</source>
        <translation>Reconocido</translation>
    </message>
</context>
<context>
    <name>AudioDeviceDialog</name>
    <message>
        <source>Audio Devices Configuration</source>
        <translation>Configuración de los dispositivos de audio</translation>
    </message>
    <message>
        <source> Recording </source>
        <translation> Grabación </translation>
    </message>
    <message>
        <source>&amp;Volume...</source>
        <translation>&amp;Volumen...</translation>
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
        <translation>Controlador del códec:</translation>
    </message>
    <message>
        <source>Codec format:</source>
        <translation>Formato del códec:</translation>
    </message>
    <message>
        <source>Silence detection:</source>
        <translation>Detección de silencio:</translation>
    </message>
    <message>
        <source> Playback </source>
        <translation> Reproducción </translation>
    </message>
    <message>
        <source>Vol&amp;ume...</source>
        <translation>Vol&amp;umen...</translation>
    </message>
    <message>
        <source>as recorded</source>
        <translation>como la grabación</translation>
    </message>
    <message>
        <source>&amp;Audio Properties...</source>
        <translation>Propiedades de &amp;audio...</translation>
    </message>
    <message>
        <source>OpenH323 (not available)</source>
        <translation>OpenH323 (no disponible)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>PCM %1 Hz, %2 bit, %3</source>
        <translation>PCM %1 Hz, %2 bits, %3</translation>
    </message>
    <message>
        <source>Codec plug-in libraries are not available; the built-in codecs are used.</source>
        <translation>Las bibliotecas de códecs adicionales no están disponibles; se usan los códecs integrados.</translation>
    </message>
    <message>
        <source>Wave Mapper</source>
        <translation>Dispositivo predeterminado</translation>
    </message>
    <message>
        <source>No sound settings program is installed on this desktop.</source>
        <translation>En este escritorio no hay ningún programa de ajustes de sonido instalado.</translation>
    </message>
    <message>
        <source>Recognise my talk</source>
        <translation>Reconocer lo que hablo</translation>
    </message>
    <message>
        <source>After each transmission the station writes down what you said, offline, for the instructor</source>
        <translation>Tras cada transmisión la estación escribe, sin red, lo que usted dijo, para el instructor</translation>
    </message>
    <message>
        <source>The speech model (pocketsphinx-en-us) is not installed</source>
        <translation>El modelo de voz (pocketsphinx-en-us) no está instalado</translation>
    </message>
</context>
<context>
    <name>CallComposer</name>
    <message>
        <source> Is not a valid GROUP MMSI !</source>
        <translation> no es un GROUP MMSI válido.</translation>
    </message>
    <message>
        <source>Do you want to send a
<byte value="xd"/>DSC %1 ALERT to ALLSHIPS ?</source>
        <translation>¿Desea enviar un
<byte value="xd"/>DSC %1 ALERT a ALLSHIPS?</translation>
    </message>
    <message>
        <source>Cancel the distress alert of %1? Every station is told by DSC that it was false.</source>
        <translation>¿Cancelar la alerta de socorro de %1? Se avisa por DSC a todas las estaciones de que era falsa.</translation>
    </message>
    <message>
        <source>Now say on channel 16: &quot;All stations, all stations, all stations, this is %1, MMSI %1. Cancel my distress alert of %2 UTC. Over.&quot;</source>
        <translation>Ahora diga en el canal 16: &quot;All stations, all stations, all stations, this is %1, MMSI %1. Cancel my distress alert of %2 UTC. Over.&quot;</translation>
    </message>
</context>
<context>
    <name>ChannelActivityModel</name>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>talking since %1</source>
        <translation>habla desde las %1</translation>
    </message>
    <message>
        <source>quiet</source>
        <translation>en silencio</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Talker</source>
        <translation>Quién habla</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
</context>
<context>
    <name>ChannelTable</name>
    <message>
        <source>Load %1 failed!<byte value="xd"/>
</source>
        <translation>No se pudo cargar %1.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Please check installation path.</source>
        <translation>Compruebe la ruta de instalación.</translation>
    </message>
</context>
<context>
    <name>ChannelsPage</name>
    <message>
        <source>Channels with voice</source>
        <translation>Canales con voz</translation>
    </message>
    <message>
        <source>Channel to listen and talk on</source>
        <translation>Canal en el que escuchar y hablar</translation>
    </message>
    <message>
        <source>&amp;Listen on the loudspeaker</source>
        <translation>&amp;Escuchar por el altavoz</translation>
    </message>
    <message>
        <source>Push to &amp;talk (hold F8)</source>
        <translation>Pulsar para &amp;hablar (mantenga F8)</translation>
    </message>
    <message>
        <source>Push to talk as the coast station</source>
        <translation>Pulsar para hablar como estación costera</translation>
    </message>
    <message>
        <source>C&amp;hannel:</source>
        <translation>Ca&amp;nal:</translation>
    </message>
    <message>
        <source>You talk as %1</source>
        <translation>Habla como %1</translation>
    </message>
</context>
<context>
    <name>ChartPage</name>
    <message>
        <source>Stations on the sea</source>
        <translation>Estaciones en el mar</translation>
    </message>
    <message>
        <source>&amp;Fit to the exercise</source>
        <translation>&amp;Ajustar al ejercicio</translation>
    </message>
    <message>
        <source>S&amp;tations on the sea</source>
        <translation>Es&amp;taciones en el mar</translation>
    </message>
    <message>
        <source> kn</source>
        <translation> nudos</translation>
    </message>
    <message>
        <source>Set &amp;course and speed</source>
        <translation>Fijar &amp;rumbo y velocidad</translation>
    </message>
    <message>
        <source>&amp;Undo move</source>
        <translation>&amp;Deshacer movimiento</translation>
    </message>
    <message>
        <source>C&amp;ourse</source>
        <translation>R&amp;umbo</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>&amp;Velocidad</translation>
    </message>
    <message>
        <source>&amp;Measure to</source>
        <translation>&amp;Medir hasta</translation>
    </message>
    <message>
        <source>nobody</source>
        <translation>nadie</translation>
    </message>
</context>
<context>
    <name>ChartReplay</name>
    <message>
        <source>Replay time</source>
        <translation>Tiempo de la reproducción</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>Replay speed</source>
        <translation>Velocidad de la reproducción</translation>
    </message>
    <message>
        <source>Chart of the replay</source>
        <translation>Carta de la reproducción</translation>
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
        <translation>se oyen</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>fuera de alcance</translation>
    </message>
    <message>
        <source>%1 nm</source>
        <translation>%1 mn</translation>
    </message>
    <message numerus="yes">
        <source>%n station(s) on the sea; none selected</source>
        <translation>
            <numerusform>%n estación en el mar; ninguna seleccionada</numerusform>
            <numerusform>%n estaciones en el mar; ninguna seleccionada</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected: %1, MMSI %2, at %3, course %4°, speed %5 knots</source>
        <translation>Seleccionada: %1, MMSI %2, en %3, rumbo %4°, velocidad %5 nudos</translation>
    </message>
    <message>
        <source>; to %1: %2</source>
        <translation>; hasta %1: %2</translation>
    </message>
</context>
<context>
    <name>ClassroomController</name>
    <message>
        <source>%1 (data port %2)</source>
        <translation>%1 (puerto de datos %2)</translation>
    </message>
    <message>
        <source>
%1 holds it: stop it (Ctrl+C in its terminal) and start the console again; the console&apos;s Exercise page runs exercises too.</source>
        <translation>
%1 lo ocupa: deténgalo (Ctrl+C en su terminal) y vuelva a iniciar la consola; la página Ejercicio de la consola también ejecuta ejercicios.</translation>
    </message>
    <message>
        <source>
The instructor&apos;s console, %1, listens on it: run the exercise from the console&apos;s Exercise page (F5), or close the console and start again.</source>
        <translation>
La consola del instructor, %1, escucha en él: ejecute el ejercicio desde la página Ejercicio de la consola (F5), o cierre la consola y vuelva a empezar.</translation>
    </message>
    <message>
        <source>
It is held by %1: close that program and start the console again.</source>
        <translation>
Lo ocupa %1: cierre ese programa y vuelva a iniciar la consola.</translation>
    </message>
    <message>
        <source>
It is held by %1: close that program and start again.</source>
        <translation>
La ocupa %1: cierre ese programa y vuelva a empezar.</translation>
    </message>
    <message>
        <source>another exercise runs</source>
        <translation>otro ejercicio está en curso</translation>
    </message>
    <message>
        <source>%1 is the record itself; name another file</source>
        <translation>%1 es el propio registro; indique otro archivo</translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <translation>no se puede crear %1</translation>
    </message>
    <message>
        <source>The record has no talk spurt %1</source>
        <translation>El registro no tiene la intervención de voz %1</translation>
    </message>
    <message>
        <source>The talk spurt cannot be played: %1</source>
        <translation>No se puede reproducir la intervención de voz: %1</translation>
    </message>
    <message>
        <source>channel %1 has no voice port</source>
        <translation>el canal %1 no tiene puerto de voz</translation>
    </message>
    <message>
        <source>Please check audio source (microphone) !</source>
        <translation>Compruebe la fuente de audio (micrófono).</translation>
    </message>
</context>
<context>
    <name>ClassroomMonitor</name>
    <message>
        <source>%1 started more than %2 talk spurts a second; those were not recorded (%3 so far)</source>
        <translation>%1 inició más de %2 transmisiones por segundo; esas no se grabaron (%3 hasta ahora)</translation>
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
        <translation>%1 no es la dirección de un broker; escriba mqtt://host:puerto o mqtts://host:puerto</translation>
    </message>
</context>
<context>
    <name>ClassroomServerDialog</name>
    <message>
        <source>Classroom server</source>
        <translation>Servidor del aula</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Aula</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>CA certificate</source>
        <translation>Certificado de la CA</translation>
    </message>
    <message>
        <source>empty: the system&apos;s certificates</source>
        <translation>vacío: los certificados del sistema</translation>
    </message>
    <message>
        <source>Choose the CA certificate</source>
        <translation>Elija el certificado de la CA</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Servidor:</translation>
    </message>
    <message>
        <source>&amp;Room:</source>
        <translation>&amp;Aula:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>&amp;CA certificate:</source>
        <translation>C&amp;ertificado de la CA:</translation>
    </message>
    <message>
        <source>An empty server: calls and voice go by broadcast, as the radio setup says.</source>
        <translation>Servidor vacío: las llamadas y la voz van por difusión, como indica la configuración de la radio.</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Probar la conexión</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No answer from %1 within %2 s.</source>
        <translation>Sin respuesta de %1 en %2 s.</translation>
    </message>
    <message>
        <source>Name a server to test, such as mqtts://classroom.example:8883.</source>
        <translation>Indique un servidor que probar, por ejemplo mqtts://classroom.example:8883.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Conectando con %1…</translation>
    </message>
    <message>
        <source>Connected to %1.</source>
        <translation>Conectado a %1.</translation>
    </message>
    <message>
        <source>Certificates (*.crt *.pem *.cer);;All files (*)</source>
        <translation>Certificados (*.crt *.pem *.cer);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>ClassroomSession</name>
    <message>
        <source>Recording stopped: </source>
        <translation>Grabación detenida: </translation>
    </message>
    <message>
        <source>connected to %1</source>
        <translation>conectado a %1</translation>
    </message>
    <message>
        <source>Coast station</source>
        <translation>Estación costera</translation>
    </message>
    <message>
        <source>talk on channel %1 by %2, %3 s</source>
        <translation>voz en el canal %1 de %2, %3 s</translation>
    </message>
    <message>
        <source>sent %1 as %2</source>
        <translation>enviado %1 como %2</translation>
    </message>
    <message>
        <source>the instructor moved %1 to %2, course %3°, speed %4 kn</source>
        <translation>el instructor movió %1 a %2, rumbo %3°, velocidad %4 nudos</translation>
    </message>
    <message>
        <source>%1 on channel %2 said (recognised automatically): %3</source>
        <translation>%1 dijo en el canal %2 (reconocido automáticamente): %3</translation>
    </message>
</context>
<context>
    <name>ClassroomSettings</name>
    <message>
        <source>the classroom server %1</source>
        <translation>el servidor del aula %1</translation>
    </message>
    <message>
        <source>the classroom network</source>
        <translation>la red del aula</translation>
    </message>
    <message>
        <source>this PC</source>
        <translation>este PC</translation>
    </message>
    <message>
        <source>SERVER MODE</source>
        <translation>MODO SERVIDOR</translation>
    </message>
    <message>
        <source>LOCAL MODE</source>
        <translation>MODO LOCAL</translation>
    </message>
    <message>
        <source>NETWORK MODE</source>
        <translation>MODO DE RED</translation>
    </message>
    <message>
        <source> SERVER MODE, %1 </source>
        <translation> MODO SERVIDOR, %1 </translation>
    </message>
    <message>
        <source> NETWORK MODE, data port %1 </source>
        <translation> MODO RED, puerto de datos %1 </translation>
    </message>
    <message>
        <source> THIS PC, data port %1 </source>
        <translation> ESTE PC, puerto de datos %1 </translation>
    </message>
</context>
<context>
    <name>CoastStationRules</name>
    <message>
        <source>channel %1 is not one of its working channels (%2)</source>
        <translation>el canal %1 no es uno de sus canales de trabajo (%2)</translation>
    </message>
</context>
<context>
    <name>ConfirmAckDialog</name>
    <message>
        <source>This function will transmit a DSC POLLING ACKNOWLEDGE</source>
        <translation>Esta función transmitirá un DSC POLLING ACKNOWLEDGE</translation>
    </message>
    <message>
        <source>This function will transmit a DSC TEST ACKNOWLEDGE</source>
        <translation>Esta función transmitirá un DSC TEST ACKNOWLEDGE</translation>
    </message>
    <message>
        <source>This function will transmit a DSC POSITION REPORT </source>
        <translation>Esta función transmitirá un DSC POSITION REPORT </translation>
    </message>
    <message>
        <source> WARNING </source>
        <translation> ATENCIÓN </translation>
    </message>
</context>
<context>
    <name>Debrief</name>
    <message>
        <source>Debrief: %1 (started %2)</source>
        <translation>Análisis: %1 (empezado %2)</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>MET</source>
        <translation>CUMPLIDO</translation>
    </message>
    <message>
        <source>MISSED</source>
        <translation>FALLADO</translation>
    </message>
    <message>
        <source>unknown talker</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Cronología</translation>
    </message>
    <message>
        <source>talk on channel %1, %2 to %3</source>
        <translation>voz en el canal %1, de %2 a %3</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 a %3</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Scores (pass mark %1 %)</source>
        <translation>Puntuaciones (nota de aprobado %1 %)</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Task or fault</source>
        <translation>Tarea o falta</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Debrief: %1</source>
        <translation>Análisis: %1</translation>
    </message>
    <message>
        <source>Expectations</source>
        <translation>Objetivos</translation>
    </message>
    <message>
        <source>Expectation</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Estación</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Llamadas</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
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
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Naturaleza</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Talker</source>
        <translation>Quién habla</translation>
    </message>
    <message>
        <source>The exercise did not run as written: inject %1 was not sent.</source>
        <translation>El ejercicio no se desarrolló como estaba escrito: el evento %1 no se envió.</translation>
    </message>
    <message>
        <source>%1 (instructor)</source>
        <translation>%1 (instructor)</translation>
    </message>
    <message>
        <source>%1, %2, trainee stations: %3</source>
        <translation>%1, %2, estaciones de alumnos: %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln call(s)</source>
        <translation>
            <numerusform>%Ln llamada</numerusform>
            <numerusform>%Ln llamadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln talk spurt(s)</source>
        <translation>
            <numerusform>%Ln intervención de voz</numerusform>
            <numerusform>%Ln intervenciones de voz</numerusform>
        </translation>
    </message>
    <message>
        <source>Started %1; %2, %3.</source>
        <translation>Iniciado %1; %2, %3.</translation>
    </message>
    <message>
        <source>%1 (not bound: counts for nobody)</source>
        <translation>%1 (no vinculado: no cuenta para nadie)</translation>
    </message>
    <message>
        <source>out of range of %1</source>
        <translation>fuera del alcance de %1</translation>
    </message>
    <message>
        <source>Reach</source>
        <translation>Alcance</translation>
    </message>
    <message>
        <source>Chart of the exercise&apos;s sea</source>
        <translation>Carta del mar del ejercicio</translation>
    </message>
    <message>
        <source>%1 %2 from %3</source>
        <translation>%1 %2 de %3</translation>
    </message>
    <message>
        <source>The sea</source>
        <translation>El mar</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>recognised automatically: %1</source>
        <translation>reconocido automáticamente: %1</translation>
    </message>
    <message>
        <source>no words</source>
        <translation>ninguna palabra</translation>
    </message>
    <message>
        <source>Said (recognised automatically)</source>
        <translation>Dicho (reconocido automáticamente)</translation>
    </message>
</context>
<context>
    <name>DebriefPage</name>
    <message>
        <source>&amp;Open record…</source>
        <translation>&amp;Abrir registro…</translation>
    </message>
    <message>
        <source>Export &amp;HTML…</source>
        <translation>Exportar &amp;HTML…</translation>
    </message>
    <message>
        <source>Export &amp;CSV…</source>
        <translation>Exportar &amp;CSV…</translation>
    </message>
    <message>
        <source>No record open.</source>
        <translation>Ningún registro abierto.</translation>
    </message>
    <message>
        <source>Timeline of the session</source>
        <translation>Cronología de la sesión</translation>
    </message>
    <message>
        <source>Expectations met and missed</source>
        <translation>Objetivos cumplidos y fallados</translation>
    </message>
    <message>
        <source>Expectation</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Estación</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Scores of the exam</source>
        <translation>Puntuaciones del examen</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Tasks, faults and talk of the trainee</source>
        <translation>Tareas, faltas y voz del alumno</translation>
    </message>
    <message>
        <source>Task, fault or talk</source>
        <translation>Tarea, falta o voz</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>&amp;Instructor&apos;s word…</source>
        <translation>&amp;Criterio del instructor…</translation>
    </message>
    <message>
        <source>Overrule the result of the chosen task or fault</source>
        <translation>Corregir el resultado de la tarea o falta elegida</translation>
    </message>
    <message>
        <source>&amp;Play talk</source>
        <translation>&amp;Reproducir la voz</translation>
    </message>
    <message>
        <source>Timeline: click a talk spurt to hear it.</source>
        <translation>Cronología: haga clic en una intervención de voz para oírla.</translation>
    </message>
    <message>
        <source>Talk on channel %1</source>
        <translation>Voz en el canal %1</translation>
    </message>
    <message>
        <source>talk</source>
        <translation>voz</translation>
    </message>
    <message>
        <source>%1 — %2, %3 — %4</source>
        <translation>%1 — %2, %3 — %4</translation>
    </message>
    <message numerus="yes">
        <source>%Ln call(s)</source>
        <translation>
            <numerusform>%Ln llamada</numerusform>
            <numerusform>%Ln llamadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln talk spurt(s)</source>
        <translation>
            <numerusform>%Ln intervención de voz</numerusform>
            <numerusform>%Ln intervenciones de voz</numerusform>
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
        <translation>MMSI de destino</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Transmitir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>DestinationMmsiDialog</name>
    <message>
        <source> Input destination MMSI </source>
        <translation> Introduzca la MMSI de destino </translation>
    </message>
</context>
<context>
    <name>DistressAckDialog</name>
    <message>
        <source> Distress DSC Acknowledgement</source>
        <translation> Acuse de recibo DSC de socorro</translation>
    </message>
    <message>
        <source>Distressed ID = </source>
        <translation>ID en peligro = </translation>
    </message>
    <message>
        <source>Nature        = </source>
        <translation>Naturaleza    = </translation>
    </message>
    <message>
        <source>Latitude      = </source>
        <translation>Latitud       = </translation>
    </message>
    <message>
        <source>Longitude     = </source>
        <translation>Longitud      = </translation>
    </message>
    <message>
        <source>Time UTC      = </source>
        <translation>Hora UTC      = </translation>
    </message>
</context>
<context>
    <name>DistressAlertDialog</name>
    <message>
        <source> WARNING </source>
        <translation> ATENCIÓN </translation>
    </message>
    <message>
        <source>This function will simulate a DSC DISTRESS ALARM</source>
        <translation>Esta función simulará un DSC DISTRESS ALARM</translation>
    </message>
    <message>
        <source>trasmitted from a distressed ship in your sea region.</source>
        <translation>transmitido por un buque en peligro en su zona de mar.</translation>
    </message>
    <message>
        <source> Nature of distress </source>
        <translation> Naturaleza del peligro </translation>
    </message>
    <message>
        <source>Undesignated</source>
        <translation>Sin especificar</translation>
    </message>
    <message>
        <source>Fire / Explosion</source>
        <translation>Incendio / Explosión</translation>
    </message>
    <message>
        <source>Flooding</source>
        <translation>Inundación</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Abordaje</translation>
    </message>
    <message>
        <source>Grounding</source>
        <translation>Varada</translation>
    </message>
    <message>
        <source>Capsizing</source>
        <translation>Zozobra</translation>
    </message>
    <message>
        <source>Sinking</source>
        <translation>Hundimiento</translation>
    </message>
    <message>
        <source>Adrift</source>
        <translation>A la deriva</translation>
    </message>
    <message>
        <source>Abandoning</source>
        <translation>Abandono del buque</translation>
    </message>
    <message>
        <source>Piracy</source>
        <translation>Piratería</translation>
    </message>
    <message>
        <source>Man Over Board</source>
        <translation>Hombre al agua</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Transmitir</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>This sends a DSC DISTRESS ALERT of your own vessel.</source>
        <translation>Esto envía una ALERTA DE SOCORRO DSC de su propio buque.</translation>
    </message>
    <message>
        <source>A false alert: cancel it at once (Distress menu).</source>
        <translation>Una alerta falsa: cancélela enseguida (menú Socorro).</translation>
    </message>
</context>
<context>
    <name>ExerciseFile</name>
    <message>
        <source>unknown key &quot;%1&quot; in %2; expected one of: %3</source>
        <translation>clave desconocida &quot;%1&quot; en %2; se esperaba una de: %3</translation>
    </message>
    <message>
        <source>%1 needs &quot;%2&quot;</source>
        <translation>%1 necesita &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a text in double quotes</source>
        <translation>&quot;%1&quot; debe ser un texto entre comillas dobles</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a time such as 90, &quot;90s&quot;, &quot;2m&quot; or &quot;1m30s&quot;</source>
        <translation>&quot;%1&quot; debe ser un tiempo como 90, &quot;90s&quot;, &quot;2m&quot; o &quot;1m30s&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be at most 24 hours</source>
        <translation>&quot;%1&quot; debe ser como máximo 24 horas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a list of texts, such as [&quot;a&quot;, &quot;b&quot;]</source>
        <translation>&quot;%1&quot; debe ser una lista de textos, como [&quot;a&quot;, &quot;b&quot;]</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must hold texts in double quotes</source>
        <translation>&quot;%1&quot; debe contener textos entre comillas dobles</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number from %2 to %3</source>
        <translation>&quot;%1&quot; debe ser un número entero de %2 a %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be true or false</source>
        <translation>&quot;%1&quot; debe ser true o false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an MMSI of nine digits</source>
        <translation>&quot;%1&quot; debe ser un MMSI de nueve cifras</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a channel of two digits, such as &quot;06&quot;</source>
        <translation>&quot;%1&quot; debe ser un canal de dos cifras, como &quot;06&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: no file %2</source>
        <translation>&quot;%1&quot;: no existe el archivo %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be written as [[%1]] tables</source>
        <translation>&quot;%1&quot; debe escribirse como tablas [[%1]]</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>is larger than 4 MiB, the most an exercise file may be</source>
        <translation>supera los 4 MiB, el máximo para un archivo de ejercicio</translation>
    </message>
    <message>
        <source>nests deeper than %1 levels (dotted keys, tables or arrays)</source>
        <translation>anidado a más de %1 niveles (claves con puntos, tablas o listas)</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>el archivo</translation>
    </message>
    <message>
        <source>the file needs an [exercise] table with its title</source>
        <translation>el archivo necesita una tabla [exercise] con su título</translation>
    </message>
    <message>
        <source>a second station named &quot;%1&quot;</source>
        <translation>una segunda estación llamada &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a second station with MMSI %1</source>
        <translation>una segunda estación con MMSI %1</translation>
    </message>
    <message>
        <source>&quot;answers&quot; has &quot;%1&quot;; a station answers: %2</source>
        <translation>&quot;answers&quot; contiene &quot;%1&quot;; una estación responde a: %2</translation>
    </message>
    <message>
        <source>a second inject with id &quot;%1&quot;</source>
        <translation>un segundo evento con id &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;from&quot; names no [[station]]: &quot;%1&quot;</source>
        <translation>&quot;from&quot; no nombra ninguna [[station]]: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>an inject of kind &quot;%1&quot; needs &quot;to&quot; (an MMSI)</source>
        <translation>un evento de tipo &quot;%1&quot; necesita &quot;to&quot; (un MMSI)</translation>
    </message>
    <message>
        <source>&quot;nature&quot; must be a nature of distress from &quot;01&quot; to &quot;11&quot;</source>
        <translation>&quot;nature&quot; debe ser una naturaleza de peligro de &quot;01&quot; a &quot;11&quot;</translation>
    </message>
    <message>
        <source>an inject of kind &quot;%1&quot; needs &quot;channel&quot;</source>
        <translation>un evento de tipo &quot;%1&quot; necesita &quot;channel&quot;</translation>
    </message>
    <message>
        <source>only a distress alert repeats (&quot;repeat&quot;, &quot;acknowledged_by&quot;)</source>
        <translation>solo una alerta de socorro se repite (&quot;repeat&quot;, &quot;acknowledged_by&quot;)</translation>
    </message>
    <message>
        <source>&quot;repeat&quot; must be at least 10 s</source>
        <translation>&quot;repeat&quot; debe ser al menos 10 s</translation>
    </message>
    <message>
        <source>&quot;kind&quot; must be one of: %1</source>
        <translation>&quot;kind&quot; debe ser uno de: %1</translation>
    </message>
    <message>
        <source>&quot;after&quot; names no [[inject]] id: &quot;%1&quot;</source>
        <translation>&quot;after&quot; no nombra ningún id de [[inject]]: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a task of kind &quot;voice&quot; needs &quot;channel&quot;</source>
        <translation>una tarea de tipo &quot;voice&quot; necesita &quot;channel&quot;</translation>
    </message>
    <message>
        <source>talked on channel %1</source>
        <translation>habló en el canal %1</translation>
    </message>
    <message>
        <source>talked on channel 16 longer than %1 s</source>
        <translation>habló en el canal 16 más de %1 s</translation>
    </message>
    <message>
        <source>&quot;variants&quot; must be &quot;per trainee&quot; or &quot;shared&quot;</source>
        <translation>&quot;variants&quot; debe ser &quot;per trainee&quot; o &quot;shared&quot;</translation>
    </message>
    <message>
        <source>&quot;inject&quot; names no [[inject]] id: &quot;%1&quot;</source>
        <translation>&quot;inject&quot; no nombra ningún id de [[inject]]: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;position&quot; must be whole degrees such as &quot;44N 008E&quot;</source>
        <translation>&quot;position&quot; debe estar en grados enteros, como &quot;44N 008E&quot;</translation>
    </message>
    <message>
        <source>an inject of kind &quot;%1&quot; has no &quot;%2&quot; to vary</source>
        <translation>un evento de tipo &quot;%1&quot; no tiene &quot;%2&quot; que variar</translation>
    </message>
    <message>
        <source>a second trainee with MMSI %1</source>
        <translation>un segundo alumno con MMSI %1</translation>
    </message>
    <message>
        <source>variants per trainee need the roster ([[trainee]]) to address each trainee</source>
        <translation>las variantes por alumno necesitan la lista ([[trainee]]) para dirigirse a cada alumno</translation>
    </message>
    <message>
        <source>MMSI %1 is the played station %2&apos;s, not a trainee&apos;s</source>
        <translation>el MMSI %1 es de la estación simulada %2, no de un alumno</translation>
    </message>
    <message>
        <source>a [[variant]] calls from MMSI %1, a trainee&apos;s</source>
        <translation>una [[variant]] llama desde el MMSI %1, que es de un alumno</translation>
    </message>
    <message>
        <source>every [[task]] is worth 0 points: everyone would pass</source>
        <translation>cada [[task]] vale 0 puntos: todos aprobarían</translation>
    </message>
    <message>
        <source>the roster holds %1 trainees; an exam takes at most %2</source>
        <translation>la lista tiene %1 alumnos; un examen admite como máximo %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a number from %2 to %3</source>
        <translation>&quot;%1&quot; debe ser un número de %2 a %3</translation>
    </message>
    <message>
        <source>&quot;position&quot; must be degrees and minutes such as &quot;41 07.512N 009 33.048E&quot;, or whole degrees such as &quot;43N 007E&quot;</source>
        <translation>&quot;position&quot; debe dar grados y minutos como &quot;41 07.512N 009 33.048E&quot;, o grados enteros como &quot;43N 007E&quot;</translation>
    </message>
    <message>
        <source>&quot;power&quot; must be &quot;25W&quot; or &quot;1W&quot;</source>
        <translation>&quot;power&quot; debe ser &quot;25W&quot; o &quot;1W&quot;</translation>
    </message>
    <message>
        <source>&quot;kind&quot; must be &quot;coast&quot; or &quot;ship&quot;</source>
        <translation>&quot;kind&quot; debe ser &quot;coast&quot; o &quot;ship&quot;</translation>
    </message>
    <message>
        <source>%1 on the sea needs &quot;position&quot;</source>
        <translation>%1 en el mar necesita &quot;position&quot;</translation>
    </message>
    <message>
        <source>[range] needs voice_clean &lt; voice_unreadable &lt;= voice_lost</source>
        <translation>[range] necesita voice_clean &lt; voice_unreadable &lt;= voice_lost</translation>
    </message>
    <message>
        <source>&quot;range&quot; must be a [range] table</source>
        <translation>&quot;range&quot; debe ser una tabla [range]</translation>
    </message>
    <message>
        <source>&quot;default_trainee&quot; must be a [default_trainee] table</source>
        <translation>&quot;default_trainee&quot; debe ser una tabla [default_trainee]</translation>
    </message>
    <message>
        <source>&quot;kind&quot; must be &quot;voice&quot;, one of the sea&apos;s changes (%1) or one of: %2</source>
        <translation>&quot;kind&quot; debe ser &quot;voice&quot;, uno de los cambios del mar (%1) o uno de: %2</translation>
    </message>
    <message>
        <source>a &quot;move&quot; needs &quot;position&quot;, &quot;course&quot; or &quot;speed&quot;</source>
        <translation>un &quot;move&quot; necesita &quot;position&quot;, &quot;course&quot; o &quot;speed&quot;</translation>
    </message>
    <message>
        <source>a &quot;power&quot; change needs &quot;power&quot; (&quot;25W&quot; or &quot;1W&quot;)</source>
        <translation>un cambio &quot;power&quot; necesita &quot;power&quot; (&quot;25W&quot; o &quot;1W&quot;)</translation>
    </message>
    <message>
        <source>a change of the sea names a station (&quot;from&quot;) or a trainee (&quot;to&quot;), one of them</source>
        <translation>un cambio del mar nombra una estación (&quot;from&quot;) o un alumno (&quot;to&quot;), solo uno</translation>
    </message>
    <message>
        <source>&quot;%1&quot; belongs to a change of the sea (%2)</source>
        <translation>&quot;%1&quot; pertenece a un cambio del mar (%2)</translation>
    </message>
    <message>
        <source>a task of kind &quot;relay&quot; needs &quot;after&quot; (the distress alert&apos;s inject) and &quot;to&quot; (the coast station)</source>
        <translation>una tarea de tipo &quot;relay&quot; necesita &quot;after&quot; (la inyección de la alerta de socorro) y &quot;to&quot; (la estación costera)</translation>
    </message>
    <message>
        <source>a task of kind &quot;position_manual&quot; needs &quot;after&quot; naming a &quot;gps_loss&quot; inject</source>
        <translation>una tarea de tipo &quot;position_manual&quot; necesita &quot;after&quot; que nombre una inyección &quot;gps_loss&quot;</translation>
    </message>
    <message>
        <source>&quot;within_nm&quot; must be a distance in nautical miles, more than 0 and at most 1000</source>
        <translation>&quot;within_nm&quot; debe ser una distancia en millas náuticas, más de 0 y como mucho 1000</translation>
    </message>
    <message>
        <source>&quot;says&quot; has &quot;%1&quot;; a talk says: %2</source>
        <translation>&quot;says&quot; tiene &quot;%1&quot;; una transmisión dice: %2</translation>
    </message>
    <message>
        <source>&quot;position&quot; must be &quot;from_alert&quot; (the trainee&apos;s distress alert)</source>
        <translation>&quot;position&quot; debe ser &quot;from_alert&quot; (la alerta de socorro del alumno)</translation>
    </message>
    <message>
        <source>&quot;within_minutes&quot; must be minutes of arc, from 0 to 600</source>
        <translation>&quot;within_minutes&quot; debe ser minutos de arco, de 0 a 600</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is for a task of kind &quot;voice&quot;</source>
        <translation>&quot;%1&quot; es para una tarea de tipo &quot;voice&quot;</translation>
    </message>
</context>
<context>
    <name>ExercisePage</name>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <translation>&amp;Comprobar</translation>
    </message>
    <message>
        <source>&amp;Run (F5)</source>
        <translation>&amp;Ejecutar (F5)</translation>
    </message>
    <message>
        <source>&amp;Pause (F6)</source>
        <translation>&amp;Pausa (F6)</translation>
    </message>
    <message>
        <source>&amp;Stop (Shift+F5)</source>
        <translation>&amp;Detener (Mayús+F5)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Coast station answers calls (practice &amp;partner)</source>
        <translation>La estación costera responde a las llamadas (&amp;compañero de prácticas)</translation>
    </message>
    <message>
        <source>No exercise open.</source>
        <translation>Ningún ejercicio abierto.</translation>
    </message>
    <message>
        <source>Problems of the exercise file</source>
        <translation>Problemas del archivo de ejercicio</translation>
    </message>
    <message>
        <source>Exercise progress</source>
        <translation>Progreso del ejercicio</translation>
    </message>
    <message>
        <source>Injects</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>At</source>
        <translation>A las</translation>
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
        <translation>Tipo</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Expectations</source>
        <translation>Objetivos</translation>
    </message>
    <message>
        <source>Expectation</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Within</source>
        <translation>Plazo</translation>
    </message>
    <message>
        <source>Heard</source>
        <translation>Oído</translation>
    </message>
    <message>
        <source>Spee&amp;d:</source>
        <translation>&amp;Velocidad:</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en espera</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>todavía no</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>fallado</translation>
    </message>
</context>
<context>
    <name>ExerciseRunner</name>
    <message>
        <source>Practice partner</source>
        <translation>Compañero de prácticas</translation>
    </message>
    <message>
        <source>Coast station</source>
        <translation>Estación costera</translation>
    </message>
    <message>
        <source>waiting for the classroom server %1</source>
        <translation>esperando al servidor del aula %1</translation>
    </message>
    <message>
        <source>variants drawn with seed %1: %2</source>
        <translation>variantes sorteadas con la semilla %1: %2</translation>
    </message>
    <message>
        <source> (repeated, %1 of at most %2)</source>
        <translation> (repetido, %1 de como máximo %2)</translation>
    </message>
    <message>
        <source> to </source>
        <translation> a </translation>
    </message>
    <message>
        <source>inject %1: acknowledged by %2, no more repetitions</source>
        <translation>evento %1: acusado por %2, sin más repeticiones</translation>
    </message>
    <message>
        <source>heard %1 from %2 (%3)%4</source>
        <translation>oído %1 de %2 (%3)%4</translation>
    </message>
    <message>
        <source>a call</source>
        <translation>una llamada</translation>
    </message>
    <message>
        <source>inject %1 was not sent before the end: the exercise did not run as written</source>
        <translation>el evento %1 no se envió antes del final: el ejercicio no se desarrolló como estaba escrito</translation>
    </message>
    <message>
        <source> (try %1 of %2)</source>
        <translation> (intento %1 de %2)</translation>
    </message>
    <message>
        <source>inject %1: %2 sent %3%4%5%6</source>
        <translation>evento %1: %2 envió %3%4%5%6</translation>
    </message>
    <message>
        <source>inject %1 failed: %2%3</source>
        <translation>falló el evento %1: %2%3</translation>
    </message>
    <message>
        <source>inject %1 was not sent after %2 tries: the exercise does not run as written</source>
        <translation>el evento %1 no se envió tras %2 intentos: el ejercicio no se desarrolla como está escrito</translation>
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
        <translation>el evento %1 nunca se envió</translation>
    </message>
    <message>
        <source>no trainee station was heard</source>
        <translation>no se oyó ninguna estación de alumno</translation>
    </message>
    <message>
        <source>proposed %1, expected %2</source>
        <translation>propuso %1, se esperaba %2</translation>
    </message>
    <message>
        <source>no talk on channel %1 within %2 s</source>
        <translation>ninguna voz en el canal %1 en %2 s</translation>
    </message>
    <message>
        <source>no %1 within %2 s</source>
        <translation>ningún %1 en %2 s</translation>
    </message>
    <message>
        <source>no talk on the agreed channel within %1 s</source>
        <translation>sin habla en el canal acordado en %1 s</translation>
    </message>
    <message>
        <source>no working channel was agreed</source>
        <translation>no se acordó ningún canal de trabajo</translation>
    </message>
    <message>
        <source>the relay on channel %1 was out of range of %2</source>
        <translation>la retransmisión en el canal %1 estaba fuera del alcance de %2</translation>
    </message>
    <message>
        <source>the %1 carried no position</source>
        <translation>la %1 no llevaba posición</translation>
    </message>
    <message>
        <source>the sea has no place of %1 to compare with</source>
        <translation>el mar no tiene una posición de %1 con la que comparar</translation>
    </message>
    <message>
        <source>the %1 carried %2, %3 nm from the vessel&apos;s position %4</source>
        <translation>la %1 llevaba %2, a %3 mn de la posición del barco %4</translation>
    </message>
    <message>
        <source>no relay on channel %1 within %2 s</source>
        <translation>ninguna retransmisión en el canal %1 en %2 s</translation>
    </message>
    <message>
        <source>no distress alert or position report within %1 s</source>
        <translation>ninguna alerta de socorro ni informe de posición en %1 s</translation>
    </message>
    <message>
        <source>nothing was recognised of the talk on channel %1</source>
        <translation>no se reconoció nada de la transmisión en el canal %1</translation>
    </message>
    <message>
        <source>nothing of a procedure</source>
        <translation>nada de un procedimiento</translation>
    </message>
    <message>
        <source>recognised: %1; not heard: %2</source>
        <translation>reconocido: %1; no oído: %2</translation>
    </message>
    <message>
        <source>recognised: %1; no distress alert of %2 before it to compare the position with</source>
        <translation>reconocido: %1; ninguna alerta de socorro de %2 antes con la que comparar la posición</translation>
    </message>
    <message>
        <source>recognised: %1; no position heard</source>
        <translation>reconocido: %1; no se oyó ninguna posición</translation>
    </message>
    <message>
        <source>recognised: %1; the position is %2′ from the alert&apos;s %3</source>
        <translation>reconocido: %1; la posición está a %2′ de la de la alerta, %3</translation>
    </message>
    <message>
        <source>recognised: %1</source>
        <translation>reconocido: %1</translation>
    </message>
</context>
<context>
    <name>GpsFeed</name>
    <message>
        <source>The NMEA port %1 could not be opened: %2</source>
        <translation>No se pudo abrir el puerto NMEA %1: %2</translation>
    </message>
    <message>
        <source>gpsd at %1:%2 does not answer: %3</source>
        <translation>gpsd en %1:%2 no responde: %3</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>%1 is larger than %2 KiB and was not read.</source>
        <translation>%1 ocupa más de %2 KiB y no se ha leído.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>No se pudo leer %1.</translation>
    </message>
</context>
<context>
    <name>InstructorWindow</name>
    <message>
        <source>Console pages</source>
        <translation>Páginas de la consola</translation>
    </message>
    <message>
        <source>&amp;Traffic</source>
        <translation>&amp;Tráfico</translation>
    </message>
    <message>
        <source>&amp;Stations</source>
        <translation>E&amp;staciones</translation>
    </message>
    <message>
        <source>&amp;Channels</source>
        <translation>&amp;Canales</translation>
    </message>
    <message>
        <source>&amp;Exercise</source>
        <translation>&amp;Ejercicio</translation>
    </message>
    <message>
        <source>&amp;Debrief</source>
        <translation>Aná&amp;lisis</translation>
    </message>
    <message>
        <source>connected to the classroom server %1</source>
        <translation>conectado al servidor del aula %1</translation>
    </message>
    <message>
        <source>classroom server offline: %1</source>
        <translation>servidor del aula desconectado: %1</translation>
    </message>
    <message>
        <source>Recording stopped: </source>
        <translation>Grabación detenida: </translation>
    </message>
    <message>
        <source> Not recording </source>
        <translation> Sin grabar </translation>
    </message>
    <message>
        <source>sent</source>
        <translation>enviada</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fallido</translation>
    </message>
    <message>
        <source>exercise ended</source>
        <translation>ejercicio terminado</translation>
    </message>
    <message>
        <source>The console uses the classroom server so set from its next start.</source>
        <translation>La consola usará el servidor del aula así configurado desde su próximo inicio.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open exercise…</source>
        <translation>&amp;Abrir ejercicio…</translation>
    </message>
    <message>
        <source>Open &amp;record…</source>
        <translation>Abrir &amp;registro…</translation>
    </message>
    <message>
        <source>&amp;Record the session</source>
        <translation>&amp;Grabar la sesión</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Comprobar</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Ejecutar</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Classroom</source>
        <translation>&amp;Aula</translation>
    </message>
    <message>
        <source>&amp;Send a call…</source>
        <translation>&amp;Enviar una llamada…</translation>
    </message>
    <message>
        <source>&amp;Listen to the channel</source>
        <translation>&amp;Escuchar el canal</translation>
    </message>
    <message>
        <source>Classroom &amp;server…</source>
        <translation>&amp;Servidor del aula…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Show page %1</source>
        <translation>Mostrar la página %1</translation>
    </message>
    <message>
        <source>%1 after %2 s</source>
        <translation>%1 tras %2 s</translation>
    </message>
    <message>
        <source>met by </source>
        <translation>cumplido por </translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>exercise %1 checked: no problems</source>
        <translation>ejercicio %1 comprobado: sin problemas</translation>
    </message>
    <message>
        <source>the exercise cannot run: %1</source>
        <translation>el ejercicio no puede ejecutarse: %1</translation>
    </message>
    <message>
        <source>exercise %1 runs</source>
        <translation>ejercicio %1 en curso</translation>
    </message>
    <message>
        <source>Classroom session</source>
        <translation>Sesión de aula</translation>
    </message>
    <message>
        <source> ● REC %1 </source>
        <translation> ● GRAB %1 </translation>
    </message>
    <message>
        <source>Recording to %1</source>
        <translation>Grabando en %1</translation>
    </message>
    <message>
        <source>Not recording</source>
        <translation>Sin grabar</translation>
    </message>
    <message>
        <source>Recorded to %1</source>
        <translation>Grabado en %1</translation>
    </message>
    <message>
        <source>playing talk on channel %1 by %2</source>
        <translation>reproduciendo la voz en el canal %1 de %2</translation>
    </message>
    <message>
        <source> coast station</source>
        <translation> estación costera</translation>
    </message>
    <message>
        <source>listening to channel %1</source>
        <translation>escuchando el canal %1</translation>
    </message>
    <message>
        <source>talking on channel %1</source>
        <translation>hablando en el canal %1</translation>
    </message>
    <message>
        <source>Open an exercise</source>
        <translation>Abrir un ejercicio</translation>
    </message>
    <message>
        <source>Exercises (*.toml)</source>
        <translation>Ejercicios (*.toml)</translation>
    </message>
    <message>
        <source>Open a session record</source>
        <translation>Abrir un registro de sesión</translation>
    </message>
    <message>
        <source>Session records (*.quillet);;All files (*)</source>
        <translation>Registros de sesión (*.quillet);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export the debrief as HTML</source>
        <translation>Exportar el análisis como HTML</translation>
    </message>
    <message>
        <source>Export the debrief as CSV</source>
        <translation>Exportar el análisis como CSV</translation>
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
        <translation>análisis escrito en %1</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>no enviado</translation>
    </message>
    <message>
        <source>The exercise does not run as written: inject %1 was not sent.</source>
        <translation>El ejercicio no se desarrolla como está escrito: el evento %1 no se envió.</translation>
    </message>
    <message>
        <source>Two stations send as MMSI %1: %2. Give each its own in Setup.</source>
        <translation>Dos estaciones transmiten como MMSI %1: %2. Dé a cada una el suyo en Configuración.</translation>
    </message>
    <message numerus="yes">
        <source>exercise %1 has %Ln problem(s)</source>
        <translation>
            <numerusform>el ejercicio %1 tiene %Ln problema</numerusform>
            <numerusform>el ejercicio %1 tiene %Ln problemas</numerusform>
        </translation>
    </message>
    <message>
        <source>C&amp;hart</source>
        <translation>C&amp;arta</translation>
    </message>
    <message>
        <source>The chart&apos;s coastlines are GSHHG (P. Wessel and W. H. F. Smith, the GMT Team), under the GNU LGPL, version 3 or later.</source>
        <translation>Las costas de la carta son GSHHG (P. Wessel y W. H. F. Smith, el GMT Team), bajo la GNU LGPL, versión 3 o posterior.</translation>
    </message>
</context>
<context>
    <name>LogMarker</name>
    <message>
        <source>distress alert</source>
        <translation>alerta de socorro</translation>
    </message>
    <message>
        <source>routine call</source>
        <translation>llamada de rutina</translation>
    </message>
    <message>
        <source>position request</source>
        <translation>petición de posición</translation>
    </message>
    <message>
        <source>position report</source>
        <translation>informe de posición</translation>
    </message>
    <message>
        <source>polling</source>
        <translation>sondeo</translation>
    </message>
    <message>
        <source>test call</source>
        <translation>llamada de prueba</translation>
    </message>
    <message>
        <source>received</source>
        <translation>recibida</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>enviada</translation>
    </message>
    <message>
        <source>to all ships</source>
        <translation>a todos los buques</translation>
    </message>
    <message>
        <source>handled</source>
        <translation>atendida</translation>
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
        <translation>Páginas de la estación</translation>
    </message>
    <message>
        <source> DSC Messages  </source>
        <translation> Mensajes DSC  </translation>
    </message>
    <message>
        <source>VHF Radio</source>
        <translation>Radio VHF</translation>
    </message>
    <message>
        <source>%1 alarm: call from %2</source>
        <translation>Alarma %1: llamada de %2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>A&amp;udio</translation>
    </message>
    <message>
        <source>&amp;Classroom server…</source>
        <translation>Servidor del a&amp;ula…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Conectado a %1</translation>
    </message>
    <message>
        <source>; no voice: %1</source>
        <translation>; sin voz: %1</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Conectando con %1…</translation>
    </message>
    <message>
        <source>Offline: %1</source>
        <translation>Sin conexión: %1</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>no conectado</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Radio</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>No gateway: calls go to %1</source>
        <translation>Sin pasarela: llamadas a %1</translation>
    </message>
    <message>
        <source>&amp;Distress</source>
        <translation>&amp;Socorro</translation>
    </message>
    <message>
        <source>&amp;Own vessel in distress…</source>
        <translation>&amp;Buque propio en peligro…</translation>
    </message>
    <message>
        <source>&amp;Cancel own distress alert…</source>
        <translation>&amp;Cancelar la alerta de socorro propia…</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>canal %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln call(s) lost: they came faster than the station could log them.</source>
        <translation>
            <numerusform>Se perdió %Ln llamada: llegó más rápido de lo que la estación podía registrarla.</numerusform>
            <numerusform>Se perdieron %Ln llamadas: llegaban más rápido de lo que la estación podía registrarlas.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Position by hand…</source>
        <translation>&amp;Posición a mano…</translation>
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
        <translation>Posición a mano</translation>
    </message>
    <message>
        <source>NO GPS: the call needs the vessel&apos;s position. Enter it from the chart.</source>
        <translation>NO GPS: la llamada necesita la posición del barco. Introdúzcala desde la carta.</translation>
    </message>
    <message>
        <source>The position entered at %1 UTC is more than four hours old.</source>
        <translation>La posición introducida a las %1 UTC tiene más de cuatro horas.</translation>
    </message>
    <message>
        <source>Latitude, degrees</source>
        <translation>Latitud, grados</translation>
    </message>
    <message>
        <source>Latitude, minutes</source>
        <translation>Latitud, minutos</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Norte</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Sur</translation>
    </message>
    <message>
        <source>Latitude, north or south</source>
        <translation>Latitud, norte o sur</translation>
    </message>
    <message>
        <source>Longitude, degrees</source>
        <translation>Longitud, grados</translation>
    </message>
    <message>
        <source>Longitude, minutes</source>
        <translation>Longitud, minutos</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Este</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Oeste</translation>
    </message>
    <message>
        <source>Longitude, east or west</source>
        <translation>Longitud, este u oeste</translation>
    </message>
    <message>
        <source>&amp;Latitude</source>
        <translation>&amp;Latitud</translation>
    </message>
    <message>
        <source>L&amp;ongitude</source>
        <translation>L&amp;ongitud</translation>
    </message>
    <message>
        <source>&amp;Use this position</source>
        <translation>&amp;Usar esta posición</translation>
    </message>
    <message>
        <source>Send &amp;without position</source>
        <translation>Enviar &amp;sin posición</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>DSC Quillet manual</source>
        <translation>Manual de DSC Quillet</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>manual.md</source>
        <comment>the manual in this language: manual_LANGUAGE.md</comment>
        <translation>manual_es.md</translation>
    </message>
</context>
<context>
    <name>MessageLibraryPanel</name>
    <message>
        <source> Audio Files </source>
        <translation> Archivos de audio </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Audio files</source>
        <translation>Archivos de audio</translation>
    </message>
    <message>
        <source>Please select an audio file !</source>
        <translation>Seleccione un archivo de audio.</translation>
    </message>
    <message>
        <source>Unable to play %1: %2</source>
        <translation>No se puede reproducir %1: %2</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>REPRODUCIENDO</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>EMITIENDO</translation>
    </message>
    <message>
        <source>STOPPED</source>
        <translation>DETENIDO</translation>
    </message>
    <message>
        <source>wav (*.wav)</source>
        <translation>wav (*.wav)</translation>
    </message>
    <message>
        <source>Unable to create new audio file.</source>
        <translation>No se puede crear un archivo de audio nuevo.</translation>
    </message>
    <message>
        <source>Are you sure you want to move &quot;%1&quot; to the Trash?</source>
        <translation>¿Seguro que desea mover &quot;%1&quot; a la papelera?</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>Could not send </source>
        <translation>No se pudo enviar </translation>
    </message>
    <message>
        <source> to RecycleBin</source>
        <translation> a la papelera</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Papelera</translation>
    </message>
    <message>
        <source>Play the selected audio</source>
        <translation>Reproducir el audio elegido</translation>
    </message>
    <message>
        <source>Stop current playback</source>
        <translation>Detener la reproducción</translation>
    </message>
    <message>
        <source>Broadcast selected audio</source>
        <translation>Emitir el audio elegido</translation>
    </message>
    <message>
        <source>Edit selected audio</source>
        <translation>Editar el audio elegido</translation>
    </message>
    <message>
        <source>Delete selected audio</source>
        <translation>Eliminar el audio elegido</translation>
    </message>
</context>
<context>
    <name>MessagePage</name>
    <message>
        <source>Received</source>
        <translation>Recibida</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Informations</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Naturaleza</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>POS Time</source>
        <translation>Hora POS</translation>
    </message>
    <message>
        <source>Message log</source>
        <translation>Registro de mensajes</translation>
    </message>
    <message>
        <source>  DSC Call  </source>
        <translation>  Llamada DSC  </translation>
    </message>
    <message>
        <source>  DSC Acknowledgement</source>
        <translation>  Acuse de recibo DSC</translation>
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
        <translation>usuario o contraseña incorrectos, o el usuario no puede conectarse</translation>
    </message>
    <message>
        <source>the broker is unavailable</source>
        <translation>el broker no está disponible</translation>
    </message>
    <message>
        <source>TLS failed: the broker&apos;s certificate is not trusted, or the broker speaks no TLS there</source>
        <translation>TLS falló: el certificado del broker no es de confianza, o el broker no usa TLS ahí</translation>
    </message>
    <message>
        <source>timed out: the broker took the connection but did not answer</source>
        <translation>tiempo agotado: el broker aceptó la conexión pero no respondió</translation>
    </message>
    <message>
        <source>%1 is no broker address; write mqtt://host:port or mqtts://host:port</source>
        <translation>%1 no es la dirección de un broker; escriba mqtt://host:puerto o mqtts://host:puerto</translation>
    </message>
    <message>
        <source>%1: TLS cannot be set up with %2: %3</source>
        <translation>%1: no se puede configurar TLS con %2: %3</translation>
    </message>
    <message>
        <source>%1 refused the connection: %2</source>
        <translation>%1 rechazó la conexión: %2</translation>
    </message>
    <message>
        <source>TLS failed: the broker&apos;s certificate is not trusted (%1)</source>
        <translation>TLS falló: el certificado del broker no es de confianza (%1)</translation>
    </message>
    <message>
        <source>%1: TLS failed: the broker&apos;s certificate expired on %2</source>
        <translation>%1: TLS falló: el certificado del broker caducó el %2</translation>
    </message>
</context>
<context>
    <name>MqttDscTransport</name>
    <message>
        <source>Not connected to the classroom server %1: nothing was sent.</source>
        <translation>Sin conexión con el servidor del aula %1: no se envió nada.</translation>
    </message>
    <message>
        <source>The classroom server %1 did not take the call: nothing more was sent.</source>
        <translation>El servidor del aula %1 no aceptó la llamada: no se envió nada más.</translation>
    </message>
</context>
<context>
    <name>NavigationDialog</name>
    <message>
        <source>Position and chart plotter</source>
        <translation>Posición y plóter de cartas</translation>
    </message>
    <message>
        <source>Position source</source>
        <translation>Origen de la posición</translation>
    </message>
    <message>
        <source>Automatic: the exercise&apos;s sea, else the degrees of Setup</source>
        <translation>Automática: el mar del ejercicio, si no los grados del Setup</translation>
    </message>
    <message>
        <source>Manual: the degrees of Setup</source>
        <translation>Manual: los grados del Setup</translation>
    </message>
    <message>
        <source>gpsd</source>
        <translation>gpsd</translation>
    </message>
    <message>
        <source>NMEA 0183 sentences on a UDP port</source>
        <translation>Frases NMEA 0183 en un puerto UDP</translation>
    </message>
    <message>
        <source>NMEA 0183 sentences from a TCP address</source>
        <translation>Frases NMEA 0183 desde una dirección TCP</translation>
    </message>
    <message>
        <source>&amp;Source</source>
        <translation>&amp;Origen</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Host</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Puerto</translation>
    </message>
    <message>
        <source>Chart plotter</source>
        <translation>Plóter de cartas</translation>
    </message>
    <message>
        <source>Send DSC calls as NMEA sentences ($CDDSC, $CDDSE)</source>
        <translation>Enviar las llamadas DSC como frases NMEA ($CDDSC, $CDDSE)</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Dirección</translation>
    </message>
    <message>
        <source>P&amp;ort</source>
        <translation>P&amp;uerto</translation>
    </message>
    <message>
        <source>usual</source>
        <translation>habitual</translation>
    </message>
</context>
<context>
    <name>OverrideDialog</name>
    <message>
        <source>Instructor&apos;s word</source>
        <translation>Criterio del instructor</translation>
    </message>
    <message>
        <source>&amp;Result:</source>
        <translation>&amp;Resultado:</translation>
    </message>
    <message>
        <source>&amp;Points taken off:</source>
        <translation>&amp;Puntos restados:</translation>
    </message>
    <message>
        <source>&amp;Points:</source>
        <translation>&amp;Puntos:</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Nota:</translation>
    </message>
    <message>
        <source>&amp;Given by:</source>
        <translation>&amp;Dado por:</translation>
    </message>
</context>
<context>
    <name>PlotterOutput</name>
    <message>
        <source>The chart plotter&apos;s address %1 is not an IP address: no DSC sentences go to it.</source>
        <translation>La dirección del plóter %1 no es una dirección IP: no se le envía ninguna frase DSC.</translation>
    </message>
</context>
<context>
    <name>PortHolder</name>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (proceso %2)</translation>
    </message>
</context>
<context>
    <name>PositionReplyDialog</name>
    <message>
        <source> WARNING </source>
        <translation> ATENCIÓN </translation>
    </message>
    <message>
        <source>This function will simulate a DSC POSITION ACKNOWLEDGE</source>
        <translation>Esta función simulará un DSC POSITION ACKNOWLEDGE</translation>
    </message>
    <message>
        <source>trasmitted from a ship in your sea region.</source>
        <translation>transmitido por un buque en su zona de mar.</translation>
    </message>
    <message>
        <source> Simulated Position</source>
        <translation> Posición simulada</translation>
    </message>
    <message>
        <source>Latitude : </source>
        <translation>Latitud : </translation>
    </message>
    <message>
        <source>Longitude :</source>
        <translation>Longitud :</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Hora :</translation>
    </message>
    <message>
        <source>Latitude  :  </source>
        <translation>Latitud  :  </translation>
    </message>
    <message>
        <source>Longitude : </source>
        <translation>Longitud : </translation>
    </message>
    <message>
        <source>Time      :  </source>
        <translation>Hora      :  </translation>
    </message>
</context>
<context>
    <name>PushToTalkButton</name>
    <message>
        <source>Push to talk</source>
        <translation>Pulsar para hablar</translation>
    </message>
    <message>
        <source>Push to talk: hold the mouse button, Space, or F8</source>
        <translation>Pulsar para hablar: mantenga pulsado el botón del ratón, Espacio o F8</translation>
    </message>
</context>
<context>
    <name>RadioPage</name>
    <message>
        <source> Channel Selector </source>
        <translation> Selector de canal </translation>
    </message>
    <message>
        <source> Console </source>
        <translation> Consola </translation>
    </message>
    <message>
        <source>VHF radio</source>
        <translation>Radio VHF</translation>
    </message>
    <message>
        <source>Please check audio source (microphone) !</source>
        <translation>Compruebe la fuente de audio (micrófono).</translation>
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
        <translation>%1 ya existe; indique otro archivo o añada --force para sobrescribirlo</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>no se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link; name the file itself</source>
        <translation>%1 es un enlace simbólico; indique el propio archivo</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Last call</source>
        <translation>Última llamada</translation>
    </message>
    <message>
        <source>Calls sent</source>
        <translation>Llamadas enviadas</translation>
    </message>
    <message>
        <source>Channel last proposed</source>
        <translation>Último canal propuesto</translation>
    </message>
    <message>
        <source>Stations at %1 send as one MMSI: give each its own in Setup.</source>
        <translation>Las estaciones en %1 transmiten con un mismo MMSI: dé a cada una el suyo en Configuración.</translation>
    </message>
</context>
<context>
    <name>RoutineAckDialog</name>
    <message>
        <source> DSC Routine Acknowledgement </source>
        <translation> Acuse de recibo DSC de rutina </translation>
    </message>
    <message>
        <source>Transmit an Individual Routine Acknowledgement</source>
        <translation>Transmitir un acuse de recibo individual de rutina</translation>
    </message>
    <message>
        <source>TP channel :</source>
        <translation>Canal TP :</translation>
    </message>
    <message>
        <source>Able to Comply</source>
        <translation>Puede cumplir</translation>
    </message>
    <message>
        <source>Unable to Comply</source>
        <translation>No puede cumplir</translation>
    </message>
    <message>
        <source>Select TP traffic channel  </source>
        <translation>Elija el canal de tráfico TP  </translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>TP Channel : </source>
        <translation>Canal TP : </translation>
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
        <translation>Introduzca la MMSI de destino </translation>
    </message>
    <message>
        <source> TP Traffic channel  </source>
        <translation> Canal de tráfico TP  </translation>
    </message>
</context>
<context>
    <name>SendCallDialog</name>
    <message>
        <source>Send a call</source>
        <translation>Enviar una llamada</translation>
    </message>
    <message>
        <source>&amp;Able to comply</source>
        <translation>&amp;Puede cumplir</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>&amp;From (MMSI):</source>
        <translation>&amp;De (MMSI):</translation>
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
        <translation>&amp;Canal:</translation>
    </message>
    <message>
        <source>&amp;Nature of distress:</source>
        <translation>&amp;Naturaleza del peligro:</translation>
    </message>
    <message>
        <source>The sender needs an MMSI of nine digits.</source>
        <translation>El remitente necesita un MMSI de nueve cifras.</translation>
    </message>
    <message>
        <source>This call needs the MMSI it goes to, nine digits.</source>
        <translation>Esta llamada necesita el MMSI del destinatario, nueve cifras.</translation>
    </message>
    <message>
        <source>This call needs a channel of two digits.</source>
        <translation>Esta llamada necesita un canal de dos cifras.</translation>
    </message>
</context>
<context>
    <name>SessionRecord</name>
    <message>
        <source>disk full</source>
        <translation>disco lleno</translation>
    </message>
    <message>
        <source>the file exists already; a record is never overwritten: name another</source>
        <translation>el archivo ya existe; un registro nunca se sobrescribe: indique otro</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <source>opened read-only: the record was not closed and its folder cannot be written, so a copy was read</source>
        <translation>abierto en solo lectura: el registro no se cerró y su carpeta no se puede escribir, así que se leyó una copia</translation>
    </message>
    <message>
        <source>not a session record, or a damaged one (%1)</source>
        <translation>no es un registro de sesión, o está dañado (%1)</translation>
    </message>
    <message>
        <source>not a session record (no schema version)</source>
        <translation>no es un registro de sesión (sin versión de esquema)</translation>
    </message>
    <message>
        <source>this record is incomplete: its -wal file is missing (copy the record together with the file of the same name ending in -wal)</source>
        <translation>este registro está incompleto: falta su archivo -wal (copie el registro junto con el archivo del mismo nombre terminado en -wal)</translation>
    </message>
    <message>
        <source>a record of a newer program (schema %1; this one reads %2)</source>
        <translation>un registro de un programa más reciente (esquema %1; este lee %2)</translation>
    </message>
    <message>
        <source>this record is incomplete: its -wal file is missing, so the last minute of the session may be lost</source>
        <translation>este registro está incompleto: falta su archivo -wal, así que el último minuto de la sesión puede haberse perdido</translation>
    </message>
    <message>
        <source>the record&apos;s folder cannot be written</source>
        <translation>no se puede escribir en la carpeta del registro</translation>
    </message>
</context>
<context>
    <name>SetupDialog</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>The desktop&apos;s</source>
        <translation>La del escritorio</translation>
    </message>
    <message>
        <source>Quillet Configuration Tool</source>
        <translation>Configuración de Quillet</translation>
    </message>
    <message>
        <source> SIM MODE</source>
        <translation> MODO</translation>
    </message>
    <message>
        <source>Stand-alone mode</source>
        <translation>Modo autónomo</translation>
    </message>
    <message>
        <source>Network mode</source>
        <translation>Modo de red</translation>
    </message>
    <message>
        <source> OPTIONS </source>
        <translation> OPCIONES </translation>
    </message>
    <message>
        <source>Save Screen Pos.</source>
        <translation>Guardar posición</translation>
    </message>
    <message>
        <source>Show Radio</source>
        <translation>Mostrar radio</translation>
    </message>
    <message>
        <source>Alarm sound</source>
        <translation>Sonido de alarma</translation>
    </message>
    <message>
        <source>Alarms sound on the loudspeaker as well as flash</source>
        <translation>Las alarmas suenan por el altavoz además de parpadear</translation>
    </message>
    <message>
        <source>  GPS SETUP </source>
        <translation>  CONFIGURACIÓN GPS </translation>
    </message>
    <message>
        <source> Latitude  </source>
        <translation> Latitud  </translation>
    </message>
    <message>
        <source>North</source>
        <translation>Norte</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Sur</translation>
    </message>
    <message>
        <source> Longitude </source>
        <translation> Longitud </translation>
    </message>
    <message>
        <source>West</source>
        <translation>Oeste</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Este</translation>
    </message>
    <message>
        <source> UTC Diff.</source>
        <translation> Dif. UTC</translation>
    </message>
    <message>
        <source> Network </source>
        <translation> Red </translation>
    </message>
    <message>
        <source>Bind To:</source>
        <translation>Enlazar a:</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Latitude, degrees</source>
        <translation>Latitud, grados</translation>
    </message>
    <message>
        <source>Longitude, degrees</source>
        <translation>Longitud, grados</translation>
    </message>
    <message>
        <source>UTC difference, hours</source>
        <translation>Diferencia UTC, horas</translation>
    </message>
    <message>
        <source>&amp;Position and plotter…</source>
        <translation>&amp;Posición y plóter…</translation>
    </message>
</context>
<context>
    <name>ShipListModel</name>
    <message>
        <source>coast station</source>
        <translation>estación costera</translation>
    </message>
    <message>
        <source>no coast station</source>
        <translation>ninguna estación costera</translation>
    </message>
    <message>
        <source>%1 kn</source>
        <translation>%1 nudos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>MMSI</source>
        <translation>MMSI</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Rumbo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>In range of</source>
        <translation>Al alcance de</translation>
    </message>
</context>
<context>
    <name>SimulatedStation</name>
    <message>
        <source>%1 heard %2 from %3; answers in %4 s</source>
        <translation>%1 oyó %2 de %3; responde en %4 s</translation>
    </message>
    <message>
        <source>%1 could not answer %2: %3</source>
        <translation>%1 no pudo responder a %2: %3</translation>
    </message>
    <message>
        <source> able on channel %1</source>
        <translation> puede, en el canal %1</translation>
    </message>
    <message>
        <source> unable: %1</source>
        <translation> no puede: %1</translation>
    </message>
    <message>
        <source>%1 sent %2 to %3</source>
        <translation>%1 envió %2 a %3</translation>
    </message>
    <message>
        <source>%1 speaks on channel %2</source>
        <translation>%1 habla en el canal %2</translation>
    </message>
    <message>
        <source>%1 cannot speak on channel %2: %3</source>
        <translation>%1 no puede hablar en el canal %2: %3</translation>
    </message>
    <message>
        <source>no such kind of call: %1</source>
        <translation>no existe ese tipo de llamada: %1</translation>
    </message>
    <message>
        <source>channel %1 has no voice port</source>
        <translation>el canal %1 no tiene puerto de voz</translation>
    </message>
    <message>
        <source>%1: calls go to %2</source>
        <translation>%1: las llamadas van a %2</translation>
    </message>
</context>
<context>
    <name>SpeechRecognizer</name>
    <message>
        <source>the speech model is not installed</source>
        <translation>el modelo de voz no está instalado</translation>
    </message>
    <message>
        <source>the speech model&apos;s dictionary cannot be read</source>
        <translation>no se puede leer el diccionario del modelo de voz</translation>
    </message>
    <message>
        <source>the speech model did not load</source>
        <translation>el modelo de voz no se cargó</translation>
    </message>
    <message>
        <source>recognition failed</source>
        <translation>el reconocimiento falló</translation>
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
        <translation>nombre %1</translation>
    </message>
    <message>
        <source>position %1</source>
        <translation>posición %1</translation>
    </message>
    <message>
        <source>nature %1</source>
        <translation>naturaleza %1</translation>
    </message>
    <message>
        <source>wants %1</source>
        <translation>pide %1</translation>
    </message>
    <message>
        <source>persons %1</source>
        <translation>personas %1</translation>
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
        <translation>Servidor del aula: %1</translation>
    </message>
    <message>
        <source>Mode %1 in %2 is neither 0 (stand-alone) nor 1 (network): nothing was sent.</source>
        <translation>El modo %1 en %2 no es ni 0 (autónomo) ni 1 (red): no se envió nada.</translation>
    </message>
    <message>
        <source>data_port %1 in %2 is outside 1 to 65535: nothing was sent.</source>
        <translation>data_port %1 en %2 está fuera de 1 a 65535: no se envió nada.</translation>
    </message>
</context>
<context>
    <name>StationMmsiDialog</name>
    <message>
        <source>DSC Quillet: this station&apos;s MMSI</source>
        <translation>DSC Quillet: el MMSI de esta estación</translation>
    </message>
    <message>
        <source>Every station of a classroom needs an MMSI of its own. Your instructor may give you one; the one below is this PC&apos;s own.</source>
        <translation>Cada estación de un aula necesita su propio MMSI. Su instructor puede darle uno; el de abajo es propio de este PC.</translation>
    </message>
    <message>
        <source>Station &amp;MMSI (nine digits):</source>
        <translation>&amp;MMSI de la estación (nueve cifras):</translation>
    </message>
    <message>
        <source>&amp;Use this MMSI</source>
        <translation>&amp;Usar este MMSI</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Omitir</translation>
    </message>
    <message>
        <source>Keep 274111001; Setup changes it later</source>
        <translation>Mantiene 274111001; Configuración lo cambia después</translation>
    </message>
</context>
<context>
    <name>StationSettings</name>
    <message>
        <source>File quillet.ini not found !</source>
        <translation>No se encontró el archivo quillet.ini.</translation>
    </message>
</context>
<context>
    <name>StationsPage</name>
    <message>
        <source>Stations heard</source>
        <translation>Estaciones oídas</translation>
    </message>
    <message>
        <source>Double-click a name to give the station one; it is kept for the next sessions.</source>
        <translation>Haga doble clic en un nombre para dar uno a la estación; se guarda para las próximas sesiones.</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>stopped</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>practice partner: %1, MMSI %2, at %3, on %4 (data port %5). Ctrl+C ends.</source>
        <translation>compañero de prácticas: %1, MMSI %2, en %3, en %4 (puerto de datos %5). Ctrl+C termina.</translation>
    </message>
    <message>
        <source>recording to %1</source>
        <translation>grabando en %1</translation>
    </message>
    <message>
        <source>%1:%2 / %3:%4, injects %5/%6</source>
        <translation>%1:%2 / %3:%4, eventos %5/%6</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>terminado</translation>
    </message>
    <message>
        <source>finished; the record is %1 (quillet-exercise report %1)</source>
        <translation>terminado; el registro es %1 (quillet-exercise report %1)</translation>
    </message>
    <message>
        <source>check takes one exercise file</source>
        <translation>check necesita un archivo de ejercicio</translation>
    </message>
    <message>
        <source>override takes one session record</source>
        <translation>override necesita un registro de sesión</translation>
    </message>
    <message>
        <source>override needs --%1</source>
        <translation>override necesita --%1</translation>
    </message>
    <message>
        <source>--points must be a whole number, 0 or more</source>
        <translation>--points debe ser un número entero, 0 o más</translation>
    </message>
    <message>
        <source>--result must be met, missed or fault</source>
        <translation>--result debe ser met, missed o fault</translation>
    </message>
    <message>
        <source>%1 scores no item %2 of trainee %3</source>
        <translation>%1 no puntúa ningún elemento %2 del alumno %3</translation>
    </message>
    <message>
        <source>%1 is a task: met or missed</source>
        <translation>%1 es una tarea: met o missed</translation>
    </message>
    <message>
        <source>%1 is a fault: --result fault</source>
        <translation>%1 es una falta: --result fault</translation>
    </message>
    <message>
        <source>report takes one session record</source>
        <translation>report necesita un registro de sesión</translation>
    </message>
    <message>
        <source>name a command</source>
        <translation>indique un comando</translation>
    </message>
    <message>
        <source>--seed must be a whole number above 0</source>
        <translation>--seed debe ser un número entero mayor que 0</translation>
    </message>
    <message>
        <source>--data-port must be a port from 1 to 65535</source>
        <translation>--data-port debe ser un puerto de 1 a 65535</translation>
    </message>
    <message>
        <source>--base-port must be a port from 1 to 65535</source>
        <translation>--base-port debe ser un puerto de 1 a 65535</translation>
    </message>
    <message>
        <source>--classroom: %1 cannot be read</source>
        <translation>--classroom: no se puede leer %1</translation>
    </message>
    <message>
        <source>--password-file: %1: %2</source>
        <translation>--password-file: %1: %2</translation>
    </message>
    <message>
        <source>--network and a classroom server exclude each other</source>
        <translation>--network y un servidor del aula se excluyen mutuamente</translation>
    </message>
    <message>
        <source>partner takes no file</source>
        <translation>partner no admite archivos</translation>
    </message>
    <message>
        <source>--mmsi must be nine digits</source>
        <translation>--mmsi debe tener nueve cifras</translation>
    </message>
    <message>
        <source>--position must be whole degrees such as &quot;43N 007E&quot;</source>
        <translation>--position debe estar en grados enteros, como &quot;43N 007E&quot;</translation>
    </message>
    <message>
        <source>run takes one exercise file</source>
        <translation>run necesita un archivo de ejercicio</translation>
    </message>
    <message>
        <source>--speed must be a number from 0.1 to 100</source>
        <translation>--speed debe ser un número de 0.1 a 100</translation>
    </message>
    <message>
        <source>exercise: %1 (%2, %3) on %4, speed %5. Ctrl+C ends.</source>
        <translation>ejercicio: %1 (%2, %3) en %4, velocidad %5. Ctrl+C termina.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln inject(s)</source>
        <translation>
            <numerusform>%Ln evento</numerusform>
            <numerusform>%Ln eventos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln expectation(s)</source>
        <translation>
            <numerusform>%Ln objetivo</numerusform>
            <numerusform>%Ln objetivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln talk spurt(s) saved in %1</source>
        <translation>
            <numerusform>%Ln intervención de voz guardada en %1</numerusform>
            <numerusform>%Ln intervenciones de voz guardadas en %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2: %3, %4, %5, %6 s</source>
        <translation>%1: %2: %3, %4, %5, %6 s</translation>
    </message>
    <message numerus="yes">
        <source>%Ln station(s)</source>
        <translation>
            <numerusform>%Ln estación</numerusform>
            <numerusform>%Ln estaciones</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown command: %1</source>
        <translation>orden desconocida: %1</translation>
    </message>
    <message>
        <source>task: %1 (%2)</source>
        <translation>tarea: %1 (%2)</translation>
    </message>
    <message>
        <source>met: %1 by %2 after %3</source>
        <translation>cumplido: %1 por %2 tras %3</translation>
    </message>
    <message>
        <source>missed: %1%2: %3</source>
        <translation>no cumplido: %1%2: %3</translation>
    </message>
    <message>
        <source>result: %1 of %2 met</source>
        <translation>resultado: %1 de %2 cumplidos</translation>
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

partner   una estación costera que responde según el procedimiento a cada
          llamada de una estación en este PC (--network: en la red del aula)
run       ejecuta un archivo de ejercicio: sus estaciones, eventos y objetivos
check     comprueba un archivo de ejercicio; los problemas indican línea y columna
report    el análisis de un registro de sesión: texto, y archivos HTML o CSV;
          las puntuaciones de un examen por alumno en CSV (--scores) y un PDF
          para firmar (--pdf); cada intervención de voz como archivo WAV (--spurts)
override  el criterio del instructor sobre una tarea o falta de un alumno,
          guardado en el registro: R es met o missed para una tarea (ID: el id
          de la tarea), fault para una falta (ID: tipo@hora, como en la nota del
          archivo de puntuaciones; N: los puntos restados); cada informe lo muestra
transcribe  las palabras oídas en una grabación de un procedimiento hablado y las
          partes halladas en ellas (el MAYDAY, el nombre, la posición, ...),
          reconocidas sin red como las estaciones reconocen lo que hablan: un consejo, no un veredicto

Opciones:
  --mmsi M         el MMSI del compañero (por defecto 002275300, forma de estación costera)
  --position P     su posición en grados enteros, como &quot;43N 007E&quot;
  --network        la red del aula (difusión) en lugar de solo este PC
  --server URL     en su lugar, un servidor del aula: mqtt://host:port o mqtts://host:port
  --room R         su aula (por defecto &quot;default&quot;)
  --user U         el nombre de usuario en el servidor
  --password-file F  la contraseña, en la primera línea del archivo F
  --ca-file F      mqtts: el certificado de CA de confianza (por defecto: los del sistema)
  --classroom INI  las claves [classroom] de un archivo de ajustes como quillet.ini
                   (server, room, user, password, ca_file); las opciones anteriores
                   tienen prioridad
  --record SESSION escribe un registro de sesión (SQLite) en el archivo SESSION
  --speed F        ejecuta el ejercicio F veces más rápido (por defecto 1)
  --seed N         sortea las variantes de un examen con esta semilla (el registro
                   guarda la semilla de cada ejecución, para repetir el mismo examen)
  --data-port N    el puerto de datos DSC (por defecto 8090)
  --base-port N    el puerto base de voz (por defecto 17000)
  --immediate      responde en el acto, sin el retardo humano (pruebas, mediciones)
  --html OUT       escribe el análisis como una página HTML
  --csv OUT        escribe el análisis en CSV
  --force          sobrescribe un archivo --html o --csv existente
  --centre TEXT, --examiner NAME
                   el centro de examen y el examinador que nombran las puntuaciones y el PDF
                   (por omisión: centre y examiner de [exam] en el archivo del examen)
  --trainee MMSI, --item ID, --result R, --points N, --note TEXT
                   el criterio del instructor (override)
  --by NAME        quién lo da (por omisión: el nombre de usuario)
  --procedure P    transcribe: el procedimiento que debe ser la grabación
                   (mayday, panpan, securite, relay); se cuenta su palabra
  --json           transcribe: {&quot;words&quot;: ..., &quot;fields&quot;: {...}} en una línea
</translation>
    </message>
    <message>
        <source>transcribe takes one sound file</source>
        <translation>transcribe toma un archivo de sonido</translation>
    </message>
    <message>
        <source>--procedure must be mayday, panpan, securite or relay</source>
        <translation>--procedure debe ser mayday, panpan, securite o relay</translation>
    </message>
    <message>
        <source>words: %1</source>
        <translation>palabras: %1</translation>
    </message>
    <message>
        <source>(none heard)</source>
        <translation>(ninguna oída)</translation>
    </message>
    <message>
        <source>found: %1</source>
        <translation>hallado: %1</translation>
    </message>
    <message>
        <source>(nothing of a procedure)</source>
        <translation>(nada de un procedimiento)</translation>
    </message>
    <message>
        <source>Recognised automatically: advice for the instructor, not a verdict.</source>
        <translation>Reconocido automáticamente: un consejo para el instructor, no un veredicto.</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>unknown talker</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Cronología</translation>
    </message>
    <message>
        <source>; talk spurt %1 of %2: %3 on channel %4 at %5, Enter plays it</source>
        <translation>; intervención de voz %1 de %2: %3 en el canal %4 a las %5, Intro la reproduce</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln station(s)</source>
        <translation>
            <numerusform>%Ln estación</numerusform>
            <numerusform>%Ln estaciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln call(s)</source>
        <translation>
            <numerusform>%Ln llamada</numerusform>
            <numerusform>%Ln llamadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln talk spurt(s)</source>
        <translation>
            <numerusform>%Ln intervención de voz</numerusform>
            <numerusform>%Ln intervenciones de voz</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrafficModel</name>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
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
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Naturaleza</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>no trainee in range</source>
        <translation>ningún alumno al alcance</translation>
    </message>
    <message numerus="yes">
        <source>%Ln trainee(s) in range</source>
        <translation>
            <numerusform>%Ln alumno al alcance</numerusform>
            <numerusform>%Ln alumnos al alcance</numerusform>
        </translation>
    </message>
    <message>
        <source>Reach</source>
        <translation>Alcance</translation>
    </message>
</context>
<context>
    <name>TrafficPage</name>
    <message>
        <source>Show the calls of</source>
        <translation>Mostrar las llamadas de</translation>
    </message>
    <message>
        <source>All stations</source>
        <translation>Todas las estaciones</translation>
    </message>
    <message>
        <source>Show calls of kind</source>
        <translation>Mostrar las llamadas del tipo</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Todos los tipos</translation>
    </message>
    <message>
        <source>Calls heard</source>
        <translation>Llamadas oídas</translation>
    </message>
    <message>
        <source>Datagram of the chosen call</source>
        <translation>Datagrama de la llamada elegida</translation>
    </message>
    <message>
        <source>Choose a call to see its datagram as it came.</source>
        <translation>Elija una llamada para ver su datagrama tal como llegó.</translation>
    </message>
    <message>
        <source>&amp;Station:</source>
        <translation>&amp;Estación:</translation>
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
        <translation>Host no encontrado: %1</translation>
    </message>
</context>
<context>
    <name>UdpServer</name>
    <message>
        <source>Could not bind socket. Address and port are already in use.</source>
        <translation>No se pudo abrir el socket. La dirección y el puerto ya están en uso.</translation>
    </message>
</context>
<context>
    <name>VariantDraw</name>
    <message>
        <source>inject %1: variant %2 for all</source>
        <translation>evento %1: variante %2 para todos</translation>
    </message>
    <message>
        <source>inject %1: variant %2 for %3</source>
        <translation>evento %1: variante %2 para %3</translation>
    </message>
</context>
<context>
    <name>VoiceRecorder</name>
    <message>
        <source>%1 (channel %2): %3</source>
        <translation>%1 (canal %2): %3</translation>
    </message>
    <message>
        <source>voice not recorded on ports </source>
        <translation>voz no grabada en los puertos </translation>
    </message>
</context>
<context>
    <name>WorldChannel</name>
    <message>
        <source>the sea has too many stations to publish</source>
        <translation>el mar tiene demasiadas estaciones para publicarlo</translation>
    </message>
    <message>
        <source>the sea was not published: %1</source>
        <translation>el mar no se publicó: %1</translation>
    </message>
    <message>
        <source>the sea&apos;s port %1: %2</source>
        <translation>puerto del mar %1: %2</translation>
    </message>
</context>
<context>
    <name>speech_audio</name>
    <message>
        <source>%1 is not a sound file that can be read: %2</source>
        <translation>%1 no es un archivo de sonido legible: %2</translation>
    </message>
    <message>
        <source>%1 holds no sound</source>
        <translation>%1 no contiene sonido</translation>
    </message>
    <message>
        <source>%1 has a sample rate of %2 Hz, which is no speech</source>
        <translation>%1 tiene una frecuencia de muestreo de %2 Hz, que no es habla</translation>
    </message>
    <message>
        <source>%1 is %2 minutes long; at most %3 minutes are recognised at once</source>
        <translation>%1 dura %2 minutos; se reconocen como mucho %3 minutos de una vez</translation>
    </message>
</context>
</TS>
