<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>AdjustMotorPositionView</name>
    <message>
        <source>Motorpositionen einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motorposition %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AudioFolderPopup</name>
    <message>
        <source>Ordner auswählen ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Ordner gefunden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AudioSourcePopup</name>
    <message>
        <source>Audioquelle ändern ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AuthorizationsInOperationView</name>
    <message>
        <source>Setup-Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zugang zu den Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session-Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freigabe einer Massage im Modus PIN-Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewahren Sie einen neuen Setup-Code sorgfältig auf: Ohne ihn sind die Einstellungen nicht mehr erreichbar.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BodyAreaDefPopup</name>
    <message>
        <source>Zu massierenden Körperbereich ändern</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BodyAreaPopup</name>
    <message>
        <source>Massageprogramm ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position halten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BodySizePopup</name>
    <message>
        <source>Körpergröße ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CancelIndividuallyMassagePopup</name>
    <message>
        <source>Vorzeitig beenden ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie die individuelle Massage wirklich beenden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChipPayReadyStateView</name>
    <message>
        <source>Individuelle Massage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Führen Sie die Düsen selbst dorthin, wo es Ihnen guttut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihre Körpermaße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CleanDeviceView</name>
    <message>
        <source>Bitte reinigen Sie die Liege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorLightIntensityPopup</name>
    <message>
        <source>Intensität ändern ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorLightPopup</name>
    <message>
        <source>Farblichtprogramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Individuell ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorLightRgbPopup</name>
    <message>
        <source>Farblicht Farbe ändern ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blau</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurrentWarningsView</name>
    <message>
        <source>IIC bus timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency converter connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelle Warnungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Warnungen vorhanden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnungen zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceController</name>
    <message>
        <source>LANGUAGE VERSION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAIN CONTROL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROGRAM SELECT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTROL CENTER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEY SOUND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLUETOOTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFC CONTROL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EVA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONFIGURATION CONTROL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FT FAN CONTROLLER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXTENSION CONTROLLER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUDIO CONTROL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WATCHDOG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED CONTROL 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REMOTE SERVICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED CONTROL 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODUL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceInfoCustomerServiceView</name>
    <message>
        <source>Geräte-Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platine (Adresse)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busstatus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software-ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kundendienst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vanto Service · Telefon +49 (0)000 000000 · service@example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Softwarelizenzen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceInfoView</name>
    <message>
        <source>Lounge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klinik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US-Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bedienteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Softwareversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerätevariante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prüfsumme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebsstunden gesamt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EffectIlluminationPopup</name>
    <message>
        <source>Effektbeleuchtung ändern ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EffectIlluminationRgbPopup</name>
    <message>
        <source>Effektbeleuchtung individuell ändern ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorHistoryView</name>
    <message>
        <source>Fehlerhistorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerätestatus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Einträge vorhanden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorView</name>
    <message>
        <source>Gerätestörung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FinishMassageEarlyPopup</name>
    <message>
        <source>Massage vorzeitig beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie Ihre Massage wirklich jetzt beenden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FreeProgramSessionView</name>
    <message>
        <source>Freies Programm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Düsendruck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Düsen gespiegelt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Düsen synchron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IndividuallyMassageView</name>
    <message>
        <source>Individuelle Massage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziehen Sie die Düsen an die gewünschte Stelle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gespeicherte Punkte: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punkt speichern</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyLockPopup</name>
    <message>
        <source>Keylock Modus aktivieren ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keylock Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximale Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensität beim Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardPopup</name>
    <message>
        <source>Text eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Sprache auswählen ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageUnitsView</name>
    <message>
        <source>Standardsprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach jeder Massage wieder eingestellt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprachen für Gäste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl über die Flagge im Kopf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheitensystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Längen in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperaturen in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperial (inch, °F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrisch (cm, °C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gäste wählen ihre Sprache über die Flagge in der Kopfzeile. Nach jeder Massage gilt wieder die Standardsprache.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LightingView</name>
    <message>
        <source>Beleuchtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farblichtprogramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensität Farblicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensität Beauty Light</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginPopup</name>
    <message>
        <source>Anmelden per PIN-Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geben Sie Ihren PIN-Code ein:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falscher PIN-Code</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>So starten Sie Ihre Massage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legen Sie sich bequem auf die Liege.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berühren Sie den Bildschirm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen und starten Sie Ihre Massage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte berühren Sie den Bildschirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schnellstart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Kundenkarte erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprache, Maßeinheiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massage-Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massagezeit/Gerätezugang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massageprogramme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schnellstart-Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechtigungen im Betrieb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spa-Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systemeinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebszeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelle Warnungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehlerhistorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geräte-Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servicetechnik-Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MassageSection</name>
    <message>
        <source>Massageprogramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massagetechnik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massageart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontinuierlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulsierend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massagezeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MassageSetupSection</name>
    <message>
        <source>Düsendruck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Düsendruck beim Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximaler Düsendruck</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MassageSetupView</name>
    <message>
        <source>Schmal (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mittel (M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breit (L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Körperbereich bei Massagestart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellung für jede neue Massage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit bei Massagestart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schulterbreite bei Massagestart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Werte gelten zu Beginn jeder Massage. Der Gast kann sie während der Massage ändern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massagetechnik bei Massagestart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MassageTechniquePopup</name>
    <message>
        <source>Massagetechnik ändern ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MassageTimeView</name>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximale Massagezeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Längste Zeit, die ein Gast wählen kann</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesperrte Massagezeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feste Massagezeit, wenn der Gast sie nicht einstellt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausenfunktion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Gast kann die Massage unterbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeiteinstellung durch den Gast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonst gilt die gesperrte Massagezeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerätezugang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wie eine Massage freigegeben wird</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezahlung (Münzer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFC-Guthaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN-Code</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkSettingsView</name>
    <message>
        <source>nicht aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verbunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiedergabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Netzwerk und Bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth-Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth-Gerätename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busadresse des Bedienteils</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NfcCreditPopup</name>
    <message>
        <source>Aktuelles Guthaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Minute(n)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Session(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Eigenes Programm geladen!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NfcCreditRechargePopup</name>
    <message>
        <source>Guthaben aufladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halten Sie die Karte an den Kartenleser ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Karte wird beschrieben. Bitte nicht entfernen ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neues Guthaben:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bisher:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(n)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Session(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NfcCreditSetCreditPopup</name>
    <message>
        <source>Guthaben aufladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guthaben in</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Session(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minute(n)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Bisher gewählt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NfcPayPopup</name>
    <message>
        <source>NFC-Karte vor den Kartenleser...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte halten Sie Ihre Karte vor den Kartenleser.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumpadPopup</name>
    <message>
        <source>Wert eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktueller Wert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OperatingHoursView</name>
    <message>
        <source>h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebszeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebsstunden gesamt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wartung erledigt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachlaufzeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachlauf Kühlventil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachlauf Umgebungslicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung auf 0 setzen?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OperatingInstructionsPopup</name>
    <message>
        <source>Bedienungshinweise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Legen Sie sich bequem auf die Liege.
2. Wählen Sie ein Massageprogramm oder einen Schnellstart-Button.
3. Stellen Sie die Massagezeit ein und starten Sie die Massage.
4. Intensität, Körperbereich, Licht und Musik können Sie während der Massage ändern.
5. Mit &quot;Beenden&quot; können Sie die Massage jederzeit vorzeitig beenden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schulter-Massage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lenden-Massage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bein-Massage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ganzkörper-Massage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rücken-Massage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punkt-Massage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beine Massageprogramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fitte Beine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rücken Massageprogramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesunder Rücken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ganzkörper Massageprogramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pure Entspannung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schulter Massageprogramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starke Schultern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muntermacher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ganzkörper Punktmassage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rücken Punktmassage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schulter Punktmassage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lenden Punktmassage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bein Punktmassage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oberschenkel Punktmassage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ganzkörper Lymphmassage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bein Lymphmassage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oberschenkel Lymphmassage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigenes Programm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht ausgewählt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spiegel-Massage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zickzack-Massage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kreis-Massage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streich-Massage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth ®</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recharge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beauty Light</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickstartButtonConfigPopup</name>
    <message>
        <source>Nicht belegt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massageprogramm auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickstartButtonsView</name>
    <message>
        <source>Nicht belegt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tippen Sie auf einen Button, um sein Massageprogramm zu wählen. Ziehen Sie ihn auf einen anderen Platz, um die Reihenfolge zu ändern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schnellstart auf dem Startbildschirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur bei freiem Gerätezugang</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadyStateView</name>
    <message>
        <source>Lockert Nacken und Schultern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entspannt den unteren Rücken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belebt müde Beine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wohltuend vom Nacken bis zu den Füßen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löst Verspannungen im Rücken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massiert gezielt eine Stelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regt die Durchblutung der Beine an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kräftigt und lockert den Rücken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sanfte Wellen für Körper und Geist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kräftig für Schultern und Nacken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belebt und erfrischt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sanfte Massage entlang der Lymphbahnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punktgenaue Massage in festen Schritten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schultermassage starten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lendenmassage starten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beinmassage starten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ganzkörpermassage starten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückenmassage starten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punktmassage starten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beine Massageprogramm starten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fitte Beine starten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rücken Massageprogramm starten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesunder Rücken starten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ganzkörper Massageprogramm starten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pure Entspannung starten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schulter Massageprogramm starten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starke Schultern starten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massage starten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muntermacher starten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 starten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigene Massage starten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie Ihre Massage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Massageprogramm eingerichtet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigenes Programm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tippen Sie auf ein Programm, um es zu starten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von Ihrer Karte geladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihre Körpermaße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massagezeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bedienungshinweise</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RechargeCreditView</name>
    <message>
        <source>Schmal (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mittel (M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breit (L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guthaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wird beim Beschreiben auf die Karte gesetzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert antippen, um ihn einzugeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karte beschreiben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karte beschrieben:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guthaben festlegen, dann „Karte beschreiben“ wählen und die Karte an den Kartenleser halten, bis die Meldung erscheint.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(n)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Session(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReferenceRunView</name>
    <message>
        <source>Die Düsen fahren in die Ausgangsposition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte bleiben Sie liegen, bis die Düsen angekommen sind.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResetPopup</name>
    <message>
        <source>Alle Parameter auf die Werkseinstellungen zurücksetzen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResetSettingsView</name>
    <message>
        <source>Zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werkseinstellungen, das Gerät startet neu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auf 0 setzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung auf 0 setzen?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveSessionView</name>
    <message>
        <source>Ihre Massage ist beendet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vielen Dank! Bitte stehen Sie langsam auf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenSetupView</name>
    <message>
        <source>Lounge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klinik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US-Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Individuell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildschirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildschirm um 180° drehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServiceEngineeringView</name>
    <message>
        <source>Servicetechnik-Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manuelle Sitzung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Düsen von Hand in Position fahren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software-Update von SD-Karte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bedienprogramm wird ersetzt, danach startet das Gerät neu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status des Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prüfsumme der Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionSettings</name>
    <message>
        <source>Massage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massage-Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wellness</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionView</name>
    <message>
        <source>Restzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massage unterbrochen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massage läuft ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Düsenposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopf bis Fuß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links außen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechts außen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortsetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetCodesPopup</name>
    <message>
        <source>Session-Code ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup-Code ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Code mit vier Ziffern eingeben:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktueller Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetDefaultLanguagePopup</name>
    <message>
        <source>Sprache auswählen ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetLanguagePopup</name>
    <message>
        <source>Sprache auswählen ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprachen, die Gäste auswählen können:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupSessionView</name>
    <message>
        <source>Bitte nehmen Sie die Liegeposition ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legen Sie sich auf den Rücken, der Kopf liegt auf der Kopfstütze.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massage starten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShowCrcPopup</name>
    <message>
        <source>Prüfsumme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prüfsumme der installierten Software:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoftwareLicenseInfoView</name>
    <message>
        <source>Softwarelizenzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei(en)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Lizenztexte installiert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoftwareLicensePopup</name>
    <message>
        <source>Softwarelizenzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Software enthält Open-Source-Komponenten. Die Lizenztexte erhalten Sie auch unter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Lizenztexte installiert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoftwareVersionPopup</name>
    <message>
        <source>Softwareversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bediengerät</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hauptsteuerung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpaSetupView</name>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licht, Duft, Bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lautstärke Standby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lautstärke Sitzungsstart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grundlautstärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lautstärke Sprachausgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass / Höhen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprachführung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duft (Voreinstellung)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensität Farblicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensität Beauty Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth-Gerätename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartMassagePinPopup</name>
    <message>
        <source>Starte Massage mit PIN-Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geben Sie Ihren PIN-Code ein:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falscher PIN-Code</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartMassagePopup</name>
    <message>
        <source>Starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massagezeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemSetupView</name>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED-Spa aktiviert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Massage-Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Individueller Massagestil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeiteinstellung per Tastenfeld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeiteinstellung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufzeichnung nach Sitzung speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufzeichnung laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoll und Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grundstellung nach Sitzung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFC-Karten initialisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildschirm drehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wassermischer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckbegrenzung nach Temperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprachführung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demo-Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerät reinigen nach Sitzung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schnellstart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellschalter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anmelde-Timeout Gast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anmelde-Timeout Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll-Wassertemperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckbegrenzung ab Temperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absenkung der Druckbegrenzung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Parameter erhalten ihre Werkseinstellung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnitSystemPopup</name>
    <message>
        <source>Einheitensystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrisch (cm, °C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperial (inch, °F)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserSection</name>
    <message>
        <source>Körpergröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Keine Dateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos und Bilder der SD-Karte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WellnessSection</name>
    <message>
        <source>Farblicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beauty Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aroma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Wellness-Funktionen verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereit zum Koppeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiedergabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farblichtprogramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Individuell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effektbeleuchtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audioquelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorheriger Titel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiedergabe fortsetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiedergabe anhalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nächster Titel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
