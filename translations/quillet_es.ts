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
    <name>ClassroomLink</name>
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
        <source>%1 calls were lost: they came faster than the station could log them.</source>
        <translation>Se perdieron %1 llamadas: llegaban más rápido de lo que la estación podía registrarlas.</translation>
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
    <name>StationSettings</name>
    <message>
        <source>File quillet.ini not found !</source>
        <translation>No se encontró el archivo quillet.ini.</translation>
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
</TS>
