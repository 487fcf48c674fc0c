<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT" sourcelanguage="de_DE">
<context>
    <name>AdjustMotorPositionView</name>
    <message>
        <source>Motorpositionen einstellen</source>
        <translation>Nustatyti variklių padėtis</translation>
    </message>
    <message>
        <source>Motorposition %1: </source>
        <translation>Variklio %1 padėtis: </translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensyvumas</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Išeiti</translation>
    </message>
</context>
<context>
    <name>AudioFolderPopup</name>
    <message>
        <source>Ordner auswählen ...</source>
        <translation>Pasirinkti aplanką ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keine Ordner gefunden</source>
        <translation>Aplankų nerasta</translation>
    </message>
</context>
<context>
    <name>AudioSourcePopup</name>
    <message>
        <source>Audioquelle ändern ...</source>
        <translation>Keisti garso šaltinį ...</translation>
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
        <translation>Nustatymų kodas</translation>
    </message>
    <message>
        <source>Zugang zu den Einstellungen</source>
        <translation>Prieiga prie nustatymų</translation>
    </message>
    <message>
        <source>Session-Code</source>
        <translation>Seanso kodas</translation>
    </message>
    <message>
        <source>Freigabe einer Massage im Modus PIN-Code</source>
        <translation>Masažo įjungimas PIN kodo režimu</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Keisti</translation>
    </message>
    <message>
        <source>Bewahren Sie einen neuen Setup-Code sorgfältig auf: Ohne ihn sind die Einstellungen nicht mehr erreichbar.</source>
        <translation>Naują nustatymų kodą saugokite kruopščiai: be jo nustatymai nebepasiekiami.</translation>
    </message>
</context>
<context>
    <name>BodyAreaDefPopup</name>
    <message>
        <source>Zu massierenden Körperbereich ändern</source>
        <translation>Keisti masažuojamą kūno sritį</translation>
    </message>
</context>
<context>
    <name>BodyAreaPopup</name>
    <message>
        <source>Massageprogramm ändern</source>
        <translation>Keisti masažo programą</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Position halten</source>
        <translation>Laikyti padėtį</translation>
    </message>
</context>
<context>
    <name>BodySizePopup</name>
    <message>
        <source>Körpergröße ändern</source>
        <translation>Keisti ūgį</translation>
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
        <translation>Baigti anksčiau ...</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Taip</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Möchten Sie die individuelle Massage wirklich beenden?</source>
        <translation>Ar tikrai norite baigti individualų masažą?</translation>
    </message>
</context>
<context>
    <name>ChipPayReadyStateView</name>
    <message>
        <source>Individuelle Massage</source>
        <translation>Individualus masažas</translation>
    </message>
    <message>
        <source>Führen Sie die Düsen selbst dorthin, wo es Ihnen guttut.</source>
        <translation>Patys nukreipkite purkštukus ten, kur jums malonu.</translation>
    </message>
    <message>
        <source>Ihre Körpermaße</source>
        <translation>Jūsų kūno matmenys</translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation>Ūgis</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Pečių plotis</translation>
    </message>
</context>
<context>
    <name>CleanDeviceView</name>
    <message>
        <source>Bitte reinigen Sie die Liege.</source>
        <translation>Prašome išvalyti gultą.</translation>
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
        <translation>Keisti intensyvumą ...</translation>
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
        <translation>Šviesos programa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Individuell ...</source>
        <translation>Individualus ...</translation>
    </message>
</context>
<context>
    <name>ColorLightRgbPopup</name>
    <message>
        <source>Farblicht Farbe ändern ...</source>
        <translation>Keisti šviesos spalvą ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Raudona</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Žalia</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Mėlyna</translation>
    </message>
</context>
<context>
    <name>CurrentWarningsView</name>
    <message>
        <source>IIC bus timeout</source>
        <translation>IIC magistralės laiko viršijimas</translation>
    </message>
    <message>
        <source>Frequency converter connection</source>
        <translation>Dažnio keitiklio ryšys</translation>
    </message>
    <message>
        <source>Aktuelle Warnungen</source>
        <translation>Dabartiniai įspėjimai</translation>
    </message>
    <message>
        <source>Keine Warnungen vorhanden.</source>
        <translation>Įspėjimų nėra.</translation>
    </message>
    <message>
        <source>Warnungen zurücksetzen</source>
        <translation>Atstatyti įspėjimus</translation>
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
        <translation>MODULIS</translation>
    </message>
</context>
<context>
    <name>DeviceInfoCustomerServiceView</name>
    <message>
        <source>Geräte-Info</source>
        <translation>Įrenginio info</translation>
    </message>
    <message>
        <source>Platine (Adresse)</source>
        <translation>Plokštė (adresas)</translation>
    </message>
    <message>
        <source>Busstatus</source>
        <translation>Magistralės būsena</translation>
    </message>
    <message>
        <source>Software-ID</source>
        <translation>Programos ID</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versija</translation>
    </message>
    <message>
        <source>Kundendienst</source>
        <translation>Klientų aptarnavimas</translation>
    </message>
    <message>
        <source>vanto Service · Telefon +49 (0)000 000000 · service@example.com</source>
        <translation>vanto Service · Telefonas +49 (0)000 000000 · service@example.com</translation>
    </message>
    <message>
        <source>Softwarelizenzen</source>
        <translation>Programinės įrangos licencijos</translation>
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
        <translation>Klinika</translation>
    </message>
    <message>
        <source>US-Version</source>
        <translation>JAV versija</translation>
    </message>
    <message>
        <source>Bedienteil</source>
        <translation>Valdymo pultas</translation>
    </message>
    <message>
        <source>Softwareversion</source>
        <translation>Programinės įrangos versija</translation>
    </message>
    <message>
        <source>Gerätevariante</source>
        <translation>Įrenginio variantas</translation>
    </message>
    <message>
        <source>Prüfsumme</source>
        <translation>Kontrolinė suma</translation>
    </message>
    <message>
        <source>Betriebsstunden gesamt</source>
        <translation>Iš viso darbo valandų</translation>
    </message>
    <message>
        <source>h</source>
        <translation>val.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Atstatyti</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Atidaryti</translation>
    </message>
</context>
<context>
    <name>EffectIlluminationPopup</name>
    <message>
        <source>Effektbeleuchtung ändern ...</source>
        <translation>Keisti efektinį apšvietimą ...</translation>
    </message>
</context>
<context>
    <name>EffectIlluminationRgbPopup</name>
    <message>
        <source>Effektbeleuchtung individuell ändern ...</source>
        <translation>Individualiai keisti efektinį apšvietimą ...</translation>
    </message>
</context>
<context>
    <name>ErrorHistoryView</name>
    <message>
        <source>Fehlerhistorie</source>
        <translation>Klaidų istorija</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Klaida</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Gerätestatus</source>
        <translation>Įrenginio būsena</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Būsena</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Aktyvi</translation>
    </message>
    <message>
        <source>Keine Einträge vorhanden.</source>
        <translation>Įrašų nėra.</translation>
    </message>
</context>
<context>
    <name>ErrorView</name>
    <message>
        <source>Gerätestörung</source>
        <translation>Įrenginio gedimas</translation>
    </message>
</context>
<context>
    <name>FinishMassageEarlyPopup</name>
    <message>
        <source>Massage vorzeitig beenden</source>
        <translation>Baigti masažą anksčiau</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Taip</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Möchten Sie Ihre Massage wirklich jetzt beenden?</source>
        <translation>Ar tikrai norite dabar baigti masažą?</translation>
    </message>
</context>
<context>
    <name>FreeProgramSessionView</name>
    <message>
        <source>Freies Programm</source>
        <translation>Laisvoji programa</translation>
    </message>
    <message>
        <source>Düsendruck</source>
        <translation>Purkštukų slėgis</translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit</source>
        <translation>Purkštukų greitis</translation>
    </message>
    <message>
        <source>Düsen gespiegelt</source>
        <translation>Veidrodiniai purkštukai</translation>
    </message>
    <message>
        <source>Düsen synchron</source>
        <translation>Sinchroniniai purkštukai</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Išeiti</translation>
    </message>
</context>
<context>
    <name>IndividuallyMassageView</name>
    <message>
        <source>Individuelle Massage</source>
        <translation>Individualus masažas</translation>
    </message>
    <message>
        <source>Ziehen Sie die Düsen an die gewünschte Stelle.</source>
        <translation>Nuvilkite purkštukus į norimą vietą.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensyvumas</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Trukmė</translation>
    </message>
    <message>
        <source>Gespeicherte Punkte: %1</source>
        <translation>Išsaugoti taškai: %1</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Išeiti</translation>
    </message>
    <message>
        <source>Punkt speichern</source>
        <translation>Išsaugoti tašką</translation>
    </message>
</context>
<context>
    <name>KeyLockPopup</name>
    <message>
        <source>Keylock Modus aktivieren ...</source>
        <translation>Įjungti mygtukų užraktą ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keylock Modus</source>
        <translation>Mygtukų užraktas</translation>
    </message>
    <message>
        <source>Maximale Intensität</source>
        <translation>Didžiausias intensyvumas</translation>
    </message>
    <message>
        <source>Intensität beim Start</source>
        <translation>Pradinis intensyvumas</translation>
    </message>
</context>
<context>
    <name>KeyboardPopup</name>
    <message>
        <source>Text eingeben</source>
        <translation>Įvesti tekstą</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Atšaukti</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Sprache auswählen ...</source>
        <translation>Pasirinkti kalbą ...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Atšaukti</translation>
    </message>
</context>
<context>
    <name>LanguageUnitsView</name>
    <message>
        <source>Standardsprache</source>
        <translation>Numatytoji kalba</translation>
    </message>
    <message>
        <source>Nach jeder Massage wieder eingestellt</source>
        <translation>Atkuriama po kiekvieno masažo</translation>
    </message>
    <message>
        <source>Sprachen für Gäste</source>
        <translation>Kalbos svečiams</translation>
    </message>
    <message>
        <source>Auswahl über die Flagge im Kopf</source>
        <translation>Pasirenkama vėliavėle antraštėje</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Keisti</translation>
    </message>
    <message>
        <source>Einheitensystem</source>
        <translation>Vienetų sistema</translation>
    </message>
    <message>
        <source>Längen in</source>
        <translation>Ilgis:</translation>
    </message>
    <message>
        <source>Temperaturen in</source>
        <translation>temperatūra:</translation>
    </message>
    <message>
        <source>Imperial (inch, °F)</source>
        <translation>Imperinė (col., °F)</translation>
    </message>
    <message>
        <source>Metrisch (cm, °C)</source>
        <translation>Metrinė (cm, °C)</translation>
    </message>
    <message>
        <source>Gäste wählen ihre Sprache über die Flagge in der Kopfzeile. Nach jeder Massage gilt wieder die Standardsprache.</source>
        <translation>Svečiai kalbą pasirenka vėliavėle antraštėje. Po kiekvieno masažo vėl taikoma numatytoji kalba.</translation>
    </message>
</context>
<context>
    <name>LightingView</name>
    <message>
        <source>Beleuchtung</source>
        <translation>Apšvietimas</translation>
    </message>
    <message>
        <source>Farblichtprogramm</source>
        <translation>Šviesos programa</translation>
    </message>
    <message>
        <source>Intensität Farblicht</source>
        <translation>Spalvotos šviesos intensyvumas</translation>
    </message>
    <message>
        <source>Intensität Beauty Light</source>
        <translation>Beauty Light intensyvumas</translation>
    </message>
</context>
<context>
    <name>LoginPopup</name>
    <message>
        <source>Anmelden per PIN-Code</source>
        <translation>Prisijungimas PIN kodu</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Geben Sie Ihren PIN-Code ein:</source>
        <translation>Įveskite PIN kodą:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>Falscher PIN-Code</source>
        <translation>Neteisingas PIN kodas</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>So starten Sie Ihre Massage:</source>
        <translation>Kaip pradėti masažą:</translation>
    </message>
    <message>
        <source>Legen Sie sich bequem auf die Liege.</source>
        <translation>Patogiai atsigulkite ant gulto.</translation>
    </message>
    <message>
        <source>Berühren Sie den Bildschirm.</source>
        <translation>Palieskite ekraną.</translation>
    </message>
    <message>
        <source>Wählen und starten Sie Ihre Massage.</source>
        <translation>Pasirinkite ir pradėkite masažą.</translation>
    </message>
    <message>
        <source>Bitte berühren Sie den Bildschirm</source>
        <translation>Prašome paliesti ekraną</translation>
    </message>
    <message>
        <source>Schnellstart</source>
        <translation>Greitasis paleidimas</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Kundenkarte erstellen</source>
        <translation>Sukurti kliento kortelę</translation>
    </message>
    <message>
        <source>Sprache, Maßeinheiten</source>
        <translation>Kalba, matavimo vienetai</translation>
    </message>
    <message>
        <source>Massage-Einstellungen</source>
        <translation>Masažo nustatymai</translation>
    </message>
    <message>
        <source>Massagezeit/Gerätezugang</source>
        <translation>Masažo trukmė/prieiga</translation>
    </message>
    <message>
        <source>Massageprogramme</source>
        <translation>Masažo programos</translation>
    </message>
    <message>
        <source>Schnellstart-Buttons</source>
        <translation>Greitojo paleidimo mygtukai</translation>
    </message>
    <message>
        <source>Berechtigungen im Betrieb</source>
        <translation>Naudojimo teisės</translation>
    </message>
    <message>
        <source>Spa-Einstellungen</source>
        <translation>Spa nustatymai</translation>
    </message>
    <message>
        <source>Systemeinstellungen</source>
        <translation>Sistemos nustatymai</translation>
    </message>
    <message>
        <source>Betriebszeiten</source>
        <translation>Darbo valandos</translation>
    </message>
    <message>
        <source>Aktuelle Warnungen</source>
        <translation>Dabartiniai įspėjimai</translation>
    </message>
    <message>
        <source>Fehlerhistorie</source>
        <translation>Klaidų istorija</translation>
    </message>
    <message>
        <source>Geräte-Info</source>
        <translation>Įrenginio info</translation>
    </message>
    <message>
        <source>Servicetechnik-Einstellungen</source>
        <translation>Serviso nustatymai</translation>
    </message>
</context>
<context>
    <name>MassageSection</name>
    <message>
        <source>Massageprogramm</source>
        <translation>Masažo programa</translation>
    </message>
    <message>
        <source>Massagetechnik</source>
        <translation>Masažo technika</translation>
    </message>
    <message>
        <source>Massageart</source>
        <translation>Masažo tipas</translation>
    </message>
    <message>
        <source>Kontinuierlich</source>
        <translation>Nepertraukiamas</translation>
    </message>
    <message>
        <source>Pulsierend</source>
        <translation>Pulsuojantis</translation>
    </message>
    <message>
        <source>Massagezeit</source>
        <translation>Masažo trukmė</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>min.</translation>
    </message>
</context>
<context>
    <name>MassageSetupSection</name>
    <message>
        <source>Düsendruck</source>
        <translation>Purkštukų slėgis</translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit</source>
        <translation>Purkštukų greitis</translation>
    </message>
    <message>
        <source>Düsendruck beim Start</source>
        <translation>Pradinis purkštukų slėgis</translation>
    </message>
    <message>
        <source>Maximaler Düsendruck</source>
        <translation>Didžiausias purkštukų slėgis</translation>
    </message>
</context>
<context>
    <name>MassageSetupView</name>
    <message>
        <source>Schmal (S)</source>
        <translation>Siauri (S)</translation>
    </message>
    <message>
        <source>Mittel (M)</source>
        <translation>Vidutiniai (M)</translation>
    </message>
    <message>
        <source>Breit (L)</source>
        <translation>Platūs (L)</translation>
    </message>
    <message>
        <source>Körperbereich bei Massagestart</source>
        <translation>Kūno sritis masažo pradžioje</translation>
    </message>
    <message>
        <source>Voreinstellung für jede neue Massage</source>
        <translation>Numatytoji kiekvienam naujam masažui</translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit bei Massagestart</source>
        <translation>Purkštukų greitis masažo pradžioje</translation>
    </message>
    <message>
        <source>Schulterbreite bei Massagestart</source>
        <translation>Pečių plotis masažo pradžioje</translation>
    </message>
    <message>
        <source>Diese Werte gelten zu Beginn jeder Massage. Der Gast kann sie während der Massage ändern.</source>
        <translation>Šios vertės taikomos kiekvieno masažo pradžioje. Svečias gali jas keisti masažo metu.</translation>
    </message>
    <message>
        <source>Massagetechnik bei Massagestart</source>
        <translation>Masažo technika masažo pradžioje</translation>
    </message>
</context>
<context>
    <name>MassageTechniquePopup</name>
    <message>
        <source>Massagetechnik ändern ...</source>
        <translation>Keisti masažo techniką ...</translation>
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
        <translation>min.</translation>
    </message>
    <message>
        <source>Maximale Massagezeit</source>
        <translation>Didžiausia masažo trukmė</translation>
    </message>
    <message>
        <source>Längste Zeit, die ein Gast wählen kann</source>
        <translation>Ilgiausia trukmė, kurią gali pasirinkti svečias</translation>
    </message>
    <message>
        <source>Gesperrte Massagezeit</source>
        <translation>Fiksuota masažo trukmė</translation>
    </message>
    <message>
        <source>Feste Massagezeit, wenn der Gast sie nicht einstellt</source>
        <translation>Fiksuota trukmė, jei svečias jos nenustato</translation>
    </message>
    <message>
        <source>Pausenfunktion</source>
        <translation>Pauzės funkcija</translation>
    </message>
    <message>
        <source>Der Gast kann die Massage unterbrechen</source>
        <translation>Svečias gali pristabdyti masažą</translation>
    </message>
    <message>
        <source>Zeiteinstellung durch den Gast</source>
        <translation>Trukmę nustato svečias</translation>
    </message>
    <message>
        <source>Sonst gilt die gesperrte Massagezeit</source>
        <translation>Kitaip taikoma fiksuota trukmė</translation>
    </message>
    <message>
        <source>Gerätezugang</source>
        <translation>Prieiga prie įrenginio</translation>
    </message>
    <message>
        <source>Wie eine Massage freigegeben wird</source>
        <translation>Kaip įjungiamas masažas</translation>
    </message>
    <message>
        <source>Frei</source>
        <translation>Nemokamai</translation>
    </message>
    <message>
        <source>Bezahlung (Münzer)</source>
        <translation>Mokėjimas (monetos)</translation>
    </message>
    <message>
        <source>NFC-Guthaben</source>
        <translation>NFC likutis</translation>
    </message>
    <message>
        <source>PIN-Code</source>
        <translation>PIN kodas</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsView</name>
    <message>
        <source>nicht aktiv</source>
        <translation>neaktyvus</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>aktyvus</translation>
    </message>
    <message>
        <source>verbunden</source>
        <translation>prijungtas</translation>
    </message>
    <message>
        <source>Wiedergabe</source>
        <translation>Grojama</translation>
    </message>
    <message>
        <source>Netzwerk und Bluetooth</source>
        <translation>Tinklas ir Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth aktiv</source>
        <translation>Bluetooth įjungtas</translation>
    </message>
    <message>
        <source>Bluetooth-Status</source>
        <translation>Bluetooth būsena</translation>
    </message>
    <message>
        <source>Bluetooth-Gerätename</source>
        <translation>Bluetooth įrenginio pavadinimas</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Keisti</translation>
    </message>
    <message>
        <source>Busadresse des Bedienteils</source>
        <translation>Valdymo pulto magistralės adresas</translation>
    </message>
</context>
<context>
    <name>NfcCreditPopup</name>
    <message>
        <source>Aktuelles Guthaben</source>
        <translation>Dabartinis likutis</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Minute(n)</source>
        <translation>
            <numerusform>minutė</numerusform>
            <numerusform>minutės</numerusform>
            <numerusform>minučių</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Session(s)</source>
        <translation>
            <numerusform>seansas</numerusform>
            <numerusform>seansai</numerusform>
            <numerusform>seansų</numerusform>
        </translation>
    </message>
    <message>
        <source>Eigenes Programm geladen!</source>
        <translation>Savo programa įkelta!</translation>
    </message>
</context>
<context>
    <name>NfcCreditRechargePopup</name>
    <message>
        <source>Guthaben aufladen</source>
        <translation>Papildyti likutį</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Halten Sie die Karte an den Kartenleser ...</source>
        <translation>Priglauskite kortelę prie skaitytuvo ...</translation>
    </message>
    <message>
        <source>Die Karte wird beschrieben. Bitte nicht entfernen ...</source>
        <translation>Kortelė įrašoma. Neatitraukite ...</translation>
    </message>
    <message>
        <source>Neues Guthaben:</source>
        <translation>Naujas likutis:</translation>
    </message>
    <message>
        <source>bisher:</source>
        <translation>anksčiau:</translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(n)</source>
        <translation>
            <numerusform>%n minutė</numerusform>
            <numerusform>%n minutės</numerusform>
            <numerusform>%n minučių</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Session(s)</source>
        <translation>
            <numerusform>%n seansas</numerusform>
            <numerusform>%n seansai</numerusform>
            <numerusform>%n seansų</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NfcCreditSetCreditPopup</name>
    <message>
        <source>Guthaben aufladen</source>
        <translation>Papildyti likutį</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Guthaben in</source>
        <translation>Likutis</translation>
    </message>
    <message numerus="yes">
        <source>Session(s)</source>
        <translation>
            <numerusform>seansas</numerusform>
            <numerusform>seansai</numerusform>
            <numerusform>seansų</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minute(n)</source>
        <translation>
            <numerusform>minutė</numerusform>
            <numerusform>minutės</numerusform>
            <numerusform>minučių</numerusform>
        </translation>
    </message>
    <message>
        <source>Bisher gewählt:</source>
        <translation>Iki šiol pasirinkta:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Seansai</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minutės</translation>
    </message>
</context>
<context>
    <name>NfcPayPopup</name>
    <message>
        <source>NFC-Karte vor den Kartenleser...</source>
        <translation>NFC kortelę prie skaitytuvo...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Bitte halten Sie Ihre Karte vor den Kartenleser.</source>
        <translation>Priglauskite kortelę prie kortelių skaitytuvo.</translation>
    </message>
</context>
<context>
    <name>NumpadPopup</name>
    <message>
        <source>Wert eingeben</source>
        <translation>Įvesti vertę</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Aktueller Wert:</source>
        <translation>Dabartinė vertė:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Ištrinti</translation>
    </message>
</context>
<context>
    <name>OperatingHoursView</name>
    <message>
        <source>h</source>
        <translation>val.</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Betriebszeiten</source>
        <translation>Darbo valandos</translation>
    </message>
    <message>
        <source>Betriebsstunden gesamt</source>
        <translation>Iš viso darbo valandų</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung</source>
        <translation>Darbo valandos nuo paskutinės priežiūros</translation>
    </message>
    <message>
        <source>Wartung erledigt</source>
        <translation>Priežiūra atlikta</translation>
    </message>
    <message>
        <source>Nachlaufzeiten</source>
        <translation>Papildomo veikimo laikai</translation>
    </message>
    <message>
        <source>Nachlauf Kühlventil</source>
        <translation>Aušinimo vožtuvo papildomas veikimas</translation>
    </message>
    <message>
        <source>Nachlauf Umgebungslicht</source>
        <translation>Aplinkos šviesos papildomas veikimas</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung auf 0 setzen?</source>
        <translation>Nustatyti darbo valandas nuo paskutinės priežiūros į 0?</translation>
    </message>
</context>
<context>
    <name>OperatingInstructionsPopup</name>
    <message>
        <source>Bedienungshinweise</source>
        <translation>Naudojimo instrukcija</translation>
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
        <translation>1. Patogiai atsigulkite ant gulto.
2. Pasirinkite masažo programą arba greitojo paleidimo mygtuką.
3. Nustatykite masažo trukmę ir pradėkite masažą.
4. Masažo metu galite keisti intensyvumą, kūno sritį, šviesą ir muziką.
5. Mygtuku „Baigti“ masažą galite bet kada baigti anksčiau.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>inch</source>
        <translation>col.</translation>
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
        <translation>Vokiečių</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Anglų</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Danų</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Švedų</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Norvegų</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Suomių</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Estų</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Latvių</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Lietuvių</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Nyderlandų</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Prancūzų</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italų</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Ispanų</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portugalų</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Rusų</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Lenkų</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Čekų</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Vengrų</translation>
    </message>
    <message>
        <source>Schulter-Massage</source>
        <translation>Pečių masažas</translation>
    </message>
    <message>
        <source>Lenden-Massage</source>
        <translation>Juosmens masažas</translation>
    </message>
    <message>
        <source>Bein-Massage</source>
        <translation>Kojų masažas</translation>
    </message>
    <message>
        <source>Ganzkörper-Massage</source>
        <translation>Viso kūno masažas</translation>
    </message>
    <message>
        <source>Rücken-Massage</source>
        <translation>Nugaros masažas</translation>
    </message>
    <message>
        <source>Punkt-Massage</source>
        <translation>Taškinis masažas</translation>
    </message>
    <message>
        <source>Beine Massageprogramm</source>
        <translation>Kojų masažo programa</translation>
    </message>
    <message>
        <source>Fitte Beine</source>
        <translation>Žvalios kojos</translation>
    </message>
    <message>
        <source>Rücken Massageprogramm</source>
        <translation>Nugaros masažo programa</translation>
    </message>
    <message>
        <source>Gesunder Rücken</source>
        <translation>Sveika nugara</translation>
    </message>
    <message>
        <source>Ganzkörper Massageprogramm</source>
        <translation>Viso kūno masažo programa</translation>
    </message>
    <message>
        <source>Pure Entspannung</source>
        <translation>Visiškas atsipalaidavimas</translation>
    </message>
    <message>
        <source>Schulter Massageprogramm</source>
        <translation>Pečių masažo programa</translation>
    </message>
    <message>
        <source>Starke Schultern</source>
        <translation>Stiprūs pečiai</translation>
    </message>
    <message>
        <source>Muntermacher</source>
        <translation>Žvalumas</translation>
    </message>
    <message>
        <source>Ganzkörper Punktmassage</source>
        <translation>Viso kūno taškinis masažas</translation>
    </message>
    <message>
        <source>Rücken Punktmassage</source>
        <translation>Nugaros taškinis masažas</translation>
    </message>
    <message>
        <source>Schulter Punktmassage</source>
        <translation>Pečių taškinis masažas</translation>
    </message>
    <message>
        <source>Lenden Punktmassage</source>
        <translation>Juosmens taškinis masažas</translation>
    </message>
    <message>
        <source>Bein Punktmassage</source>
        <translation>Kojų taškinis masažas</translation>
    </message>
    <message>
        <source>Oberschenkel Punktmassage</source>
        <translation>Šlaunų taškinis masažas</translation>
    </message>
    <message>
        <source>Ganzkörper Lymphmassage</source>
        <translation>Viso kūno limfodrenažas</translation>
    </message>
    <message>
        <source>Bein Lymphmassage</source>
        <translation>Kojų limfodrenažas</translation>
    </message>
    <message>
        <source>Oberschenkel Lymphmassage</source>
        <translation>Šlaunų limfodrenažas</translation>
    </message>
    <message>
        <source>Eigenes Programm</source>
        <translation>Savo programa</translation>
    </message>
    <message>
        <source>Nicht ausgewählt</source>
        <translation>Nepasirinkta</translation>
    </message>
    <message>
        <source>Spiegel-Massage</source>
        <translation>Veidrodinis masažas</translation>
    </message>
    <message>
        <source>Zickzack-Massage</source>
        <translation>Zigzaginis masažas</translation>
    </message>
    <message>
        <source>Kreis-Massage</source>
        <translation>Sukamasis masažas</translation>
    </message>
    <message>
        <source>Streich-Massage</source>
        <translation>Glostomasis masažas</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Išjungta</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Vidinis</translation>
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
        <translation>Nepriskirta</translation>
    </message>
    <message>
        <source>Massageprogramm auswählen</source>
        <translation>Pasirinkti masažo programą</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Atšaukti</translation>
    </message>
</context>
<context>
    <name>QuickstartButtonsView</name>
    <message>
        <source>Nicht belegt</source>
        <translation>Nepriskirta</translation>
    </message>
    <message>
        <source>Tippen Sie auf einen Button, um sein Massageprogramm zu wählen. Ziehen Sie ihn auf einen anderen Platz, um die Reihenfolge zu ändern.</source>
        <translation>Palieskite mygtuką, kad pasirinktumėte jo masažo programą. Nuvilkite jį į kitą vietą, kad pakeistumėte tvarką.</translation>
    </message>
    <message>
        <source>Platz</source>
        <translation>Vieta</translation>
    </message>
    <message>
        <source>Schnellstart auf dem Startbildschirm</source>
        <translation>Greitasis paleidimas pradžios ekrane</translation>
    </message>
    <message>
        <source>Nur bei freiem Gerätezugang</source>
        <translation>Tik esant nemokamai prieigai</translation>
    </message>
</context>
<context>
    <name>ReadyStateView</name>
    <message>
        <source>Lockert Nacken und Schultern</source>
        <translation>Atpalaiduoja kaklą ir pečius</translation>
    </message>
    <message>
        <source>Entspannt den unteren Rücken</source>
        <translation>Atpalaiduoja apatinę nugaros dalį</translation>
    </message>
    <message>
        <source>Belebt müde Beine</source>
        <translation>Pagyvina pavargusias kojas</translation>
    </message>
    <message>
        <source>Wohltuend vom Nacken bis zu den Füßen</source>
        <translation>Malonus nuo kaklo iki pėdų</translation>
    </message>
    <message>
        <source>Löst Verspannungen im Rücken</source>
        <translation>Mažina nugaros įtampą</translation>
    </message>
    <message>
        <source>Massiert gezielt eine Stelle</source>
        <translation>Tiksliai masažuoja vieną vietą</translation>
    </message>
    <message>
        <source>Regt die Durchblutung der Beine an</source>
        <translation>Skatina kojų kraujotaką</translation>
    </message>
    <message>
        <source>Kräftigt und lockert den Rücken</source>
        <translation>Stiprina ir atpalaiduoja nugarą</translation>
    </message>
    <message>
        <source>Sanfte Wellen für Körper und Geist</source>
        <translation>Švelnios bangos kūnui ir sielai</translation>
    </message>
    <message>
        <source>Kräftig für Schultern und Nacken</source>
        <translation>Stipriai pečiams ir kaklui</translation>
    </message>
    <message>
        <source>Belebt und erfrischt</source>
        <translation>Pagyvina ir atgaivina</translation>
    </message>
    <message>
        <source>Sanfte Massage entlang der Lymphbahnen</source>
        <translation>Švelnus masažas limfos takais</translation>
    </message>
    <message>
        <source>Punktgenaue Massage in festen Schritten</source>
        <translation>Tikslus masažas fiksuotais žingsniais</translation>
    </message>
    <message>
        <source>Schultermassage starten?</source>
        <translation>Pradėti pečių masažą?</translation>
    </message>
    <message>
        <source>Lendenmassage starten?</source>
        <translation>Pradėti juosmens masažą?</translation>
    </message>
    <message>
        <source>Beinmassage starten?</source>
        <translation>Pradėti kojų masažą?</translation>
    </message>
    <message>
        <source>Ganzkörpermassage starten?</source>
        <translation>Pradėti viso kūno masažą?</translation>
    </message>
    <message>
        <source>Rückenmassage starten?</source>
        <translation>Pradėti nugaros masažą?</translation>
    </message>
    <message>
        <source>Punktmassage starten?</source>
        <translation>Pradėti taškinį masažą?</translation>
    </message>
    <message>
        <source>Beine Massageprogramm starten?</source>
        <translation>Pradėti kojų masažo programą?</translation>
    </message>
    <message>
        <source>Fitte Beine starten?</source>
        <translation>Pradėti „Žvalios kojos“?</translation>
    </message>
    <message>
        <source>Rücken Massageprogramm starten?</source>
        <translation>Pradėti nugaros masažo programą?</translation>
    </message>
    <message>
        <source>Gesunder Rücken starten?</source>
        <translation>Pradėti „Sveika nugara“?</translation>
    </message>
    <message>
        <source>Ganzkörper Massageprogramm starten?</source>
        <translation>Pradėti viso kūno masažo programą?</translation>
    </message>
    <message>
        <source>Pure Entspannung starten?</source>
        <translation>Pradėti „Visiškas atsipalaidavimas“?</translation>
    </message>
    <message>
        <source>Schulter Massageprogramm starten?</source>
        <translation>Pradėti pečių masažo programą?</translation>
    </message>
    <message>
        <source>Starke Schultern starten?</source>
        <translation>Pradėti „Stiprūs pečiai“?</translation>
    </message>
    <message>
        <source>Massage starten?</source>
        <translation>Pradėti masažą?</translation>
    </message>
    <message>
        <source>Muntermacher starten?</source>
        <translation>Pradėti „Žvalumas“?</translation>
    </message>
    <message>
        <source>%1 starten?</source>
        <translation>Pradėti: %1?</translation>
    </message>
    <message>
        <source>Eigene Massage starten?</source>
        <translation>Pradėti savo masažą?</translation>
    </message>
    <message>
        <source>Wählen Sie Ihre Massage</source>
        <translation>Pasirinkite masažą</translation>
    </message>
    <message>
        <source>Kein Massageprogramm eingerichtet.</source>
        <translation>Masažo programa nenustatyta.</translation>
    </message>
    <message>
        <source>Eigenes Programm</source>
        <translation>Savo programa</translation>
    </message>
    <message>
        <source>Tippen Sie auf ein Programm, um es zu starten.</source>
        <translation>Palieskite programą, kad ją pradėtumėte.</translation>
    </message>
    <message>
        <source>Von Ihrer Karte geladen</source>
        <translation>Įkelta iš jūsų kortelės</translation>
    </message>
    <message>
        <source>Ihre Körpermaße</source>
        <translation>Jūsų kūno matmenys</translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation>Ūgis</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Pečių plotis</translation>
    </message>
    <message>
        <source>Massagezeit</source>
        <translation>Masažo trukmė</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>Bedienungshinweise</source>
        <translation>Naudojimo instrukcija</translation>
    </message>
</context>
<context>
    <name>RechargeCreditView</name>
    <message>
        <source>Schmal (S)</source>
        <translation>Siauri (S)</translation>
    </message>
    <message>
        <source>Mittel (M)</source>
        <translation>Vidutiniai (M)</translation>
    </message>
    <message>
        <source>Breit (L)</source>
        <translation>Platūs (L)</translation>
    </message>
    <message>
        <source>Guthaben</source>
        <translation>Likutis</translation>
    </message>
    <message>
        <source>Wird beim Beschreiben auf die Karte gesetzt</source>
        <translation>Įrašoma į kortelę</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Keisti</translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation>Ūgis</translation>
    </message>
    <message>
        <source>Wert antippen, um ihn einzugeben</source>
        <translation>Palieskite vertę, kad ją įvestumėte</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Pečių plotis</translation>
    </message>
    <message>
        <source>Karte beschreiben</source>
        <translation>Įrašyti kortelę</translation>
    </message>
    <message>
        <source>Karte beschrieben:</source>
        <translation>Kortelė įrašyta:</translation>
    </message>
    <message>
        <source>Guthaben festlegen, dann „Karte beschreiben“ wählen und die Karte an den Kartenleser halten, bis die Meldung erscheint.</source>
        <translation>Nustatykite likutį, pasirinkite „Įrašyti kortelę“ ir laikykite kortelę prie skaitytuvo, kol pasirodys pranešimas.</translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(n)</source>
        <translation>
            <numerusform>%n minutė</numerusform>
            <numerusform>%n minutės</numerusform>
            <numerusform>%n minučių</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Session(s)</source>
        <translation>
            <numerusform>%n seansas</numerusform>
            <numerusform>%n seansai</numerusform>
            <numerusform>%n seansų</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReferenceRunView</name>
    <message>
        <source>Die Düsen fahren in die Ausgangsposition.</source>
        <translation>Purkštukai grįžta į pradinę padėtį.</translation>
    </message>
    <message>
        <source>Bitte bleiben Sie liegen, bis die Düsen angekommen sind.</source>
        <translation>Prašome gulėti, kol purkštukai sustos savo vietoje.</translation>
    </message>
</context>
<context>
    <name>ResetPopup</name>
    <message>
        <source>Alle Parameter auf die Werkseinstellungen zurücksetzen?</source>
        <translation>Atkurti visų parametrų gamyklinius nustatymus?</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Atstatyti</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Taip</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>ResetSettingsView</name>
    <message>
        <source>Zurücksetzen</source>
        <translation>Atstatyti</translation>
    </message>
    <message>
        <source>Alle Parameter</source>
        <translation>Visi parametrai</translation>
    </message>
    <message>
        <source>Werkseinstellungen, das Gerät startet neu.</source>
        <translation>Gamykliniai nustatymai, įrenginys paleidžiamas iš naujo.</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung</source>
        <translation>Darbo valandos nuo paskutinės priežiūros</translation>
    </message>
    <message>
        <source>Auf 0 setzen</source>
        <translation>Nustatyti į 0</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung auf 0 setzen?</source>
        <translation>Nustatyti darbo valandas nuo paskutinės priežiūros į 0?</translation>
    </message>
</context>
<context>
    <name>SaveSessionView</name>
    <message>
        <source>Ihre Massage ist beendet.</source>
        <translation>Jūsų masažas baigtas.</translation>
    </message>
    <message>
        <source>Vielen Dank! Bitte stehen Sie langsam auf.</source>
        <translation>Ačiū! Prašome lėtai atsistoti.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Toliau</translation>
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
        <translation>Klinika</translation>
    </message>
    <message>
        <source>US-Version</source>
        <translation>JAV versija</translation>
    </message>
    <message>
        <source>Individuell</source>
        <translation>Individualus</translation>
    </message>
    <message>
        <source>Bildschirm</source>
        <translation>Ekranas</translation>
    </message>
    <message>
        <source>Bildschirm um 180° drehen</source>
        <translation>Pasukti ekraną 180°</translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation>Spalvų schema</translation>
    </message>
</context>
<context>
    <name>ServiceEngineeringView</name>
    <message>
        <source>Servicetechnik-Einstellungen</source>
        <translation>Serviso nustatymai</translation>
    </message>
    <message>
        <source>Manuelle Sitzung</source>
        <translation>Rankinis seansas</translation>
    </message>
    <message>
        <source>Düsen von Hand in Position fahren.</source>
        <translation>Purkštukų padėtis nustatoma rankiniu būdu.</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Pradėti</translation>
    </message>
    <message>
        <source>Software-Update von SD-Karte</source>
        <translation>Atnaujinimas iš SD kortelės</translation>
    </message>
    <message>
        <source>Das Bedienprogramm wird ersetzt, danach startet das Gerät neu.</source>
        <translation>Valdymo programa pakeičiama, tada įrenginys paleidžiamas iš naujo.</translation>
    </message>
    <message>
        <source>Update starten</source>
        <translation>Pradėti atnaujinimą</translation>
    </message>
    <message>
        <source>Status des Updates</source>
        <translation>Atnaujinimo būsena</translation>
    </message>
    <message>
        <source>Prüfsumme der Software</source>
        <translation>Programinės įrangos kontrolinė suma</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Rodyti</translation>
    </message>
</context>
<context>
    <name>SessionSettings</name>
    <message>
        <source>Massage</source>
        <translation>Masažas</translation>
    </message>
    <message>
        <source>Massage-Einstellungen</source>
        <translation>Masažo nustatymai</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Naudotojas</translation>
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
        <translation>Likęs laikas</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>Massage unterbrochen...</source>
        <translation>Masažas pristabdytas...</translation>
    </message>
    <message>
        <source>Massage läuft ...</source>
        <translation>Vyksta masažas ...</translation>
    </message>
    <message>
        <source>Düsenposition</source>
        <translation>Purkštukų padėtis</translation>
    </message>
    <message>
        <source>Kopf bis Fuß</source>
        <translation>Nuo galvos iki pėdų</translation>
    </message>
    <message>
        <source>Links außen</source>
        <translation>Kairysis kraštas</translation>
    </message>
    <message>
        <source>Rechts außen</source>
        <translation>Dešinysis kraštas</translation>
    </message>
    <message>
        <source>Fortsetzen</source>
        <translation>Tęsti</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzė</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Baigti</translation>
    </message>
</context>
<context>
    <name>SetCodesPopup</name>
    <message>
        <source>Session-Code ändern</source>
        <translation>Keisti seanso kodą</translation>
    </message>
    <message>
        <source>Setup-Code ändern</source>
        <translation>Keisti nustatymų kodą</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Neuen Code mit vier Ziffern eingeben:</source>
        <translation>Įveskite naują keturženklį kodą:</translation>
    </message>
    <message>
        <source>Aktueller Code:</source>
        <translation>Dabartinis kodas:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Ištrinti</translation>
    </message>
</context>
<context>
    <name>SetDefaultLanguagePopup</name>
    <message>
        <source>Sprache auswählen ...</source>
        <translation>Pasirinkti kalbą ...</translation>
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
        <translation>Pasirinkti kalbą ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Sprachen, die Gäste auswählen können:</source>
        <translation>Kalbos, kurias gali pasirinkti svečiai:</translation>
    </message>
</context>
<context>
    <name>SetupSessionView</name>
    <message>
        <source>Bitte nehmen Sie die Liegeposition ein.</source>
        <translation>Prašome atsigulti.</translation>
    </message>
    <message>
        <source>Legen Sie sich auf den Rücken, der Kopf liegt auf der Kopfstütze.</source>
        <translation>Atsigulkite ant nugaros, galvą padėkite ant galvos atramos.</translation>
    </message>
    <message>
        <source>Massage starten</source>
        <translation>Pradėti masažą</translation>
    </message>
</context>
<context>
    <name>ShowCrcPopup</name>
    <message>
        <source>Prüfsumme</source>
        <translation>Kontrolinė suma</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Prüfsumme der installierten Software:</source>
        <translation>Įdiegtos programinės įrangos kontrolinė suma:</translation>
    </message>
</context>
<context>
    <name>SoftwareLicenseInfoView</name>
    <message>
        <source>Softwarelizenzen</source>
        <translation>Programinės įrangos licencijos</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Pastaba</translation>
    </message>
    <message>
        <source>Datei(en)</source>
        <translation>failai</translation>
    </message>
    <message>
        <source>Keine Lizenztexte installiert</source>
        <translation>Licencijų tekstai neįdiegti</translation>
    </message>
</context>
<context>
    <name>SoftwareLicensePopup</name>
    <message>
        <source>Softwarelizenzen</source>
        <translation>Programinės įrangos licencijos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Diese Software enthält Open-Source-Komponenten. Die Lizenztexte erhalten Sie auch unter:</source>
        <translation>Šioje programinėje įrangoje yra atvirojo kodo komponentų. Licencijų tekstus taip pat rasite adresu:</translation>
    </message>
    <message>
        <source>Keine Lizenztexte installiert</source>
        <translation>Licencijų tekstai neįdiegti</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionPopup</name>
    <message>
        <source>Softwareversion</source>
        <translation>Programinės įrangos versija</translation>
    </message>
    <message>
        <source>Bediengerät</source>
        <translation>Valdymo pultas</translation>
    </message>
    <message>
        <source>Hauptsteuerung</source>
        <translation>Pagrindinis valdiklis</translation>
    </message>
</context>
<context>
    <name>SpaSetupView</name>
    <message>
        <source>Audio</source>
        <translation>Garsas</translation>
    </message>
    <message>
        <source>Licht, Duft, Bluetooth</source>
        <translation>Šviesa, aromatas, Bluetooth</translation>
    </message>
    <message>
        <source>Lautstärke Standby</source>
        <translation>Garsumas budėjimo režimu</translation>
    </message>
    <message>
        <source>Lautstärke Sitzungsstart</source>
        <translation>Garsumas seanso pradžioje</translation>
    </message>
    <message>
        <source>Grundlautstärke</source>
        <translation>Pagrindinis garsumas</translation>
    </message>
    <message>
        <source>Lautstärke Sprachausgabe</source>
        <translation>Balso pranešimų garsumas</translation>
    </message>
    <message>
        <source>Bass / Höhen</source>
        <translation>Žemieji / aukštieji</translation>
    </message>
    <message>
        <source>Sprachführung</source>
        <translation>Balso gidas</translation>
    </message>
    <message>
        <source>Duft (Voreinstellung)</source>
        <translation>Aromatas (numatytasis)</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Išjungta</translation>
    </message>
    <message>
        <source>Intensität Farblicht</source>
        <translation>Spalvotos šviesos intensyvumas</translation>
    </message>
    <message>
        <source>Intensität Beauty Light</source>
        <translation>Beauty Light intensyvumas</translation>
    </message>
    <message>
        <source>Bluetooth-Gerätename</source>
        <translation>Bluetooth įrenginio pavadinimas</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Keisti</translation>
    </message>
</context>
<context>
    <name>StartMassagePinPopup</name>
    <message>
        <source>Starte Massage mit PIN-Code</source>
        <translation>Pradėti masažą su PIN kodu</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Geben Sie Ihren PIN-Code ein:</source>
        <translation>Įveskite PIN kodą:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>Falscher PIN-Code</source>
        <translation>Neteisingas PIN kodas</translation>
    </message>
</context>
<context>
    <name>StartMassagePopup</name>
    <message>
        <source>Starten</source>
        <translation>Pradėti</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Massagezeit</source>
        <translation>Masažo trukmė</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>min.</translation>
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
        <translation>LED spa įjungtas</translation>
    </message>
    <message>
        <source>Button Massage-Einstellungen</source>
        <translation>Masažo nustatymų mygtukas</translation>
    </message>
    <message>
        <source>Individueller Massagestil</source>
        <translation>Individualus masažo stilius</translation>
    </message>
    <message>
        <source>Zeiteinstellung per Tastenfeld</source>
        <translation>Laiko nustatymas klaviatūra</translation>
    </message>
    <message>
        <source>Zeiteinstellung</source>
        <translation>Laiko nustatymas</translation>
    </message>
    <message>
        <source>Aufzeichnung nach Sitzung speichern</source>
        <translation>Išsaugoti įrašą po seanso</translation>
    </message>
    <message>
        <source>Aufzeichnung laden</source>
        <translation>Įkelti įrašą</translation>
    </message>
    <message>
        <source>Audio aktiv</source>
        <translation>Garsas įjungtas</translation>
    </message>
    <message>
        <source>Bluetooth aktiv</source>
        <translation>Bluetooth įjungtas</translation>
    </message>
    <message>
        <source>Zoll und Fahrenheit</source>
        <translation>Coliai ir Farenheitas</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>Mygtukų užraktas</translation>
    </message>
    <message>
        <source>Grundstellung nach Sitzung</source>
        <translation>Pradinė padėtis po seanso</translation>
    </message>
    <message>
        <source>NFC-Karten initialisieren</source>
        <translation>Inicijuoti NFC korteles</translation>
    </message>
    <message>
        <source>Bildschirm drehen</source>
        <translation>Pasukti ekraną</translation>
    </message>
    <message>
        <source>Wassermischer</source>
        <translation>Vandens maišytuvas</translation>
    </message>
    <message>
        <source>Druckbegrenzung nach Temperatur</source>
        <translation>Slėgio ribojimas pagal temperatūrą</translation>
    </message>
    <message>
        <source>Sprachführung</source>
        <translation>Balso gidas</translation>
    </message>
    <message>
        <source>Demo-Modus</source>
        <translation>Demo režimas</translation>
    </message>
    <message>
        <source>Gerät reinigen nach Sitzung</source>
        <translation>Valyti įrenginį po seanso</translation>
    </message>
    <message>
        <source>Schnellstart</source>
        <translation>Greitasis paleidimas</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Bendrieji</translation>
    </message>
    <message>
        <source>Einstellschalter</source>
        <translation>Nustatymų jungikliai</translation>
    </message>
    <message>
        <source>Anmelde-Timeout Gast</source>
        <translation>Svečio prisijungimo laikas</translation>
    </message>
    <message>
        <source>Anmelde-Timeout Einstellungen</source>
        <translation>Nustatymų prisijungimo laikas</translation>
    </message>
    <message>
        <source>Soll-Wassertemperatur</source>
        <translation>Nustatyta vandens temperatūra</translation>
    </message>
    <message>
        <source>Druckbegrenzung ab Temperatur</source>
        <translation>Slėgio ribojimo temperatūra</translation>
    </message>
    <message>
        <source>Absenkung der Druckbegrenzung</source>
        <translation>Slėgio ribos sumažinimas</translation>
    </message>
    <message>
        <source>System zurücksetzen</source>
        <translation>Atstatyti sistemą</translation>
    </message>
    <message>
        <source>Alle Parameter erhalten ihre Werkseinstellung.</source>
        <translation>Visiems parametrams grąžinami gamykliniai nustatymai.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Atstatyti</translation>
    </message>
</context>
<context>
    <name>UnitSystemPopup</name>
    <message>
        <source>Einheitensystem</source>
        <translation>Vienetų sistema</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Metrisch (cm, °C)</source>
        <translation>Metrinė (cm, °C)</translation>
    </message>
    <message>
        <source>Imperial (inch, °F)</source>
        <translation>Imperinė (col., °F)</translation>
    </message>
</context>
<context>
    <name>UserSection</name>
    <message>
        <source>Körpergröße</source>
        <translation>Ūgis</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Pečių plotis</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Keine Dateien</source>
        <translation>Failų nėra</translation>
    </message>
    <message>
        <source>Videos und Bilder der SD-Karte</source>
        <translation>SD kortelės vaizdo įrašai ir nuotraukos</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vaizdo įrašai</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Nuotraukos</translation>
    </message>
</context>
<context>
    <name>WellnessSection</name>
    <message>
        <source>Farblicht</source>
        <translation>Spalvota šviesa</translation>
    </message>
    <message>
        <source>Beauty Light</source>
        <translation>Beauty Light</translation>
    </message>
    <message>
        <source>Aroma</source>
        <translation>Aromatas</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Garsas</translation>
    </message>
    <message>
        <source>Keine Wellness-Funktionen verfügbar</source>
        <translation>Nėra wellness funkcijų</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Išjungta</translation>
    </message>
    <message>
        <source>Bereit zum Koppeln</source>
        <translation>Paruošta susieti</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Prijungta</translation>
    </message>
    <message>
        <source>Wiedergabe</source>
        <translation>Grojama</translation>
    </message>
    <message>
        <source>Farblichtprogramm</source>
        <translation>Šviesos programa</translation>
    </message>
    <message>
        <source>Individuell</source>
        <translation>Individualus</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Spalva</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensyvumas</translation>
    </message>
    <message>
        <source>Effektbeleuchtung</source>
        <translation>Efektinis apšvietimas</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Lygis</translation>
    </message>
    <message>
        <source>Audioquelle</source>
        <translation>Garso šaltinis</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Aplankas</translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <translation>Garsumas</translation>
    </message>
    <message>
        <source>Vorheriger Titel</source>
        <translation>Ankstesnis įrašas</translation>
    </message>
    <message>
        <source>Wiedergabe fortsetzen</source>
        <translation>Tęsti grojimą</translation>
    </message>
    <message>
        <source>Wiedergabe anhalten</source>
        <translation>Pristabdyti grojimą</translation>
    </message>
    <message>
        <source>Nächster Titel</source>
        <translation>Kitas įrašas</translation>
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
        <translation>Nustatymai</translation>
    </message>
    <message>
        <source>Expert Modus</source>
        <translation>Eksperto režimas</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>DEMO</translation>
    </message>
</context>
</TS>
