<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="de_DE">
<context>
    <name>AdjustMotorPositionView</name>
    <message>
        <source>Motorpositionen einstellen</source>
        <translation>Ajustar posiciones de los motores</translation>
    </message>
    <message>
        <source>Motorposition %1: </source>
        <translation>Posición del motor %1: </translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>AudioFolderPopup</name>
    <message>
        <source>Ordner auswählen ...</source>
        <translation>Seleccionar carpeta ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keine Ordner gefunden</source>
        <translation>No se han encontrado carpetas</translation>
    </message>
</context>
<context>
    <name>AudioSourcePopup</name>
    <message>
        <source>Audioquelle ändern ...</source>
        <translation>Cambiar fuente de audio ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AuthorizationsInOperationView</name>
    <message>
        <source>Setup-Code</source>
        <translation>Código de ajustes</translation>
    </message>
    <message>
        <source>Zugang zu den Einstellungen</source>
        <translation>Acceso a los ajustes</translation>
    </message>
    <message>
        <source>Session-Code</source>
        <translation>Código de sesión</translation>
    </message>
    <message>
        <source>Freigabe einer Massage im Modus PIN-Code</source>
        <translation>Habilita un masaje en el modo código PIN</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Bewahren Sie einen neuen Setup-Code sorgfältig auf: Ohne ihn sind die Einstellungen nicht mehr erreichbar.</source>
        <translation>Guarde bien un código de ajustes nuevo: sin él, ya no se puede acceder a los ajustes.</translation>
    </message>
</context>
<context>
    <name>BodyAreaDefPopup</name>
    <message>
        <source>Zu massierenden Körperbereich ändern</source>
        <translation>Cambiar la zona del cuerpo a masajear</translation>
    </message>
</context>
<context>
    <name>BodyAreaPopup</name>
    <message>
        <source>Massageprogramm ändern</source>
        <translation>Cambiar programa de masaje</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Position halten</source>
        <translation>Mantener posición</translation>
    </message>
</context>
<context>
    <name>BodySizePopup</name>
    <message>
        <source>Körpergröße ändern</source>
        <translation>Cambiar estatura</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CancelIndividuallyMassagePopup</name>
    <message>
        <source>Vorzeitig beenden ...</source>
        <translation>Finalizar antes ...</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Möchten Sie die individuelle Massage wirklich beenden?</source>
        <translation>¿Seguro que desea finalizar el masaje personalizado?</translation>
    </message>
</context>
<context>
    <name>ChipPayReadyStateView</name>
    <message>
        <source>Individuelle Massage</source>
        <translation>Masaje personalizado</translation>
    </message>
    <message>
        <source>Führen Sie die Düsen selbst dorthin, wo es Ihnen guttut.</source>
        <translation>Lleve usted mismo las boquillas adonde le siente bien.</translation>
    </message>
    <message>
        <source>Ihre Körpermaße</source>
        <translation>Sus medidas</translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation>Estatura</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Anchura de hombros</translation>
    </message>
</context>
<context>
    <name>CleanDeviceView</name>
    <message>
        <source>Bitte reinigen Sie die Liege.</source>
        <translation>Limpie la camilla, por favor.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ColorLightIntensityPopup</name>
    <message>
        <source>Intensität ändern ...</source>
        <translation>Cambiar intensidad ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ColorLightPopup</name>
    <message>
        <source>Farblichtprogramm</source>
        <translation>Programa de luz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Individuell ...</source>
        <translation>Personalizado ...</translation>
    </message>
</context>
<context>
    <name>ColorLightRgbPopup</name>
    <message>
        <source>Farblicht Farbe ändern ...</source>
        <translation>Cambiar color de la luz ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Azul</translation>
    </message>
</context>
<context>
    <name>CurrentWarningsView</name>
    <message>
        <source>IIC bus timeout</source>
        <translation>Tiempo de espera del bus IIC</translation>
    </message>
    <message>
        <source>Frequency converter connection</source>
        <translation>Conexión del convertidor de frecuencia</translation>
    </message>
    <message>
        <source>Aktuelle Warnungen</source>
        <translation>Avisos actuales</translation>
    </message>
    <message>
        <source>Keine Warnungen vorhanden.</source>
        <translation>No hay avisos.</translation>
    </message>
    <message>
        <source>Warnungen zurücksetzen</source>
        <translation>Restablecer avisos</translation>
    </message>
</context>
<context>
    <name>DeviceController</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation>LANGUAGE VERSION</translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation>MAIN CONTROL</translation>
    </message>
    <message>
        <source>NODE</source>
        <translation>NODE</translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation>PROGRAM SELECT</translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation>CONTROL CENTER</translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation>KEY SOUND</translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation>BLUETOOTH</translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation>NFC CONTROL</translation>
    </message>
    <message>
        <source>EVA</source>
        <translation>EVA</translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation>CONFIGURATION CONTROL</translation>
    </message>
    <message>
        <source>FT FAN CONTROLLER</source>
        <translation>FT FAN CONTROLLER</translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation>EXTENSION CONTROLLER</translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation>AUDIO CONTROL</translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation>WATCHDOG</translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation>LED CONTROL 1</translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation>REMOTE SERVICE</translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation>LED CONTROL 2</translation>
    </message>
    <message>
        <source>MODUL</source>
        <translation>MÓDULO</translation>
    </message>
</context>
<context>
    <name>DeviceInfoCustomerServiceView</name>
    <message>
        <source>Geräte-Info</source>
        <translation>Info del equipo</translation>
    </message>
    <message>
        <source>Platine (Adresse)</source>
        <translation>Placa (dirección)</translation>
    </message>
    <message>
        <source>Busstatus</source>
        <translation>Estado del bus</translation>
    </message>
    <message>
        <source>Software-ID</source>
        <translation>ID de software</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Kundendienst</source>
        <translation>Atención al cliente</translation>
    </message>
    <message>
        <source>vanto Service · Telefon +49 (0)000 000000 · service@example.com</source>
        <translation>vanto Service · Teléfono +49 (0)000 000000 · service@example.com</translation>
    </message>
    <message>
        <source>Softwarelizenzen</source>
        <translation>Licencias de software</translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Lounge</source>
        <translation>Lounge</translation>
    </message>
    <message>
        <source>Klinik</source>
        <translation>Clínica</translation>
    </message>
    <message>
        <source>US-Version</source>
        <translation>Versión EE. UU.</translation>
    </message>
    <message>
        <source>Bedienteil</source>
        <translation>Panel de mando</translation>
    </message>
    <message>
        <source>Softwareversion</source>
        <translation>Versión de software</translation>
    </message>
    <message>
        <source>Gerätevariante</source>
        <translation>Variante del equipo</translation>
    </message>
    <message>
        <source>Prüfsumme</source>
        <translation>Suma de verificación</translation>
    </message>
    <message>
        <source>Betriebsstunden gesamt</source>
        <translation>Horas de funcionamiento totales</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>EffectIlluminationPopup</name>
    <message>
        <source>Effektbeleuchtung ändern ...</source>
        <translation>Cambiar iluminación de efectos ...</translation>
    </message>
</context>
<context>
    <name>EffectIlluminationRgbPopup</name>
    <message>
        <source>Effektbeleuchtung individuell ändern ...</source>
        <translation>Personalizar iluminación de efectos ...</translation>
    </message>
</context>
<context>
    <name>ErrorHistoryView</name>
    <message>
        <source>Fehlerhistorie</source>
        <translation>Historial de errores</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Gerätestatus</source>
        <translation>Estado del equipo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Keine Einträge vorhanden.</source>
        <translation>No hay entradas.</translation>
    </message>
</context>
<context>
    <name>ErrorView</name>
    <message>
        <source>Gerätestörung</source>
        <translation>Avería del equipo</translation>
    </message>
</context>
<context>
    <name>FinishMassageEarlyPopup</name>
    <message>
        <source>Massage vorzeitig beenden</source>
        <translation>Finalizar el masaje antes</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Möchten Sie Ihre Massage wirklich jetzt beenden?</source>
        <translation>¿Seguro que desea finalizar su masaje ahora?</translation>
    </message>
</context>
<context>
    <name>FreeProgramSessionView</name>
    <message>
        <source>Freies Programm</source>
        <translation>Programa libre</translation>
    </message>
    <message>
        <source>Düsendruck</source>
        <translation>Presión de las boquillas</translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit</source>
        <translation>Velocidad de las boquillas</translation>
    </message>
    <message>
        <source>Düsen gespiegelt</source>
        <translation>Boquillas en espejo</translation>
    </message>
    <message>
        <source>Düsen synchron</source>
        <translation>Boquillas sincronizadas</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>IndividuallyMassageView</name>
    <message>
        <source>Individuelle Massage</source>
        <translation>Masaje personalizado</translation>
    </message>
    <message>
        <source>Ziehen Sie die Düsen an die gewünschte Stelle.</source>
        <translation>Arrastre las boquillas al lugar deseado.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Gespeicherte Punkte: %1</source>
        <translation>Puntos guardados: %1</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Punkt speichern</source>
        <translation>Guardar punto</translation>
    </message>
</context>
<context>
    <name>KeyLockPopup</name>
    <message>
        <source>Keylock Modus aktivieren ...</source>
        <translation>Activar bloqueo de teclas ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keylock Modus</source>
        <translation>Bloqueo de teclas</translation>
    </message>
    <message>
        <source>Maximale Intensität</source>
        <translation>Intensidad máxima</translation>
    </message>
    <message>
        <source>Intensität beim Start</source>
        <translation>Intensidad al inicio</translation>
    </message>
</context>
<context>
    <name>KeyboardPopup</name>
    <message>
        <source>Text eingeben</source>
        <translation>Introducir texto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Sprache auswählen ...</source>
        <translation>Seleccionar idioma ...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>LanguageUnitsView</name>
    <message>
        <source>Standardsprache</source>
        <translation>Idioma predeterminado</translation>
    </message>
    <message>
        <source>Nach jeder Massage wieder eingestellt</source>
        <translation>Se restablece después de cada masaje</translation>
    </message>
    <message>
        <source>Sprachen für Gäste</source>
        <translation>Idiomas para los clientes</translation>
    </message>
    <message>
        <source>Auswahl über die Flagge im Kopf</source>
        <translation>Selección con la bandera de la cabecera</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Einheitensystem</source>
        <translation>Sistema de unidades</translation>
    </message>
    <message>
        <source>Längen in</source>
        <translation>Longitudes en</translation>
    </message>
    <message>
        <source>Temperaturen in</source>
        <translation>temperaturas en</translation>
    </message>
    <message>
        <source>Imperial (inch, °F)</source>
        <translation>Imperial (pulg., °F)</translation>
    </message>
    <message>
        <source>Metrisch (cm, °C)</source>
        <translation>Métrico (cm, °C)</translation>
    </message>
    <message>
        <source>Gäste wählen ihre Sprache über die Flagge in der Kopfzeile. Nach jeder Massage gilt wieder die Standardsprache.</source>
        <translation>Los clientes eligen su idioma con la bandera de la cabecera. Después de cada masaje se vuelve al idioma predeterminado.</translation>
    </message>
</context>
<context>
    <name>LightingView</name>
    <message>
        <source>Beleuchtung</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>Farblichtprogramm</source>
        <translation>Programa de luz</translation>
    </message>
    <message>
        <source>Intensität Farblicht</source>
        <translation>Intensidad de la luz de color</translation>
    </message>
    <message>
        <source>Intensität Beauty Light</source>
        <translation>Intensidad del Beauty Light</translation>
    </message>
</context>
<context>
    <name>LoginPopup</name>
    <message>
        <source>Anmelden per PIN-Code</source>
        <translation>Iniciar sesión con código PIN</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Geben Sie Ihren PIN-Code ein:</source>
        <translation>Introduzca su código PIN:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Falscher PIN-Code</source>
        <translation>Código PIN incorrecto</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>So starten Sie Ihre Massage:</source>
        <translation>Así se inicia su masaje:</translation>
    </message>
    <message>
        <source>Legen Sie sich bequem auf die Liege.</source>
        <translation>Túmbese cómodamente en la camilla.</translation>
    </message>
    <message>
        <source>Berühren Sie den Bildschirm.</source>
        <translation>Toque la pantalla.</translation>
    </message>
    <message>
        <source>Wählen und starten Sie Ihre Massage.</source>
        <translation>Elija e inicie su masaje.</translation>
    </message>
    <message>
        <source>Bitte berühren Sie den Bildschirm</source>
        <translation>Toque la pantalla, por favor</translation>
    </message>
    <message>
        <source>Schnellstart</source>
        <translation>Inicio rápido</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Kundenkarte erstellen</source>
        <translation>Crear tarjeta de cliente</translation>
    </message>
    <message>
        <source>Sprache, Maßeinheiten</source>
        <translation>Idioma, unidades</translation>
    </message>
    <message>
        <source>Massage-Einstellungen</source>
        <translation>Ajustes de masaje</translation>
    </message>
    <message>
        <source>Massagezeit/Gerätezugang</source>
        <translation>Duración del masaje/acceso</translation>
    </message>
    <message>
        <source>Massageprogramme</source>
        <translation>Programas de masaje</translation>
    </message>
    <message>
        <source>Schnellstart-Buttons</source>
        <translation>Botones de inicio rápido</translation>
    </message>
    <message>
        <source>Berechtigungen im Betrieb</source>
        <translation>Permisos de uso</translation>
    </message>
    <message>
        <source>Spa-Einstellungen</source>
        <translation>Ajustes del spa</translation>
    </message>
    <message>
        <source>Systemeinstellungen</source>
        <translation>Ajustes del sistema</translation>
    </message>
    <message>
        <source>Betriebszeiten</source>
        <translation>Horas de funcionamiento</translation>
    </message>
    <message>
        <source>Aktuelle Warnungen</source>
        <translation>Avisos actuales</translation>
    </message>
    <message>
        <source>Fehlerhistorie</source>
        <translation>Historial de errores</translation>
    </message>
    <message>
        <source>Geräte-Info</source>
        <translation>Info del equipo</translation>
    </message>
    <message>
        <source>Servicetechnik-Einstellungen</source>
        <translation>Ajustes del servicio técnico</translation>
    </message>
</context>
<context>
    <name>MassageSection</name>
    <message>
        <source>Massageprogramm</source>
        <translation>Programa de masaje</translation>
    </message>
    <message>
        <source>Massagetechnik</source>
        <translation>Técnica de masaje</translation>
    </message>
    <message>
        <source>Massageart</source>
        <translation>Tipo de masaje</translation>
    </message>
    <message>
        <source>Kontinuierlich</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Pulsierend</source>
        <translation>Pulsante</translation>
    </message>
    <message>
        <source>Massagezeit</source>
        <translation>Duración del masaje</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutos</translation>
    </message>
</context>
<context>
    <name>MassageSetupSection</name>
    <message>
        <source>Düsendruck</source>
        <translation>Presión de las boquillas</translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit</source>
        <translation>Velocidad de las boquillas</translation>
    </message>
    <message>
        <source>Düsendruck beim Start</source>
        <translation>Presión inicial de las boquillas</translation>
    </message>
    <message>
        <source>Maximaler Düsendruck</source>
        <translation>Presión máxima de las boquillas</translation>
    </message>
</context>
<context>
    <name>MassageSetupView</name>
    <message>
        <source>Schmal (S)</source>
        <translation>Estrecho (S)</translation>
    </message>
    <message>
        <source>Mittel (M)</source>
        <translation>Medio (M)</translation>
    </message>
    <message>
        <source>Breit (L)</source>
        <translation>Ancho (L)</translation>
    </message>
    <message>
        <source>Körperbereich bei Massagestart</source>
        <translation>Zona del cuerpo al inicio del masaje</translation>
    </message>
    <message>
        <source>Voreinstellung für jede neue Massage</source>
        <translation>Valor predeterminado para cada masaje nuevo</translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit bei Massagestart</source>
        <translation>Velocidad de las boquillas al inicio</translation>
    </message>
    <message>
        <source>Schulterbreite bei Massagestart</source>
        <translation>Anchura de hombros al inicio</translation>
    </message>
    <message>
        <source>Diese Werte gelten zu Beginn jeder Massage. Der Gast kann sie während der Massage ändern.</source>
        <translation>Estos valores se aplican al inicio de cada masaje. El cliente puede cambiarlos durante el masaje.</translation>
    </message>
    <message>
        <source>Massagetechnik bei Massagestart</source>
        <translation>Técnica de masaje al inicio</translation>
    </message>
</context>
<context>
    <name>MassageTechniquePopup</name>
    <message>
        <source>Massagetechnik ändern ...</source>
        <translation>Cambiar técnica de masaje ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MassageTimeView</name>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Maximale Massagezeit</source>
        <translation>Duración máxima del masaje</translation>
    </message>
    <message>
        <source>Längste Zeit, die ein Gast wählen kann</source>
        <translation>Tiempo más largo que puede elegir un cliente</translation>
    </message>
    <message>
        <source>Gesperrte Massagezeit</source>
        <translation>Duración fija del masaje</translation>
    </message>
    <message>
        <source>Feste Massagezeit, wenn der Gast sie nicht einstellt</source>
        <translation>Duración fija si el cliente no la ajusta</translation>
    </message>
    <message>
        <source>Pausenfunktion</source>
        <translation>Función de pausa</translation>
    </message>
    <message>
        <source>Der Gast kann die Massage unterbrechen</source>
        <translation>El cliente puede pausar el masaje</translation>
    </message>
    <message>
        <source>Zeiteinstellung durch den Gast</source>
        <translation>Ajuste de la duración por el cliente</translation>
    </message>
    <message>
        <source>Sonst gilt die gesperrte Massagezeit</source>
        <translation>Si no, se aplica la duración fija</translation>
    </message>
    <message>
        <source>Gerätezugang</source>
        <translation>Acceso al equipo</translation>
    </message>
    <message>
        <source>Wie eine Massage freigegeben wird</source>
        <translation>Cómo se habilita un masaje</translation>
    </message>
    <message>
        <source>Frei</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Bezahlung (Münzer)</source>
        <translation>Pago (monedero)</translation>
    </message>
    <message>
        <source>NFC-Guthaben</source>
        <translation>Saldo NFC</translation>
    </message>
    <message>
        <source>PIN-Code</source>
        <translation>Código PIN</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsView</name>
    <message>
        <source>nicht aktiv</source>
        <translation>inactivo</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>activo</translation>
    </message>
    <message>
        <source>verbunden</source>
        <translation>conectado</translation>
    </message>
    <message>
        <source>Wiedergabe</source>
        <translation>Reproduciendo</translation>
    </message>
    <message>
        <source>Netzwerk und Bluetooth</source>
        <translation>Red y Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth aktiv</source>
        <translation>Bluetooth activo</translation>
    </message>
    <message>
        <source>Bluetooth-Status</source>
        <translation>Estado de Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth-Gerätename</source>
        <translation>Nombre del dispositivo Bluetooth</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Busadresse des Bedienteils</source>
        <translation>Dirección de bus del panel de mando</translation>
    </message>
</context>
<context>
    <name>NfcCreditPopup</name>
    <message>
        <source>Aktuelles Guthaben</source>
        <translation>Saldo actual</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Minute(n)</source>
        <translation>
            <numerusform>minuto</numerusform>
            <numerusform>minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Session(s)</source>
        <translation>
            <numerusform>sesión</numerusform>
            <numerusform>sesiones</numerusform>
        </translation>
    </message>
    <message>
        <source>Eigenes Programm geladen!</source>
        <translation>¡Programa propio cargado!</translation>
    </message>
</context>
<context>
    <name>NfcCreditRechargePopup</name>
    <message>
        <source>Guthaben aufladen</source>
        <translation>Recargar saldo</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Halten Sie die Karte an den Kartenleser ...</source>
        <translation>Acerque la tarjeta al lector ...</translation>
    </message>
    <message>
        <source>Die Karte wird beschrieben. Bitte nicht entfernen ...</source>
        <translation>Grabando la tarjeta. No la retire ...</translation>
    </message>
    <message>
        <source>Neues Guthaben:</source>
        <translation>Saldo nuevo:</translation>
    </message>
    <message>
        <source>bisher:</source>
        <translation>antes:</translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(n)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Session(s)</source>
        <translation>
            <numerusform>%n sesión</numerusform>
            <numerusform>%n sesiones</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NfcCreditSetCreditPopup</name>
    <message>
        <source>Guthaben aufladen</source>
        <translation>Recargar saldo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Guthaben in</source>
        <translation>Saldo en</translation>
    </message>
    <message numerus="yes">
        <source>Session(s)</source>
        <translation>
            <numerusform>sesión</numerusform>
            <numerusform>sesiones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minute(n)</source>
        <translation>
            <numerusform>minuto</numerusform>
            <numerusform>minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Bisher gewählt:</source>
        <translation>Selección actual:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minutos</translation>
    </message>
</context>
<context>
    <name>NfcPayPopup</name>
    <message>
        <source>NFC-Karte vor den Kartenleser...</source>
        <translation>Acerque la tarjeta NFC al lector...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Bitte halten Sie Ihre Karte vor den Kartenleser.</source>
        <translation>Acerque su tarjeta al lector de tarjetas.</translation>
    </message>
</context>
<context>
    <name>NumpadPopup</name>
    <message>
        <source>Wert eingeben</source>
        <translation>Introducir valor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Aktueller Wert:</source>
        <translation>Valor actual:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>OperatingHoursView</name>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Betriebszeiten</source>
        <translation>Horas de funcionamiento</translation>
    </message>
    <message>
        <source>Betriebsstunden gesamt</source>
        <translation>Horas de funcionamiento totales</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung</source>
        <translation>Horas desde el último mantenimiento</translation>
    </message>
    <message>
        <source>Wartung erledigt</source>
        <translation>Mantenimiento realizado</translation>
    </message>
    <message>
        <source>Nachlaufzeiten</source>
        <translation>Tiempos de retardo</translation>
    </message>
    <message>
        <source>Nachlauf Kühlventil</source>
        <translation>Retardo válvula de refrigeración</translation>
    </message>
    <message>
        <source>Nachlauf Umgebungslicht</source>
        <translation>Retardo luz ambiental</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung auf 0 setzen?</source>
        <translation>¿Poner a 0 las horas desde el último mantenimiento?</translation>
    </message>
</context>
<context>
    <name>OperatingInstructionsPopup</name>
    <message>
        <source>Bedienungshinweise</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>1. Legen Sie sich bequem auf die Liege.
2. Wählen Sie ein Massageprogramm oder einen Schnellstart-Button.
3. Stellen Sie die Massagezeit ein und starten Sie die Massage.
4. Intensität, Körperbereich, Licht und Musik können Sie während der Massage ändern.
5. Mit &quot;Beenden&quot; können Sie die Massage jederzeit vorzeitig beenden.</source>
        <translation>1. Túmbese cómodamente en la camilla.
2. Elija un programa de masaje o un botón de inicio rápido.
3. Ajuste la duración del masaje e inicie el masaje.
4. Durante el masaje puede cambiar la intensidad, la zona del cuerpo, la luz y la música.
5. Con «Finalizar» puede terminar el masaje antes de tiempo en cualquier momento.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>inch</source>
        <translation>pulg.</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Danés</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Noruego</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Finlandés</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Estonio</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Letón</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Lituano</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Checo</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Húngaro</translation>
    </message>
    <message>
        <source>Schulter-Massage</source>
        <translation>Masaje de hombros</translation>
    </message>
    <message>
        <source>Lenden-Massage</source>
        <translation>Masaje lumbar</translation>
    </message>
    <message>
        <source>Bein-Massage</source>
        <translation>Masaje de piernas</translation>
    </message>
    <message>
        <source>Ganzkörper-Massage</source>
        <translation>Masaje de cuerpo entero</translation>
    </message>
    <message>
        <source>Rücken-Massage</source>
        <translation>Masaje de espalda</translation>
    </message>
    <message>
        <source>Punkt-Massage</source>
        <translation>Masaje puntual</translation>
    </message>
    <message>
        <source>Beine Massageprogramm</source>
        <translation>Programa para piernas</translation>
    </message>
    <message>
        <source>Fitte Beine</source>
        <translation>Piernas en forma</translation>
    </message>
    <message>
        <source>Rücken Massageprogramm</source>
        <translation>Programa para espalda</translation>
    </message>
    <message>
        <source>Gesunder Rücken</source>
        <translation>Espalda sana</translation>
    </message>
    <message>
        <source>Ganzkörper Massageprogramm</source>
        <translation>Programa de cuerpo entero</translation>
    </message>
    <message>
        <source>Pure Entspannung</source>
        <translation>Relajación pura</translation>
    </message>
    <message>
        <source>Schulter Massageprogramm</source>
        <translation>Programa para hombros</translation>
    </message>
    <message>
        <source>Starke Schultern</source>
        <translation>Hombros fuertes</translation>
    </message>
    <message>
        <source>Muntermacher</source>
        <translation>Revitalizante</translation>
    </message>
    <message>
        <source>Ganzkörper Punktmassage</source>
        <translation>Masaje puntual de cuerpo entero</translation>
    </message>
    <message>
        <source>Rücken Punktmassage</source>
        <translation>Masaje puntual de espalda</translation>
    </message>
    <message>
        <source>Schulter Punktmassage</source>
        <translation>Masaje puntual de hombros</translation>
    </message>
    <message>
        <source>Lenden Punktmassage</source>
        <translation>Masaje puntual lumbar</translation>
    </message>
    <message>
        <source>Bein Punktmassage</source>
        <translation>Masaje puntual de piernas</translation>
    </message>
    <message>
        <source>Oberschenkel Punktmassage</source>
        <translation>Masaje puntual de muslos</translation>
    </message>
    <message>
        <source>Ganzkörper Lymphmassage</source>
        <translation>Drenaje linfático de cuerpo entero</translation>
    </message>
    <message>
        <source>Bein Lymphmassage</source>
        <translation>Drenaje linfático de piernas</translation>
    </message>
    <message>
        <source>Oberschenkel Lymphmassage</source>
        <translation>Drenaje linfático de muslos</translation>
    </message>
    <message>
        <source>Eigenes Programm</source>
        <translation>Programa propio</translation>
    </message>
    <message>
        <source>Nicht ausgewählt</source>
        <translation>No seleccionado</translation>
    </message>
    <message>
        <source>Spiegel-Massage</source>
        <translation>Masaje en espejo</translation>
    </message>
    <message>
        <source>Zickzack-Massage</source>
        <translation>Masaje en zigzag</translation>
    </message>
    <message>
        <source>Kreis-Massage</source>
        <translation>Masaje circular</translation>
    </message>
    <message>
        <source>Streich-Massage</source>
        <translation>Masaje de roce</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Bluetooth ®</source>
        <translation>Bluetooth ®</translation>
    </message>
    <message>
        <source>Recharge</source>
        <translation>Recharge</translation>
    </message>
    <message>
        <source>Relax</source>
        <translation>Relax</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activate</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <source>Beauty Light</source>
        <translation>Beauty Light</translation>
    </message>
</context>
<context>
    <name>QuickstartButtonConfigPopup</name>
    <message>
        <source>Nicht belegt</source>
        <translation>Sin asignar</translation>
    </message>
    <message>
        <source>Massageprogramm auswählen</source>
        <translation>Seleccionar programa de masaje</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QuickstartButtonsView</name>
    <message>
        <source>Nicht belegt</source>
        <translation>Sin asignar</translation>
    </message>
    <message>
        <source>Tippen Sie auf einen Button, um sein Massageprogramm zu wählen. Ziehen Sie ihn auf einen anderen Platz, um die Reihenfolge zu ändern.</source>
        <translation>Toque un botón para elegir su programa de masaje. Arrástrelo a otra posición para cambiar el orden.</translation>
    </message>
    <message>
        <source>Platz</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Schnellstart auf dem Startbildschirm</source>
        <translation>Inicio rápido en la pantalla de inicio</translation>
    </message>
    <message>
        <source>Nur bei freiem Gerätezugang</source>
        <translation>Solo con acceso libre al equipo</translation>
    </message>
</context>
<context>
    <name>ReadyStateView</name>
    <message>
        <source>Lockert Nacken und Schultern</source>
        <translation>Relaja cuello y hombros</translation>
    </message>
    <message>
        <source>Entspannt den unteren Rücken</source>
        <translation>Relaja la zona lumbar</translation>
    </message>
    <message>
        <source>Belebt müde Beine</source>
        <translation>Revitaliza las piernas cansadas</translation>
    </message>
    <message>
        <source>Wohltuend vom Nacken bis zu den Füßen</source>
        <translation>Bienestar del cuello a los pies</translation>
    </message>
    <message>
        <source>Löst Verspannungen im Rücken</source>
        <translation>Alivia las tensiones de la espalda</translation>
    </message>
    <message>
        <source>Massiert gezielt eine Stelle</source>
        <translation>Masajea un punto concreto</translation>
    </message>
    <message>
        <source>Regt die Durchblutung der Beine an</source>
        <translation>Estimula la circulación de las piernas</translation>
    </message>
    <message>
        <source>Kräftigt und lockert den Rücken</source>
        <translation>Fortalece y relaja la espalda</translation>
    </message>
    <message>
        <source>Sanfte Wellen für Körper und Geist</source>
        <translation>Ondas suaves para cuerpo y mente</translation>
    </message>
    <message>
        <source>Kräftig für Schultern und Nacken</source>
        <translation>Intenso para hombros y cuello</translation>
    </message>
    <message>
        <source>Belebt und erfrischt</source>
        <translation>Revitaliza y refresca</translation>
    </message>
    <message>
        <source>Sanfte Massage entlang der Lymphbahnen</source>
        <translation>Masaje suave a lo largo de las vías linfáticas</translation>
    </message>
    <message>
        <source>Punktgenaue Massage in festen Schritten</source>
        <translation>Masaje preciso en pasos fijos</translation>
    </message>
    <message>
        <source>Schultermassage starten?</source>
        <translation>¿Iniciar masaje de hombros?</translation>
    </message>
    <message>
        <source>Lendenmassage starten?</source>
        <translation>¿Iniciar masaje lumbar?</translation>
    </message>
    <message>
        <source>Beinmassage starten?</source>
        <translation>¿Iniciar masaje de piernas?</translation>
    </message>
    <message>
        <source>Ganzkörpermassage starten?</source>
        <translation>¿Iniciar masaje de cuerpo entero?</translation>
    </message>
    <message>
        <source>Rückenmassage starten?</source>
        <translation>¿Iniciar masaje de espalda?</translation>
    </message>
    <message>
        <source>Punktmassage starten?</source>
        <translation>¿Iniciar masaje puntual?</translation>
    </message>
    <message>
        <source>Beine Massageprogramm starten?</source>
        <translation>¿Iniciar programa para piernas?</translation>
    </message>
    <message>
        <source>Fitte Beine starten?</source>
        <translation>¿Iniciar «Piernas en forma»?</translation>
    </message>
    <message>
        <source>Rücken Massageprogramm starten?</source>
        <translation>¿Iniciar programa para espalda?</translation>
    </message>
    <message>
        <source>Gesunder Rücken starten?</source>
        <translation>¿Iniciar «Espalda sana»?</translation>
    </message>
    <message>
        <source>Ganzkörper Massageprogramm starten?</source>
        <translation>¿Iniciar programa de cuerpo entero?</translation>
    </message>
    <message>
        <source>Pure Entspannung starten?</source>
        <translation>¿Iniciar «Relajación pura»?</translation>
    </message>
    <message>
        <source>Schulter Massageprogramm starten?</source>
        <translation>¿Iniciar programa para hombros?</translation>
    </message>
    <message>
        <source>Starke Schultern starten?</source>
        <translation>¿Iniciar «Hombros fuertes»?</translation>
    </message>
    <message>
        <source>Massage starten?</source>
        <translation>¿Iniciar masaje?</translation>
    </message>
    <message>
        <source>Muntermacher starten?</source>
        <translation>¿Iniciar «Revitalizante»?</translation>
    </message>
    <message>
        <source>%1 starten?</source>
        <translation>¿Iniciar %1?</translation>
    </message>
    <message>
        <source>Eigene Massage starten?</source>
        <translation>¿Iniciar masaje propio?</translation>
    </message>
    <message>
        <source>Wählen Sie Ihre Massage</source>
        <translation>Elija su masaje</translation>
    </message>
    <message>
        <source>Kein Massageprogramm eingerichtet.</source>
        <translation>No hay ningún programa de masaje configurado.</translation>
    </message>
    <message>
        <source>Eigenes Programm</source>
        <translation>Programa propio</translation>
    </message>
    <message>
        <source>Tippen Sie auf ein Programm, um es zu starten.</source>
        <translation>Toque un programa para iniciarlo.</translation>
    </message>
    <message>
        <source>Von Ihrer Karte geladen</source>
        <translation>Cargado desde su tarjeta</translation>
    </message>
    <message>
        <source>Ihre Körpermaße</source>
        <translation>Sus medidas</translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation>Estatura</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Anchura de hombros</translation>
    </message>
    <message>
        <source>Massagezeit</source>
        <translation>Duración del masaje</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Bedienungshinweise</source>
        <translation>Instrucciones</translation>
    </message>
</context>
<context>
    <name>RechargeCreditView</name>
    <message>
        <source>Schmal (S)</source>
        <translation>Estrecho (S)</translation>
    </message>
    <message>
        <source>Mittel (M)</source>
        <translation>Medio (M)</translation>
    </message>
    <message>
        <source>Breit (L)</source>
        <translation>Ancho (L)</translation>
    </message>
    <message>
        <source>Guthaben</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Wird beim Beschreiben auf die Karte gesetzt</source>
        <translation>Se graba en la tarjeta</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation>Estatura</translation>
    </message>
    <message>
        <source>Wert antippen, um ihn einzugeben</source>
        <translation>Toque el valor para introducirlo</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Anchura de hombros</translation>
    </message>
    <message>
        <source>Karte beschreiben</source>
        <translation>Grabar tarjeta</translation>
    </message>
    <message>
        <source>Karte beschrieben:</source>
        <translation>Tarjeta grabada:</translation>
    </message>
    <message>
        <source>Guthaben festlegen, dann „Karte beschreiben“ wählen und die Karte an den Kartenleser halten, bis die Meldung erscheint.</source>
        <translation>Fije el saldo, pulse «Grabar tarjeta» y acerque la tarjeta al lector hasta que aparezca el mensaje.</translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(n)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Session(s)</source>
        <translation>
            <numerusform>%n sesión</numerusform>
            <numerusform>%n sesiones</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReferenceRunView</name>
    <message>
        <source>Die Düsen fahren in die Ausgangsposition.</source>
        <translation>Las boquillas vuelven a la posición inicial.</translation>
    </message>
    <message>
        <source>Bitte bleiben Sie liegen, bis die Düsen angekommen sind.</source>
        <translation>Permanezca tumbado hasta que las boquillas hayan llegado.</translation>
    </message>
</context>
<context>
    <name>ResetPopup</name>
    <message>
        <source>Alle Parameter auf die Werkseinstellungen zurücksetzen?</source>
        <translation>¿Restablecer todos los parámetros a los valores de fábrica?</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>ResetSettingsView</name>
    <message>
        <source>Zurücksetzen</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Alle Parameter</source>
        <translation>Todos los parámetros</translation>
    </message>
    <message>
        <source>Werkseinstellungen, das Gerät startet neu.</source>
        <translation>Valores de fábrica; el equipo se reinicia.</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung</source>
        <translation>Horas desde el último mantenimiento</translation>
    </message>
    <message>
        <source>Auf 0 setzen</source>
        <translation>Poner a 0</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung auf 0 setzen?</source>
        <translation>¿Poner a 0 las horas desde el último mantenimiento?</translation>
    </message>
</context>
<context>
    <name>SaveSessionView</name>
    <message>
        <source>Ihre Massage ist beendet.</source>
        <translation>Su masaje ha terminado.</translation>
    </message>
    <message>
        <source>Vielen Dank! Bitte stehen Sie langsam auf.</source>
        <translation>¡Muchas gracias! Levántese despacio, por favor.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>ScreenSetupView</name>
    <message>
        <source>Lounge</source>
        <translation>Lounge</translation>
    </message>
    <message>
        <source>Klinik</source>
        <translation>Clínica</translation>
    </message>
    <message>
        <source>US-Version</source>
        <translation>Versión EE. UU.</translation>
    </message>
    <message>
        <source>Individuell</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Bildschirm</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Bildschirm um 180° drehen</source>
        <translation>Girar la pantalla 180°</translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation>Esquema de colores</translation>
    </message>
</context>
<context>
    <name>ServiceEngineeringView</name>
    <message>
        <source>Servicetechnik-Einstellungen</source>
        <translation>Ajustes del servicio técnico</translation>
    </message>
    <message>
        <source>Manuelle Sitzung</source>
        <translation>Sesión manual</translation>
    </message>
    <message>
        <source>Düsen von Hand in Position fahren.</source>
        <translation>Mover las boquillas a mano a su posición.</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Software-Update von SD-Karte</source>
        <translation>Actualización de software desde tarjeta SD</translation>
    </message>
    <message>
        <source>Das Bedienprogramm wird ersetzt, danach startet das Gerät neu.</source>
        <translation>Se sustituye el programa de manejo y después el equipo se reinicia.</translation>
    </message>
    <message>
        <source>Update starten</source>
        <translation>Iniciar actualización</translation>
    </message>
    <message>
        <source>Status des Updates</source>
        <translation>Estado de la actualización</translation>
    </message>
    <message>
        <source>Prüfsumme der Software</source>
        <translation>Suma de verificación del software</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>SessionSettings</name>
    <message>
        <source>Massage</source>
        <translation>Masaje</translation>
    </message>
    <message>
        <source>Massage-Einstellungen</source>
        <translation>Ajustes de masaje</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Wellness</source>
        <translation>Bienestar</translation>
    </message>
</context>
<context>
    <name>SessionView</name>
    <message>
        <source>Restzeit</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Massage unterbrochen...</source>
        <translation>Masaje en pausa...</translation>
    </message>
    <message>
        <source>Massage läuft ...</source>
        <translation>Masaje en curso ...</translation>
    </message>
    <message>
        <source>Düsenposition</source>
        <translation>Posición de las boquillas</translation>
    </message>
    <message>
        <source>Kopf bis Fuß</source>
        <translation>De la cabeza a los pies</translation>
    </message>
    <message>
        <source>Links außen</source>
        <translation>Extremo izquierdo</translation>
    </message>
    <message>
        <source>Rechts außen</source>
        <translation>Extremo derecho</translation>
    </message>
    <message>
        <source>Fortsetzen</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Finalizar</translation>
    </message>
</context>
<context>
    <name>SetCodesPopup</name>
    <message>
        <source>Session-Code ändern</source>
        <translation>Cambiar código de sesión</translation>
    </message>
    <message>
        <source>Setup-Code ändern</source>
        <translation>Cambiar código de ajustes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Neuen Code mit vier Ziffern eingeben:</source>
        <translation>Introduzca un código nuevo de cuatro cifras:</translation>
    </message>
    <message>
        <source>Aktueller Code:</source>
        <translation>Código actual:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>SetDefaultLanguagePopup</name>
    <message>
        <source>Sprache auswählen ...</source>
        <translation>Seleccionar idioma ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SetLanguagePopup</name>
    <message>
        <source>Sprache auswählen ...</source>
        <translation>Seleccionar idioma ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sprachen, die Gäste auswählen können:</source>
        <translation>Idiomas que pueden elegir los clientes:</translation>
    </message>
</context>
<context>
    <name>SetupSessionView</name>
    <message>
        <source>Bitte nehmen Sie die Liegeposition ein.</source>
        <translation>Adopte la posición tumbada, por favor.</translation>
    </message>
    <message>
        <source>Legen Sie sich auf den Rücken, der Kopf liegt auf der Kopfstütze.</source>
        <translation>Túmbese boca arriba con la cabeza sobre el reposacabezas.</translation>
    </message>
    <message>
        <source>Massage starten</source>
        <translation>Iniciar masaje</translation>
    </message>
</context>
<context>
    <name>ShowCrcPopup</name>
    <message>
        <source>Prüfsumme</source>
        <translation>Suma de verificación</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Prüfsumme der installierten Software:</source>
        <translation>Suma de verificación del software instalado:</translation>
    </message>
</context>
<context>
    <name>SoftwareLicenseInfoView</name>
    <message>
        <source>Softwarelizenzen</source>
        <translation>Licencias de software</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Datei(en)</source>
        <translation>archivo(s)</translation>
    </message>
    <message>
        <source>Keine Lizenztexte installiert</source>
        <translation>No hay textos de licencia instalados</translation>
    </message>
</context>
<context>
    <name>SoftwareLicensePopup</name>
    <message>
        <source>Softwarelizenzen</source>
        <translation>Licencias de software</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Diese Software enthält Open-Source-Komponenten. Die Lizenztexte erhalten Sie auch unter:</source>
        <translation>Este software contiene componentes de código abierto. Los textos de las licencias también están disponibles en:</translation>
    </message>
    <message>
        <source>Keine Lizenztexte installiert</source>
        <translation>No hay textos de licencia instalados</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionPopup</name>
    <message>
        <source>Softwareversion</source>
        <translation>Versión de software</translation>
    </message>
    <message>
        <source>Bediengerät</source>
        <translation>Panel de mando</translation>
    </message>
    <message>
        <source>Hauptsteuerung</source>
        <translation>Control principal</translation>
    </message>
</context>
<context>
    <name>SpaSetupView</name>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Licht, Duft, Bluetooth</source>
        <translation>Luz, aroma, Bluetooth</translation>
    </message>
    <message>
        <source>Lautstärke Standby</source>
        <translation>Volumen en reposo</translation>
    </message>
    <message>
        <source>Lautstärke Sitzungsstart</source>
        <translation>Volumen al inicio de la sesión</translation>
    </message>
    <message>
        <source>Grundlautstärke</source>
        <translation>Volumen básico</translation>
    </message>
    <message>
        <source>Lautstärke Sprachausgabe</source>
        <translation>Volumen de la voz</translation>
    </message>
    <message>
        <source>Bass / Höhen</source>
        <translation>Graves / agudos</translation>
    </message>
    <message>
        <source>Sprachführung</source>
        <translation>Guía por voz</translation>
    </message>
    <message>
        <source>Duft (Voreinstellung)</source>
        <translation>Aroma (predeterminado)</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Intensität Farblicht</source>
        <translation>Intensidad de la luz de color</translation>
    </message>
    <message>
        <source>Intensität Beauty Light</source>
        <translation>Intensidad del Beauty Light</translation>
    </message>
    <message>
        <source>Bluetooth-Gerätename</source>
        <translation>Nombre del dispositivo Bluetooth</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Cambiar</translation>
    </message>
</context>
<context>
    <name>StartMassagePinPopup</name>
    <message>
        <source>Starte Massage mit PIN-Code</source>
        <translation>Iniciar masaje con código PIN</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Geben Sie Ihren PIN-Code ein:</source>
        <translation>Introduzca su código PIN:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Falscher PIN-Code</source>
        <translation>Código PIN incorrecto</translation>
    </message>
</context>
<context>
    <name>StartMassagePopup</name>
    <message>
        <source>Starten</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Massagezeit</source>
        <translation>Duración del masaje</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutos</translation>
    </message>
</context>
<context>
    <name>SystemSetupView</name>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>LED-Spa aktiviert</source>
        <translation>Spa LED activado</translation>
    </message>
    <message>
        <source>Button Massage-Einstellungen</source>
        <translation>Botón de ajustes de masaje</translation>
    </message>
    <message>
        <source>Individueller Massagestil</source>
        <translation>Estilo de masaje personalizado</translation>
    </message>
    <message>
        <source>Zeiteinstellung per Tastenfeld</source>
        <translation>Ajuste de tiempo con teclado</translation>
    </message>
    <message>
        <source>Zeiteinstellung</source>
        <translation>Ajuste de tiempo</translation>
    </message>
    <message>
        <source>Aufzeichnung nach Sitzung speichern</source>
        <translation>Guardar grabación tras la sesión</translation>
    </message>
    <message>
        <source>Aufzeichnung laden</source>
        <translation>Cargar grabación</translation>
    </message>
    <message>
        <source>Audio aktiv</source>
        <translation>Audio activo</translation>
    </message>
    <message>
        <source>Bluetooth aktiv</source>
        <translation>Bluetooth activo</translation>
    </message>
    <message>
        <source>Zoll und Fahrenheit</source>
        <translation>Pulgadas y Fahrenheit</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>Bloqueo de teclas</translation>
    </message>
    <message>
        <source>Grundstellung nach Sitzung</source>
        <translation>Posición inicial tras la sesión</translation>
    </message>
    <message>
        <source>NFC-Karten initialisieren</source>
        <translation>Inicializar tarjetas NFC</translation>
    </message>
    <message>
        <source>Bildschirm drehen</source>
        <translation>Girar pantalla</translation>
    </message>
    <message>
        <source>Wassermischer</source>
        <translation>Mezclador de agua</translation>
    </message>
    <message>
        <source>Druckbegrenzung nach Temperatur</source>
        <translation>Limitación de presión por temperatura</translation>
    </message>
    <message>
        <source>Sprachführung</source>
        <translation>Guía por voz</translation>
    </message>
    <message>
        <source>Demo-Modus</source>
        <translation>Modo demo</translation>
    </message>
    <message>
        <source>Gerät reinigen nach Sitzung</source>
        <translation>Limpiar equipo tras la sesión</translation>
    </message>
    <message>
        <source>Schnellstart</source>
        <translation>Inicio rápido</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Einstellschalter</source>
        <translation>Interruptores de ajuste</translation>
    </message>
    <message>
        <source>Anmelde-Timeout Gast</source>
        <translation>Tiempo límite de sesión (cliente)</translation>
    </message>
    <message>
        <source>Anmelde-Timeout Einstellungen</source>
        <translation>Tiempo límite de sesión (ajustes)</translation>
    </message>
    <message>
        <source>Soll-Wassertemperatur</source>
        <translation>Temperatura del agua deseada</translation>
    </message>
    <message>
        <source>Druckbegrenzung ab Temperatur</source>
        <translation>Temperatura del limitador de presión</translation>
    </message>
    <message>
        <source>Absenkung der Druckbegrenzung</source>
        <translation>Reducción del limitador de presión</translation>
    </message>
    <message>
        <source>System zurücksetzen</source>
        <translation>Restablecer sistema</translation>
    </message>
    <message>
        <source>Alle Parameter erhalten ihre Werkseinstellung.</source>
        <translation>Todos los parámetros vuelven a los valores de fábrica.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>UnitSystemPopup</name>
    <message>
        <source>Einheitensystem</source>
        <translation>Sistema de unidades</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Metrisch (cm, °C)</source>
        <translation>Métrico (cm, °C)</translation>
    </message>
    <message>
        <source>Imperial (inch, °F)</source>
        <translation>Imperial (pulg., °F)</translation>
    </message>
</context>
<context>
    <name>UserSection</name>
    <message>
        <source>Körpergröße</source>
        <translation>Estatura</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Anchura de hombros</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Keine Dateien</source>
        <translation>No hay archivos</translation>
    </message>
    <message>
        <source>Videos und Bilder der SD-Karte</source>
        <translation>Vídeos e imágenes de la tarjeta SD</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Imágenes</translation>
    </message>
</context>
<context>
    <name>WellnessSection</name>
    <message>
        <source>Farblicht</source>
        <translation>Luz de color</translation>
    </message>
    <message>
        <source>Beauty Light</source>
        <translation>Beauty Light</translation>
    </message>
    <message>
        <source>Aroma</source>
        <translation>Aroma</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Keine Wellness-Funktionen verfügbar</source>
        <translation>No hay funciones de bienestar disponibles</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Bereit zum Koppeln</source>
        <translation>Listo para vincular</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Wiedergabe</source>
        <translation>Reproduciendo</translation>
    </message>
    <message>
        <source>Farblichtprogramm</source>
        <translation>Programa de luz</translation>
    </message>
    <message>
        <source>Individuell</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Effektbeleuchtung</source>
        <translation>Iluminación de efectos</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Audioquelle</source>
        <translation>Fuente de audio</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Vorheriger Titel</source>
        <translation>Pista anterior</translation>
    </message>
    <message>
        <source>Wiedergabe fortsetzen</source>
        <translation>Reanudar reproducción</translation>
    </message>
    <message>
        <source>Wiedergabe anhalten</source>
        <translation>Pausar reproducción</translation>
    </message>
    <message>
        <source>Nächster Titel</source>
        <translation>Pista siguiente</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Einstellungen</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Expert Modus</source>
        <translation>Modo experto</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>DEMO</translation>
    </message>
</context>
</TS>
