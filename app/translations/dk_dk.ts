<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK" sourcelanguage="de_DE">
<context>
    <name>AdjustMotorPositionView</name>
    <message>
        <source>Motorpositionen einstellen</source>
        <translation>Indstil motorpositioner</translation>
    </message>
    <message>
        <source>Motorposition %1: </source>
        <translation>Motorposition %1: </translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensitet</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Forlad</translation>
    </message>
</context>
<context>
    <name>AudioFolderPopup</name>
    <message>
        <source>Ordner auswählen ...</source>
        <translation>Vælg mappe ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keine Ordner gefunden</source>
        <translation>Ingen mapper fundet</translation>
    </message>
</context>
<context>
    <name>AudioSourcePopup</name>
    <message>
        <source>Audioquelle ändern ...</source>
        <translation>Skift lydkilde ...</translation>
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
        <translation>Opsætningskode</translation>
    </message>
    <message>
        <source>Zugang zu den Einstellungen</source>
        <translation>Adgang til indstillingerne</translation>
    </message>
    <message>
        <source>Session-Code</source>
        <translation>Sessionskode</translation>
    </message>
    <message>
        <source>Freigabe einer Massage im Modus PIN-Code</source>
        <translation>Frigiver en massage i PIN-kode-tilstand</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Skift</translation>
    </message>
    <message>
        <source>Bewahren Sie einen neuen Setup-Code sorgfältig auf: Ohne ihn sind die Einstellungen nicht mehr erreichbar.</source>
        <translation>Opbevar en ny opsætningskode omhyggeligt: uden den er der ikke længere adgang til indstillingerne.</translation>
    </message>
</context>
<context>
    <name>BodyAreaDefPopup</name>
    <message>
        <source>Zu massierenden Körperbereich ändern</source>
        <translation>Skift kropsområde til massage</translation>
    </message>
</context>
<context>
    <name>BodyAreaPopup</name>
    <message>
        <source>Massageprogramm ändern</source>
        <translation>Skift massageprogram</translation>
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
        <translation>Skift højde</translation>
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
        <translation>Afslut før tid ...</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Möchten Sie die individuelle Massage wirklich beenden?</source>
        <translation>Vil du virkelig afslutte den individuelle massage?</translation>
    </message>
</context>
<context>
    <name>ChipPayReadyStateView</name>
    <message>
        <source>Individuelle Massage</source>
        <translation>Individuel massage</translation>
    </message>
    <message>
        <source>Führen Sie die Düsen selbst dorthin, wo es Ihnen guttut.</source>
        <translation>Styr selv dyserne derhen, hvor det gør godt.</translation>
    </message>
    <message>
        <source>Ihre Körpermaße</source>
        <translation>Dine kropsmål</translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation>Højde</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Skulderbredde</translation>
    </message>
</context>
<context>
    <name>CleanDeviceView</name>
    <message>
        <source>Bitte reinigen Sie die Liege.</source>
        <translation>Rengør venligst briksen.</translation>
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
        <translation>Skift intensitet ...</translation>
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
        <translation>Farvelysprogram</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Individuell ...</source>
        <translation>Individuel ...</translation>
    </message>
</context>
<context>
    <name>ColorLightRgbPopup</name>
    <message>
        <source>Farblicht Farbe ändern ...</source>
        <translation>Skift farvelysets farve ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rød</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grøn</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blå</translation>
    </message>
</context>
<context>
    <name>CurrentWarningsView</name>
    <message>
        <source>IIC bus timeout</source>
        <translation>Timeout på IIC-bus</translation>
    </message>
    <message>
        <source>Frequency converter connection</source>
        <translation>Forbindelse til frekvensomformer</translation>
    </message>
    <message>
        <source>Aktuelle Warnungen</source>
        <translation>Aktuelle advarsler</translation>
    </message>
    <message>
        <source>Keine Warnungen vorhanden.</source>
        <translation>Ingen advarsler.</translation>
    </message>
    <message>
        <source>Warnungen zurücksetzen</source>
        <translation>Nulstil advarsler</translation>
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
        <translation>MODUL</translation>
    </message>
</context>
<context>
    <name>DeviceInfoCustomerServiceView</name>
    <message>
        <source>Geräte-Info</source>
        <translation>Enhedsinfo</translation>
    </message>
    <message>
        <source>Platine (Adresse)</source>
        <translation>Printkort (adresse)</translation>
    </message>
    <message>
        <source>Busstatus</source>
        <translation>Busstatus</translation>
    </message>
    <message>
        <source>Software-ID</source>
        <translation>Software-id</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Kundendienst</source>
        <translation>Kundeservice</translation>
    </message>
    <message>
        <source>vanto Service · Telefon +49 (0)000 000000 · service@example.com</source>
        <translation>vanto Service · Telefon +49 (0)000 000000 · service@example.com</translation>
    </message>
    <message>
        <source>Softwarelizenzen</source>
        <translation>Softwarelicenser</translation>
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
        <translation>Klinik</translation>
    </message>
    <message>
        <source>US-Version</source>
        <translation>US-version</translation>
    </message>
    <message>
        <source>Bedienteil</source>
        <translation>Betjeningspanel</translation>
    </message>
    <message>
        <source>Softwareversion</source>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>Gerätevariante</source>
        <translation>Enhedsvariant</translation>
    </message>
    <message>
        <source>Prüfsumme</source>
        <translation>Kontrolsum</translation>
    </message>
    <message>
        <source>Betriebsstunden gesamt</source>
        <translation>Driftstimer i alt</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Åbn</translation>
    </message>
</context>
<context>
    <name>EffectIlluminationPopup</name>
    <message>
        <source>Effektbeleuchtung ändern ...</source>
        <translation>Skift effektbelysning ...</translation>
    </message>
</context>
<context>
    <name>EffectIlluminationRgbPopup</name>
    <message>
        <source>Effektbeleuchtung individuell ändern ...</source>
        <translation>Tilpas effektbelysning ...</translation>
    </message>
</context>
<context>
    <name>ErrorHistoryView</name>
    <message>
        <source>Fehlerhistorie</source>
        <translation>Fejlhistorik</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Gerätestatus</source>
        <translation>Enhedsstatus</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Keine Einträge vorhanden.</source>
        <translation>Ingen poster.</translation>
    </message>
</context>
<context>
    <name>ErrorView</name>
    <message>
        <source>Gerätestörung</source>
        <translation>Fejl på enheden</translation>
    </message>
</context>
<context>
    <name>FinishMassageEarlyPopup</name>
    <message>
        <source>Massage vorzeitig beenden</source>
        <translation>Afslut massagen før tid</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Möchten Sie Ihre Massage wirklich jetzt beenden?</source>
        <translation>Vil du virkelig afslutte din massage nu?</translation>
    </message>
</context>
<context>
    <name>FreeProgramSessionView</name>
    <message>
        <source>Freies Programm</source>
        <translation>Frit program</translation>
    </message>
    <message>
        <source>Düsendruck</source>
        <translation>Dysetryk</translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit</source>
        <translation>Dysehastighed</translation>
    </message>
    <message>
        <source>Düsen gespiegelt</source>
        <translation>Dyser spejlvendt</translation>
    </message>
    <message>
        <source>Düsen synchron</source>
        <translation>Dyser synkrone</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Forlad</translation>
    </message>
</context>
<context>
    <name>IndividuallyMassageView</name>
    <message>
        <source>Individuelle Massage</source>
        <translation>Individuel massage</translation>
    </message>
    <message>
        <source>Ziehen Sie die Düsen an die gewünschte Stelle.</source>
        <translation>Træk dyserne hen til det ønskede sted.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensitet</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Varighed</translation>
    </message>
    <message>
        <source>Gespeicherte Punkte: %1</source>
        <translation>Gemte punkter: %1</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Forlad</translation>
    </message>
    <message>
        <source>Punkt speichern</source>
        <translation>Gem punkt</translation>
    </message>
</context>
<context>
    <name>KeyLockPopup</name>
    <message>
        <source>Keylock Modus aktivieren ...</source>
        <translation>Aktivér tastelås ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keylock Modus</source>
        <translation>Tastelås</translation>
    </message>
    <message>
        <source>Maximale Intensität</source>
        <translation>Maksimal intensitet</translation>
    </message>
    <message>
        <source>Intensität beim Start</source>
        <translation>Intensitet ved start</translation>
    </message>
</context>
<context>
    <name>KeyboardPopup</name>
    <message>
        <source>Text eingeben</source>
        <translation>Indtast tekst</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Sprache auswählen ...</source>
        <translation>Vælg sprog ...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>LanguageUnitsView</name>
    <message>
        <source>Standardsprache</source>
        <translation>Standardsprog</translation>
    </message>
    <message>
        <source>Nach jeder Massage wieder eingestellt</source>
        <translation>Indstilles igen efter hver massage</translation>
    </message>
    <message>
        <source>Sprachen für Gäste</source>
        <translation>Sprog for gæster</translation>
    </message>
    <message>
        <source>Auswahl über die Flagge im Kopf</source>
        <translation>Vælges med flaget øverst</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Skift</translation>
    </message>
    <message>
        <source>Einheitensystem</source>
        <translation>Enhedssystem</translation>
    </message>
    <message>
        <source>Längen in</source>
        <translation>Længder i</translation>
    </message>
    <message>
        <source>Temperaturen in</source>
        <translation>Temperaturer i</translation>
    </message>
    <message>
        <source>Imperial (inch, °F)</source>
        <translation>Imperial (tommer, °F)</translation>
    </message>
    <message>
        <source>Metrisch (cm, °C)</source>
        <translation>Metrisk (cm, °C)</translation>
    </message>
    <message>
        <source>Gäste wählen ihre Sprache über die Flagge in der Kopfzeile. Nach jeder Massage gilt wieder die Standardsprache.</source>
        <translation>Gæster vælger deres sprog med flaget i toplinjen. Efter hver massage gælder standardsproget igen.</translation>
    </message>
</context>
<context>
    <name>LightingView</name>
    <message>
        <source>Beleuchtung</source>
        <translation>Belysning</translation>
    </message>
    <message>
        <source>Farblichtprogramm</source>
        <translation>Farvelysprogram</translation>
    </message>
    <message>
        <source>Intensität Farblicht</source>
        <translation>Intensitet farvelys</translation>
    </message>
    <message>
        <source>Intensität Beauty Light</source>
        <translation>Intensitet Beauty Light</translation>
    </message>
</context>
<context>
    <name>LoginPopup</name>
    <message>
        <source>Anmelden per PIN-Code</source>
        <translation>Log ind med PIN-kode</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Geben Sie Ihren PIN-Code ein:</source>
        <translation>Indtast din PIN-kode:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Falscher PIN-Code</source>
        <translation>Forkert PIN-kode</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>So starten Sie Ihre Massage:</source>
        <translation>Sådan starter du din massage:</translation>
    </message>
    <message>
        <source>Legen Sie sich bequem auf die Liege.</source>
        <translation>Læg dig godt til rette på briksen.</translation>
    </message>
    <message>
        <source>Berühren Sie den Bildschirm.</source>
        <translation>Rør ved skærmen.</translation>
    </message>
    <message>
        <source>Wählen und starten Sie Ihre Massage.</source>
        <translation>Vælg og start din massage.</translation>
    </message>
    <message>
        <source>Bitte berühren Sie den Bildschirm</source>
        <translation>Rør venligst ved skærmen</translation>
    </message>
    <message>
        <source>Schnellstart</source>
        <translation>Hurtigstart</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Kundenkarte erstellen</source>
        <translation>Opret kundekort</translation>
    </message>
    <message>
        <source>Sprache, Maßeinheiten</source>
        <translation>Sprog, måleenheder</translation>
    </message>
    <message>
        <source>Massage-Einstellungen</source>
        <translation>Massageindstillinger</translation>
    </message>
    <message>
        <source>Massagezeit/Gerätezugang</source>
        <translation>Massagetid/adgang</translation>
    </message>
    <message>
        <source>Massageprogramme</source>
        <translation>Massageprogrammer</translation>
    </message>
    <message>
        <source>Schnellstart-Buttons</source>
        <translation>Hurtigstart-knapper</translation>
    </message>
    <message>
        <source>Berechtigungen im Betrieb</source>
        <translation>Tilladelser under drift</translation>
    </message>
    <message>
        <source>Spa-Einstellungen</source>
        <translation>Spa-indstillinger</translation>
    </message>
    <message>
        <source>Systemeinstellungen</source>
        <translation>Systemindstillinger</translation>
    </message>
    <message>
        <source>Betriebszeiten</source>
        <translation>Driftstimer</translation>
    </message>
    <message>
        <source>Aktuelle Warnungen</source>
        <translation>Aktuelle advarsler</translation>
    </message>
    <message>
        <source>Fehlerhistorie</source>
        <translation>Fejlhistorik</translation>
    </message>
    <message>
        <source>Geräte-Info</source>
        <translation>Enhedsinfo</translation>
    </message>
    <message>
        <source>Servicetechnik-Einstellungen</source>
        <translation>Serviceindstillinger</translation>
    </message>
</context>
<context>
    <name>MassageSection</name>
    <message>
        <source>Massageprogramm</source>
        <translation>Massageprogram</translation>
    </message>
    <message>
        <source>Massagetechnik</source>
        <translation>Massageteknik</translation>
    </message>
    <message>
        <source>Massageart</source>
        <translation>Massagetype</translation>
    </message>
    <message>
        <source>Kontinuierlich</source>
        <translation>Kontinuerlig</translation>
    </message>
    <message>
        <source>Pulsierend</source>
        <translation>Pulserende</translation>
    </message>
    <message>
        <source>Massagezeit</source>
        <translation>Massagetid</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutter</translation>
    </message>
</context>
<context>
    <name>MassageSetupSection</name>
    <message>
        <source>Düsendruck</source>
        <translation>Dysetryk</translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit</source>
        <translation>Dysehastighed</translation>
    </message>
    <message>
        <source>Düsendruck beim Start</source>
        <translation>Dysetryk ved start</translation>
    </message>
    <message>
        <source>Maximaler Düsendruck</source>
        <translation>Maksimalt dysetryk</translation>
    </message>
</context>
<context>
    <name>MassageSetupView</name>
    <message>
        <source>Schmal (S)</source>
        <translation>Smal (S)</translation>
    </message>
    <message>
        <source>Mittel (M)</source>
        <translation>Mellem (M)</translation>
    </message>
    <message>
        <source>Breit (L)</source>
        <translation>Bred (L)</translation>
    </message>
    <message>
        <source>Körperbereich bei Massagestart</source>
        <translation>Kropsområde ved massagestart</translation>
    </message>
    <message>
        <source>Voreinstellung für jede neue Massage</source>
        <translation>Forindstilling for hver ny massage</translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit bei Massagestart</source>
        <translation>Dysehastighed ved massagestart</translation>
    </message>
    <message>
        <source>Schulterbreite bei Massagestart</source>
        <translation>Skulderbredde ved massagestart</translation>
    </message>
    <message>
        <source>Diese Werte gelten zu Beginn jeder Massage. Der Gast kann sie während der Massage ändern.</source>
        <translation>Disse værdier gælder ved starten af hver massage. Gæsten kan ændre dem under massagen.</translation>
    </message>
    <message>
        <source>Massagetechnik bei Massagestart</source>
        <translation>Massageteknik ved massagestart</translation>
    </message>
</context>
<context>
    <name>MassageTechniquePopup</name>
    <message>
        <source>Massagetechnik ändern ...</source>
        <translation>Skift massageteknik ...</translation>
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
        <translation>Maksimal massagetid</translation>
    </message>
    <message>
        <source>Längste Zeit, die ein Gast wählen kann</source>
        <translation>Længste tid, en gæst kan vælge</translation>
    </message>
    <message>
        <source>Gesperrte Massagezeit</source>
        <translation>Låst massagetid</translation>
    </message>
    <message>
        <source>Feste Massagezeit, wenn der Gast sie nicht einstellt</source>
        <translation>Fast massagetid, når gæsten ikke indstiller den</translation>
    </message>
    <message>
        <source>Pausenfunktion</source>
        <translation>Pausefunktion</translation>
    </message>
    <message>
        <source>Der Gast kann die Massage unterbrechen</source>
        <translation>Gæsten kan sætte massagen på pause</translation>
    </message>
    <message>
        <source>Zeiteinstellung durch den Gast</source>
        <translation>Tidsindstilling af gæsten</translation>
    </message>
    <message>
        <source>Sonst gilt die gesperrte Massagezeit</source>
        <translation>Ellers gælder den låste massagetid</translation>
    </message>
    <message>
        <source>Gerätezugang</source>
        <translation>Adgang til enheden</translation>
    </message>
    <message>
        <source>Wie eine Massage freigegeben wird</source>
        <translation>Sådan frigives en massage</translation>
    </message>
    <message>
        <source>Frei</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>Bezahlung (Münzer)</source>
        <translation>Betaling (mønter)</translation>
    </message>
    <message>
        <source>NFC-Guthaben</source>
        <translation>NFC-saldo</translation>
    </message>
    <message>
        <source>PIN-Code</source>
        <translation>PIN-kode</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsView</name>
    <message>
        <source>nicht aktiv</source>
        <translation>ikke aktiv</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>verbunden</source>
        <translation>forbundet</translation>
    </message>
    <message>
        <source>Wiedergabe</source>
        <translation>Afspiller</translation>
    </message>
    <message>
        <source>Netzwerk und Bluetooth</source>
        <translation>Netværk og Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth aktiv</source>
        <translation>Bluetooth aktiv</translation>
    </message>
    <message>
        <source>Bluetooth-Status</source>
        <translation>Bluetooth-status</translation>
    </message>
    <message>
        <source>Bluetooth-Gerätename</source>
        <translation>Bluetooth-enhedsnavn</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Skift</translation>
    </message>
    <message>
        <source>Busadresse des Bedienteils</source>
        <translation>Betjeningspanelets busadresse</translation>
    </message>
</context>
<context>
    <name>NfcCreditPopup</name>
    <message>
        <source>Aktuelles Guthaben</source>
        <translation>Aktuel saldo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Minute(n)</source>
        <translation>
            <numerusform>minut</numerusform>
            <numerusform>minutter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Session(s)</source>
        <translation>
            <numerusform>session</numerusform>
            <numerusform>sessioner</numerusform>
        </translation>
    </message>
    <message>
        <source>Eigenes Programm geladen!</source>
        <translation>Eget program indlæst!</translation>
    </message>
</context>
<context>
    <name>NfcCreditRechargePopup</name>
    <message>
        <source>Guthaben aufladen</source>
        <translation>Fyld saldo op</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Halten Sie die Karte an den Kartenleser ...</source>
        <translation>Hold kortet mod kortlæseren ...</translation>
    </message>
    <message>
        <source>Die Karte wird beschrieben. Bitte nicht entfernen ...</source>
        <translation>Kortet skrives. Fjern det ikke ...</translation>
    </message>
    <message>
        <source>Neues Guthaben:</source>
        <translation>Ny saldo:</translation>
    </message>
    <message>
        <source>bisher:</source>
        <translation>før:</translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(n)</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minutter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Session(s)</source>
        <translation>
            <numerusform>%n session</numerusform>
            <numerusform>%n sessioner</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NfcCreditSetCreditPopup</name>
    <message>
        <source>Guthaben aufladen</source>
        <translation>Fyld saldo op</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Guthaben in</source>
        <translation>Saldo i</translation>
    </message>
    <message numerus="yes">
        <source>Session(s)</source>
        <translation>
            <numerusform>session</numerusform>
            <numerusform>sessioner</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minute(n)</source>
        <translation>
            <numerusform>minut</numerusform>
            <numerusform>minutter</numerusform>
        </translation>
    </message>
    <message>
        <source>Bisher gewählt:</source>
        <translation>Valgt indtil nu:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessioner</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minutter</translation>
    </message>
</context>
<context>
    <name>NfcPayPopup</name>
    <message>
        <source>NFC-Karte vor den Kartenleser...</source>
        <translation>Hold NFC-kortet mod læseren...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Bitte halten Sie Ihre Karte vor den Kartenleser.</source>
        <translation>Hold dit kort foran kortlæseren.</translation>
    </message>
</context>
<context>
    <name>NumpadPopup</name>
    <message>
        <source>Wert eingeben</source>
        <translation>Indtast værdi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Aktueller Wert:</source>
        <translation>Aktuel værdi:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Slet</translation>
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
        <translation>Driftstimer</translation>
    </message>
    <message>
        <source>Betriebsstunden gesamt</source>
        <translation>Driftstimer i alt</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung</source>
        <translation>Driftstimer siden sidste service</translation>
    </message>
    <message>
        <source>Wartung erledigt</source>
        <translation>Service udført</translation>
    </message>
    <message>
        <source>Nachlaufzeiten</source>
        <translation>Efterløbstider</translation>
    </message>
    <message>
        <source>Nachlauf Kühlventil</source>
        <translation>Efterløb kølventil</translation>
    </message>
    <message>
        <source>Nachlauf Umgebungslicht</source>
        <translation>Efterløb omgivelseslys</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung auf 0 setzen?</source>
        <translation>Sæt driftstimer siden sidste service til 0?</translation>
    </message>
</context>
<context>
    <name>OperatingInstructionsPopup</name>
    <message>
        <source>Bedienungshinweise</source>
        <translation>Betjeningsvejledning</translation>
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
        <translation>1. Læg dig godt til rette på briksen.
2. Vælg et massageprogram eller en hurtigstart-knap.
3. Indstil massagetiden, og start massagen.
4. Intensitet, kropsområde, lys og musik kan du ændre under massagen.
5. Med »Afslut« kan du altid afslutte massagen før tid.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>inch</source>
        <translation>tommer</translation>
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
        <translation>Tysk</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Engelsk</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Dansk</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Svensk</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Norsk</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Finsk</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Estisk</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Lettisk</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Litauisk</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Nederlandsk</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Fransk</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italiensk</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spansk</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portugisisk</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Russisk</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polsk</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Tjekkisk</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Ungarsk</translation>
    </message>
    <message>
        <source>Schulter-Massage</source>
        <translation>Skuldermassage</translation>
    </message>
    <message>
        <source>Lenden-Massage</source>
        <translation>Lændemassage</translation>
    </message>
    <message>
        <source>Bein-Massage</source>
        <translation>Benmassage</translation>
    </message>
    <message>
        <source>Ganzkörper-Massage</source>
        <translation>Helkropsmassage</translation>
    </message>
    <message>
        <source>Rücken-Massage</source>
        <translation>Rygmassage</translation>
    </message>
    <message>
        <source>Punkt-Massage</source>
        <translation>Punktmassage</translation>
    </message>
    <message>
        <source>Beine Massageprogramm</source>
        <translation>Massageprogram ben</translation>
    </message>
    <message>
        <source>Fitte Beine</source>
        <translation>Friske ben</translation>
    </message>
    <message>
        <source>Rücken Massageprogramm</source>
        <translation>Massageprogram ryg</translation>
    </message>
    <message>
        <source>Gesunder Rücken</source>
        <translation>Sund ryg</translation>
    </message>
    <message>
        <source>Ganzkörper Massageprogramm</source>
        <translation>Massageprogram hele kroppen</translation>
    </message>
    <message>
        <source>Pure Entspannung</source>
        <translation>Ren afslapning</translation>
    </message>
    <message>
        <source>Schulter Massageprogramm</source>
        <translation>Massageprogram skuldre</translation>
    </message>
    <message>
        <source>Starke Schultern</source>
        <translation>Stærke skuldre</translation>
    </message>
    <message>
        <source>Muntermacher</source>
        <translation>Opkvikker</translation>
    </message>
    <message>
        <source>Ganzkörper Punktmassage</source>
        <translation>Punktmassage hele kroppen</translation>
    </message>
    <message>
        <source>Rücken Punktmassage</source>
        <translation>Punktmassage ryg</translation>
    </message>
    <message>
        <source>Schulter Punktmassage</source>
        <translation>Punktmassage skuldre</translation>
    </message>
    <message>
        <source>Lenden Punktmassage</source>
        <translation>Punktmassage lænd</translation>
    </message>
    <message>
        <source>Bein Punktmassage</source>
        <translation>Punktmassage ben</translation>
    </message>
    <message>
        <source>Oberschenkel Punktmassage</source>
        <translation>Punktmassage lår</translation>
    </message>
    <message>
        <source>Ganzkörper Lymphmassage</source>
        <translation>Lymfemassage hele kroppen</translation>
    </message>
    <message>
        <source>Bein Lymphmassage</source>
        <translation>Lymfemassage ben</translation>
    </message>
    <message>
        <source>Oberschenkel Lymphmassage</source>
        <translation>Lymfemassage lår</translation>
    </message>
    <message>
        <source>Eigenes Programm</source>
        <translation>Eget program</translation>
    </message>
    <message>
        <source>Nicht ausgewählt</source>
        <translation>Ikke valgt</translation>
    </message>
    <message>
        <source>Spiegel-Massage</source>
        <translation>Spejlmassage</translation>
    </message>
    <message>
        <source>Zickzack-Massage</source>
        <translation>Zigzagmassage</translation>
    </message>
    <message>
        <source>Kreis-Massage</source>
        <translation>Cirkelmassage</translation>
    </message>
    <message>
        <source>Streich-Massage</source>
        <translation>Strygemassage</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Intern</translation>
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
        <translation>Ikke tildelt</translation>
    </message>
    <message>
        <source>Massageprogramm auswählen</source>
        <translation>Vælg massageprogram</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>QuickstartButtonsView</name>
    <message>
        <source>Nicht belegt</source>
        <translation>Ikke tildelt</translation>
    </message>
    <message>
        <source>Tippen Sie auf einen Button, um sein Massageprogramm zu wählen. Ziehen Sie ihn auf einen anderen Platz, um die Reihenfolge zu ändern.</source>
        <translation>Tryk på en knap for at vælge dens massageprogram. Træk den til en anden plads for at ændre rækkefølgen.</translation>
    </message>
    <message>
        <source>Platz</source>
        <translation>Plads</translation>
    </message>
    <message>
        <source>Schnellstart auf dem Startbildschirm</source>
        <translation>Hurtigstart på startskærmen</translation>
    </message>
    <message>
        <source>Nur bei freiem Gerätezugang</source>
        <translation>Kun ved fri adgang til enheden</translation>
    </message>
</context>
<context>
    <name>ReadyStateView</name>
    <message>
        <source>Lockert Nacken und Schultern</source>
        <translation>Løsner nakke og skuldre</translation>
    </message>
    <message>
        <source>Entspannt den unteren Rücken</source>
        <translation>Afspænder lænden</translation>
    </message>
    <message>
        <source>Belebt müde Beine</source>
        <translation>Opfrisker trætte ben</translation>
    </message>
    <message>
        <source>Wohltuend vom Nacken bis zu den Füßen</source>
        <translation>Velgørende fra nakke til fødder</translation>
    </message>
    <message>
        <source>Löst Verspannungen im Rücken</source>
        <translation>Løsner spændinger i ryggen</translation>
    </message>
    <message>
        <source>Massiert gezielt eine Stelle</source>
        <translation>Masserer ét bestemt sted</translation>
    </message>
    <message>
        <source>Regt die Durchblutung der Beine an</source>
        <translation>Stimulerer blodcirkulationen i benene</translation>
    </message>
    <message>
        <source>Kräftigt und lockert den Rücken</source>
        <translation>Styrker og løsner ryggen</translation>
    </message>
    <message>
        <source>Sanfte Wellen für Körper und Geist</source>
        <translation>Blide bølger for krop og sind</translation>
    </message>
    <message>
        <source>Kräftig für Schultern und Nacken</source>
        <translation>Kraftig til skuldre og nakke</translation>
    </message>
    <message>
        <source>Belebt und erfrischt</source>
        <translation>Opkvikker og forfrisker</translation>
    </message>
    <message>
        <source>Sanfte Massage entlang der Lymphbahnen</source>
        <translation>Blid massage langs lymfebanerne</translation>
    </message>
    <message>
        <source>Punktgenaue Massage in festen Schritten</source>
        <translation>Præcis massage i faste trin</translation>
    </message>
    <message>
        <source>Schultermassage starten?</source>
        <translation>Start skuldermassage?</translation>
    </message>
    <message>
        <source>Lendenmassage starten?</source>
        <translation>Start lændemassage?</translation>
    </message>
    <message>
        <source>Beinmassage starten?</source>
        <translation>Start benmassage?</translation>
    </message>
    <message>
        <source>Ganzkörpermassage starten?</source>
        <translation>Start helkropsmassage?</translation>
    </message>
    <message>
        <source>Rückenmassage starten?</source>
        <translation>Start rygmassage?</translation>
    </message>
    <message>
        <source>Punktmassage starten?</source>
        <translation>Start punktmassage?</translation>
    </message>
    <message>
        <source>Beine Massageprogramm starten?</source>
        <translation>Start massageprogram ben?</translation>
    </message>
    <message>
        <source>Fitte Beine starten?</source>
        <translation>Start »Friske ben«?</translation>
    </message>
    <message>
        <source>Rücken Massageprogramm starten?</source>
        <translation>Start massageprogram ryg?</translation>
    </message>
    <message>
        <source>Gesunder Rücken starten?</source>
        <translation>Start »Sund ryg«?</translation>
    </message>
    <message>
        <source>Ganzkörper Massageprogramm starten?</source>
        <translation>Start massageprogram hele kroppen?</translation>
    </message>
    <message>
        <source>Pure Entspannung starten?</source>
        <translation>Start »Ren afslapning«?</translation>
    </message>
    <message>
        <source>Schulter Massageprogramm starten?</source>
        <translation>Start massageprogram skuldre?</translation>
    </message>
    <message>
        <source>Starke Schultern starten?</source>
        <translation>Start »Stærke skuldre«?</translation>
    </message>
    <message>
        <source>Massage starten?</source>
        <translation>Start massage?</translation>
    </message>
    <message>
        <source>Muntermacher starten?</source>
        <translation>Start »Opkvikker«?</translation>
    </message>
    <message>
        <source>%1 starten?</source>
        <translation>Start %1?</translation>
    </message>
    <message>
        <source>Eigene Massage starten?</source>
        <translation>Start egen massage?</translation>
    </message>
    <message>
        <source>Wählen Sie Ihre Massage</source>
        <translation>Vælg din massage</translation>
    </message>
    <message>
        <source>Kein Massageprogramm eingerichtet.</source>
        <translation>Intet massageprogram opsat.</translation>
    </message>
    <message>
        <source>Eigenes Programm</source>
        <translation>Eget program</translation>
    </message>
    <message>
        <source>Tippen Sie auf ein Programm, um es zu starten.</source>
        <translation>Tryk på et program for at starte det.</translation>
    </message>
    <message>
        <source>Von Ihrer Karte geladen</source>
        <translation>Indlæst fra dit kort</translation>
    </message>
    <message>
        <source>Ihre Körpermaße</source>
        <translation>Dine kropsmål</translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation>Højde</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Skulderbredde</translation>
    </message>
    <message>
        <source>Massagezeit</source>
        <translation>Massagetid</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutter</translation>
    </message>
    <message>
        <source>Bedienungshinweise</source>
        <translation>Betjeningsvejledning</translation>
    </message>
</context>
<context>
    <name>RechargeCreditView</name>
    <message>
        <source>Schmal (S)</source>
        <translation>Smal (S)</translation>
    </message>
    <message>
        <source>Mittel (M)</source>
        <translation>Mellem (M)</translation>
    </message>
    <message>
        <source>Breit (L)</source>
        <translation>Bred (L)</translation>
    </message>
    <message>
        <source>Guthaben</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Wird beim Beschreiben auf die Karte gesetzt</source>
        <translation>Sættes på kortet, når det skrives</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Skift</translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation>Højde</translation>
    </message>
    <message>
        <source>Wert antippen, um ihn einzugeben</source>
        <translation>Tryk på værdien for at indtaste den</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Skulderbredde</translation>
    </message>
    <message>
        <source>Karte beschreiben</source>
        <translation>Skriv kort</translation>
    </message>
    <message>
        <source>Karte beschrieben:</source>
        <translation>Kort skrevet:</translation>
    </message>
    <message>
        <source>Guthaben festlegen, dann „Karte beschreiben“ wählen und die Karte an den Kartenleser halten, bis die Meldung erscheint.</source>
        <translation>Fastlæg saldoen, vælg derefter »Skriv kort«, og hold kortet mod kortlæseren, indtil meddelelsen vises.</translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(n)</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minutter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Session(s)</source>
        <translation>
            <numerusform>%n session</numerusform>
            <numerusform>%n sessioner</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReferenceRunView</name>
    <message>
        <source>Die Düsen fahren in die Ausgangsposition.</source>
        <translation>Dyserne kører til udgangsstillingen.</translation>
    </message>
    <message>
        <source>Bitte bleiben Sie liegen, bis die Düsen angekommen sind.</source>
        <translation>Bliv venligst liggende, indtil dyserne er på plads.</translation>
    </message>
</context>
<context>
    <name>ResetPopup</name>
    <message>
        <source>Alle Parameter auf die Werkseinstellungen zurücksetzen?</source>
        <translation>Nulstil alle parametre til fabriksindstillingerne?</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>ResetSettingsView</name>
    <message>
        <source>Zurücksetzen</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Alle Parameter</source>
        <translation>Alle parametre</translation>
    </message>
    <message>
        <source>Werkseinstellungen, das Gerät startet neu.</source>
        <translation>Fabriksindstillinger, enheden genstarter.</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung</source>
        <translation>Driftstimer siden sidste service</translation>
    </message>
    <message>
        <source>Auf 0 setzen</source>
        <translation>Sæt til 0</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung auf 0 setzen?</source>
        <translation>Sæt driftstimer siden sidste service til 0?</translation>
    </message>
</context>
<context>
    <name>SaveSessionView</name>
    <message>
        <source>Ihre Massage ist beendet.</source>
        <translation>Din massage er slut.</translation>
    </message>
    <message>
        <source>Vielen Dank! Bitte stehen Sie langsam auf.</source>
        <translation>Mange tak! Rejs dig langsomt op.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Videre</translation>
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
        <translation>Klinik</translation>
    </message>
    <message>
        <source>US-Version</source>
        <translation>US-version</translation>
    </message>
    <message>
        <source>Individuell</source>
        <translation>Individuel</translation>
    </message>
    <message>
        <source>Bildschirm</source>
        <translation>Skærm</translation>
    </message>
    <message>
        <source>Bildschirm um 180° drehen</source>
        <translation>Drej skærmen 180°</translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation>Farveskema</translation>
    </message>
</context>
<context>
    <name>ServiceEngineeringView</name>
    <message>
        <source>Servicetechnik-Einstellungen</source>
        <translation>Serviceindstillinger</translation>
    </message>
    <message>
        <source>Manuelle Sitzung</source>
        <translation>Manuel session</translation>
    </message>
    <message>
        <source>Düsen von Hand in Position fahren.</source>
        <translation>Kør dyserne i position manuelt.</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Software-Update von SD-Karte</source>
        <translation>Softwareopdatering fra SD-kort</translation>
    </message>
    <message>
        <source>Das Bedienprogramm wird ersetzt, danach startet das Gerät neu.</source>
        <translation>Betjeningsprogrammet udskiftes, derefter genstarter enheden.</translation>
    </message>
    <message>
        <source>Update starten</source>
        <translation>Start opdatering</translation>
    </message>
    <message>
        <source>Status des Updates</source>
        <translation>Opdateringsstatus</translation>
    </message>
    <message>
        <source>Prüfsumme der Software</source>
        <translation>Softwarens kontrolsum</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Vis</translation>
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
        <translation>Massageindstillinger</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Bruger</translation>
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
        <translation>Resttid</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutter</translation>
    </message>
    <message>
        <source>Massage unterbrochen...</source>
        <translation>Massage sat på pause...</translation>
    </message>
    <message>
        <source>Massage läuft ...</source>
        <translation>Massagen kører ...</translation>
    </message>
    <message>
        <source>Düsenposition</source>
        <translation>Dyseposition</translation>
    </message>
    <message>
        <source>Kopf bis Fuß</source>
        <translation>Hoved til fod</translation>
    </message>
    <message>
        <source>Links außen</source>
        <translation>Yderst til venstre</translation>
    </message>
    <message>
        <source>Rechts außen</source>
        <translation>Yderst til højre</translation>
    </message>
    <message>
        <source>Fortsetzen</source>
        <translation>Fortsæt</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Afslut</translation>
    </message>
</context>
<context>
    <name>SetCodesPopup</name>
    <message>
        <source>Session-Code ändern</source>
        <translation>Skift sessionskode</translation>
    </message>
    <message>
        <source>Setup-Code ändern</source>
        <translation>Skift opsætningskode</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Neuen Code mit vier Ziffern eingeben:</source>
        <translation>Indtast en ny firecifret kode:</translation>
    </message>
    <message>
        <source>Aktueller Code:</source>
        <translation>Aktuel kode:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Slet</translation>
    </message>
</context>
<context>
    <name>SetDefaultLanguagePopup</name>
    <message>
        <source>Sprache auswählen ...</source>
        <translation>Vælg sprog ...</translation>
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
        <translation>Vælg sprog ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Sprachen, die Gäste auswählen können:</source>
        <translation>Sprog, som gæster kan vælge:</translation>
    </message>
</context>
<context>
    <name>SetupSessionView</name>
    <message>
        <source>Bitte nehmen Sie die Liegeposition ein.</source>
        <translation>Læg dig venligst i liggestilling.</translation>
    </message>
    <message>
        <source>Legen Sie sich auf den Rücken, der Kopf liegt auf der Kopfstütze.</source>
        <translation>Læg dig på ryggen med hovedet på nakkestøtten.</translation>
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
        <translation>Kontrolsum</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Prüfsumme der installierten Software:</source>
        <translation>Kontrolsum for den installerede software:</translation>
    </message>
</context>
<context>
    <name>SoftwareLicenseInfoView</name>
    <message>
        <source>Softwarelizenzen</source>
        <translation>Softwarelicenser</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Bemærk</translation>
    </message>
    <message>
        <source>Datei(en)</source>
        <translation>fil(er)</translation>
    </message>
    <message>
        <source>Keine Lizenztexte installiert</source>
        <translation>Ingen licenstekster installeret</translation>
    </message>
</context>
<context>
    <name>SoftwareLicensePopup</name>
    <message>
        <source>Softwarelizenzen</source>
        <translation>Softwarelicenser</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Diese Software enthält Open-Source-Komponenten. Die Lizenztexte erhalten Sie auch unter:</source>
        <translation>Denne software indeholder open source-komponenter. Licensteksterne findes også på:</translation>
    </message>
    <message>
        <source>Keine Lizenztexte installiert</source>
        <translation>Ingen licenstekster installeret</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionPopup</name>
    <message>
        <source>Softwareversion</source>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>Bediengerät</source>
        <translation>Betjeningspanel</translation>
    </message>
    <message>
        <source>Hauptsteuerung</source>
        <translation>Hovedstyring</translation>
    </message>
</context>
<context>
    <name>SpaSetupView</name>
    <message>
        <source>Audio</source>
        <translation>Lyd</translation>
    </message>
    <message>
        <source>Licht, Duft, Bluetooth</source>
        <translation>Lys, duft, Bluetooth</translation>
    </message>
    <message>
        <source>Lautstärke Standby</source>
        <translation>Lydstyrke standby</translation>
    </message>
    <message>
        <source>Lautstärke Sitzungsstart</source>
        <translation>Lydstyrke ved sessionsstart</translation>
    </message>
    <message>
        <source>Grundlautstärke</source>
        <translation>Grundlydstyrke</translation>
    </message>
    <message>
        <source>Lautstärke Sprachausgabe</source>
        <translation>Lydstyrke for tale</translation>
    </message>
    <message>
        <source>Bass / Höhen</source>
        <translation>Bas / diskant</translation>
    </message>
    <message>
        <source>Sprachführung</source>
        <translation>Stemmevejledning</translation>
    </message>
    <message>
        <source>Duft (Voreinstellung)</source>
        <translation>Duft (forindstilling)</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>Intensität Farblicht</source>
        <translation>Intensitet farvelys</translation>
    </message>
    <message>
        <source>Intensität Beauty Light</source>
        <translation>Intensitet Beauty Light</translation>
    </message>
    <message>
        <source>Bluetooth-Gerätename</source>
        <translation>Bluetooth-enhedsnavn</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Skift</translation>
    </message>
</context>
<context>
    <name>StartMassagePinPopup</name>
    <message>
        <source>Starte Massage mit PIN-Code</source>
        <translation>Start massage med PIN-kode</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Geben Sie Ihren PIN-Code ein:</source>
        <translation>Indtast din PIN-kode:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Falscher PIN-Code</source>
        <translation>Forkert PIN-kode</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Massagezeit</source>
        <translation>Massagetid</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutter</translation>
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
        <translation>LED-spa aktiveret</translation>
    </message>
    <message>
        <source>Button Massage-Einstellungen</source>
        <translation>Knap massageindstillinger</translation>
    </message>
    <message>
        <source>Individueller Massagestil</source>
        <translation>Individuel massagestil</translation>
    </message>
    <message>
        <source>Zeiteinstellung per Tastenfeld</source>
        <translation>Tidsindstilling via tastatur</translation>
    </message>
    <message>
        <source>Zeiteinstellung</source>
        <translation>Tidsindstilling</translation>
    </message>
    <message>
        <source>Aufzeichnung nach Sitzung speichern</source>
        <translation>Gem optagelse efter session</translation>
    </message>
    <message>
        <source>Aufzeichnung laden</source>
        <translation>Indlæs optagelse</translation>
    </message>
    <message>
        <source>Audio aktiv</source>
        <translation>Lyd aktiv</translation>
    </message>
    <message>
        <source>Bluetooth aktiv</source>
        <translation>Bluetooth aktiv</translation>
    </message>
    <message>
        <source>Zoll und Fahrenheit</source>
        <translation>Tommer og Fahrenheit</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>Tastelås</translation>
    </message>
    <message>
        <source>Grundstellung nach Sitzung</source>
        <translation>Udgangsstilling efter session</translation>
    </message>
    <message>
        <source>NFC-Karten initialisieren</source>
        <translation>Initialiser NFC-kort</translation>
    </message>
    <message>
        <source>Bildschirm drehen</source>
        <translation>Drej skærm</translation>
    </message>
    <message>
        <source>Wassermischer</source>
        <translation>Vandblander</translation>
    </message>
    <message>
        <source>Druckbegrenzung nach Temperatur</source>
        <translation>Trykbegrænsning efter temperatur</translation>
    </message>
    <message>
        <source>Sprachführung</source>
        <translation>Stemmevejledning</translation>
    </message>
    <message>
        <source>Demo-Modus</source>
        <translation>Demotilstand</translation>
    </message>
    <message>
        <source>Gerät reinigen nach Sitzung</source>
        <translation>Rengør enheden efter session</translation>
    </message>
    <message>
        <source>Schnellstart</source>
        <translation>Hurtigstart</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Einstellschalter</source>
        <translation>Indstillingskontakter</translation>
    </message>
    <message>
        <source>Anmelde-Timeout Gast</source>
        <translation>Login-timeout gæst</translation>
    </message>
    <message>
        <source>Anmelde-Timeout Einstellungen</source>
        <translation>Login-timeout indstillinger</translation>
    </message>
    <message>
        <source>Soll-Wassertemperatur</source>
        <translation>Ønsket vandtemperatur</translation>
    </message>
    <message>
        <source>Druckbegrenzung ab Temperatur</source>
        <translation>Trykbegrænsning fra temperatur</translation>
    </message>
    <message>
        <source>Absenkung der Druckbegrenzung</source>
        <translation>Sænkning af trykbegrænsningen</translation>
    </message>
    <message>
        <source>System zurücksetzen</source>
        <translation>Nulstil system</translation>
    </message>
    <message>
        <source>Alle Parameter erhalten ihre Werkseinstellung.</source>
        <translation>Alle parametre får deres fabriksindstilling.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Nulstil</translation>
    </message>
</context>
<context>
    <name>UnitSystemPopup</name>
    <message>
        <source>Einheitensystem</source>
        <translation>Enhedssystem</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Metrisch (cm, °C)</source>
        <translation>Metrisk (cm, °C)</translation>
    </message>
    <message>
        <source>Imperial (inch, °F)</source>
        <translation>Imperial (tommer, °F)</translation>
    </message>
</context>
<context>
    <name>UserSection</name>
    <message>
        <source>Körpergröße</source>
        <translation>Højde</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Skulderbredde</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Keine Dateien</source>
        <translation>Ingen filer</translation>
    </message>
    <message>
        <source>Videos und Bilder der SD-Karte</source>
        <translation>Videoer og billeder på SD-kortet</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videoer</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Billeder</translation>
    </message>
</context>
<context>
    <name>WellnessSection</name>
    <message>
        <source>Farblicht</source>
        <translation>Farvelys</translation>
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
        <translation>Lyd</translation>
    </message>
    <message>
        <source>Keine Wellness-Funktionen verfügbar</source>
        <translation>Ingen wellnessfunktioner tilgængelige</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>Bereit zum Koppeln</source>
        <translation>Klar til parring</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Forbundet</translation>
    </message>
    <message>
        <source>Wiedergabe</source>
        <translation>Afspiller</translation>
    </message>
    <message>
        <source>Farblichtprogramm</source>
        <translation>Farvelysprogram</translation>
    </message>
    <message>
        <source>Individuell</source>
        <translation>Individuel</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farve</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensitet</translation>
    </message>
    <message>
        <source>Effektbeleuchtung</source>
        <translation>Effektbelysning</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Audioquelle</source>
        <translation>Lydkilde</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <translation>Lydstyrke</translation>
    </message>
    <message>
        <source>Vorheriger Titel</source>
        <translation>Forrige nummer</translation>
    </message>
    <message>
        <source>Wiedergabe fortsetzen</source>
        <translation>Genoptag afspilning</translation>
    </message>
    <message>
        <source>Wiedergabe anhalten</source>
        <translation>Sæt afspilning på pause</translation>
    </message>
    <message>
        <source>Nächster Titel</source>
        <translation>Næste nummer</translation>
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
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Expert Modus</source>
        <translation>Ekspertmodus</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>DEMO</translation>
    </message>
</context>
</TS>
