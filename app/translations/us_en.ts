<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>AdjustMotorPositionView</name>
    <message>
        <source>Motorpositionen einstellen</source>
        <translation>Set motor positions</translation>
    </message>
    <message>
        <source>Motorposition %1: </source>
        <translation>Motor position %1: </translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>AudioFolderPopup</name>
    <message>
        <source>Ordner auswählen ...</source>
        <translation>Select folder ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keine Ordner gefunden</source>
        <translation>No folders found</translation>
    </message>
</context>
<context>
    <name>AudioSourcePopup</name>
    <message>
        <source>Audioquelle ändern ...</source>
        <translation>Change audio source ...</translation>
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
        <translation>Setup code</translation>
    </message>
    <message>
        <source>Zugang zu den Einstellungen</source>
        <translation>Access to the settings</translation>
    </message>
    <message>
        <source>Session-Code</source>
        <translation>Session code</translation>
    </message>
    <message>
        <source>Freigabe einer Massage im Modus PIN-Code</source>
        <translation>Enables a massage in PIN code mode</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Bewahren Sie einen neuen Setup-Code sorgfältig auf: Ohne ihn sind die Einstellungen nicht mehr erreichbar.</source>
        <translation>Keep a new setup code in a safe place: without it the settings can no longer be accessed.</translation>
    </message>
</context>
<context>
    <name>BodyAreaDefPopup</name>
    <message>
        <source>Zu massierenden Körperbereich ändern</source>
        <translation>Change body area to massage</translation>
    </message>
</context>
<context>
    <name>BodyAreaPopup</name>
    <message>
        <source>Massageprogramm ändern</source>
        <translation>Change massage program</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Position halten</source>
        <translation>Hold position</translation>
    </message>
</context>
<context>
    <name>BodySizePopup</name>
    <message>
        <source>Körpergröße ändern</source>
        <translation>Change body height</translation>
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
        <translation>End early ...</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Möchten Sie die individuelle Massage wirklich beenden?</source>
        <translation>Do you really want to end the custom massage?</translation>
    </message>
</context>
<context>
    <name>ChipPayReadyStateView</name>
    <message>
        <source>Individuelle Massage</source>
        <translation>Custom massage</translation>
    </message>
    <message>
        <source>Führen Sie die Düsen selbst dorthin, wo es Ihnen guttut.</source>
        <translation>Guide the nozzles yourself to where it feels good.</translation>
    </message>
    <message>
        <source>Ihre Körpermaße</source>
        <translation>Your body measurements</translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation>Body height</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Shoulder width</translation>
    </message>
</context>
<context>
    <name>CleanDeviceView</name>
    <message>
        <source>Bitte reinigen Sie die Liege.</source>
        <translation>Please clean the lounger.</translation>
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
        <translation>Change intensity ...</translation>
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
        <translation>Color light program</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Individuell ...</source>
        <translation>Custom ...</translation>
    </message>
</context>
<context>
    <name>ColorLightRgbPopup</name>
    <message>
        <source>Farblicht Farbe ändern ...</source>
        <translation>Change color light color ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
</context>
<context>
    <name>CurrentWarningsView</name>
    <message>
        <source>IIC bus timeout</source>
        <translation>IIC bus timeout</translation>
    </message>
    <message>
        <source>Frequency converter connection</source>
        <translation>Frequency converter connection</translation>
    </message>
    <message>
        <source>Aktuelle Warnungen</source>
        <translation>Current warnings</translation>
    </message>
    <message>
        <source>Keine Warnungen vorhanden.</source>
        <translation>No warnings.</translation>
    </message>
    <message>
        <source>Warnungen zurücksetzen</source>
        <translation>Reset warnings</translation>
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
        <translation>MODULE</translation>
    </message>
</context>
<context>
    <name>DeviceInfoCustomerServiceView</name>
    <message>
        <source>Geräte-Info</source>
        <translation>Device info</translation>
    </message>
    <message>
        <source>Platine (Adresse)</source>
        <translation>Board (address)</translation>
    </message>
    <message>
        <source>Busstatus</source>
        <translation>Bus status</translation>
    </message>
    <message>
        <source>Software-ID</source>
        <translation>Software ID</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Kundendienst</source>
        <translation>Customer service</translation>
    </message>
    <message>
        <source>vanto Service · Telefon +49 (0)000 000000 · service@example.com</source>
        <translation>vanto Service · Phone +49 (0)000 000000 · service@example.com</translation>
    </message>
    <message>
        <source>Softwarelizenzen</source>
        <translation>Software licenses</translation>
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
        <translation>Clinic</translation>
    </message>
    <message>
        <source>US-Version</source>
        <translation>US version</translation>
    </message>
    <message>
        <source>Bedienteil</source>
        <translation>Control panel</translation>
    </message>
    <message>
        <source>Softwareversion</source>
        <translation>Software version</translation>
    </message>
    <message>
        <source>Gerätevariante</source>
        <translation>Device variant</translation>
    </message>
    <message>
        <source>Prüfsumme</source>
        <translation>Checksum</translation>
    </message>
    <message>
        <source>Betriebsstunden gesamt</source>
        <translation>Total operating hours</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>EffectIlluminationPopup</name>
    <message>
        <source>Effektbeleuchtung ändern ...</source>
        <translation>Change effect lighting ...</translation>
    </message>
</context>
<context>
    <name>EffectIlluminationRgbPopup</name>
    <message>
        <source>Effektbeleuchtung individuell ändern ...</source>
        <translation>Customize effect lighting ...</translation>
    </message>
</context>
<context>
    <name>ErrorHistoryView</name>
    <message>
        <source>Fehlerhistorie</source>
        <translation>Error history</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Gerätestatus</source>
        <translation>Device state</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Keine Einträge vorhanden.</source>
        <translation>No entries.</translation>
    </message>
</context>
<context>
    <name>ErrorView</name>
    <message>
        <source>Gerätestörung</source>
        <translation>Device fault</translation>
    </message>
</context>
<context>
    <name>FinishMassageEarlyPopup</name>
    <message>
        <source>Massage vorzeitig beenden</source>
        <translation>End massage early</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Möchten Sie Ihre Massage wirklich jetzt beenden?</source>
        <translation>Do you really want to end your massage now?</translation>
    </message>
</context>
<context>
    <name>FreeProgramSessionView</name>
    <message>
        <source>Freies Programm</source>
        <translation>Free program</translation>
    </message>
    <message>
        <source>Düsendruck</source>
        <translation>Nozzle pressure</translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit</source>
        <translation>Nozzle speed</translation>
    </message>
    <message>
        <source>Düsen gespiegelt</source>
        <translation>Nozzles mirrored</translation>
    </message>
    <message>
        <source>Düsen synchron</source>
        <translation>Nozzles in sync</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>IndividuallyMassageView</name>
    <message>
        <source>Individuelle Massage</source>
        <translation>Custom massage</translation>
    </message>
    <message>
        <source>Ziehen Sie die Düsen an die gewünschte Stelle.</source>
        <translation>Drag the nozzles to the spot you want.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Gespeicherte Punkte: %1</source>
        <translation>Saved points: %1</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Punkt speichern</source>
        <translation>Save point</translation>
    </message>
</context>
<context>
    <name>KeyLockPopup</name>
    <message>
        <source>Keylock Modus aktivieren ...</source>
        <translation>Activate key lock ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keylock Modus</source>
        <translation>Key lock</translation>
    </message>
    <message>
        <source>Maximale Intensität</source>
        <translation>Maximum intensity</translation>
    </message>
    <message>
        <source>Intensität beim Start</source>
        <translation>Intensity at start</translation>
    </message>
</context>
<context>
    <name>KeyboardPopup</name>
    <message>
        <source>Text eingeben</source>
        <translation>Enter text</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Sprache auswählen ...</source>
        <translation>Select language ...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>LanguageUnitsView</name>
    <message>
        <source>Standardsprache</source>
        <translation>Default language</translation>
    </message>
    <message>
        <source>Nach jeder Massage wieder eingestellt</source>
        <translation>Set again after every massage</translation>
    </message>
    <message>
        <source>Sprachen für Gäste</source>
        <translation>Languages for guests</translation>
    </message>
    <message>
        <source>Auswahl über die Flagge im Kopf</source>
        <translation>Chosen with the flag in the header</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Einheitensystem</source>
        <translation>Unit system</translation>
    </message>
    <message>
        <source>Längen in</source>
        <translation>Lengths in</translation>
    </message>
    <message>
        <source>Temperaturen in</source>
        <translation>Temperatures in</translation>
    </message>
    <message>
        <source>Imperial (inch, °F)</source>
        <translation>Imperial (in, °F)</translation>
    </message>
    <message>
        <source>Metrisch (cm, °C)</source>
        <translation>Metric (cm, °C)</translation>
    </message>
    <message>
        <source>Gäste wählen ihre Sprache über die Flagge in der Kopfzeile. Nach jeder Massage gilt wieder die Standardsprache.</source>
        <translation>Guests choose their language with the flag in the header. After each massage the default language applies again.</translation>
    </message>
</context>
<context>
    <name>LightingView</name>
    <message>
        <source>Beleuchtung</source>
        <translation>Lighting</translation>
    </message>
    <message>
        <source>Farblichtprogramm</source>
        <translation>Color light program</translation>
    </message>
    <message>
        <source>Intensität Farblicht</source>
        <translation>Color light intensity</translation>
    </message>
    <message>
        <source>Intensität Beauty Light</source>
        <translation>Beauty Light intensity</translation>
    </message>
</context>
<context>
    <name>LoginPopup</name>
    <message>
        <source>Anmelden per PIN-Code</source>
        <translation>Log in with PIN code</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Geben Sie Ihren PIN-Code ein:</source>
        <translation>Enter your PIN code:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Falscher PIN-Code</source>
        <translation>Incorrect PIN code</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>So starten Sie Ihre Massage:</source>
        <translation>How to start your massage:</translation>
    </message>
    <message>
        <source>Legen Sie sich bequem auf die Liege.</source>
        <translation>Lie down comfortably on the lounger.</translation>
    </message>
    <message>
        <source>Berühren Sie den Bildschirm.</source>
        <translation>Touch the screen.</translation>
    </message>
    <message>
        <source>Wählen und starten Sie Ihre Massage.</source>
        <translation>Choose and start your massage.</translation>
    </message>
    <message>
        <source>Bitte berühren Sie den Bildschirm</source>
        <translation>Please touch the screen</translation>
    </message>
    <message>
        <source>Schnellstart</source>
        <translation>Quick start</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Kundenkarte erstellen</source>
        <translation>Create customer card</translation>
    </message>
    <message>
        <source>Sprache, Maßeinheiten</source>
        <translation>Language, units</translation>
    </message>
    <message>
        <source>Massage-Einstellungen</source>
        <translation>Massage settings</translation>
    </message>
    <message>
        <source>Massagezeit/Gerätezugang</source>
        <translation>Massage time/device access</translation>
    </message>
    <message>
        <source>Massageprogramme</source>
        <translation>Massage programs</translation>
    </message>
    <message>
        <source>Schnellstart-Buttons</source>
        <translation>Quick start buttons</translation>
    </message>
    <message>
        <source>Berechtigungen im Betrieb</source>
        <translation>Operating permissions</translation>
    </message>
    <message>
        <source>Spa-Einstellungen</source>
        <translation>Spa settings</translation>
    </message>
    <message>
        <source>Systemeinstellungen</source>
        <translation>System settings</translation>
    </message>
    <message>
        <source>Betriebszeiten</source>
        <translation>Operating hours</translation>
    </message>
    <message>
        <source>Aktuelle Warnungen</source>
        <translation>Current warnings</translation>
    </message>
    <message>
        <source>Fehlerhistorie</source>
        <translation>Error history</translation>
    </message>
    <message>
        <source>Geräte-Info</source>
        <translation>Device info</translation>
    </message>
    <message>
        <source>Servicetechnik-Einstellungen</source>
        <translation>Service settings</translation>
    </message>
</context>
<context>
    <name>MassageSection</name>
    <message>
        <source>Massageprogramm</source>
        <translation>Massage program</translation>
    </message>
    <message>
        <source>Massagetechnik</source>
        <translation>Massage technique</translation>
    </message>
    <message>
        <source>Massageart</source>
        <translation>Massage type</translation>
    </message>
    <message>
        <source>Kontinuierlich</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>Pulsierend</source>
        <translation>Pulsating</translation>
    </message>
    <message>
        <source>Massagezeit</source>
        <translation>Massage time</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
</context>
<context>
    <name>MassageSetupSection</name>
    <message>
        <source>Düsendruck</source>
        <translation>Nozzle pressure</translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit</source>
        <translation>Nozzle speed</translation>
    </message>
    <message>
        <source>Düsendruck beim Start</source>
        <translation>Nozzle pressure at start</translation>
    </message>
    <message>
        <source>Maximaler Düsendruck</source>
        <translation>Maximum nozzle pressure</translation>
    </message>
</context>
<context>
    <name>MassageSetupView</name>
    <message>
        <source>Schmal (S)</source>
        <translation>Narrow (S)</translation>
    </message>
    <message>
        <source>Mittel (M)</source>
        <translation>Medium (M)</translation>
    </message>
    <message>
        <source>Breit (L)</source>
        <translation>Wide (L)</translation>
    </message>
    <message>
        <source>Körperbereich bei Massagestart</source>
        <translation>Body area at massage start</translation>
    </message>
    <message>
        <source>Voreinstellung für jede neue Massage</source>
        <translation>Preset for every new massage</translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit bei Massagestart</source>
        <translation>Nozzle speed at massage start</translation>
    </message>
    <message>
        <source>Schulterbreite bei Massagestart</source>
        <translation>Shoulder width at massage start</translation>
    </message>
    <message>
        <source>Diese Werte gelten zu Beginn jeder Massage. Der Gast kann sie während der Massage ändern.</source>
        <translation>These values apply at the start of every massage. The guest can change them during the massage.</translation>
    </message>
    <message>
        <source>Massagetechnik bei Massagestart</source>
        <translation>Massage technique at massage start</translation>
    </message>
</context>
<context>
    <name>MassageTechniquePopup</name>
    <message>
        <source>Massagetechnik ändern ...</source>
        <translation>Change massage technique ...</translation>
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
        <translation>Maximum massage time</translation>
    </message>
    <message>
        <source>Längste Zeit, die ein Gast wählen kann</source>
        <translation>Longest time a guest can choose</translation>
    </message>
    <message>
        <source>Gesperrte Massagezeit</source>
        <translation>Locked massage time</translation>
    </message>
    <message>
        <source>Feste Massagezeit, wenn der Gast sie nicht einstellt</source>
        <translation>Fixed massage time when the guest does not set it</translation>
    </message>
    <message>
        <source>Pausenfunktion</source>
        <translation>Pause function</translation>
    </message>
    <message>
        <source>Der Gast kann die Massage unterbrechen</source>
        <translation>The guest can pause the massage</translation>
    </message>
    <message>
        <source>Zeiteinstellung durch den Gast</source>
        <translation>Time set by the guest</translation>
    </message>
    <message>
        <source>Sonst gilt die gesperrte Massagezeit</source>
        <translation>Otherwise the locked massage time applies</translation>
    </message>
    <message>
        <source>Gerätezugang</source>
        <translation>Device access</translation>
    </message>
    <message>
        <source>Wie eine Massage freigegeben wird</source>
        <translation>How a massage is enabled</translation>
    </message>
    <message>
        <source>Frei</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>Bezahlung (Münzer)</source>
        <translation>Payment (coins)</translation>
    </message>
    <message>
        <source>NFC-Guthaben</source>
        <translation>NFC credit</translation>
    </message>
    <message>
        <source>PIN-Code</source>
        <translation>PIN code</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsView</name>
    <message>
        <source>nicht aktiv</source>
        <translation>not active</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>active</translation>
    </message>
    <message>
        <source>verbunden</source>
        <translation>connected</translation>
    </message>
    <message>
        <source>Wiedergabe</source>
        <translation>Playing</translation>
    </message>
    <message>
        <source>Netzwerk und Bluetooth</source>
        <translation>Network and Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth aktiv</source>
        <translation>Bluetooth active</translation>
    </message>
    <message>
        <source>Bluetooth-Status</source>
        <translation>Bluetooth status</translation>
    </message>
    <message>
        <source>Bluetooth-Gerätename</source>
        <translation>Bluetooth device name</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Busadresse des Bedienteils</source>
        <translation>Control panel bus address</translation>
    </message>
</context>
<context>
    <name>NfcCreditPopup</name>
    <message>
        <source>Aktuelles Guthaben</source>
        <translation>Current credit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Minute(n)</source>
        <translation>
            <numerusform>minute</numerusform>
            <numerusform>minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Session(s)</source>
        <translation>
            <numerusform>session</numerusform>
            <numerusform>sessions</numerusform>
        </translation>
    </message>
    <message>
        <source>Eigenes Programm geladen!</source>
        <translation>Own program loaded!</translation>
    </message>
</context>
<context>
    <name>NfcCreditRechargePopup</name>
    <message>
        <source>Guthaben aufladen</source>
        <translation>Recharge credit</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Halten Sie die Karte an den Kartenleser ...</source>
        <translation>Hold the card to the card reader ...</translation>
    </message>
    <message>
        <source>Die Karte wird beschrieben. Bitte nicht entfernen ...</source>
        <translation>Writing the card. Please do not remove it ...</translation>
    </message>
    <message>
        <source>Neues Guthaben:</source>
        <translation>New credit:</translation>
    </message>
    <message>
        <source>bisher:</source>
        <translation>so far:</translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(n)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Session(s)</source>
        <translation>
            <numerusform>%n session</numerusform>
            <numerusform>%n sessions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NfcCreditSetCreditPopup</name>
    <message>
        <source>Guthaben aufladen</source>
        <translation>Recharge credit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Guthaben in</source>
        <translation>Credit in</translation>
    </message>
    <message numerus="yes">
        <source>Session(s)</source>
        <translation>
            <numerusform>session</numerusform>
            <numerusform>sessions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minute(n)</source>
        <translation>
            <numerusform>minute</numerusform>
            <numerusform>minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Bisher gewählt:</source>
        <translation>Chosen so far:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minutes</translation>
    </message>
</context>
<context>
    <name>NfcPayPopup</name>
    <message>
        <source>NFC-Karte vor den Kartenleser...</source>
        <translation>Hold NFC card to the reader...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bitte halten Sie Ihre Karte vor den Kartenleser.</source>
        <translation>Please hold your card to the card reader.</translation>
    </message>
</context>
<context>
    <name>NumpadPopup</name>
    <message>
        <source>Wert eingeben</source>
        <translation>Enter value</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Aktueller Wert:</source>
        <translation>Current value:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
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
        <translation>Operating hours</translation>
    </message>
    <message>
        <source>Betriebsstunden gesamt</source>
        <translation>Total operating hours</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung</source>
        <translation>Operating hours since the last service</translation>
    </message>
    <message>
        <source>Wartung erledigt</source>
        <translation>Service done</translation>
    </message>
    <message>
        <source>Nachlaufzeiten</source>
        <translation>Run-on times</translation>
    </message>
    <message>
        <source>Nachlauf Kühlventil</source>
        <translation>Cooling valve run-on</translation>
    </message>
    <message>
        <source>Nachlauf Umgebungslicht</source>
        <translation>Ambient light run-on</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung auf 0 setzen?</source>
        <translation>Set the operating hours since the last service to 0?</translation>
    </message>
</context>
<context>
    <name>OperatingInstructionsPopup</name>
    <message>
        <source>Bedienungshinweise</source>
        <translation>Instructions</translation>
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
        <translation>1. Lie down comfortably on the lounger.
2. Choose a massage program or a quick start button.
3. Set the massage time and start the massage.
4. You can change intensity, body area, light and music during the massage.
5. Tap “End” to end the massage early at any time.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>inch</source>
        <translation>in</translation>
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
        <translation>German</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Danish</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Swedish</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Norwegian</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Finnish</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Estonian</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Latvian</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Lithuanian</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Czech</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Hungarian</translation>
    </message>
    <message>
        <source>Schulter-Massage</source>
        <translation>Shoulder massage</translation>
    </message>
    <message>
        <source>Lenden-Massage</source>
        <translation>Lumbar massage</translation>
    </message>
    <message>
        <source>Bein-Massage</source>
        <translation>Leg massage</translation>
    </message>
    <message>
        <source>Ganzkörper-Massage</source>
        <translation>Full body massage</translation>
    </message>
    <message>
        <source>Rücken-Massage</source>
        <translation>Back massage</translation>
    </message>
    <message>
        <source>Punkt-Massage</source>
        <translation>Point massage</translation>
    </message>
    <message>
        <source>Beine Massageprogramm</source>
        <translation>Leg massage program</translation>
    </message>
    <message>
        <source>Fitte Beine</source>
        <translation>Fit Legs</translation>
    </message>
    <message>
        <source>Rücken Massageprogramm</source>
        <translation>Back massage program</translation>
    </message>
    <message>
        <source>Gesunder Rücken</source>
        <translation>Healthy Back</translation>
    </message>
    <message>
        <source>Ganzkörper Massageprogramm</source>
        <translation>Full body massage program</translation>
    </message>
    <message>
        <source>Pure Entspannung</source>
        <translation>Pure Relaxation</translation>
    </message>
    <message>
        <source>Schulter Massageprogramm</source>
        <translation>Shoulder massage program</translation>
    </message>
    <message>
        <source>Starke Schultern</source>
        <translation>Strong Shoulders</translation>
    </message>
    <message>
        <source>Muntermacher</source>
        <translation>Perk Up</translation>
    </message>
    <message>
        <source>Ganzkörper Punktmassage</source>
        <translation>Full body point massage</translation>
    </message>
    <message>
        <source>Rücken Punktmassage</source>
        <translation>Back point massage</translation>
    </message>
    <message>
        <source>Schulter Punktmassage</source>
        <translation>Shoulder point massage</translation>
    </message>
    <message>
        <source>Lenden Punktmassage</source>
        <translation>Lumbar point massage</translation>
    </message>
    <message>
        <source>Bein Punktmassage</source>
        <translation>Leg point massage</translation>
    </message>
    <message>
        <source>Oberschenkel Punktmassage</source>
        <translation>Thigh point massage</translation>
    </message>
    <message>
        <source>Ganzkörper Lymphmassage</source>
        <translation>Full body lymph drainage</translation>
    </message>
    <message>
        <source>Bein Lymphmassage</source>
        <translation>Leg lymph drainage</translation>
    </message>
    <message>
        <source>Oberschenkel Lymphmassage</source>
        <translation>Thigh lymph drainage</translation>
    </message>
    <message>
        <source>Eigenes Programm</source>
        <translation>Own program</translation>
    </message>
    <message>
        <source>Nicht ausgewählt</source>
        <translation>Not selected</translation>
    </message>
    <message>
        <source>Spiegel-Massage</source>
        <translation>Mirror massage</translation>
    </message>
    <message>
        <source>Zickzack-Massage</source>
        <translation>Zigzag massage</translation>
    </message>
    <message>
        <source>Kreis-Massage</source>
        <translation>Circle massage</translation>
    </message>
    <message>
        <source>Streich-Massage</source>
        <translation>Stroking massage</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Internal</translation>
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
        <translation>Not assigned</translation>
    </message>
    <message>
        <source>Massageprogramm auswählen</source>
        <translation>Select massage program</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QuickstartButtonsView</name>
    <message>
        <source>Nicht belegt</source>
        <translation>Not assigned</translation>
    </message>
    <message>
        <source>Tippen Sie auf einen Button, um sein Massageprogramm zu wählen. Ziehen Sie ihn auf einen anderen Platz, um die Reihenfolge zu ändern.</source>
        <translation>Tap a button to choose its massage program. Drag it to another place to change the order.</translation>
    </message>
    <message>
        <source>Platz</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Schnellstart auf dem Startbildschirm</source>
        <translation>Quick start on the start screen</translation>
    </message>
    <message>
        <source>Nur bei freiem Gerätezugang</source>
        <translation>Only with free device access</translation>
    </message>
</context>
<context>
    <name>ReadyStateView</name>
    <message>
        <source>Lockert Nacken und Schultern</source>
        <translation>Loosens neck and shoulders</translation>
    </message>
    <message>
        <source>Entspannt den unteren Rücken</source>
        <translation>Relaxes the lower back</translation>
    </message>
    <message>
        <source>Belebt müde Beine</source>
        <translation>Revives tired legs</translation>
    </message>
    <message>
        <source>Wohltuend vom Nacken bis zu den Füßen</source>
        <translation>Soothing from neck to feet</translation>
    </message>
    <message>
        <source>Löst Verspannungen im Rücken</source>
        <translation>Releases tension in the back</translation>
    </message>
    <message>
        <source>Massiert gezielt eine Stelle</source>
        <translation>Massages one spot</translation>
    </message>
    <message>
        <source>Regt die Durchblutung der Beine an</source>
        <translation>Stimulates circulation in the legs</translation>
    </message>
    <message>
        <source>Kräftigt und lockert den Rücken</source>
        <translation>Strengthens and loosens the back</translation>
    </message>
    <message>
        <source>Sanfte Wellen für Körper und Geist</source>
        <translation>Gentle waves for body and mind</translation>
    </message>
    <message>
        <source>Kräftig für Schultern und Nacken</source>
        <translation>Strong for shoulders and neck</translation>
    </message>
    <message>
        <source>Belebt und erfrischt</source>
        <translation>Revives and refreshes</translation>
    </message>
    <message>
        <source>Sanfte Massage entlang der Lymphbahnen</source>
        <translation>Gentle massage along the lymph vessels</translation>
    </message>
    <message>
        <source>Punktgenaue Massage in festen Schritten</source>
        <translation>Precise massage in fixed steps</translation>
    </message>
    <message>
        <source>Schultermassage starten?</source>
        <translation>Start shoulder massage?</translation>
    </message>
    <message>
        <source>Lendenmassage starten?</source>
        <translation>Start lumbar massage?</translation>
    </message>
    <message>
        <source>Beinmassage starten?</source>
        <translation>Start leg massage?</translation>
    </message>
    <message>
        <source>Ganzkörpermassage starten?</source>
        <translation>Start full body massage?</translation>
    </message>
    <message>
        <source>Rückenmassage starten?</source>
        <translation>Start back massage?</translation>
    </message>
    <message>
        <source>Punktmassage starten?</source>
        <translation>Start point massage?</translation>
    </message>
    <message>
        <source>Beine Massageprogramm starten?</source>
        <translation>Start leg massage program?</translation>
    </message>
    <message>
        <source>Fitte Beine starten?</source>
        <translation>Start Fit Legs?</translation>
    </message>
    <message>
        <source>Rücken Massageprogramm starten?</source>
        <translation>Start back massage program?</translation>
    </message>
    <message>
        <source>Gesunder Rücken starten?</source>
        <translation>Start Healthy Back?</translation>
    </message>
    <message>
        <source>Ganzkörper Massageprogramm starten?</source>
        <translation>Start full body massage program?</translation>
    </message>
    <message>
        <source>Pure Entspannung starten?</source>
        <translation>Start Pure Relaxation?</translation>
    </message>
    <message>
        <source>Schulter Massageprogramm starten?</source>
        <translation>Start shoulder massage program?</translation>
    </message>
    <message>
        <source>Starke Schultern starten?</source>
        <translation>Start Strong Shoulders?</translation>
    </message>
    <message>
        <source>Massage starten?</source>
        <translation>Start massage?</translation>
    </message>
    <message>
        <source>Muntermacher starten?</source>
        <translation>Start Perk Up?</translation>
    </message>
    <message>
        <source>%1 starten?</source>
        <translation>Start %1?</translation>
    </message>
    <message>
        <source>Eigene Massage starten?</source>
        <translation>Start own massage?</translation>
    </message>
    <message>
        <source>Wählen Sie Ihre Massage</source>
        <translation>Choose your massage</translation>
    </message>
    <message>
        <source>Kein Massageprogramm eingerichtet.</source>
        <translation>No massage program set up.</translation>
    </message>
    <message>
        <source>Eigenes Programm</source>
        <translation>Own program</translation>
    </message>
    <message>
        <source>Tippen Sie auf ein Programm, um es zu starten.</source>
        <translation>Tap a program to start it.</translation>
    </message>
    <message>
        <source>Von Ihrer Karte geladen</source>
        <translation>Loaded from your card</translation>
    </message>
    <message>
        <source>Ihre Körpermaße</source>
        <translation>Your body measurements</translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation>Body height</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Shoulder width</translation>
    </message>
    <message>
        <source>Massagezeit</source>
        <translation>Massage time</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Bedienungshinweise</source>
        <translation>Instructions</translation>
    </message>
</context>
<context>
    <name>RechargeCreditView</name>
    <message>
        <source>Schmal (S)</source>
        <translation>Narrow (S)</translation>
    </message>
    <message>
        <source>Mittel (M)</source>
        <translation>Medium (M)</translation>
    </message>
    <message>
        <source>Breit (L)</source>
        <translation>Wide (L)</translation>
    </message>
    <message>
        <source>Guthaben</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Wird beim Beschreiben auf die Karte gesetzt</source>
        <translation>Set on the card when it is written</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation>Body height</translation>
    </message>
    <message>
        <source>Wert antippen, um ihn einzugeben</source>
        <translation>Tap a value to enter it</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Shoulder width</translation>
    </message>
    <message>
        <source>Karte beschreiben</source>
        <translation>Write card</translation>
    </message>
    <message>
        <source>Karte beschrieben:</source>
        <translation>Card written:</translation>
    </message>
    <message>
        <source>Guthaben festlegen, dann „Karte beschreiben“ wählen und die Karte an den Kartenleser halten, bis die Meldung erscheint.</source>
        <translation>Set the credit, then choose “Write card” and hold the card to the card reader until the message appears.</translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(n)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Session(s)</source>
        <translation>
            <numerusform>%n session</numerusform>
            <numerusform>%n sessions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReferenceRunView</name>
    <message>
        <source>Die Düsen fahren in die Ausgangsposition.</source>
        <translation>The nozzles are moving to their starting position.</translation>
    </message>
    <message>
        <source>Bitte bleiben Sie liegen, bis die Düsen angekommen sind.</source>
        <translation>Please stay lying down until the nozzles are in place.</translation>
    </message>
</context>
<context>
    <name>ResetPopup</name>
    <message>
        <source>Alle Parameter auf die Werkseinstellungen zurücksetzen?</source>
        <translation>Reset all parameters to the factory settings?</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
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
        <translation>Reset</translation>
    </message>
    <message>
        <source>Alle Parameter</source>
        <translation>All parameters</translation>
    </message>
    <message>
        <source>Werkseinstellungen, das Gerät startet neu.</source>
        <translation>Factory settings; the device restarts.</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung</source>
        <translation>Operating hours since the last service</translation>
    </message>
    <message>
        <source>Auf 0 setzen</source>
        <translation>Set to 0</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung auf 0 setzen?</source>
        <translation>Set the operating hours since the last service to 0?</translation>
    </message>
</context>
<context>
    <name>SaveSessionView</name>
    <message>
        <source>Ihre Massage ist beendet.</source>
        <translation>Your massage has ended.</translation>
    </message>
    <message>
        <source>Vielen Dank! Bitte stehen Sie langsam auf.</source>
        <translation>Thank you! Please get up slowly.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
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
        <translation>Clinic</translation>
    </message>
    <message>
        <source>US-Version</source>
        <translation>US version</translation>
    </message>
    <message>
        <source>Individuell</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Bildschirm</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Bildschirm um 180° drehen</source>
        <translation>Rotate screen by 180°</translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation>Color scheme</translation>
    </message>
</context>
<context>
    <name>ServiceEngineeringView</name>
    <message>
        <source>Servicetechnik-Einstellungen</source>
        <translation>Service settings</translation>
    </message>
    <message>
        <source>Manuelle Sitzung</source>
        <translation>Manual session</translation>
    </message>
    <message>
        <source>Düsen von Hand in Position fahren.</source>
        <translation>Move the nozzles into position by hand.</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Software-Update von SD-Karte</source>
        <translation>Software update from SD card</translation>
    </message>
    <message>
        <source>Das Bedienprogramm wird ersetzt, danach startet das Gerät neu.</source>
        <translation>The panel program is replaced, then the device restarts.</translation>
    </message>
    <message>
        <source>Update starten</source>
        <translation>Start update</translation>
    </message>
    <message>
        <source>Status des Updates</source>
        <translation>Update status</translation>
    </message>
    <message>
        <source>Prüfsumme der Software</source>
        <translation>Software checksum</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Show</translation>
    </message>
</context>
<context>
    <name>SessionSettings</name>
    <message>
        <source>Massage</source>
        <translation>Massage</translation>
    </message>
    <message>
        <source>Massage-Einstellungen</source>
        <translation>Massage settings</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Wellness</source>
        <translation>Wellness</translation>
    </message>
</context>
<context>
    <name>SessionView</name>
    <message>
        <source>Restzeit</source>
        <translation>Time left</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Massage unterbrochen...</source>
        <translation>Massage paused...</translation>
    </message>
    <message>
        <source>Massage läuft ...</source>
        <translation>Massage running ...</translation>
    </message>
    <message>
        <source>Düsenposition</source>
        <translation>Nozzle position</translation>
    </message>
    <message>
        <source>Kopf bis Fuß</source>
        <translation>Head to toe</translation>
    </message>
    <message>
        <source>Links außen</source>
        <translation>Far left</translation>
    </message>
    <message>
        <source>Rechts außen</source>
        <translation>Far right</translation>
    </message>
    <message>
        <source>Fortsetzen</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>End</translation>
    </message>
</context>
<context>
    <name>SetCodesPopup</name>
    <message>
        <source>Session-Code ändern</source>
        <translation>Change session code</translation>
    </message>
    <message>
        <source>Setup-Code ändern</source>
        <translation>Change setup code</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Neuen Code mit vier Ziffern eingeben:</source>
        <translation>Enter a new four-digit code:</translation>
    </message>
    <message>
        <source>Aktueller Code:</source>
        <translation>Current code:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>SetDefaultLanguagePopup</name>
    <message>
        <source>Sprache auswählen ...</source>
        <translation>Select language ...</translation>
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
        <translation>Select language ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sprachen, die Gäste auswählen können:</source>
        <translation>Languages guests can choose:</translation>
    </message>
</context>
<context>
    <name>SetupSessionView</name>
    <message>
        <source>Bitte nehmen Sie die Liegeposition ein.</source>
        <translation>Please lie down in position.</translation>
    </message>
    <message>
        <source>Legen Sie sich auf den Rücken, der Kopf liegt auf der Kopfstütze.</source>
        <translation>Lie on your back with your head on the headrest.</translation>
    </message>
    <message>
        <source>Massage starten</source>
        <translation>Start massage</translation>
    </message>
</context>
<context>
    <name>ShowCrcPopup</name>
    <message>
        <source>Prüfsumme</source>
        <translation>Checksum</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Prüfsumme der installierten Software:</source>
        <translation>Checksum of the installed software:</translation>
    </message>
</context>
<context>
    <name>SoftwareLicenseInfoView</name>
    <message>
        <source>Softwarelizenzen</source>
        <translation>Software licenses</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Datei(en)</source>
        <translation>File(s)</translation>
    </message>
    <message>
        <source>Keine Lizenztexte installiert</source>
        <translation>No license texts installed</translation>
    </message>
</context>
<context>
    <name>SoftwareLicensePopup</name>
    <message>
        <source>Softwarelizenzen</source>
        <translation>Software licenses</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Diese Software enthält Open-Source-Komponenten. Die Lizenztexte erhalten Sie auch unter:</source>
        <translation>This software contains open source components. The license texts are also available at:</translation>
    </message>
    <message>
        <source>Keine Lizenztexte installiert</source>
        <translation>No license texts installed</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionPopup</name>
    <message>
        <source>Softwareversion</source>
        <translation>Software version</translation>
    </message>
    <message>
        <source>Bediengerät</source>
        <translation>Control panel</translation>
    </message>
    <message>
        <source>Hauptsteuerung</source>
        <translation>Main control</translation>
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
        <translation>Light, aroma, Bluetooth</translation>
    </message>
    <message>
        <source>Lautstärke Standby</source>
        <translation>Standby volume</translation>
    </message>
    <message>
        <source>Lautstärke Sitzungsstart</source>
        <translation>Session start volume</translation>
    </message>
    <message>
        <source>Grundlautstärke</source>
        <translation>Basic volume</translation>
    </message>
    <message>
        <source>Lautstärke Sprachausgabe</source>
        <translation>Voice volume</translation>
    </message>
    <message>
        <source>Bass / Höhen</source>
        <translation>Bass / treble</translation>
    </message>
    <message>
        <source>Sprachführung</source>
        <translation>Voice guide</translation>
    </message>
    <message>
        <source>Duft (Voreinstellung)</source>
        <translation>Aroma (preset)</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Intensität Farblicht</source>
        <translation>Color light intensity</translation>
    </message>
    <message>
        <source>Intensität Beauty Light</source>
        <translation>Beauty Light intensity</translation>
    </message>
    <message>
        <source>Bluetooth-Gerätename</source>
        <translation>Bluetooth device name</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Change</translation>
    </message>
</context>
<context>
    <name>StartMassagePinPopup</name>
    <message>
        <source>Starte Massage mit PIN-Code</source>
        <translation>Start massage with PIN code</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Geben Sie Ihren PIN-Code ein:</source>
        <translation>Enter your PIN code:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Falscher PIN-Code</source>
        <translation>Incorrect PIN code</translation>
    </message>
</context>
<context>
    <name>StartMassagePopup</name>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Massagezeit</source>
        <translation>Massage time</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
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
        <translation>LED spa activated</translation>
    </message>
    <message>
        <source>Button Massage-Einstellungen</source>
        <translation>Massage settings button</translation>
    </message>
    <message>
        <source>Individueller Massagestil</source>
        <translation>Custom massage style</translation>
    </message>
    <message>
        <source>Zeiteinstellung per Tastenfeld</source>
        <translation>Time setting by keypad</translation>
    </message>
    <message>
        <source>Zeiteinstellung</source>
        <translation>Time setting</translation>
    </message>
    <message>
        <source>Aufzeichnung nach Sitzung speichern</source>
        <translation>Save recording after session</translation>
    </message>
    <message>
        <source>Aufzeichnung laden</source>
        <translation>Load recording</translation>
    </message>
    <message>
        <source>Audio aktiv</source>
        <translation>Audio active</translation>
    </message>
    <message>
        <source>Bluetooth aktiv</source>
        <translation>Bluetooth active</translation>
    </message>
    <message>
        <source>Zoll und Fahrenheit</source>
        <translation>Inches and Fahrenheit</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>Key lock</translation>
    </message>
    <message>
        <source>Grundstellung nach Sitzung</source>
        <translation>Home position after session</translation>
    </message>
    <message>
        <source>NFC-Karten initialisieren</source>
        <translation>Initialize NFC cards</translation>
    </message>
    <message>
        <source>Bildschirm drehen</source>
        <translation>Rotate screen</translation>
    </message>
    <message>
        <source>Wassermischer</source>
        <translation>Water mixer</translation>
    </message>
    <message>
        <source>Druckbegrenzung nach Temperatur</source>
        <translation>Pressure limit by temperature</translation>
    </message>
    <message>
        <source>Sprachführung</source>
        <translation>Voice guide</translation>
    </message>
    <message>
        <source>Demo-Modus</source>
        <translation>Demo mode</translation>
    </message>
    <message>
        <source>Gerät reinigen nach Sitzung</source>
        <translation>Clean device after session</translation>
    </message>
    <message>
        <source>Schnellstart</source>
        <translation>Quick start</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Einstellschalter</source>
        <translation>Setup switches</translation>
    </message>
    <message>
        <source>Anmelde-Timeout Gast</source>
        <translation>Guest login timeout</translation>
    </message>
    <message>
        <source>Anmelde-Timeout Einstellungen</source>
        <translation>Settings login timeout</translation>
    </message>
    <message>
        <source>Soll-Wassertemperatur</source>
        <translation>Target water temperature</translation>
    </message>
    <message>
        <source>Druckbegrenzung ab Temperatur</source>
        <translation>Pressure limit from temperature</translation>
    </message>
    <message>
        <source>Absenkung der Druckbegrenzung</source>
        <translation>Pressure limiter lowering</translation>
    </message>
    <message>
        <source>System zurücksetzen</source>
        <translation>Reset system</translation>
    </message>
    <message>
        <source>Alle Parameter erhalten ihre Werkseinstellung.</source>
        <translation>All parameters return to their factory settings.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>UnitSystemPopup</name>
    <message>
        <source>Einheitensystem</source>
        <translation>Unit system</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Metrisch (cm, °C)</source>
        <translation>Metric (cm, °C)</translation>
    </message>
    <message>
        <source>Imperial (inch, °F)</source>
        <translation>Imperial (in, °F)</translation>
    </message>
</context>
<context>
    <name>UserSection</name>
    <message>
        <source>Körpergröße</source>
        <translation>Body height</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Shoulder width</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Keine Dateien</source>
        <translation>No files</translation>
    </message>
    <message>
        <source>Videos und Bilder der SD-Karte</source>
        <translation>Videos and pictures on the SD card</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Pictures</translation>
    </message>
</context>
<context>
    <name>WellnessSection</name>
    <message>
        <source>Farblicht</source>
        <translation>Color light</translation>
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
        <translation>No wellness functions available</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Bereit zum Koppeln</source>
        <translation>Ready to pair</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Wiedergabe</source>
        <translation>Playing</translation>
    </message>
    <message>
        <source>Farblichtprogramm</source>
        <translation>Color light program</translation>
    </message>
    <message>
        <source>Individuell</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Effektbeleuchtung</source>
        <translation>Effect lighting</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Audioquelle</source>
        <translation>Audio source</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Vorheriger Titel</source>
        <translation>Previous track</translation>
    </message>
    <message>
        <source>Wiedergabe fortsetzen</source>
        <translation>Resume playback</translation>
    </message>
    <message>
        <source>Wiedergabe anhalten</source>
        <translation>Pause playback</translation>
    </message>
    <message>
        <source>Nächster Titel</source>
        <translation>Next track</translation>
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
        <translation>Settings</translation>
    </message>
    <message>
        <source>Expert Modus</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>DEMO</translation>
    </message>
</context>
</TS>
