<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="de_DE">
<context>
    <name>AdjustMotorPositionView</name>
    <message>
        <source>Motorpositionen einstellen</source>
        <translation>Motorpozíciók beállítása</translation>
    </message>
    <message>
        <source>Motorposition %1: </source>
        <translation>%1. motor pozíciója: </translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intenzitás</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Kilépés</translation>
    </message>
</context>
<context>
    <name>AudioFolderPopup</name>
    <message>
        <source>Ordner auswählen ...</source>
        <translation>Mappa kiválasztása ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keine Ordner gefunden</source>
        <translation>Nem található mappa</translation>
    </message>
</context>
<context>
    <name>AudioSourcePopup</name>
    <message>
        <source>Audioquelle ändern ...</source>
        <translation>Hangforrás módosítása ...</translation>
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
        <translation>Beállítási kód</translation>
    </message>
    <message>
        <source>Zugang zu den Einstellungen</source>
        <translation>Hozzáférés a beállításokhoz</translation>
    </message>
    <message>
        <source>Session-Code</source>
        <translation>Alkalomkód</translation>
    </message>
    <message>
        <source>Freigabe einer Massage im Modus PIN-Code</source>
        <translation>Masszázs engedélyezése PIN-kód módban</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Módosítás</translation>
    </message>
    <message>
        <source>Bewahren Sie einen neuen Setup-Code sorgfältig auf: Ohne ihn sind die Einstellungen nicht mehr erreichbar.</source>
        <translation>Gondosan őrizze meg az új beállítási kódot: nélküle a beállítások nem érhetők el.</translation>
    </message>
</context>
<context>
    <name>BodyAreaDefPopup</name>
    <message>
        <source>Zu massierenden Körperbereich ändern</source>
        <translation>Masszírozandó testtájék módosítása</translation>
    </message>
</context>
<context>
    <name>BodyAreaPopup</name>
    <message>
        <source>Massageprogramm ändern</source>
        <translation>Masszázsprogram módosítása</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Position halten</source>
        <translation>Pozíció tartása</translation>
    </message>
</context>
<context>
    <name>BodySizePopup</name>
    <message>
        <source>Körpergröße ändern</source>
        <translation>Testmagasság módosítása</translation>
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
        <translation>Korai befejezés ...</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Möchten Sie die individuelle Massage wirklich beenden?</source>
        <translation>Biztosan befejezi az egyéni masszázst?</translation>
    </message>
</context>
<context>
    <name>ChipPayReadyStateView</name>
    <message>
        <source>Individuelle Massage</source>
        <translation>Egyéni masszázs</translation>
    </message>
    <message>
        <source>Führen Sie die Düsen selbst dorthin, wo es Ihnen guttut.</source>
        <translation>Vezesse a fúvókákat oda, ahol jólesik.</translation>
    </message>
    <message>
        <source>Ihre Körpermaße</source>
        <translation>Az Ön testméretei</translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation>Testmagasság</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Vállszélesség</translation>
    </message>
</context>
<context>
    <name>CleanDeviceView</name>
    <message>
        <source>Bitte reinigen Sie die Liege.</source>
        <translation>Kérjük, tisztítsa meg az ágyat.</translation>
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
        <translation>Intenzitás módosítása ...</translation>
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
        <translation>Fényprogram</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Individuell ...</source>
        <translation>Egyéni ...</translation>
    </message>
</context>
<context>
    <name>ColorLightRgbPopup</name>
    <message>
        <source>Farblicht Farbe ändern ...</source>
        <translation>Fényszín módosítása ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Piros</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Zöld</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Kék</translation>
    </message>
</context>
<context>
    <name>CurrentWarningsView</name>
    <message>
        <source>IIC bus timeout</source>
        <translation>IIC-busz időtúllépés</translation>
    </message>
    <message>
        <source>Frequency converter connection</source>
        <translation>Frekvenciaváltó kapcsolat</translation>
    </message>
    <message>
        <source>Aktuelle Warnungen</source>
        <translation>Aktuális figyelmeztetések</translation>
    </message>
    <message>
        <source>Keine Warnungen vorhanden.</source>
        <translation>Nincs figyelmeztetés.</translation>
    </message>
    <message>
        <source>Warnungen zurücksetzen</source>
        <translation>Figyelmeztetések törlése</translation>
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
        <translation>Készülékinfó</translation>
    </message>
    <message>
        <source>Platine (Adresse)</source>
        <translation>Áramköri kártya (cím)</translation>
    </message>
    <message>
        <source>Busstatus</source>
        <translation>Buszállapot</translation>
    </message>
    <message>
        <source>Software-ID</source>
        <translation>Szoftverazonosító</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzió</translation>
    </message>
    <message>
        <source>Kundendienst</source>
        <translation>Ügyfélszolgálat</translation>
    </message>
    <message>
        <source>vanto Service · Telefon +49 (0)000 000000 · service@example.com</source>
        <translation>vanto Service · Telefon +49 (0)000 000000 · service@example.com</translation>
    </message>
    <message>
        <source>Softwarelizenzen</source>
        <translation>Szoftverlicencek</translation>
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
        <translation>USA-változat</translation>
    </message>
    <message>
        <source>Bedienteil</source>
        <translation>Kezelőpanel</translation>
    </message>
    <message>
        <source>Softwareversion</source>
        <translation>Szoftververzió</translation>
    </message>
    <message>
        <source>Gerätevariante</source>
        <translation>Készülékváltozat</translation>
    </message>
    <message>
        <source>Prüfsumme</source>
        <translation>Ellenőrzőösszeg</translation>
    </message>
    <message>
        <source>Betriebsstunden gesamt</source>
        <translation>Összes üzemóra</translation>
    </message>
    <message>
        <source>h</source>
        <translation>ó</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Megnyitás</translation>
    </message>
</context>
<context>
    <name>EffectIlluminationPopup</name>
    <message>
        <source>Effektbeleuchtung ändern ...</source>
        <translation>Effektvilágítás módosítása ...</translation>
    </message>
</context>
<context>
    <name>EffectIlluminationRgbPopup</name>
    <message>
        <source>Effektbeleuchtung individuell ändern ...</source>
        <translation>Effektvilágítás egyéni beállítása ...</translation>
    </message>
</context>
<context>
    <name>ErrorHistoryView</name>
    <message>
        <source>Fehlerhistorie</source>
        <translation>Hibanapló</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>Sz.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Gerätestatus</source>
        <translation>Készülékállapot</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Aktív</translation>
    </message>
    <message>
        <source>Keine Einträge vorhanden.</source>
        <translation>Nincsenek bejegyzések.</translation>
    </message>
</context>
<context>
    <name>ErrorView</name>
    <message>
        <source>Gerätestörung</source>
        <translation>Készülékhiba</translation>
    </message>
</context>
<context>
    <name>FinishMassageEarlyPopup</name>
    <message>
        <source>Massage vorzeitig beenden</source>
        <translation>Masszázs korai befejezése</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Möchten Sie Ihre Massage wirklich jetzt beenden?</source>
        <translation>Biztosan most befejezi a masszázst?</translation>
    </message>
</context>
<context>
    <name>FreeProgramSessionView</name>
    <message>
        <source>Freies Programm</source>
        <translation>Szabad program</translation>
    </message>
    <message>
        <source>Düsendruck</source>
        <translation>Fúvókanyomás</translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit</source>
        <translation>Fúvókasebesség</translation>
    </message>
    <message>
        <source>Düsen gespiegelt</source>
        <translation>Tükrözött fúvókák</translation>
    </message>
    <message>
        <source>Düsen synchron</source>
        <translation>Szinkron fúvókák</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Kilépés</translation>
    </message>
</context>
<context>
    <name>IndividuallyMassageView</name>
    <message>
        <source>Individuelle Massage</source>
        <translation>Egyéni masszázs</translation>
    </message>
    <message>
        <source>Ziehen Sie die Düsen an die gewünschte Stelle.</source>
        <translation>Húzza a fúvókákat a kívánt helyre.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intenzitás</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Időtartam</translation>
    </message>
    <message>
        <source>Gespeicherte Punkte: %1</source>
        <translation>Mentett pontok: %1</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Punkt speichern</source>
        <translation>Pont mentése</translation>
    </message>
</context>
<context>
    <name>KeyLockPopup</name>
    <message>
        <source>Keylock Modus aktivieren ...</source>
        <translation>Gombzár bekapcsolása ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keylock Modus</source>
        <translation>Gombzár</translation>
    </message>
    <message>
        <source>Maximale Intensität</source>
        <translation>Maximális intenzitás</translation>
    </message>
    <message>
        <source>Intensität beim Start</source>
        <translation>Kezdő intenzitás</translation>
    </message>
</context>
<context>
    <name>KeyboardPopup</name>
    <message>
        <source>Text eingeben</source>
        <translation>Szöveg megadása</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Sprache auswählen ...</source>
        <translation>Nyelv kiválasztása ...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>LanguageUnitsView</name>
    <message>
        <source>Standardsprache</source>
        <translation>Alapértelmezett nyelv</translation>
    </message>
    <message>
        <source>Nach jeder Massage wieder eingestellt</source>
        <translation>Minden masszázs után visszaáll</translation>
    </message>
    <message>
        <source>Sprachen für Gäste</source>
        <translation>Nyelvek a vendégeknek</translation>
    </message>
    <message>
        <source>Auswahl über die Flagge im Kopf</source>
        <translation>Választás a fejléc zászlajával</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Módosítás</translation>
    </message>
    <message>
        <source>Einheitensystem</source>
        <translation>Mértékegység-rendszer</translation>
    </message>
    <message>
        <source>Längen in</source>
        <translation>Hosszúság:</translation>
    </message>
    <message>
        <source>Temperaturen in</source>
        <translation>hőmérséklet:</translation>
    </message>
    <message>
        <source>Imperial (inch, °F)</source>
        <translation>Angolszász (hüvelyk, °F)</translation>
    </message>
    <message>
        <source>Metrisch (cm, °C)</source>
        <translation>Metrikus (cm, °C)</translation>
    </message>
    <message>
        <source>Gäste wählen ihre Sprache über die Flagge in der Kopfzeile. Nach jeder Massage gilt wieder die Standardsprache.</source>
        <translation>A vendégek a fejléc zászlajával választanak nyelvet. Minden masszázs után újra az alapértelmezett nyelv érvényes.</translation>
    </message>
</context>
<context>
    <name>LightingView</name>
    <message>
        <source>Beleuchtung</source>
        <translation>Világítás</translation>
    </message>
    <message>
        <source>Farblichtprogramm</source>
        <translation>Fényprogram</translation>
    </message>
    <message>
        <source>Intensität Farblicht</source>
        <translation>Színes fény intenzitása</translation>
    </message>
    <message>
        <source>Intensität Beauty Light</source>
        <translation>Beauty Light intenzitása</translation>
    </message>
</context>
<context>
    <name>LoginPopup</name>
    <message>
        <source>Anmelden per PIN-Code</source>
        <translation>Bejelentkezés PIN-kóddal</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Geben Sie Ihren PIN-Code ein:</source>
        <translation>Adja meg PIN-kódját:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Falscher PIN-Code</source>
        <translation>Hibás PIN-kód</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>So starten Sie Ihre Massage:</source>
        <translation>Így indíthatja el a masszázst:</translation>
    </message>
    <message>
        <source>Legen Sie sich bequem auf die Liege.</source>
        <translation>Feküdjön kényelmesen az ágyra.</translation>
    </message>
    <message>
        <source>Berühren Sie den Bildschirm.</source>
        <translation>Érintse meg a képernyőt.</translation>
    </message>
    <message>
        <source>Wählen und starten Sie Ihre Massage.</source>
        <translation>Válassza ki és indítsa el a masszázst.</translation>
    </message>
    <message>
        <source>Bitte berühren Sie den Bildschirm</source>
        <translation>Kérjük, érintse meg a képernyőt</translation>
    </message>
    <message>
        <source>Schnellstart</source>
        <translation>Gyorsindítás</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Kundenkarte erstellen</source>
        <translation>Ügyfélkártya létrehozása</translation>
    </message>
    <message>
        <source>Sprache, Maßeinheiten</source>
        <translation>Nyelv, mértékegységek</translation>
    </message>
    <message>
        <source>Massage-Einstellungen</source>
        <translation>Masszázsbeállítások</translation>
    </message>
    <message>
        <source>Massagezeit/Gerätezugang</source>
        <translation>Masszázsidő/hozzáférés</translation>
    </message>
    <message>
        <source>Massageprogramme</source>
        <translation>Masszázsprogramok</translation>
    </message>
    <message>
        <source>Schnellstart-Buttons</source>
        <translation>Gyorsindító gombok</translation>
    </message>
    <message>
        <source>Berechtigungen im Betrieb</source>
        <translation>Üzemi jogosultságok</translation>
    </message>
    <message>
        <source>Spa-Einstellungen</source>
        <translation>Spa-beállítások</translation>
    </message>
    <message>
        <source>Systemeinstellungen</source>
        <translation>Rendszerbeállítások</translation>
    </message>
    <message>
        <source>Betriebszeiten</source>
        <translation>Üzemórák</translation>
    </message>
    <message>
        <source>Aktuelle Warnungen</source>
        <translation>Aktuális figyelmeztetések</translation>
    </message>
    <message>
        <source>Fehlerhistorie</source>
        <translation>Hibanapló</translation>
    </message>
    <message>
        <source>Geräte-Info</source>
        <translation>Készülékinfó</translation>
    </message>
    <message>
        <source>Servicetechnik-Einstellungen</source>
        <translation>Szervizbeállítások</translation>
    </message>
</context>
<context>
    <name>MassageSection</name>
    <message>
        <source>Massageprogramm</source>
        <translation>Masszázsprogram</translation>
    </message>
    <message>
        <source>Massagetechnik</source>
        <translation>Masszázstechnika</translation>
    </message>
    <message>
        <source>Massageart</source>
        <translation>Masszázs típusa</translation>
    </message>
    <message>
        <source>Kontinuierlich</source>
        <translation>Folyamatos</translation>
    </message>
    <message>
        <source>Pulsierend</source>
        <translation>Pulzáló</translation>
    </message>
    <message>
        <source>Massagezeit</source>
        <translation>Masszázsidő</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>perc</translation>
    </message>
</context>
<context>
    <name>MassageSetupSection</name>
    <message>
        <source>Düsendruck</source>
        <translation>Fúvókanyomás</translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit</source>
        <translation>Fúvókasebesség</translation>
    </message>
    <message>
        <source>Düsendruck beim Start</source>
        <translation>Kezdő fúvókanyomás</translation>
    </message>
    <message>
        <source>Maximaler Düsendruck</source>
        <translation>Maximális fúvókanyomás</translation>
    </message>
</context>
<context>
    <name>MassageSetupView</name>
    <message>
        <source>Schmal (S)</source>
        <translation>Keskeny (S)</translation>
    </message>
    <message>
        <source>Mittel (M)</source>
        <translation>Közepes (M)</translation>
    </message>
    <message>
        <source>Breit (L)</source>
        <translation>Széles (L)</translation>
    </message>
    <message>
        <source>Körperbereich bei Massagestart</source>
        <translation>Testtájék a masszázs indításakor</translation>
    </message>
    <message>
        <source>Voreinstellung für jede neue Massage</source>
        <translation>Alapérték minden új masszázshoz</translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit bei Massagestart</source>
        <translation>Fúvókasebesség a masszázs indításakor</translation>
    </message>
    <message>
        <source>Schulterbreite bei Massagestart</source>
        <translation>Vállszélesség a masszázs indításakor</translation>
    </message>
    <message>
        <source>Diese Werte gelten zu Beginn jeder Massage. Der Gast kann sie während der Massage ändern.</source>
        <translation>Ezek az értékek minden masszázs elején érvényesek. A vendég masszázs közben módosíthatja őket.</translation>
    </message>
    <message>
        <source>Massagetechnik bei Massagestart</source>
        <translation>Masszázstechnika a masszázs indításakor</translation>
    </message>
</context>
<context>
    <name>MassageTechniquePopup</name>
    <message>
        <source>Massagetechnik ändern ...</source>
        <translation>Masszázstechnika módosítása ...</translation>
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
        <translation>perc</translation>
    </message>
    <message>
        <source>Maximale Massagezeit</source>
        <translation>Maximális masszázsidő</translation>
    </message>
    <message>
        <source>Längste Zeit, die ein Gast wählen kann</source>
        <translation>A vendég által választható leghosszabb idő</translation>
    </message>
    <message>
        <source>Gesperrte Massagezeit</source>
        <translation>Rögzített masszázsidő</translation>
    </message>
    <message>
        <source>Feste Massagezeit, wenn der Gast sie nicht einstellt</source>
        <translation>Rögzített idő, ha a vendég nem állítja be</translation>
    </message>
    <message>
        <source>Pausenfunktion</source>
        <translation>Szünet funkció</translation>
    </message>
    <message>
        <source>Der Gast kann die Massage unterbrechen</source>
        <translation>A vendég szüneteltetheti a masszázst</translation>
    </message>
    <message>
        <source>Zeiteinstellung durch den Gast</source>
        <translation>Időbeállítás a vendég által</translation>
    </message>
    <message>
        <source>Sonst gilt die gesperrte Massagezeit</source>
        <translation>Egyébként a rögzített idő érvényes</translation>
    </message>
    <message>
        <source>Gerätezugang</source>
        <translation>Hozzáférés a készülékhez</translation>
    </message>
    <message>
        <source>Wie eine Massage freigegeben wird</source>
        <translation>A masszázs engedélyezésének módja</translation>
    </message>
    <message>
        <source>Frei</source>
        <translation>Ingyenes</translation>
    </message>
    <message>
        <source>Bezahlung (Münzer)</source>
        <translation>Fizetés (érmebedobó)</translation>
    </message>
    <message>
        <source>NFC-Guthaben</source>
        <translation>NFC-egyenleg</translation>
    </message>
    <message>
        <source>PIN-Code</source>
        <translation>PIN-kód</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsView</name>
    <message>
        <source>nicht aktiv</source>
        <translation>nem aktív</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>aktív</translation>
    </message>
    <message>
        <source>verbunden</source>
        <translation>csatlakoztatva</translation>
    </message>
    <message>
        <source>Wiedergabe</source>
        <translation>Lejátszás folyamatban</translation>
    </message>
    <message>
        <source>Netzwerk und Bluetooth</source>
        <translation>Hálózat és Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth aktiv</source>
        <translation>Bluetooth bekapcsolva</translation>
    </message>
    <message>
        <source>Bluetooth-Status</source>
        <translation>Bluetooth-állapot</translation>
    </message>
    <message>
        <source>Bluetooth-Gerätename</source>
        <translation>Bluetooth-eszköznév</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Módosítás</translation>
    </message>
    <message>
        <source>Busadresse des Bedienteils</source>
        <translation>A kezelőpanel buszcíme</translation>
    </message>
</context>
<context>
    <name>NfcCreditPopup</name>
    <message>
        <source>Aktuelles Guthaben</source>
        <translation>Aktuális egyenleg</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Minute(n)</source>
        <translation>
            <numerusform>perc</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Session(s)</source>
        <translation>
            <numerusform>alkalom</numerusform>
        </translation>
    </message>
    <message>
        <source>Eigenes Programm geladen!</source>
        <translation>Saját program betöltve!</translation>
    </message>
</context>
<context>
    <name>NfcCreditRechargePopup</name>
    <message>
        <source>Guthaben aufladen</source>
        <translation>Egyenleg feltöltése</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Halten Sie die Karte an den Kartenleser ...</source>
        <translation>Tartsa a kártyát az olvasóhoz ...</translation>
    </message>
    <message>
        <source>Die Karte wird beschrieben. Bitte nicht entfernen ...</source>
        <translation>A kártya írása folyamatban. Ne vegye el ...</translation>
    </message>
    <message>
        <source>Neues Guthaben:</source>
        <translation>Új egyenleg:</translation>
    </message>
    <message>
        <source>bisher:</source>
        <translation>eddig:</translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(n)</source>
        <translation>
            <numerusform>%n perc</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Session(s)</source>
        <translation>
            <numerusform>%n alkalom</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NfcCreditSetCreditPopup</name>
    <message>
        <source>Guthaben aufladen</source>
        <translation>Egyenleg feltöltése</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Guthaben in</source>
        <translation>Egyenleg:</translation>
    </message>
    <message numerus="yes">
        <source>Session(s)</source>
        <translation>
            <numerusform>alkalom</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minute(n)</source>
        <translation>
            <numerusform>perc</numerusform>
        </translation>
    </message>
    <message>
        <source>Bisher gewählt:</source>
        <translation>Eddig kiválasztva:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Alkalom</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Perc</translation>
    </message>
</context>
<context>
    <name>NfcPayPopup</name>
    <message>
        <source>NFC-Karte vor den Kartenleser...</source>
        <translation>NFC-kártyát az olvasóhoz...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Bitte halten Sie Ihre Karte vor den Kartenleser.</source>
        <translation>Kérjük, tartsa kártyáját a kártyaolvasóhoz.</translation>
    </message>
</context>
<context>
    <name>NumpadPopup</name>
    <message>
        <source>Wert eingeben</source>
        <translation>Érték megadása</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Aktueller Wert:</source>
        <translation>Aktuális érték:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Törlés</translation>
    </message>
</context>
<context>
    <name>OperatingHoursView</name>
    <message>
        <source>h</source>
        <translation>ó</translation>
    </message>
    <message>
        <source>s</source>
        <translation>mp</translation>
    </message>
    <message>
        <source>Betriebszeiten</source>
        <translation>Üzemórák</translation>
    </message>
    <message>
        <source>Betriebsstunden gesamt</source>
        <translation>Összes üzemóra</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung</source>
        <translation>Üzemórák az utolsó karbantartás óta</translation>
    </message>
    <message>
        <source>Wartung erledigt</source>
        <translation>Karbantartás kész</translation>
    </message>
    <message>
        <source>Nachlaufzeiten</source>
        <translation>Utánfutási idők</translation>
    </message>
    <message>
        <source>Nachlauf Kühlventil</source>
        <translation>Hűtőszelep utánfutása</translation>
    </message>
    <message>
        <source>Nachlauf Umgebungslicht</source>
        <translation>Környezeti fény utánfutása</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung auf 0 setzen?</source>
        <translation>Nullázza az utolsó karbantartás óta eltelt üzemórákat?</translation>
    </message>
</context>
<context>
    <name>OperatingInstructionsPopup</name>
    <message>
        <source>Bedienungshinweise</source>
        <translation>Kezelési útmutató</translation>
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
        <translation>1. Feküdjön kényelmesen az ágyra.
2. Válasszon masszázsprogramot vagy gyorsindító gombot.
3. Állítsa be a masszázsidőt, és indítsa el a masszázst.
4. Az intenzitást, a testtájékot, a fényt és a zenét masszázs közben is módosíthatja.
5. A „Befejezés” gombbal a masszázst bármikor idő előtt befejezheti.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>inch</source>
        <translation>hüvelyk</translation>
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
        <translation>Német</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Angol</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Svéd</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Norvég</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Finn</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Észt</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Lett</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Litván</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Holland</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Olasz</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spanyol</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portugál</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Orosz</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Lengyel</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Cseh</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Magyar</translation>
    </message>
    <message>
        <source>Schulter-Massage</source>
        <translation>Vállmasszázs</translation>
    </message>
    <message>
        <source>Lenden-Massage</source>
        <translation>Derékmasszázs</translation>
    </message>
    <message>
        <source>Bein-Massage</source>
        <translation>Lábmasszázs</translation>
    </message>
    <message>
        <source>Ganzkörper-Massage</source>
        <translation>Teljes testmasszázs</translation>
    </message>
    <message>
        <source>Rücken-Massage</source>
        <translation>Hátmasszázs</translation>
    </message>
    <message>
        <source>Punkt-Massage</source>
        <translation>Pontmasszázs</translation>
    </message>
    <message>
        <source>Beine Massageprogramm</source>
        <translation>Láb masszázsprogram</translation>
    </message>
    <message>
        <source>Fitte Beine</source>
        <translation>Fitt lábak</translation>
    </message>
    <message>
        <source>Rücken Massageprogramm</source>
        <translation>Hát masszázsprogram</translation>
    </message>
    <message>
        <source>Gesunder Rücken</source>
        <translation>Egészséges hát</translation>
    </message>
    <message>
        <source>Ganzkörper Massageprogramm</source>
        <translation>Teljes test masszázsprogram</translation>
    </message>
    <message>
        <source>Pure Entspannung</source>
        <translation>Teljes ellazulás</translation>
    </message>
    <message>
        <source>Schulter Massageprogramm</source>
        <translation>Váll masszázsprogram</translation>
    </message>
    <message>
        <source>Starke Schultern</source>
        <translation>Erős vállak</translation>
    </message>
    <message>
        <source>Muntermacher</source>
        <translation>Frissítő</translation>
    </message>
    <message>
        <source>Ganzkörper Punktmassage</source>
        <translation>Teljes test pontmasszázs</translation>
    </message>
    <message>
        <source>Rücken Punktmassage</source>
        <translation>Hát pontmasszázs</translation>
    </message>
    <message>
        <source>Schulter Punktmassage</source>
        <translation>Váll pontmasszázs</translation>
    </message>
    <message>
        <source>Lenden Punktmassage</source>
        <translation>Derék pontmasszázs</translation>
    </message>
    <message>
        <source>Bein Punktmassage</source>
        <translation>Láb pontmasszázs</translation>
    </message>
    <message>
        <source>Oberschenkel Punktmassage</source>
        <translation>Comb pontmasszázs</translation>
    </message>
    <message>
        <source>Ganzkörper Lymphmassage</source>
        <translation>Teljes test nyirokmasszázs</translation>
    </message>
    <message>
        <source>Bein Lymphmassage</source>
        <translation>Láb nyirokmasszázs</translation>
    </message>
    <message>
        <source>Oberschenkel Lymphmassage</source>
        <translation>Comb nyirokmasszázs</translation>
    </message>
    <message>
        <source>Eigenes Programm</source>
        <translation>Saját program</translation>
    </message>
    <message>
        <source>Nicht ausgewählt</source>
        <translation>Nincs kiválasztva</translation>
    </message>
    <message>
        <source>Spiegel-Massage</source>
        <translation>Tükörmasszázs</translation>
    </message>
    <message>
        <source>Zickzack-Massage</source>
        <translation>Cikcakk masszázs</translation>
    </message>
    <message>
        <source>Kreis-Massage</source>
        <translation>Körkörös masszázs</translation>
    </message>
    <message>
        <source>Streich-Massage</source>
        <translation>Simító masszázs</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Belső</translation>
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
        <translation>Nincs hozzárendelve</translation>
    </message>
    <message>
        <source>Massageprogramm auswählen</source>
        <translation>Masszázsprogram kiválasztása</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>QuickstartButtonsView</name>
    <message>
        <source>Nicht belegt</source>
        <translation>Nincs hozzárendelve</translation>
    </message>
    <message>
        <source>Tippen Sie auf einen Button, um sein Massageprogramm zu wählen. Ziehen Sie ihn auf einen anderen Platz, um die Reihenfolge zu ändern.</source>
        <translation>Koppintson egy gombra a masszázsprogramja kiválasztásához. Húzza másik helyre a sorrend módosításához.</translation>
    </message>
    <message>
        <source>Platz</source>
        <translation>Hely</translation>
    </message>
    <message>
        <source>Schnellstart auf dem Startbildschirm</source>
        <translation>Gyorsindítás a kezdőképernyőn</translation>
    </message>
    <message>
        <source>Nur bei freiem Gerätezugang</source>
        <translation>Csak ingyenes hozzáférésnél</translation>
    </message>
</context>
<context>
    <name>ReadyStateView</name>
    <message>
        <source>Lockert Nacken und Schultern</source>
        <translation>Lazítja a nyakat és a vállakat</translation>
    </message>
    <message>
        <source>Entspannt den unteren Rücken</source>
        <translation>Ellazítja a derekat</translation>
    </message>
    <message>
        <source>Belebt müde Beine</source>
        <translation>Felfrissíti a fáradt lábakat</translation>
    </message>
    <message>
        <source>Wohltuend vom Nacken bis zu den Füßen</source>
        <translation>Jótékony a nyaktól a lábfejig</translation>
    </message>
    <message>
        <source>Löst Verspannungen im Rücken</source>
        <translation>Oldja a hát feszültségeit</translation>
    </message>
    <message>
        <source>Massiert gezielt eine Stelle</source>
        <translation>Célzottan egy pontot masszíroz</translation>
    </message>
    <message>
        <source>Regt die Durchblutung der Beine an</source>
        <translation>Serkenti a lábak vérkeringését</translation>
    </message>
    <message>
        <source>Kräftigt und lockert den Rücken</source>
        <translation>Erősíti és lazítja a hátat</translation>
    </message>
    <message>
        <source>Sanfte Wellen für Körper und Geist</source>
        <translation>Lágy hullámok testnek és léleknek</translation>
    </message>
    <message>
        <source>Kräftig für Schultern und Nacken</source>
        <translation>Erőteljes a vállaknak és a nyaknak</translation>
    </message>
    <message>
        <source>Belebt und erfrischt</source>
        <translation>Élénkít és felfrissít</translation>
    </message>
    <message>
        <source>Sanfte Massage entlang der Lymphbahnen</source>
        <translation>Gyengéd masszázs a nyirokutak mentén</translation>
    </message>
    <message>
        <source>Punktgenaue Massage in festen Schritten</source>
        <translation>Pontos masszázs rögzített lépésekben</translation>
    </message>
    <message>
        <source>Schultermassage starten?</source>
        <translation>Vállmasszázs indítása?</translation>
    </message>
    <message>
        <source>Lendenmassage starten?</source>
        <translation>Derékmasszázs indítása?</translation>
    </message>
    <message>
        <source>Beinmassage starten?</source>
        <translation>Lábmasszázs indítása?</translation>
    </message>
    <message>
        <source>Ganzkörpermassage starten?</source>
        <translation>Teljes testmasszázs indítása?</translation>
    </message>
    <message>
        <source>Rückenmassage starten?</source>
        <translation>Hátmasszázs indítása?</translation>
    </message>
    <message>
        <source>Punktmassage starten?</source>
        <translation>Pontmasszázs indítása?</translation>
    </message>
    <message>
        <source>Beine Massageprogramm starten?</source>
        <translation>Láb masszázsprogram indítása?</translation>
    </message>
    <message>
        <source>Fitte Beine starten?</source>
        <translation>Fitt lábak indítása?</translation>
    </message>
    <message>
        <source>Rücken Massageprogramm starten?</source>
        <translation>Hát masszázsprogram indítása?</translation>
    </message>
    <message>
        <source>Gesunder Rücken starten?</source>
        <translation>Egészséges hát indítása?</translation>
    </message>
    <message>
        <source>Ganzkörper Massageprogramm starten?</source>
        <translation>Teljes test masszázsprogram indítása?</translation>
    </message>
    <message>
        <source>Pure Entspannung starten?</source>
        <translation>Teljes ellazulás indítása?</translation>
    </message>
    <message>
        <source>Schulter Massageprogramm starten?</source>
        <translation>Váll masszázsprogram indítása?</translation>
    </message>
    <message>
        <source>Starke Schultern starten?</source>
        <translation>Erős vállak indítása?</translation>
    </message>
    <message>
        <source>Massage starten?</source>
        <translation>Masszázs indítása?</translation>
    </message>
    <message>
        <source>Muntermacher starten?</source>
        <translation>Frissítő indítása?</translation>
    </message>
    <message>
        <source>%1 starten?</source>
        <translation>%1 indítása?</translation>
    </message>
    <message>
        <source>Eigene Massage starten?</source>
        <translation>Saját masszázs indítása?</translation>
    </message>
    <message>
        <source>Wählen Sie Ihre Massage</source>
        <translation>Válassza ki a masszázst</translation>
    </message>
    <message>
        <source>Kein Massageprogramm eingerichtet.</source>
        <translation>Nincs beállított masszázsprogram.</translation>
    </message>
    <message>
        <source>Eigenes Programm</source>
        <translation>Saját program</translation>
    </message>
    <message>
        <source>Tippen Sie auf ein Programm, um es zu starten.</source>
        <translation>Koppintson egy programra az indításhoz.</translation>
    </message>
    <message>
        <source>Von Ihrer Karte geladen</source>
        <translation>Az Ön kártyájáról betöltve</translation>
    </message>
    <message>
        <source>Ihre Körpermaße</source>
        <translation>Az Ön testméretei</translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation>Testmagasság</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Vállszélesség</translation>
    </message>
    <message>
        <source>Massagezeit</source>
        <translation>Masszázsidő</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>perc</translation>
    </message>
    <message>
        <source>Bedienungshinweise</source>
        <translation>Kezelési útmutató</translation>
    </message>
</context>
<context>
    <name>RechargeCreditView</name>
    <message>
        <source>Schmal (S)</source>
        <translation>Keskeny (S)</translation>
    </message>
    <message>
        <source>Mittel (M)</source>
        <translation>Közepes (M)</translation>
    </message>
    <message>
        <source>Breit (L)</source>
        <translation>Széles (L)</translation>
    </message>
    <message>
        <source>Guthaben</source>
        <translation>Egyenleg</translation>
    </message>
    <message>
        <source>Wird beim Beschreiben auf die Karte gesetzt</source>
        <translation>Íráskor a kártyára kerül</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Módosítás</translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation>Testmagasság</translation>
    </message>
    <message>
        <source>Wert antippen, um ihn einzugeben</source>
        <translation>Koppintson az értékre a megadásához</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Vállszélesség</translation>
    </message>
    <message>
        <source>Karte beschreiben</source>
        <translation>Kártya írása</translation>
    </message>
    <message>
        <source>Karte beschrieben:</source>
        <translation>Kártya megírva:</translation>
    </message>
    <message>
        <source>Guthaben festlegen, dann „Karte beschreiben“ wählen und die Karte an den Kartenleser halten, bis die Meldung erscheint.</source>
        <translation>Állítsa be az egyenleget, válassza a „Kártya írása” gombot, és tartsa a kártyát az olvasóhoz, amíg meg nem jelenik az üzenet.</translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(n)</source>
        <translation>
            <numerusform>%n perc</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Session(s)</source>
        <translation>
            <numerusform>%n alkalom</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReferenceRunView</name>
    <message>
        <source>Die Düsen fahren in die Ausgangsposition.</source>
        <translation>A fúvókák kiinduló helyzetbe állnak.</translation>
    </message>
    <message>
        <source>Bitte bleiben Sie liegen, bis die Düsen angekommen sind.</source>
        <translation>Kérjük, maradjon fekve, amíg a fúvókák a helyükre érnek.</translation>
    </message>
</context>
<context>
    <name>ResetPopup</name>
    <message>
        <source>Alle Parameter auf die Werkseinstellungen zurücksetzen?</source>
        <translation>Visszaállítja az összes paramétert a gyári beállításokra?</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nem</translation>
    </message>
</context>
<context>
    <name>ResetSettingsView</name>
    <message>
        <source>Zurücksetzen</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Alle Parameter</source>
        <translation>Minden paraméter</translation>
    </message>
    <message>
        <source>Werkseinstellungen, das Gerät startet neu.</source>
        <translation>Gyári beállítások, a készülék újraindul.</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung</source>
        <translation>Üzemórák az utolsó karbantartás óta</translation>
    </message>
    <message>
        <source>Auf 0 setzen</source>
        <translation>Nullázás</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung auf 0 setzen?</source>
        <translation>Nullázza az utolsó karbantartás óta eltelt üzemórákat?</translation>
    </message>
</context>
<context>
    <name>SaveSessionView</name>
    <message>
        <source>Ihre Massage ist beendet.</source>
        <translation>A masszázs véget ért.</translation>
    </message>
    <message>
        <source>Vielen Dank! Bitte stehen Sie langsam auf.</source>
        <translation>Köszönjük! Kérjük, lassan álljon fel.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Tovább</translation>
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
        <translation>USA-változat</translation>
    </message>
    <message>
        <source>Individuell</source>
        <translation>Egyéni</translation>
    </message>
    <message>
        <source>Bildschirm</source>
        <translation>Képernyő</translation>
    </message>
    <message>
        <source>Bildschirm um 180° drehen</source>
        <translation>Képernyő forgatása 180°-kal</translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation>Színséma</translation>
    </message>
</context>
<context>
    <name>ServiceEngineeringView</name>
    <message>
        <source>Servicetechnik-Einstellungen</source>
        <translation>Szervizbeállítások</translation>
    </message>
    <message>
        <source>Manuelle Sitzung</source>
        <translation>Kézi üzemmód</translation>
    </message>
    <message>
        <source>Düsen von Hand in Position fahren.</source>
        <translation>Fúvókák kézi pozicionálása.</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Software-Update von SD-Karte</source>
        <translation>Szoftverfrissítés SD-kártyáról</translation>
    </message>
    <message>
        <source>Das Bedienprogramm wird ersetzt, danach startet das Gerät neu.</source>
        <translation>A kezelőprogram lecserélődik, majd a készülék újraindul.</translation>
    </message>
    <message>
        <source>Update starten</source>
        <translation>Frissítés indítása</translation>
    </message>
    <message>
        <source>Status des Updates</source>
        <translation>Frissítés állapota</translation>
    </message>
    <message>
        <source>Prüfsumme der Software</source>
        <translation>Szoftver ellenőrzőösszege</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Megjelenítés</translation>
    </message>
</context>
<context>
    <name>SessionSettings</name>
    <message>
        <source>Massage</source>
        <translation>Masszázs</translation>
    </message>
    <message>
        <source>Massage-Einstellungen</source>
        <translation>Masszázsbeállítások</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Felhasználó</translation>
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
        <translation>Hátralévő idő</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>perc</translation>
    </message>
    <message>
        <source>Massage unterbrochen...</source>
        <translation>Masszázs szüneteltetve...</translation>
    </message>
    <message>
        <source>Massage läuft ...</source>
        <translation>Masszázs folyamatban ...</translation>
    </message>
    <message>
        <source>Düsenposition</source>
        <translation>Fúvókapozíció</translation>
    </message>
    <message>
        <source>Kopf bis Fuß</source>
        <translation>Fejtől lábig</translation>
    </message>
    <message>
        <source>Links außen</source>
        <translation>Bal külső</translation>
    </message>
    <message>
        <source>Rechts außen</source>
        <translation>Jobb külső</translation>
    </message>
    <message>
        <source>Fortsetzen</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Befejezés</translation>
    </message>
</context>
<context>
    <name>SetCodesPopup</name>
    <message>
        <source>Session-Code ändern</source>
        <translation>Alkalomkód módosítása</translation>
    </message>
    <message>
        <source>Setup-Code ändern</source>
        <translation>Beállítási kód módosítása</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Neuen Code mit vier Ziffern eingeben:</source>
        <translation>Adjon meg egy új, négyjegyű kódot:</translation>
    </message>
    <message>
        <source>Aktueller Code:</source>
        <translation>Jelenlegi kód:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Törlés</translation>
    </message>
</context>
<context>
    <name>SetDefaultLanguagePopup</name>
    <message>
        <source>Sprache auswählen ...</source>
        <translation>Nyelv kiválasztása ...</translation>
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
        <translation>Nyelv kiválasztása ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Sprachen, die Gäste auswählen können:</source>
        <translation>A vendégek által választható nyelvek:</translation>
    </message>
</context>
<context>
    <name>SetupSessionView</name>
    <message>
        <source>Bitte nehmen Sie die Liegeposition ein.</source>
        <translation>Kérjük, feküdjön le.</translation>
    </message>
    <message>
        <source>Legen Sie sich auf den Rücken, der Kopf liegt auf der Kopfstütze.</source>
        <translation>Feküdjön a hátára, a feje a fejtámaszon legyen.</translation>
    </message>
    <message>
        <source>Massage starten</source>
        <translation>Masszázs indítása</translation>
    </message>
</context>
<context>
    <name>ShowCrcPopup</name>
    <message>
        <source>Prüfsumme</source>
        <translation>Ellenőrzőösszeg</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Prüfsumme der installierten Software:</source>
        <translation>A telepített szoftver ellenőrzőösszege:</translation>
    </message>
</context>
<context>
    <name>SoftwareLicenseInfoView</name>
    <message>
        <source>Softwarelizenzen</source>
        <translation>Szoftverlicencek</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Megjegyzés</translation>
    </message>
    <message>
        <source>Datei(en)</source>
        <translation>fájl</translation>
    </message>
    <message>
        <source>Keine Lizenztexte installiert</source>
        <translation>Nincsenek telepített licencszövegek</translation>
    </message>
</context>
<context>
    <name>SoftwareLicensePopup</name>
    <message>
        <source>Softwarelizenzen</source>
        <translation>Szoftverlicencek</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Diese Software enthält Open-Source-Komponenten. Die Lizenztexte erhalten Sie auch unter:</source>
        <translation>Ez a szoftver nyílt forráskódú összetevőket tartalmaz. A licencszövegek itt is elérhetők:</translation>
    </message>
    <message>
        <source>Keine Lizenztexte installiert</source>
        <translation>Nincsenek telepített licencszövegek</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionPopup</name>
    <message>
        <source>Softwareversion</source>
        <translation>Szoftververzió</translation>
    </message>
    <message>
        <source>Bediengerät</source>
        <translation>Kezelőpanel</translation>
    </message>
    <message>
        <source>Hauptsteuerung</source>
        <translation>Fővezérlő</translation>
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
        <translation>Fény, aroma, Bluetooth</translation>
    </message>
    <message>
        <source>Lautstärke Standby</source>
        <translation>Hangerő készenlétben</translation>
    </message>
    <message>
        <source>Lautstärke Sitzungsstart</source>
        <translation>Hangerő az alkalom kezdetén</translation>
    </message>
    <message>
        <source>Grundlautstärke</source>
        <translation>Alaphangerő</translation>
    </message>
    <message>
        <source>Lautstärke Sprachausgabe</source>
        <translation>Hangbemondás hangereje</translation>
    </message>
    <message>
        <source>Bass / Höhen</source>
        <translation>Mély / magas</translation>
    </message>
    <message>
        <source>Sprachführung</source>
        <translation>Hangos útmutatás</translation>
    </message>
    <message>
        <source>Duft (Voreinstellung)</source>
        <translation>Aroma (alapérték)</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>Intensität Farblicht</source>
        <translation>Színes fény intenzitása</translation>
    </message>
    <message>
        <source>Intensität Beauty Light</source>
        <translation>Beauty Light intenzitása</translation>
    </message>
    <message>
        <source>Bluetooth-Gerätename</source>
        <translation>Bluetooth-eszköznév</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Módosítás</translation>
    </message>
</context>
<context>
    <name>StartMassagePinPopup</name>
    <message>
        <source>Starte Massage mit PIN-Code</source>
        <translation>Masszázs indítása PIN-kóddal</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Geben Sie Ihren PIN-Code ein:</source>
        <translation>Adja meg PIN-kódját:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Falscher PIN-Code</source>
        <translation>Hibás PIN-kód</translation>
    </message>
</context>
<context>
    <name>StartMassagePopup</name>
    <message>
        <source>Starten</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Massagezeit</source>
        <translation>Masszázsidő</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>perc</translation>
    </message>
</context>
<context>
    <name>SystemSetupView</name>
    <message>
        <source>s</source>
        <translation>mp</translation>
    </message>
    <message>
        <source>LED-Spa aktiviert</source>
        <translation>LED-spa bekapcsolva</translation>
    </message>
    <message>
        <source>Button Massage-Einstellungen</source>
        <translation>Masszázsbeállítások gomb</translation>
    </message>
    <message>
        <source>Individueller Massagestil</source>
        <translation>Egyéni masszázsstílus</translation>
    </message>
    <message>
        <source>Zeiteinstellung per Tastenfeld</source>
        <translation>Időbeállítás billentyűzettel</translation>
    </message>
    <message>
        <source>Zeiteinstellung</source>
        <translation>Időbeállítás</translation>
    </message>
    <message>
        <source>Aufzeichnung nach Sitzung speichern</source>
        <translation>Felvétel mentése az alkalom után</translation>
    </message>
    <message>
        <source>Aufzeichnung laden</source>
        <translation>Felvétel betöltése</translation>
    </message>
    <message>
        <source>Audio aktiv</source>
        <translation>Audio bekapcsolva</translation>
    </message>
    <message>
        <source>Bluetooth aktiv</source>
        <translation>Bluetooth bekapcsolva</translation>
    </message>
    <message>
        <source>Zoll und Fahrenheit</source>
        <translation>Hüvelyk és Fahrenheit</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>Gombzár</translation>
    </message>
    <message>
        <source>Grundstellung nach Sitzung</source>
        <translation>Alaphelyzet az alkalom után</translation>
    </message>
    <message>
        <source>NFC-Karten initialisieren</source>
        <translation>NFC-kártyák inicializálása</translation>
    </message>
    <message>
        <source>Bildschirm drehen</source>
        <translation>Képernyő forgatása</translation>
    </message>
    <message>
        <source>Wassermischer</source>
        <translation>Vízkeverő</translation>
    </message>
    <message>
        <source>Druckbegrenzung nach Temperatur</source>
        <translation>Nyomáskorlátozás hőmérséklet szerint</translation>
    </message>
    <message>
        <source>Sprachführung</source>
        <translation>Hangos útmutatás</translation>
    </message>
    <message>
        <source>Demo-Modus</source>
        <translation>Demó mód</translation>
    </message>
    <message>
        <source>Gerät reinigen nach Sitzung</source>
        <translation>Készülék tisztítása az alkalom után</translation>
    </message>
    <message>
        <source>Schnellstart</source>
        <translation>Gyorsindítás</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>Einstellschalter</source>
        <translation>Beállítókapcsolók</translation>
    </message>
    <message>
        <source>Anmelde-Timeout Gast</source>
        <translation>Vendég bejelentkezési időkorlát</translation>
    </message>
    <message>
        <source>Anmelde-Timeout Einstellungen</source>
        <translation>Beállítások bejelentkezési időkorlát</translation>
    </message>
    <message>
        <source>Soll-Wassertemperatur</source>
        <translation>Kívánt vízhőmérséklet</translation>
    </message>
    <message>
        <source>Druckbegrenzung ab Temperatur</source>
        <translation>Nyomáskorlátozás hőmérséklete</translation>
    </message>
    <message>
        <source>Absenkung der Druckbegrenzung</source>
        <translation>Nyomáskorlátozás csökkentése</translation>
    </message>
    <message>
        <source>System zurücksetzen</source>
        <translation>Rendszer visszaállítása</translation>
    </message>
    <message>
        <source>Alle Parameter erhalten ihre Werkseinstellung.</source>
        <translation>Minden paraméter visszakapja a gyári beállítását.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Visszaállítás</translation>
    </message>
</context>
<context>
    <name>UnitSystemPopup</name>
    <message>
        <source>Einheitensystem</source>
        <translation>Mértékegység-rendszer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Metrisch (cm, °C)</source>
        <translation>Metrikus (cm, °C)</translation>
    </message>
    <message>
        <source>Imperial (inch, °F)</source>
        <translation>Angolszász (hüvelyk, °F)</translation>
    </message>
</context>
<context>
    <name>UserSection</name>
    <message>
        <source>Körpergröße</source>
        <translation>Testmagasság</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Vállszélesség</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Keine Dateien</source>
        <translation>Nincsenek fájlok</translation>
    </message>
    <message>
        <source>Videos und Bilder der SD-Karte</source>
        <translation>Az SD-kártya videói és képei</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videók</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Képek</translation>
    </message>
</context>
<context>
    <name>WellnessSection</name>
    <message>
        <source>Farblicht</source>
        <translation>Színes fény</translation>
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
        <translation>Nincs elérhető wellnessfunkció</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>Bereit zum Koppeln</source>
        <translation>Párosításra kész</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Csatlakoztatva</translation>
    </message>
    <message>
        <source>Wiedergabe</source>
        <translation>Lejátszás folyamatban</translation>
    </message>
    <message>
        <source>Farblichtprogramm</source>
        <translation>Fényprogram</translation>
    </message>
    <message>
        <source>Individuell</source>
        <translation>Egyéni</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intenzitás</translation>
    </message>
    <message>
        <source>Effektbeleuchtung</source>
        <translation>Effektvilágítás</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Fokozat</translation>
    </message>
    <message>
        <source>Audioquelle</source>
        <translation>Hangforrás</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <translation>Hangerő</translation>
    </message>
    <message>
        <source>Vorheriger Titel</source>
        <translation>Előző szám</translation>
    </message>
    <message>
        <source>Wiedergabe fortsetzen</source>
        <translation>Lejátszás folytatása</translation>
    </message>
    <message>
        <source>Wiedergabe anhalten</source>
        <translation>Lejátszás szüneteltetése</translation>
    </message>
    <message>
        <source>Nächster Titel</source>
        <translation>Következő szám</translation>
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
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Expert Modus</source>
        <translation>Szakértői mód</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>DEMO</translation>
    </message>
</context>
</TS>
