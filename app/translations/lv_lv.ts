<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv_LV" sourcelanguage="de_DE">
<context>
    <name>AdjustMotorPositionView</name>
    <message>
        <source>Motorpositionen einstellen</source>
        <translation>Iestatīt motoru pozīcijas</translation>
    </message>
    <message>
        <source>Motorposition %1: </source>
        <translation>%1. motora pozīcija: </translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensitāte</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Iziet</translation>
    </message>
</context>
<context>
    <name>AudioFolderPopup</name>
    <message>
        <source>Ordner auswählen ...</source>
        <translation>Izvēlēties mapi ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keine Ordner gefunden</source>
        <translation>Mapes nav atrastas</translation>
    </message>
</context>
<context>
    <name>AudioSourcePopup</name>
    <message>
        <source>Audioquelle ändern ...</source>
        <translation>Mainīt audio avotu ...</translation>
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
        <translation>Iestatījumu kods</translation>
    </message>
    <message>
        <source>Zugang zu den Einstellungen</source>
        <translation>Piekļuve iestatījumiem</translation>
    </message>
    <message>
        <source>Session-Code</source>
        <translation>Seansa kods</translation>
    </message>
    <message>
        <source>Freigabe einer Massage im Modus PIN-Code</source>
        <translation>Masāžas atļaušana PIN koda režīmā</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Mainīt</translation>
    </message>
    <message>
        <source>Bewahren Sie einen neuen Setup-Code sorgfältig auf: Ohne ihn sind die Einstellungen nicht mehr erreichbar.</source>
        <translation>Rūpīgi saglabājiet jauno iestatījumu kodu: bez tā iestatījumi vairs nav pieejami.</translation>
    </message>
</context>
<context>
    <name>BodyAreaDefPopup</name>
    <message>
        <source>Zu massierenden Körperbereich ändern</source>
        <translation>Mainīt masējamo ķermeņa zonu</translation>
    </message>
</context>
<context>
    <name>BodyAreaPopup</name>
    <message>
        <source>Massageprogramm ändern</source>
        <translation>Mainīt masāžas programmu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Position halten</source>
        <translation>Noturēt pozīciju</translation>
    </message>
</context>
<context>
    <name>BodySizePopup</name>
    <message>
        <source>Körpergröße ändern</source>
        <translation>Mainīt augumu</translation>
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
        <translation>Beigt priekšlaicīgi ...</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Jā</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nē</translation>
    </message>
    <message>
        <source>Möchten Sie die individuelle Massage wirklich beenden?</source>
        <translation>Vai tiešām vēlaties beigt individuālo masāžu?</translation>
    </message>
</context>
<context>
    <name>ChipPayReadyStateView</name>
    <message>
        <source>Individuelle Massage</source>
        <translation>Individuāla masāža</translation>
    </message>
    <message>
        <source>Führen Sie die Düsen selbst dorthin, wo es Ihnen guttut.</source>
        <translation>Paši virziet sprauslas tur, kur jums patīk.</translation>
    </message>
    <message>
        <source>Ihre Körpermaße</source>
        <translation>Jūsu ķermeņa izmēri</translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation>Augums</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Plecu platums</translation>
    </message>
</context>
<context>
    <name>CleanDeviceView</name>
    <message>
        <source>Bitte reinigen Sie die Liege.</source>
        <translation>Lūdzu, notīriet kušeti.</translation>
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
        <translation>Mainīt intensitāti ...</translation>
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
        <translation>Gaismas programma</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Individuell ...</source>
        <translation>Individuāls ...</translation>
    </message>
</context>
<context>
    <name>ColorLightRgbPopup</name>
    <message>
        <source>Farblicht Farbe ändern ...</source>
        <translation>Mainīt gaismas krāsu ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Sarkans</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Zaļš</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Zils</translation>
    </message>
</context>
<context>
    <name>CurrentWarningsView</name>
    <message>
        <source>IIC bus timeout</source>
        <translation>IIC kopnes noildze</translation>
    </message>
    <message>
        <source>Frequency converter connection</source>
        <translation>Frekvences pārveidotāja savienojums</translation>
    </message>
    <message>
        <source>Aktuelle Warnungen</source>
        <translation>Pašreizējie brīdinājumi</translation>
    </message>
    <message>
        <source>Keine Warnungen vorhanden.</source>
        <translation>Brīdinājumu nav.</translation>
    </message>
    <message>
        <source>Warnungen zurücksetzen</source>
        <translation>Atiestatīt brīdinājumus</translation>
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
        <translation>Ierīces info</translation>
    </message>
    <message>
        <source>Platine (Adresse)</source>
        <translation>Plate (adrese)</translation>
    </message>
    <message>
        <source>Busstatus</source>
        <translation>Kopnes statuss</translation>
    </message>
    <message>
        <source>Software-ID</source>
        <translation>Programmatūras ID</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versija</translation>
    </message>
    <message>
        <source>Kundendienst</source>
        <translation>Klientu serviss</translation>
    </message>
    <message>
        <source>vanto Service · Telefon +49 (0)000 000000 · service@example.com</source>
        <translation>vanto Service · Tālrunis +49 (0)000 000000 · service@example.com</translation>
    </message>
    <message>
        <source>Softwarelizenzen</source>
        <translation>Programmatūras licences</translation>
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
        <translation>Klīnika</translation>
    </message>
    <message>
        <source>US-Version</source>
        <translation>ASV versija</translation>
    </message>
    <message>
        <source>Bedienteil</source>
        <translation>Vadības panelis</translation>
    </message>
    <message>
        <source>Softwareversion</source>
        <translation>Programmatūras versija</translation>
    </message>
    <message>
        <source>Gerätevariante</source>
        <translation>Ierīces variants</translation>
    </message>
    <message>
        <source>Prüfsumme</source>
        <translation>Kontrolsumma</translation>
    </message>
    <message>
        <source>Betriebsstunden gesamt</source>
        <translation>Darba stundas kopā</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Atiestatīt</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Atvērt</translation>
    </message>
</context>
<context>
    <name>EffectIlluminationPopup</name>
    <message>
        <source>Effektbeleuchtung ändern ...</source>
        <translation>Mainīt efektu apgaismojumu ...</translation>
    </message>
</context>
<context>
    <name>EffectIlluminationRgbPopup</name>
    <message>
        <source>Effektbeleuchtung individuell ändern ...</source>
        <translation>Pielāgot efektu apgaismojumu ...</translation>
    </message>
</context>
<context>
    <name>ErrorHistoryView</name>
    <message>
        <source>Fehlerhistorie</source>
        <translation>Kļūdu vēsture</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Kļūda</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datums</translation>
    </message>
    <message>
        <source>Gerätestatus</source>
        <translation>Ierīces statuss</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statuss</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Aktīva</translation>
    </message>
    <message>
        <source>Keine Einträge vorhanden.</source>
        <translation>Ierakstu nav.</translation>
    </message>
</context>
<context>
    <name>ErrorView</name>
    <message>
        <source>Gerätestörung</source>
        <translation>Ierīces bojājums</translation>
    </message>
</context>
<context>
    <name>FinishMassageEarlyPopup</name>
    <message>
        <source>Massage vorzeitig beenden</source>
        <translation>Beigt masāžu priekšlaicīgi</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Jā</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nē</translation>
    </message>
    <message>
        <source>Möchten Sie Ihre Massage wirklich jetzt beenden?</source>
        <translation>Vai tiešām vēlaties beigt masāžu tagad?</translation>
    </message>
</context>
<context>
    <name>FreeProgramSessionView</name>
    <message>
        <source>Freies Programm</source>
        <translation>Brīvā programma</translation>
    </message>
    <message>
        <source>Düsendruck</source>
        <translation>Sprauslu spiediens</translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit</source>
        <translation>Sprauslu ātrums</translation>
    </message>
    <message>
        <source>Düsen gespiegelt</source>
        <translation>Spoguļotas sprauslas</translation>
    </message>
    <message>
        <source>Düsen synchron</source>
        <translation>Sinhronas sprauslas</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Iziet</translation>
    </message>
</context>
<context>
    <name>IndividuallyMassageView</name>
    <message>
        <source>Individuelle Massage</source>
        <translation>Individuāla masāža</translation>
    </message>
    <message>
        <source>Ziehen Sie die Düsen an die gewünschte Stelle.</source>
        <translation>Velciet sprauslas uz vēlamo vietu.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensitāte</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Ilgums</translation>
    </message>
    <message>
        <source>Gespeicherte Punkte: %1</source>
        <translation>Saglabātie punkti: %1</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Iziet</translation>
    </message>
    <message>
        <source>Punkt speichern</source>
        <translation>Saglabāt punktu</translation>
    </message>
</context>
<context>
    <name>KeyLockPopup</name>
    <message>
        <source>Keylock Modus aktivieren ...</source>
        <translation>Ieslēgt pogu bloķēšanu ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keylock Modus</source>
        <translation>Pogu bloķēšana</translation>
    </message>
    <message>
        <source>Maximale Intensität</source>
        <translation>Maksimālā intensitāte</translation>
    </message>
    <message>
        <source>Intensität beim Start</source>
        <translation>Sākuma intensitāte</translation>
    </message>
</context>
<context>
    <name>KeyboardPopup</name>
    <message>
        <source>Text eingeben</source>
        <translation>Ievadīt tekstu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Atcelt</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Sprache auswählen ...</source>
        <translation>Izvēlēties valodu ...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Atcelt</translation>
    </message>
</context>
<context>
    <name>LanguageUnitsView</name>
    <message>
        <source>Standardsprache</source>
        <translation>Noklusējuma valoda</translation>
    </message>
    <message>
        <source>Nach jeder Massage wieder eingestellt</source>
        <translation>Atjauno pēc katras masāžas</translation>
    </message>
    <message>
        <source>Sprachen für Gäste</source>
        <translation>Valodas viesiem</translation>
    </message>
    <message>
        <source>Auswahl über die Flagge im Kopf</source>
        <translation>Izvēle ar karogu galvenē</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Mainīt</translation>
    </message>
    <message>
        <source>Einheitensystem</source>
        <translation>Mērvienību sistēma</translation>
    </message>
    <message>
        <source>Längen in</source>
        <translation>Garums:</translation>
    </message>
    <message>
        <source>Temperaturen in</source>
        <translation>temperatūra:</translation>
    </message>
    <message>
        <source>Imperial (inch, °F)</source>
        <translation>Britu (collas, °F)</translation>
    </message>
    <message>
        <source>Metrisch (cm, °C)</source>
        <translation>Metriskā (cm, °C)</translation>
    </message>
    <message>
        <source>Gäste wählen ihre Sprache über die Flagge in der Kopfzeile. Nach jeder Massage gilt wieder die Standardsprache.</source>
        <translation>Viesi izvēlas valodu ar karogu galvenē. Pēc katras masāžas atkal ir spēkā noklusējuma valoda.</translation>
    </message>
</context>
<context>
    <name>LightingView</name>
    <message>
        <source>Beleuchtung</source>
        <translation>Apgaismojums</translation>
    </message>
    <message>
        <source>Farblichtprogramm</source>
        <translation>Gaismas programma</translation>
    </message>
    <message>
        <source>Intensität Farblicht</source>
        <translation>Krāsainās gaismas intensitāte</translation>
    </message>
    <message>
        <source>Intensität Beauty Light</source>
        <translation>Beauty Light intensitāte</translation>
    </message>
</context>
<context>
    <name>LoginPopup</name>
    <message>
        <source>Anmelden per PIN-Code</source>
        <translation>Pieteikšanās ar PIN kodu</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Geben Sie Ihren PIN-Code ein:</source>
        <translation>Ievadiet PIN kodu:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Falscher PIN-Code</source>
        <translation>Nepareizs PIN kods</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>So starten Sie Ihre Massage:</source>
        <translation>Kā sākt masāžu:</translation>
    </message>
    <message>
        <source>Legen Sie sich bequem auf die Liege.</source>
        <translation>Ērti atgulieties uz kušetes.</translation>
    </message>
    <message>
        <source>Berühren Sie den Bildschirm.</source>
        <translation>Pieskarieties ekrānam.</translation>
    </message>
    <message>
        <source>Wählen und starten Sie Ihre Massage.</source>
        <translation>Izvēlieties un sāciet masāžu.</translation>
    </message>
    <message>
        <source>Bitte berühren Sie den Bildschirm</source>
        <translation>Lūdzu, pieskarieties ekrānam</translation>
    </message>
    <message>
        <source>Schnellstart</source>
        <translation>Ātrā palaišana</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Kundenkarte erstellen</source>
        <translation>Izveidot klienta karti</translation>
    </message>
    <message>
        <source>Sprache, Maßeinheiten</source>
        <translation>Valoda, mērvienības</translation>
    </message>
    <message>
        <source>Massage-Einstellungen</source>
        <translation>Masāžas iestatījumi</translation>
    </message>
    <message>
        <source>Massagezeit/Gerätezugang</source>
        <translation>Masāžas ilgums/piekļuve</translation>
    </message>
    <message>
        <source>Massageprogramme</source>
        <translation>Masāžas programmas</translation>
    </message>
    <message>
        <source>Schnellstart-Buttons</source>
        <translation>Ātrās palaišanas pogas</translation>
    </message>
    <message>
        <source>Berechtigungen im Betrieb</source>
        <translation>Darbības atļaujas</translation>
    </message>
    <message>
        <source>Spa-Einstellungen</source>
        <translation>Spa iestatījumi</translation>
    </message>
    <message>
        <source>Systemeinstellungen</source>
        <translation>Sistēmas iestatījumi</translation>
    </message>
    <message>
        <source>Betriebszeiten</source>
        <translation>Darba stundas</translation>
    </message>
    <message>
        <source>Aktuelle Warnungen</source>
        <translation>Pašreizējie brīdinājumi</translation>
    </message>
    <message>
        <source>Fehlerhistorie</source>
        <translation>Kļūdu vēsture</translation>
    </message>
    <message>
        <source>Geräte-Info</source>
        <translation>Ierīces info</translation>
    </message>
    <message>
        <source>Servicetechnik-Einstellungen</source>
        <translation>Servisa iestatījumi</translation>
    </message>
</context>
<context>
    <name>MassageSection</name>
    <message>
        <source>Massageprogramm</source>
        <translation>Masāžas programma</translation>
    </message>
    <message>
        <source>Massagetechnik</source>
        <translation>Masāžas tehnika</translation>
    </message>
    <message>
        <source>Massageart</source>
        <translation>Masāžas veids</translation>
    </message>
    <message>
        <source>Kontinuierlich</source>
        <translation>Nepārtraukts</translation>
    </message>
    <message>
        <source>Pulsierend</source>
        <translation>Pulsējošs</translation>
    </message>
    <message>
        <source>Massagezeit</source>
        <translation>Masāžas ilgums</translation>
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
        <translation>Sprauslu spiediens</translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit</source>
        <translation>Sprauslu ātrums</translation>
    </message>
    <message>
        <source>Düsendruck beim Start</source>
        <translation>Sprauslu sākuma spiediens</translation>
    </message>
    <message>
        <source>Maximaler Düsendruck</source>
        <translation>Maksimālais sprauslu spiediens</translation>
    </message>
</context>
<context>
    <name>MassageSetupView</name>
    <message>
        <source>Schmal (S)</source>
        <translation>Šauri (S)</translation>
    </message>
    <message>
        <source>Mittel (M)</source>
        <translation>Vidēji (M)</translation>
    </message>
    <message>
        <source>Breit (L)</source>
        <translation>Plati (L)</translation>
    </message>
    <message>
        <source>Körperbereich bei Massagestart</source>
        <translation>Ķermeņa zona masāžas sākumā</translation>
    </message>
    <message>
        <source>Voreinstellung für jede neue Massage</source>
        <translation>Noklusējums katrai jaunai masāžai</translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit bei Massagestart</source>
        <translation>Sprauslu ātrums masāžas sākumā</translation>
    </message>
    <message>
        <source>Schulterbreite bei Massagestart</source>
        <translation>Plecu platums masāžas sākumā</translation>
    </message>
    <message>
        <source>Diese Werte gelten zu Beginn jeder Massage. Der Gast kann sie während der Massage ändern.</source>
        <translation>Šīs vērtības ir spēkā katras masāžas sākumā. Viesis tās var mainīt masāžas laikā.</translation>
    </message>
    <message>
        <source>Massagetechnik bei Massagestart</source>
        <translation>Masāžas tehnika masāžas sākumā</translation>
    </message>
</context>
<context>
    <name>MassageTechniquePopup</name>
    <message>
        <source>Massagetechnik ändern ...</source>
        <translation>Mainīt masāžas tehniku ...</translation>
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
        <translation>Maksimālais masāžas ilgums</translation>
    </message>
    <message>
        <source>Längste Zeit, die ein Gast wählen kann</source>
        <translation>Ilgākais laiks, ko viesis var izvēlēties</translation>
    </message>
    <message>
        <source>Gesperrte Massagezeit</source>
        <translation>Fiksētais masāžas ilgums</translation>
    </message>
    <message>
        <source>Feste Massagezeit, wenn der Gast sie nicht einstellt</source>
        <translation>Fiksēts ilgums, ja viesis to neiestata</translation>
    </message>
    <message>
        <source>Pausenfunktion</source>
        <translation>Pauzes funkcija</translation>
    </message>
    <message>
        <source>Der Gast kann die Massage unterbrechen</source>
        <translation>Viesis var apturēt masāžu</translation>
    </message>
    <message>
        <source>Zeiteinstellung durch den Gast</source>
        <translation>Ilgumu iestata viesis</translation>
    </message>
    <message>
        <source>Sonst gilt die gesperrte Massagezeit</source>
        <translation>Citādi ir spēkā fiksētais ilgums</translation>
    </message>
    <message>
        <source>Gerätezugang</source>
        <translation>Piekļuve ierīcei</translation>
    </message>
    <message>
        <source>Wie eine Massage freigegeben wird</source>
        <translation>Kā tiek atļauta masāža</translation>
    </message>
    <message>
        <source>Frei</source>
        <translation>Bez maksas</translation>
    </message>
    <message>
        <source>Bezahlung (Münzer)</source>
        <translation>Maksājums (monētas)</translation>
    </message>
    <message>
        <source>NFC-Guthaben</source>
        <translation>NFC atlikums</translation>
    </message>
    <message>
        <source>PIN-Code</source>
        <translation>PIN kods</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsView</name>
    <message>
        <source>nicht aktiv</source>
        <translation>neaktīvs</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>aktīvs</translation>
    </message>
    <message>
        <source>verbunden</source>
        <translation>savienots</translation>
    </message>
    <message>
        <source>Wiedergabe</source>
        <translation>Atskaņo</translation>
    </message>
    <message>
        <source>Netzwerk und Bluetooth</source>
        <translation>Tīkls un Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth aktiv</source>
        <translation>Bluetooth ieslēgts</translation>
    </message>
    <message>
        <source>Bluetooth-Status</source>
        <translation>Bluetooth statuss</translation>
    </message>
    <message>
        <source>Bluetooth-Gerätename</source>
        <translation>Bluetooth ierīces nosaukums</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Mainīt</translation>
    </message>
    <message>
        <source>Busadresse des Bedienteils</source>
        <translation>Vadības paneļa kopnes adrese</translation>
    </message>
</context>
<context>
    <name>NfcCreditPopup</name>
    <message>
        <source>Aktuelles Guthaben</source>
        <translation>Pašreizējais atlikums</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Minute(n)</source>
        <translation>
            <numerusform>minūte</numerusform>
            <numerusform>minūtes</numerusform>
            <numerusform>minūšu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Session(s)</source>
        <translation>
            <numerusform>seanss</numerusform>
            <numerusform>seansi</numerusform>
            <numerusform>seansu</numerusform>
        </translation>
    </message>
    <message>
        <source>Eigenes Programm geladen!</source>
        <translation>Sava programma ielādēta!</translation>
    </message>
</context>
<context>
    <name>NfcCreditRechargePopup</name>
    <message>
        <source>Guthaben aufladen</source>
        <translation>Papildināt atlikumu</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Halten Sie die Karte an den Kartenleser ...</source>
        <translation>Pietuviniet karti lasītājam ...</translation>
    </message>
    <message>
        <source>Die Karte wird beschrieben. Bitte nicht entfernen ...</source>
        <translation>Karte tiek ierakstīta. Neņemiet to prom ...</translation>
    </message>
    <message>
        <source>Neues Guthaben:</source>
        <translation>Jaunais atlikums:</translation>
    </message>
    <message>
        <source>bisher:</source>
        <translation>iepriekš:</translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(n)</source>
        <translation>
            <numerusform>%n minūte</numerusform>
            <numerusform>%n minūtes</numerusform>
            <numerusform>%n minūšu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Session(s)</source>
        <translation>
            <numerusform>%n seanss</numerusform>
            <numerusform>%n seansi</numerusform>
            <numerusform>%n seansu</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NfcCreditSetCreditPopup</name>
    <message>
        <source>Guthaben aufladen</source>
        <translation>Papildināt atlikumu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Guthaben in</source>
        <translation>Atlikums</translation>
    </message>
    <message numerus="yes">
        <source>Session(s)</source>
        <translation>
            <numerusform>seanss</numerusform>
            <numerusform>seansi</numerusform>
            <numerusform>seansu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minute(n)</source>
        <translation>
            <numerusform>minūte</numerusform>
            <numerusform>minūtes</numerusform>
            <numerusform>minūšu</numerusform>
        </translation>
    </message>
    <message>
        <source>Bisher gewählt:</source>
        <translation>Līdz šim izvēlēts:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Seansi</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minūtes</translation>
    </message>
</context>
<context>
    <name>NfcPayPopup</name>
    <message>
        <source>NFC-Karte vor den Kartenleser...</source>
        <translation>NFC karti pie lasītāja...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Bitte halten Sie Ihre Karte vor den Kartenleser.</source>
        <translation>Lūdzu, pietuviniet karti karšu lasītājam.</translation>
    </message>
</context>
<context>
    <name>NumpadPopup</name>
    <message>
        <source>Wert eingeben</source>
        <translation>Ievadīt vērtību</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Aktueller Wert:</source>
        <translation>Pašreizējā vērtība:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Dzēst</translation>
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
        <translation>Darba stundas</translation>
    </message>
    <message>
        <source>Betriebsstunden gesamt</source>
        <translation>Darba stundas kopā</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung</source>
        <translation>Darba stundas kopš pēdējās apkopes</translation>
    </message>
    <message>
        <source>Wartung erledigt</source>
        <translation>Apkope veikta</translation>
    </message>
    <message>
        <source>Nachlaufzeiten</source>
        <translation>Pēcdarbības laiki</translation>
    </message>
    <message>
        <source>Nachlauf Kühlventil</source>
        <translation>Dzesēšanas vārsta pēcdarbība</translation>
    </message>
    <message>
        <source>Nachlauf Umgebungslicht</source>
        <translation>Apkārtējās gaismas pēcdarbība</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung auf 0 setzen?</source>
        <translation>Iestatīt darba stundas kopš pēdējās apkopes uz 0?</translation>
    </message>
</context>
<context>
    <name>OperatingInstructionsPopup</name>
    <message>
        <source>Bedienungshinweise</source>
        <translation>Lietošanas norādījumi</translation>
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
        <translation>1. Ērti atgulieties uz kušetes.
2. Izvēlieties masāžas programmu vai ātrās palaišanas pogu.
3. Iestatiet masāžas ilgumu un sāciet masāžu.
4. Masāžas laikā varat mainīt intensitāti, ķermeņa zonu, gaismu un mūziku.
5. Ar pogu „Beigt“ masāžu var jebkurā brīdī beigt priekšlaicīgi.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>inch</source>
        <translation>collas</translation>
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
        <translation>Vācu</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Angļu</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Dāņu</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Zviedru</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Norvēģu</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Somu</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Igauņu</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Latviešu</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Lietuviešu</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Nīderlandiešu</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Franču</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Itāļu</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spāņu</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portugāļu</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Krievu</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Poļu</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Čehu</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Ungāru</translation>
    </message>
    <message>
        <source>Schulter-Massage</source>
        <translation>Plecu masāža</translation>
    </message>
    <message>
        <source>Lenden-Massage</source>
        <translation>Jostas masāža</translation>
    </message>
    <message>
        <source>Bein-Massage</source>
        <translation>Kāju masāža</translation>
    </message>
    <message>
        <source>Ganzkörper-Massage</source>
        <translation>Visa ķermeņa masāža</translation>
    </message>
    <message>
        <source>Rücken-Massage</source>
        <translation>Muguras masāža</translation>
    </message>
    <message>
        <source>Punkt-Massage</source>
        <translation>Punktu masāža</translation>
    </message>
    <message>
        <source>Beine Massageprogramm</source>
        <translation>Kāju masāžas programma</translation>
    </message>
    <message>
        <source>Fitte Beine</source>
        <translation>Možas kājas</translation>
    </message>
    <message>
        <source>Rücken Massageprogramm</source>
        <translation>Muguras masāžas programma</translation>
    </message>
    <message>
        <source>Gesunder Rücken</source>
        <translation>Vesela mugura</translation>
    </message>
    <message>
        <source>Ganzkörper Massageprogramm</source>
        <translation>Visa ķermeņa masāžas programma</translation>
    </message>
    <message>
        <source>Pure Entspannung</source>
        <translation>Pilnīga relaksācija</translation>
    </message>
    <message>
        <source>Schulter Massageprogramm</source>
        <translation>Plecu masāžas programma</translation>
    </message>
    <message>
        <source>Starke Schultern</source>
        <translation>Stipri pleci</translation>
    </message>
    <message>
        <source>Muntermacher</source>
        <translation>Možums</translation>
    </message>
    <message>
        <source>Ganzkörper Punktmassage</source>
        <translation>Visa ķermeņa punktu masāža</translation>
    </message>
    <message>
        <source>Rücken Punktmassage</source>
        <translation>Muguras punktu masāža</translation>
    </message>
    <message>
        <source>Schulter Punktmassage</source>
        <translation>Plecu punktu masāža</translation>
    </message>
    <message>
        <source>Lenden Punktmassage</source>
        <translation>Jostas punktu masāža</translation>
    </message>
    <message>
        <source>Bein Punktmassage</source>
        <translation>Kāju punktu masāža</translation>
    </message>
    <message>
        <source>Oberschenkel Punktmassage</source>
        <translation>Augšstilbu punktu masāža</translation>
    </message>
    <message>
        <source>Ganzkörper Lymphmassage</source>
        <translation>Visa ķermeņa limfodrenāža</translation>
    </message>
    <message>
        <source>Bein Lymphmassage</source>
        <translation>Kāju limfodrenāža</translation>
    </message>
    <message>
        <source>Oberschenkel Lymphmassage</source>
        <translation>Augšstilbu limfodrenāža</translation>
    </message>
    <message>
        <source>Eigenes Programm</source>
        <translation>Sava programma</translation>
    </message>
    <message>
        <source>Nicht ausgewählt</source>
        <translation>Nav izvēlēts</translation>
    </message>
    <message>
        <source>Spiegel-Massage</source>
        <translation>Spoguļmasāža</translation>
    </message>
    <message>
        <source>Zickzack-Massage</source>
        <translation>Zigzaga masāža</translation>
    </message>
    <message>
        <source>Kreis-Massage</source>
        <translation>Apļveida masāža</translation>
    </message>
    <message>
        <source>Streich-Massage</source>
        <translation>Glāstīšanas masāža</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Izslēgts</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Iekšējais</translation>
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
        <translation>Nav piešķirts</translation>
    </message>
    <message>
        <source>Massageprogramm auswählen</source>
        <translation>Izvēlēties masāžas programmu</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Atcelt</translation>
    </message>
</context>
<context>
    <name>QuickstartButtonsView</name>
    <message>
        <source>Nicht belegt</source>
        <translation>Nav piešķirts</translation>
    </message>
    <message>
        <source>Tippen Sie auf einen Button, um sein Massageprogramm zu wählen. Ziehen Sie ihn auf einen anderen Platz, um die Reihenfolge zu ändern.</source>
        <translation>Pieskarieties pogai, lai izvēlētos tās masāžas programmu. Velciet to uz citu vietu, lai mainītu secību.</translation>
    </message>
    <message>
        <source>Platz</source>
        <translation>Vieta</translation>
    </message>
    <message>
        <source>Schnellstart auf dem Startbildschirm</source>
        <translation>Ātrā palaišana sākuma ekrānā</translation>
    </message>
    <message>
        <source>Nur bei freiem Gerätezugang</source>
        <translation>Tikai ar bezmaksas piekļuvi</translation>
    </message>
</context>
<context>
    <name>ReadyStateView</name>
    <message>
        <source>Lockert Nacken und Schultern</source>
        <translation>Atslābina kaklu un plecus</translation>
    </message>
    <message>
        <source>Entspannt den unteren Rücken</source>
        <translation>Atslābina muguras lejasdaļu</translation>
    </message>
    <message>
        <source>Belebt müde Beine</source>
        <translation>Atsvaidzina nogurušas kājas</translation>
    </message>
    <message>
        <source>Wohltuend vom Nacken bis zu den Füßen</source>
        <translation>Patīkami no kakla līdz pēdām</translation>
    </message>
    <message>
        <source>Löst Verspannungen im Rücken</source>
        <translation>Mazina muguras sasprindzinājumu</translation>
    </message>
    <message>
        <source>Massiert gezielt eine Stelle</source>
        <translation>Mērķtiecīgi masē vienu vietu</translation>
    </message>
    <message>
        <source>Regt die Durchblutung der Beine an</source>
        <translation>Veicina kāju asinsriti</translation>
    </message>
    <message>
        <source>Kräftigt und lockert den Rücken</source>
        <translation>Stiprina un atslābina muguru</translation>
    </message>
    <message>
        <source>Sanfte Wellen für Körper und Geist</source>
        <translation>Maigi viļņi ķermenim un prātam</translation>
    </message>
    <message>
        <source>Kräftig für Schultern und Nacken</source>
        <translation>Spēcīgi pleciem un kaklam</translation>
    </message>
    <message>
        <source>Belebt und erfrischt</source>
        <translation>Uzmundrina un atsvaidzina</translation>
    </message>
    <message>
        <source>Sanfte Massage entlang der Lymphbahnen</source>
        <translation>Maiga masāža pa limfas ceļiem</translation>
    </message>
    <message>
        <source>Punktgenaue Massage in festen Schritten</source>
        <translation>Precīza masāža noteiktos soļos</translation>
    </message>
    <message>
        <source>Schultermassage starten?</source>
        <translation>Sākt plecu masāžu?</translation>
    </message>
    <message>
        <source>Lendenmassage starten?</source>
        <translation>Sākt jostas masāžu?</translation>
    </message>
    <message>
        <source>Beinmassage starten?</source>
        <translation>Sākt kāju masāžu?</translation>
    </message>
    <message>
        <source>Ganzkörpermassage starten?</source>
        <translation>Sākt visa ķermeņa masāžu?</translation>
    </message>
    <message>
        <source>Rückenmassage starten?</source>
        <translation>Sākt muguras masāžu?</translation>
    </message>
    <message>
        <source>Punktmassage starten?</source>
        <translation>Sākt punktu masāžu?</translation>
    </message>
    <message>
        <source>Beine Massageprogramm starten?</source>
        <translation>Sākt kāju masāžas programmu?</translation>
    </message>
    <message>
        <source>Fitte Beine starten?</source>
        <translation>Sākt „Možas kājas“?</translation>
    </message>
    <message>
        <source>Rücken Massageprogramm starten?</source>
        <translation>Sākt muguras masāžas programmu?</translation>
    </message>
    <message>
        <source>Gesunder Rücken starten?</source>
        <translation>Sākt „Vesela mugura“?</translation>
    </message>
    <message>
        <source>Ganzkörper Massageprogramm starten?</source>
        <translation>Sākt visa ķermeņa masāžas programmu?</translation>
    </message>
    <message>
        <source>Pure Entspannung starten?</source>
        <translation>Sākt „Pilnīga relaksācija“?</translation>
    </message>
    <message>
        <source>Schulter Massageprogramm starten?</source>
        <translation>Sākt plecu masāžas programmu?</translation>
    </message>
    <message>
        <source>Starke Schultern starten?</source>
        <translation>Sākt „Stipri pleci“?</translation>
    </message>
    <message>
        <source>Massage starten?</source>
        <translation>Sākt masāžu?</translation>
    </message>
    <message>
        <source>Muntermacher starten?</source>
        <translation>Sākt „Možums“?</translation>
    </message>
    <message>
        <source>%1 starten?</source>
        <translation>Sākt: %1?</translation>
    </message>
    <message>
        <source>Eigene Massage starten?</source>
        <translation>Sākt savu masāžu?</translation>
    </message>
    <message>
        <source>Wählen Sie Ihre Massage</source>
        <translation>Izvēlieties masāžu</translation>
    </message>
    <message>
        <source>Kein Massageprogramm eingerichtet.</source>
        <translation>Nav iestatīta neviena masāžas programma.</translation>
    </message>
    <message>
        <source>Eigenes Programm</source>
        <translation>Sava programma</translation>
    </message>
    <message>
        <source>Tippen Sie auf ein Programm, um es zu starten.</source>
        <translation>Pieskarieties programmai, lai to sāktu.</translation>
    </message>
    <message>
        <source>Von Ihrer Karte geladen</source>
        <translation>Ielādēts no jūsu kartes</translation>
    </message>
    <message>
        <source>Ihre Körpermaße</source>
        <translation>Jūsu ķermeņa izmēri</translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation>Augums</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Plecu platums</translation>
    </message>
    <message>
        <source>Massagezeit</source>
        <translation>Masāžas ilgums</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>Bedienungshinweise</source>
        <translation>Lietošanas norādījumi</translation>
    </message>
</context>
<context>
    <name>RechargeCreditView</name>
    <message>
        <source>Schmal (S)</source>
        <translation>Šauri (S)</translation>
    </message>
    <message>
        <source>Mittel (M)</source>
        <translation>Vidēji (M)</translation>
    </message>
    <message>
        <source>Breit (L)</source>
        <translation>Plati (L)</translation>
    </message>
    <message>
        <source>Guthaben</source>
        <translation>Atlikums</translation>
    </message>
    <message>
        <source>Wird beim Beschreiben auf die Karte gesetzt</source>
        <translation>Tiek ierakstīts kartē</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Mainīt</translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation>Augums</translation>
    </message>
    <message>
        <source>Wert antippen, um ihn einzugeben</source>
        <translation>Pieskarieties vērtībai, lai to ievadītu</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Plecu platums</translation>
    </message>
    <message>
        <source>Karte beschreiben</source>
        <translation>Ierakstīt karti</translation>
    </message>
    <message>
        <source>Karte beschrieben:</source>
        <translation>Karte ierakstīta:</translation>
    </message>
    <message>
        <source>Guthaben festlegen, dann „Karte beschreiben“ wählen und die Karte an den Kartenleser halten, bis die Meldung erscheint.</source>
        <translation>Iestatiet atlikumu, izvēlieties „Ierakstīt karti“ un turiet karti pie lasītāja, līdz parādās ziņojums.</translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(n)</source>
        <translation>
            <numerusform>%n minūte</numerusform>
            <numerusform>%n minūtes</numerusform>
            <numerusform>%n minūšu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Session(s)</source>
        <translation>
            <numerusform>%n seanss</numerusform>
            <numerusform>%n seansi</numerusform>
            <numerusform>%n seansu</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReferenceRunView</name>
    <message>
        <source>Die Düsen fahren in die Ausgangsposition.</source>
        <translation>Sprauslas atgriežas sākuma pozīcijā.</translation>
    </message>
    <message>
        <source>Bitte bleiben Sie liegen, bis die Düsen angekommen sind.</source>
        <translation>Lūdzu, palieciet guļus, līdz sprauslas ir sasniegušas vietu.</translation>
    </message>
</context>
<context>
    <name>ResetPopup</name>
    <message>
        <source>Alle Parameter auf die Werkseinstellungen zurücksetzen?</source>
        <translation>Atiestatīt visus parametrus uz rūpnīcas iestatījumiem?</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Atiestatīt</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Jā</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nē</translation>
    </message>
</context>
<context>
    <name>ResetSettingsView</name>
    <message>
        <source>Zurücksetzen</source>
        <translation>Atiestatīt</translation>
    </message>
    <message>
        <source>Alle Parameter</source>
        <translation>Visi parametri</translation>
    </message>
    <message>
        <source>Werkseinstellungen, das Gerät startet neu.</source>
        <translation>Rūpnīcas iestatījumi, ierīce tiek restartēta.</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung</source>
        <translation>Darba stundas kopš pēdējās apkopes</translation>
    </message>
    <message>
        <source>Auf 0 setzen</source>
        <translation>Iestatīt uz 0</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung auf 0 setzen?</source>
        <translation>Iestatīt darba stundas kopš pēdējās apkopes uz 0?</translation>
    </message>
</context>
<context>
    <name>SaveSessionView</name>
    <message>
        <source>Ihre Massage ist beendet.</source>
        <translation>Jūsu masāža ir beigusies.</translation>
    </message>
    <message>
        <source>Vielen Dank! Bitte stehen Sie langsam auf.</source>
        <translation>Paldies! Lūdzu, celieties lēnām.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Tālāk</translation>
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
        <translation>Klīnika</translation>
    </message>
    <message>
        <source>US-Version</source>
        <translation>ASV versija</translation>
    </message>
    <message>
        <source>Individuell</source>
        <translation>Individuāls</translation>
    </message>
    <message>
        <source>Bildschirm</source>
        <translation>Ekrāns</translation>
    </message>
    <message>
        <source>Bildschirm um 180° drehen</source>
        <translation>Pagriezt ekrānu par 180°</translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation>Krāsu shēma</translation>
    </message>
</context>
<context>
    <name>ServiceEngineeringView</name>
    <message>
        <source>Servicetechnik-Einstellungen</source>
        <translation>Servisa iestatījumi</translation>
    </message>
    <message>
        <source>Manuelle Sitzung</source>
        <translation>Manuālais seanss</translation>
    </message>
    <message>
        <source>Düsen von Hand in Position fahren.</source>
        <translation>Sprauslu pozicionēšana ar roku.</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Sākt</translation>
    </message>
    <message>
        <source>Software-Update von SD-Karte</source>
        <translation>Atjaunināšana no SD kartes</translation>
    </message>
    <message>
        <source>Das Bedienprogramm wird ersetzt, danach startet das Gerät neu.</source>
        <translation>Vadības programma tiek aizstāta, pēc tam ierīce tiek restartēta.</translation>
    </message>
    <message>
        <source>Update starten</source>
        <translation>Sākt atjaunināšanu</translation>
    </message>
    <message>
        <source>Status des Updates</source>
        <translation>Atjaunināšanas statuss</translation>
    </message>
    <message>
        <source>Prüfsumme der Software</source>
        <translation>Programmatūras kontrolsumma</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Rādīt</translation>
    </message>
</context>
<context>
    <name>SessionSettings</name>
    <message>
        <source>Massage</source>
        <translation>Masāža</translation>
    </message>
    <message>
        <source>Massage-Einstellungen</source>
        <translation>Masāžas iestatījumi</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Lietotājs</translation>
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
        <translation>Atlikušais laiks</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>Massage unterbrochen...</source>
        <translation>Masāža apturēta...</translation>
    </message>
    <message>
        <source>Massage läuft ...</source>
        <translation>Notiek masāža ...</translation>
    </message>
    <message>
        <source>Düsenposition</source>
        <translation>Sprauslu pozīcija</translation>
    </message>
    <message>
        <source>Kopf bis Fuß</source>
        <translation>No galvas līdz kājām</translation>
    </message>
    <message>
        <source>Links außen</source>
        <translation>Kreisā mala</translation>
    </message>
    <message>
        <source>Rechts außen</source>
        <translation>Labā mala</translation>
    </message>
    <message>
        <source>Fortsetzen</source>
        <translation>Turpināt</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beigt</translation>
    </message>
</context>
<context>
    <name>SetCodesPopup</name>
    <message>
        <source>Session-Code ändern</source>
        <translation>Mainīt seansa kodu</translation>
    </message>
    <message>
        <source>Setup-Code ändern</source>
        <translation>Mainīt iestatījumu kodu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Neuen Code mit vier Ziffern eingeben:</source>
        <translation>Ievadiet jaunu četrciparu kodu:</translation>
    </message>
    <message>
        <source>Aktueller Code:</source>
        <translation>Pašreizējais kods:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Dzēst</translation>
    </message>
</context>
<context>
    <name>SetDefaultLanguagePopup</name>
    <message>
        <source>Sprache auswählen ...</source>
        <translation>Izvēlēties valodu ...</translation>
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
        <translation>Izvēlēties valodu ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Sprachen, die Gäste auswählen können:</source>
        <translation>Valodas, ko viesi var izvēlēties:</translation>
    </message>
</context>
<context>
    <name>SetupSessionView</name>
    <message>
        <source>Bitte nehmen Sie die Liegeposition ein.</source>
        <translation>Lūdzu, atgulieties.</translation>
    </message>
    <message>
        <source>Legen Sie sich auf den Rücken, der Kopf liegt auf der Kopfstütze.</source>
        <translation>Atgulieties uz muguras, galva uz galvas balsta.</translation>
    </message>
    <message>
        <source>Massage starten</source>
        <translation>Sākt masāžu</translation>
    </message>
</context>
<context>
    <name>ShowCrcPopup</name>
    <message>
        <source>Prüfsumme</source>
        <translation>Kontrolsumma</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Prüfsumme der installierten Software:</source>
        <translation>Instalētās programmatūras kontrolsumma:</translation>
    </message>
</context>
<context>
    <name>SoftwareLicenseInfoView</name>
    <message>
        <source>Softwarelizenzen</source>
        <translation>Programmatūras licences</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Piezīme</translation>
    </message>
    <message>
        <source>Datei(en)</source>
        <translation>faili</translation>
    </message>
    <message>
        <source>Keine Lizenztexte installiert</source>
        <translation>Licenču teksti nav instalēti</translation>
    </message>
</context>
<context>
    <name>SoftwareLicensePopup</name>
    <message>
        <source>Softwarelizenzen</source>
        <translation>Programmatūras licences</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Diese Software enthält Open-Source-Komponenten. Die Lizenztexte erhalten Sie auch unter:</source>
        <translation>Šī programmatūra satur atvērtā koda komponentus. Licenču tekstus var atrast arī:</translation>
    </message>
    <message>
        <source>Keine Lizenztexte installiert</source>
        <translation>Licenču teksti nav instalēti</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionPopup</name>
    <message>
        <source>Softwareversion</source>
        <translation>Programmatūras versija</translation>
    </message>
    <message>
        <source>Bediengerät</source>
        <translation>Vadības panelis</translation>
    </message>
    <message>
        <source>Hauptsteuerung</source>
        <translation>Galvenā vadība</translation>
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
        <translation>Gaisma, aromāts, Bluetooth</translation>
    </message>
    <message>
        <source>Lautstärke Standby</source>
        <translation>Skaļums gaidstāvē</translation>
    </message>
    <message>
        <source>Lautstärke Sitzungsstart</source>
        <translation>Skaļums seansa sākumā</translation>
    </message>
    <message>
        <source>Grundlautstärke</source>
        <translation>Pamata skaļums</translation>
    </message>
    <message>
        <source>Lautstärke Sprachausgabe</source>
        <translation>Balss paziņojumu skaļums</translation>
    </message>
    <message>
        <source>Bass / Höhen</source>
        <translation>Basi / augstie</translation>
    </message>
    <message>
        <source>Sprachführung</source>
        <translation>Balss gids</translation>
    </message>
    <message>
        <source>Duft (Voreinstellung)</source>
        <translation>Aromāts (noklusējums)</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Izslēgts</translation>
    </message>
    <message>
        <source>Intensität Farblicht</source>
        <translation>Krāsainās gaismas intensitāte</translation>
    </message>
    <message>
        <source>Intensität Beauty Light</source>
        <translation>Beauty Light intensitāte</translation>
    </message>
    <message>
        <source>Bluetooth-Gerätename</source>
        <translation>Bluetooth ierīces nosaukums</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Mainīt</translation>
    </message>
</context>
<context>
    <name>StartMassagePinPopup</name>
    <message>
        <source>Starte Massage mit PIN-Code</source>
        <translation>Sākt masāžu ar PIN kodu</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Geben Sie Ihren PIN-Code ein:</source>
        <translation>Ievadiet PIN kodu:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Falscher PIN-Code</source>
        <translation>Nepareizs PIN kods</translation>
    </message>
</context>
<context>
    <name>StartMassagePopup</name>
    <message>
        <source>Starten</source>
        <translation>Sākt</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Massagezeit</source>
        <translation>Masāžas ilgums</translation>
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
        <translation>LED spa ieslēgts</translation>
    </message>
    <message>
        <source>Button Massage-Einstellungen</source>
        <translation>Masāžas iestatījumu poga</translation>
    </message>
    <message>
        <source>Individueller Massagestil</source>
        <translation>Individuāls masāžas stils</translation>
    </message>
    <message>
        <source>Zeiteinstellung per Tastenfeld</source>
        <translation>Laika iestatīšana ar tastatūru</translation>
    </message>
    <message>
        <source>Zeiteinstellung</source>
        <translation>Laika iestatīšana</translation>
    </message>
    <message>
        <source>Aufzeichnung nach Sitzung speichern</source>
        <translation>Saglabāt ierakstu pēc seansa</translation>
    </message>
    <message>
        <source>Aufzeichnung laden</source>
        <translation>Ielādēt ierakstu</translation>
    </message>
    <message>
        <source>Audio aktiv</source>
        <translation>Audio ieslēgts</translation>
    </message>
    <message>
        <source>Bluetooth aktiv</source>
        <translation>Bluetooth ieslēgts</translation>
    </message>
    <message>
        <source>Zoll und Fahrenheit</source>
        <translation>Collas un Fārenheits</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>Pogu bloķēšana</translation>
    </message>
    <message>
        <source>Grundstellung nach Sitzung</source>
        <translation>Sākuma pozīcija pēc seansa</translation>
    </message>
    <message>
        <source>NFC-Karten initialisieren</source>
        <translation>Inicializēt NFC kartes</translation>
    </message>
    <message>
        <source>Bildschirm drehen</source>
        <translation>Pagriezt ekrānu</translation>
    </message>
    <message>
        <source>Wassermischer</source>
        <translation>Ūdens maisītājs</translation>
    </message>
    <message>
        <source>Druckbegrenzung nach Temperatur</source>
        <translation>Spiediena ierobežošana pēc temperatūras</translation>
    </message>
    <message>
        <source>Sprachführung</source>
        <translation>Balss gids</translation>
    </message>
    <message>
        <source>Demo-Modus</source>
        <translation>Demo režīms</translation>
    </message>
    <message>
        <source>Gerät reinigen nach Sitzung</source>
        <translation>Tīrīt ierīci pēc seansa</translation>
    </message>
    <message>
        <source>Schnellstart</source>
        <translation>Ātrā palaišana</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Vispārīgi</translation>
    </message>
    <message>
        <source>Einstellschalter</source>
        <translation>Iestatījumu slēdži</translation>
    </message>
    <message>
        <source>Anmelde-Timeout Gast</source>
        <translation>Viesa pieteikšanās noildze</translation>
    </message>
    <message>
        <source>Anmelde-Timeout Einstellungen</source>
        <translation>Iestatījumu pieteikšanās noildze</translation>
    </message>
    <message>
        <source>Soll-Wassertemperatur</source>
        <translation>Vēlamā ūdens temperatūra</translation>
    </message>
    <message>
        <source>Druckbegrenzung ab Temperatur</source>
        <translation>Spiediena ierobežošanas temperatūra</translation>
    </message>
    <message>
        <source>Absenkung der Druckbegrenzung</source>
        <translation>Spiediena ierobežojuma samazinājums</translation>
    </message>
    <message>
        <source>System zurücksetzen</source>
        <translation>Atiestatīt sistēmu</translation>
    </message>
    <message>
        <source>Alle Parameter erhalten ihre Werkseinstellung.</source>
        <translation>Visiem parametriem tiek atjaunoti rūpnīcas iestatījumi.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Atiestatīt</translation>
    </message>
</context>
<context>
    <name>UnitSystemPopup</name>
    <message>
        <source>Einheitensystem</source>
        <translation>Mērvienību sistēma</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Metrisch (cm, °C)</source>
        <translation>Metriskā (cm, °C)</translation>
    </message>
    <message>
        <source>Imperial (inch, °F)</source>
        <translation>Britu (collas, °F)</translation>
    </message>
</context>
<context>
    <name>UserSection</name>
    <message>
        <source>Körpergröße</source>
        <translation>Augums</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Plecu platums</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Keine Dateien</source>
        <translation>Failu nav</translation>
    </message>
    <message>
        <source>Videos und Bilder der SD-Karte</source>
        <translation>SD kartes video un attēli</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Attēli</translation>
    </message>
</context>
<context>
    <name>WellnessSection</name>
    <message>
        <source>Farblicht</source>
        <translation>Krāsainā gaisma</translation>
    </message>
    <message>
        <source>Beauty Light</source>
        <translation>Beauty Light</translation>
    </message>
    <message>
        <source>Aroma</source>
        <translation>Aromāts</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Keine Wellness-Funktionen verfügbar</source>
        <translation>Nav pieejamu wellness funkciju</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Izslēgts</translation>
    </message>
    <message>
        <source>Bereit zum Koppeln</source>
        <translation>Gatavs savienošanai</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Savienots</translation>
    </message>
    <message>
        <source>Wiedergabe</source>
        <translation>Atskaņo</translation>
    </message>
    <message>
        <source>Farblichtprogramm</source>
        <translation>Gaismas programma</translation>
    </message>
    <message>
        <source>Individuell</source>
        <translation>Individuāls</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Krāsa</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensitāte</translation>
    </message>
    <message>
        <source>Effektbeleuchtung</source>
        <translation>Efektu apgaismojums</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Līmenis</translation>
    </message>
    <message>
        <source>Audioquelle</source>
        <translation>Audio avots</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Mape</translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <translation>Skaļums</translation>
    </message>
    <message>
        <source>Vorheriger Titel</source>
        <translation>Iepriekšējais ieraksts</translation>
    </message>
    <message>
        <source>Wiedergabe fortsetzen</source>
        <translation>Turpināt atskaņošanu</translation>
    </message>
    <message>
        <source>Wiedergabe anhalten</source>
        <translation>Apturēt atskaņošanu</translation>
    </message>
    <message>
        <source>Nächster Titel</source>
        <translation>Nākamais ieraksts</translation>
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
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <source>Expert Modus</source>
        <translation>Eksperta režīms</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Atpakaļ</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>DEMO</translation>
    </message>
</context>
</TS>
