<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="de_DE">
<context>
    <name>AromaTabView</name>
    <message>
        <source>Aroma</source>
        <translation>Aromat</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Wył.</translation>
    </message>
</context>
<context>
    <name>AudioFolderPopup</name>
    <message>
        <source>Ordner auswählen ...</source>
        <translation>Wybierz folder ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keine Ordner gefunden</source>
        <translation>Nie znaleziono folderów</translation>
    </message>
</context>
<context>
    <name>AudioSourcePopup</name>
    <message>
        <source>Audioquelle ändern ...</source>
        <translation>Zmień źródło dźwięku ...</translation>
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
        <translation>Źródło dźwięku</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Vorheriger Titel</source>
        <translation>Poprzedni utwór</translation>
    </message>
    <message>
        <source>Abspielen</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Nächster Titel</source>
        <translation>Następny utwór</translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <translation>Głośność</translation>
    </message>
</context>
<context>
    <name>AuthorizationsInOperationView</name>
    <message>
        <source>Setup-Code</source>
        <translation>Kod ustawień</translation>
    </message>
    <message>
        <source>Zugang zu den Einstellungen</source>
        <translation>Dostęp do ustawień</translation>
    </message>
    <message>
        <source>Session-Code</source>
        <translation>Kod sesji</translation>
    </message>
    <message>
        <source>Freigabe einer Massage im Modus PIN-Code</source>
        <translation>Uruchomienie masażu w trybie kodu PIN</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Zmień</translation>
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
        <translation>Intensywność</translation>
    </message>
</context>
<context>
    <name>BluetoothItem</name>
    <message>
        <source>Aus</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Bereit zum Koppeln</source>
        <translation>Gotowy do parowania</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Wiedergabe</source>
        <translation>Odtwarzanie</translation>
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
        <translation>Zmień obszar ciała do masażu</translation>
    </message>
</context>
<context>
    <name>BodyAreaPopup</name>
    <message>
        <source>Massageprogramm ändern</source>
        <translation>Zmień program masażu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Position halten</source>
        <translation>Utrzymaj pozycję</translation>
    </message>
</context>
<context>
    <name>BodySizeItem</name>
    <message>
        <source>Körpergröße</source>
        <translation>Wzrost</translation>
    </message>
</context>
<context>
    <name>BodySizePopup</name>
    <message>
        <source>Körpergröße ändern</source>
        <translation>Zmień wzrost</translation>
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
        <translation>Zmień intensywność ...</translation>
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
        <translation>Program świetlny</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Individuell ...</source>
        <translation>Indywidualny ...</translation>
    </message>
</context>
<context>
    <name>ColorLightRgbPopup</name>
    <message>
        <source>Farblicht Farbe ändern ...</source>
        <translation>Zmień kolor światła ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Niebieski</translation>
    </message>
</context>
<context>
    <name>ColorLightTabView</name>
    <message>
        <source>Farblichtprogramm</source>
        <translation>Program świetlny</translation>
    </message>
    <message>
        <source>Individuell</source>
        <translation>Indywidualny</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensywność</translation>
    </message>
    <message>
        <source>Effektbeleuchtung</source>
        <translation>Oświetlenie efektowe</translation>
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
        <translation>MODUŁ</translation>
    </message>
</context>
<context>
    <name>EffectIlluminationPopup</name>
    <message>
        <source>Effektbeleuchtung ändern ...</source>
        <translation>Zmień oświetlenie efektowe ...</translation>
    </message>
</context>
<context>
    <name>EffectIlluminationRgbPopup</name>
    <message>
        <source>Effektbeleuchtung individuell ändern ...</source>
        <translation>Dostosuj oświetlenie efektowe ...</translation>
    </message>
</context>
<context>
    <name>ErrorView</name>
    <message>
        <source>Gerätestörung</source>
        <translation>Usterka urządzenia</translation>
    </message>
</context>
<context>
    <name>KeyLockPopup</name>
    <message>
        <source>Keylock Modus aktivieren ...</source>
        <translation>Włącz blokadę przycisków ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keylock Modus</source>
        <translation>Blokada przycisków</translation>
    </message>
    <message>
        <source>Maximale Intensität</source>
        <translation>Maksymalna intensywność</translation>
    </message>
    <message>
        <source>Intensität beim Start</source>
        <translation>Intensywność początkowa</translation>
    </message>
</context>
<context>
    <name>KeyboardPopup</name>
    <message>
        <source>Text eingeben</source>
        <translation>Wprowadź tekst</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Sprache auswählen ...</source>
        <translation>Wybierz język ...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>LanguageUnitsView</name>
    <message>
        <source>Standardsprache</source>
        <translation>Język domyślny</translation>
    </message>
    <message>
        <source>Nach jeder Massage wieder eingestellt</source>
        <translation>Przywracany po każdym masażu</translation>
    </message>
    <message>
        <source>Sprachen für Gäste</source>
        <translation>Języki dla gości</translation>
    </message>
    <message>
        <source>Auswahl über die Flagge im Kopf</source>
        <translation>Wybór flagą w nagłówku</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Einheitensystem</source>
        <translation>System jednostek</translation>
    </message>
    <message>
        <source>Längen in</source>
        <translation>Długości w</translation>
    </message>
    <message>
        <source>Temperaturen in</source>
        <translation>Temperatury w</translation>
    </message>
    <message>
        <source>Imperial (inch, °F)</source>
        <translation>Imperialny (cal, °F)</translation>
    </message>
    <message>
        <source>Metrisch (cm, °C)</source>
        <translation>Metryczny (cm, °C)</translation>
    </message>
</context>
<context>
    <name>LoginPopup</name>
    <message>
        <source>Anmelden per PIN-Code</source>
        <translation>Logowanie kodem PIN</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Geben Sie Ihren PIN-Code ein:</source>
        <translation>Proszę wprowadzić kod PIN:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Falscher PIN-Code</source>
        <translation>Nieprawidłowy kod PIN</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Kundenkarte erstellen</source>
        <translation>Utwórz kartę klienta</translation>
    </message>
    <message>
        <source>Sprache, Maßeinheiten</source>
        <translation>Język, jednostki</translation>
    </message>
    <message>
        <source>Massage-Einstellungen</source>
        <translation>Ustawienia masażu</translation>
    </message>
    <message>
        <source>Massagezeit/Gerätezugang</source>
        <translation>Czas masażu/dostęp</translation>
    </message>
    <message>
        <source>Massageprogramme</source>
        <translation>Programy masażu</translation>
    </message>
    <message>
        <source>Schnellstart-Buttons</source>
        <translation>Przyciski szybkiego startu</translation>
    </message>
    <message>
        <source>Berechtigungen im Betrieb</source>
        <translation>Uprawnienia podczas pracy</translation>
    </message>
    <message>
        <source>Spa-Einstellungen</source>
        <translation>Ustawienia spa</translation>
    </message>
    <message>
        <source>Systemeinstellungen</source>
        <translation>Ustawienia systemu</translation>
    </message>
    <message>
        <source>Betriebszeiten</source>
        <translation>Godziny pracy</translation>
    </message>
    <message>
        <source>Aktuelle Warnungen</source>
        <translation>Bieżące ostrzeżenia</translation>
    </message>
    <message>
        <source>Fehlerhistorie</source>
        <translation>Historia błędów</translation>
    </message>
    <message>
        <source>Geräte-Info</source>
        <translation>Info o urządzeniu</translation>
    </message>
    <message>
        <source>Servicetechnik-Einstellungen</source>
        <translation>Ustawienia serwisowe</translation>
    </message>
</context>
<context>
    <name>MassageSection</name>
    <message>
        <source>Massageprogramm</source>
        <translation>Program masażu</translation>
    </message>
    <message>
        <source>Massagetechnik</source>
        <translation>Technika masażu</translation>
    </message>
</context>
<context>
    <name>MassageSetupView</name>
    <message>
        <source>Schmal (S)</source>
        <translation>Wąskie (S)</translation>
    </message>
    <message>
        <source>Mittel (M)</source>
        <translation>Średnie (M)</translation>
    </message>
    <message>
        <source>Breit (L)</source>
        <translation>Szerokie (L)</translation>
    </message>
    <message>
        <source>Körperbereich bei Massagestart</source>
        <translation>Obszar ciała na początku masażu</translation>
    </message>
    <message>
        <source>Voreinstellung für jede neue Massage</source>
        <translation>Ustawienie domyślne dla każdego masażu</translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit bei Massagestart</source>
        <translation>Prędkość dysz na początku masażu</translation>
    </message>
    <message>
        <source>Schulterbreite bei Massagestart</source>
        <translation>Szerokość barków na początku masażu</translation>
    </message>
</context>
<context>
    <name>MassageTechniquePopup</name>
    <message>
        <source>Massagetechnik ändern ...</source>
        <translation>Zmień technikę masażu ...</translation>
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
        <translation>Czas masażu</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>min</translation>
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
        <translation>Maksymalny czas masażu</translation>
    </message>
    <message>
        <source>Längste Zeit, die ein Gast wählen kann</source>
        <translation>Najdłuższy czas, jaki może wybrać gość</translation>
    </message>
    <message>
        <source>Gesperrte Massagezeit</source>
        <translation>Stały czas masażu</translation>
    </message>
    <message>
        <source>Feste Massagezeit, wenn der Gast sie nicht einstellt</source>
        <translation>Stały czas, jeśli gość go nie ustawi</translation>
    </message>
    <message>
        <source>Pausenfunktion</source>
        <translation>Funkcja pauzy</translation>
    </message>
    <message>
        <source>Der Gast kann die Massage unterbrechen</source>
        <translation>Gość może wstrzymać masaż</translation>
    </message>
    <message>
        <source>Zeiteinstellung durch den Gast</source>
        <translation>Ustawianie czasu przez gościa</translation>
    </message>
    <message>
        <source>Sonst gilt die gesperrte Massagezeit</source>
        <translation>W przeciwnym razie obowiązuje stały czas</translation>
    </message>
    <message>
        <source>Gerätezugang</source>
        <translation>Dostęp do urządzenia</translation>
    </message>
    <message>
        <source>Wie eine Massage freigegeben wird</source>
        <translation>Sposób uruchamiania masażu</translation>
    </message>
    <message>
        <source>Frei</source>
        <translation>Bezpłatny</translation>
    </message>
    <message>
        <source>Bezahlung (Münzer)</source>
        <translation>Płatność (monety)</translation>
    </message>
    <message>
        <source>NFC-Guthaben</source>
        <translation>Saldo NFC</translation>
    </message>
    <message>
        <source>PIN-Code</source>
        <translation>Kod PIN</translation>
    </message>
</context>
<context>
    <name>MassageTypeItem</name>
    <message>
        <source>Massageart</source>
        <translation>Rodzaj masażu</translation>
    </message>
    <message>
        <source>Kontinuierlich</source>
        <translation>Ciągły</translation>
    </message>
    <message>
        <source>Pulsierend</source>
        <translation>Pulsacyjny</translation>
    </message>
</context>
<context>
    <name>NfcCreditPopup</name>
    <message>
        <source>Aktuelles Guthaben</source>
        <translation>Aktualne saldo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Minute(n)</source>
        <translation>minut(y)</translation>
    </message>
    <message>
        <source>Session(s)</source>
        <translation>sesje</translation>
    </message>
    <message>
        <source>Eigenes Programm geladen!</source>
        <translation>Wczytano własny program!</translation>
    </message>
</context>
<context>
    <name>NfcPayPopup</name>
    <message>
        <source>NFC-Karte vor den Kartenleser...</source>
        <translation>Karta NFC do czytnika...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Bitte halten Sie Ihre Karte vor den Kartenleser.</source>
        <translation>Proszę przyłożyć kartę do czytnika kart.</translation>
    </message>
</context>
<context>
    <name>NozzlePressureAtStartItem</name>
    <message>
        <source>Düsendruck beim Start</source>
        <translation>Początkowe ciśnienie dysz</translation>
    </message>
</context>
<context>
    <name>NozzlePressureItem</name>
    <message>
        <source>Düsendruck</source>
        <translation>Ciśnienie dysz</translation>
    </message>
</context>
<context>
    <name>NozzlePressureMaxItem</name>
    <message>
        <source>Maximaler Düsendruck</source>
        <translation>Maksymalne ciśnienie dysz</translation>
    </message>
</context>
<context>
    <name>NozzleSpeedItem</name>
    <message>
        <source>Düsengeschwindigkeit</source>
        <translation>Prędkość dysz</translation>
    </message>
</context>
<context>
    <name>NumpadPopup</name>
    <message>
        <source>Wert eingeben</source>
        <translation>Wprowadź wartość</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Aktueller Wert:</source>
        <translation>Bieżąca wartość:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>OperatingInstructionsPopup</name>
    <message>
        <source>Bedienungshinweise</source>
        <translation>Instrukcja obsługi</translation>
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
        <translation>1. Proszę wygodnie położyć się na leżance.
2. Proszę wybrać program masażu lub przycisk szybkiego startu.
3. Proszę ustawić czas masażu i rozpocząć masaż.
4. Intensywność, obszar ciała, światło i muzykę można zmieniać w trakcie masażu.
5. Przyciskiem &quot;Zakończ&quot; można w każdej chwili zakończyć masaż wcześniej.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>inch</source>
        <translation>cal</translation>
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
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Duński</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Szwedzki</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Norweski</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Fiński</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Estoński</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Łotewski</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Litewski</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Niderlandzki</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Włoski</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portugalski</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Czeski</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Węgierski</translation>
    </message>
    <message>
        <source>Schulter-Massage</source>
        <translation>Masaż barków</translation>
    </message>
    <message>
        <source>Lenden-Massage</source>
        <translation>Masaż lędźwi</translation>
    </message>
    <message>
        <source>Bein-Massage</source>
        <translation>Masaż nóg</translation>
    </message>
    <message>
        <source>Ganzkörper-Massage</source>
        <translation>Masaż całego ciała</translation>
    </message>
    <message>
        <source>Rücken-Massage</source>
        <translation>Masaż pleców</translation>
    </message>
    <message>
        <source>Punkt-Massage</source>
        <translation>Masaż punktowy</translation>
    </message>
    <message>
        <source>Beine Massageprogramm</source>
        <translation>Program masażu nóg</translation>
    </message>
    <message>
        <source>Fitte Beine</source>
        <translation>Sprawne nogi</translation>
    </message>
    <message>
        <source>Rücken Massageprogramm</source>
        <translation>Program masażu pleców</translation>
    </message>
    <message>
        <source>Gesunder Rücken</source>
        <translation>Zdrowe plecy</translation>
    </message>
    <message>
        <source>Ganzkörper Massageprogramm</source>
        <translation>Program masażu całego ciała</translation>
    </message>
    <message>
        <source>Pure Entspannung</source>
        <translation>Czysty relaks</translation>
    </message>
    <message>
        <source>Schulter Massageprogramm</source>
        <translation>Program masażu barków</translation>
    </message>
    <message>
        <source>Starke Schultern</source>
        <translation>Silne barki</translation>
    </message>
    <message>
        <source>Muntermacher</source>
        <translation>Zastrzyk energii</translation>
    </message>
    <message>
        <source>Ganzkörper Punktmassage</source>
        <translation>Masaż punktowy całego ciała</translation>
    </message>
    <message>
        <source>Rücken Punktmassage</source>
        <translation>Masaż punktowy pleców</translation>
    </message>
    <message>
        <source>Schulter Punktmassage</source>
        <translation>Masaż punktowy barków</translation>
    </message>
    <message>
        <source>Lenden Punktmassage</source>
        <translation>Masaż punktowy lędźwi</translation>
    </message>
    <message>
        <source>Bein Punktmassage</source>
        <translation>Masaż punktowy nóg</translation>
    </message>
    <message>
        <source>Oberschenkel Punktmassage</source>
        <translation>Masaż punktowy ud</translation>
    </message>
    <message>
        <source>Ganzkörper Lymphmassage</source>
        <translation>Drenaż limfatyczny ciała</translation>
    </message>
    <message>
        <source>Bein Lymphmassage</source>
        <translation>Drenaż limfatyczny nóg</translation>
    </message>
    <message>
        <source>Oberschenkel Lymphmassage</source>
        <translation>Drenaż limfatyczny ud</translation>
    </message>
    <message>
        <source>Eigenes Programm</source>
        <translation>Własny program</translation>
    </message>
    <message>
        <source>Nicht ausgewählt</source>
        <translation>Nie wybrano</translation>
    </message>
    <message>
        <source>Spiegel-Massage</source>
        <translation>Masaż lustrzany</translation>
    </message>
    <message>
        <source>Zickzack-Massage</source>
        <translation>Masaż zygzakowy</translation>
    </message>
    <message>
        <source>Kreis-Massage</source>
        <translation>Masaż okrężny</translation>
    </message>
    <message>
        <source>Streich-Massage</source>
        <translation>Masaż głaszczący</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Wewnętrzne</translation>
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
        <translation>Przywrócić wszystkie parametry do ustawień fabrycznych?</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>SessionSettings</name>
    <message>
        <source>Massage</source>
        <translation>Masaż</translation>
    </message>
    <message>
        <source>Massage-Einstellungen</source>
        <translation>Ustawienia masażu</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Użytkownik</translation>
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
        <translation>Zmień kod sesji</translation>
    </message>
    <message>
        <source>Setup-Code ändern</source>
        <translation>Zmień kod ustawień</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Neuen Code mit vier Ziffern eingeben:</source>
        <translation>Proszę wprowadzić nowy czterocyfrowy kod:</translation>
    </message>
    <message>
        <source>Aktueller Code:</source>
        <translation>Bieżący kod:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>SetDefaultLanguagePopup</name>
    <message>
        <source>Sprache auswählen ...</source>
        <translation>Wybierz język ...</translation>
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
        <translation>Wybierz język ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Sprachen, die Gäste auswählen können:</source>
        <translation>Języki, które mogą wybrać goście:</translation>
    </message>
</context>
<context>
    <name>ShoulderWidthItem</name>
    <message>
        <source>Schulterbreite</source>
        <translation>Szerokość barków</translation>
    </message>
</context>
<context>
    <name>ShowCrcPopup</name>
    <message>
        <source>Prüfsumme</source>
        <translation>Suma kontrolna</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Prüfsumme der installierten Software:</source>
        <translation>Suma kontrolna zainstalowanego oprogramowania:</translation>
    </message>
</context>
<context>
    <name>SoftwareLicensePopup</name>
    <message>
        <source>Softwarelizenzen</source>
        <translation>Licencje oprogramowania</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Diese Software enthält Open-Source-Komponenten. Die Lizenztexte erhalten Sie auch unter:</source>
        <translation>To oprogramowanie zawiera komponenty open source. Teksty licencji są dostępne również pod adresem:</translation>
    </message>
    <message>
        <source>Keine Lizenztexte installiert</source>
        <translation>Brak zainstalowanych tekstów licencji</translation>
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
        <translation>Światło, aromat, Bluetooth</translation>
    </message>
    <message>
        <source>Lautstärke Standby</source>
        <translation>Głośność w trybie czuwania</translation>
    </message>
    <message>
        <source>Lautstärke Sitzungsstart</source>
        <translation>Głośność na początku sesji</translation>
    </message>
    <message>
        <source>Grundlautstärke</source>
        <translation>Głośność podstawowa</translation>
    </message>
    <message>
        <source>Lautstärke Sprachausgabe</source>
        <translation>Głośność komunikatów głosowych</translation>
    </message>
    <message>
        <source>Bass / Höhen</source>
        <translation>Basy / soprany</translation>
    </message>
    <message>
        <source>Sprachführung</source>
        <translation>Przewodnik głosowy</translation>
    </message>
    <message>
        <source>Duft (Voreinstellung)</source>
        <translation>Aromat (domyślny)</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Intensität Farblicht</source>
        <translation>Intensywność światła kolorowego</translation>
    </message>
    <message>
        <source>Intensität Beauty Light</source>
        <translation>Intensywność Beauty Light</translation>
    </message>
    <message>
        <source>Bluetooth-Gerätename</source>
        <translation>Nazwa urządzenia Bluetooth</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Zmień</translation>
    </message>
</context>
<context>
    <name>StartMassagePinPopup</name>
    <message>
        <source>Starte Massage mit PIN-Code</source>
        <translation>Start masażu z kodem PIN</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Geben Sie Ihren PIN-Code ein:</source>
        <translation>Proszę wprowadzić kod PIN:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Falscher PIN-Code</source>
        <translation>Nieprawidłowy kod PIN</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Massagezeit</source>
        <translation>Czas masażu</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>min</translation>
    </message>
</context>
<context>
    <name>UnitSystemPopup</name>
    <message>
        <source>Einheitensystem</source>
        <translation>System jednostek</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Metrisch (cm, °C)</source>
        <translation>Metryczny (cm, °C)</translation>
    </message>
    <message>
        <source>Imperial (inch, °F)</source>
        <translation>Imperialny (cal, °F)</translation>
    </message>
</context>
<context>
    <name>WellnessSection</name>
    <message>
        <source>Farblicht</source>
        <translation>Światło kolorowe</translation>
    </message>
    <message>
        <source>Beauty Light</source>
        <translation>Beauty Light</translation>
    </message>
    <message>
        <source>Aroma</source>
        <translation>Aromat</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Keine Wellness-Funktionen verfügbar</source>
        <translation>Brak dostępnych funkcji wellness</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Einstellungen</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Expert Modus</source>
        <translation>Tryb eksperta</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>DEMO</translation>
    </message>
</context>
</TS>
