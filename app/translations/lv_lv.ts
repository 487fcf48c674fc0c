<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv_LV" sourcelanguage="de_DE">
<context>
    <name>AromaTabView</name>
    <message>
        <source>Aroma</source>
        <translation>Aromāts</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Līmenis</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Izslēgts</translation>
    </message>
</context>
<context>
    <name>AudioFolderPopup</name>
    <message>
        <source>Ordner auswählen ...</source>
        <translation>Izvēlieties mapi ...</translation>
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
    <name>AudioTabView</name>
    <message>
        <source>Audioquelle</source>
        <translation>Audio avots</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Mape</translation>
    </message>
    <message>
        <source>Vorheriger Titel</source>
        <translation>Iepriekšējais ieraksts</translation>
    </message>
    <message>
        <source>Abspielen</source>
        <translation>Atskaņot</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Nächster Titel</source>
        <translation>Nākamais ieraksts</translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <translation>Skaļums</translation>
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
</context>
<context>
    <name>BeautyLightTabView</name>
    <message>
        <source>Beauty Light</source>
        <translation>Beauty Light</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensitāte</translation>
    </message>
</context>
<context>
    <name>BluetoothItem</name>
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
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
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
    <name>BodySizeItem</name>
    <message>
        <source>Körpergröße</source>
        <translation>Augums</translation>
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
    <name>ColorLightTabView</name>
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
        <source>Aus</source>
        <translation>Izslēgts</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensitāte</translation>
    </message>
    <message>
        <source>Effektbeleuchtung</source>
        <translation>Efektu apgaismojums</translation>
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
    <name>ErrorView</name>
    <message>
        <source>Gerätestörung</source>
        <translation>Ierīces bojājums</translation>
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
        <translation>Ievadiet tekstu</translation>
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
        <translation>Izvēlieties valodu ...</translation>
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
        <translation>Temperatūra:</translation>
    </message>
    <message>
        <source>Imperial (inch, °F)</source>
        <translation>Britu (collas, °F)</translation>
    </message>
    <message>
        <source>Metrisch (cm, °C)</source>
        <translation>Metriskā (cm, °C)</translation>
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
    <name>MassageTimeItem</name>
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
    <name>MassageTypeItem</name>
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
    <message>
        <source>Minute(n)</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>Session(s)</source>
        <translation>seansi</translation>
    </message>
    <message>
        <source>Eigenes Programm geladen!</source>
        <translation>Sava programma ielādēta!</translation>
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
    <name>NozzlePressureAtStartItem</name>
    <message>
        <source>Düsendruck beim Start</source>
        <translation>Sprauslu sākuma spiediens</translation>
    </message>
</context>
<context>
    <name>NozzlePressureItem</name>
    <message>
        <source>Düsendruck</source>
        <translation>Sprauslu spiediens</translation>
    </message>
</context>
<context>
    <name>NozzlePressureMaxItem</name>
    <message>
        <source>Maximaler Düsendruck</source>
        <translation>Maksimālais sprauslu spiediens</translation>
    </message>
</context>
<context>
    <name>NozzleSpeedItem</name>
    <message>
        <source>Düsengeschwindigkeit</source>
        <translation>Sprauslu ātrums</translation>
    </message>
</context>
<context>
    <name>NumpadPopup</name>
    <message>
        <source>Wert eingeben</source>
        <translation>Ievadiet vērtību</translation>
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
5. Ar pogu &quot;Beigt&quot; masāžu var jebkurā brīdī beigt priekšlaicīgi.</translation>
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
        <translation>Izvēlieties valodu ...</translation>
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
        <translation>Izvēlieties valodu ...</translation>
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
    <name>ShoulderWidthItem</name>
    <message>
        <source>Schulterbreite</source>
        <translation>Plecu platums</translation>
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
