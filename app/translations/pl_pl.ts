<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="de_DE">
<context>
    <name>AdjustMotorPositionView</name>
    <message>
        <source>Motorpositionen einstellen</source>
        <translation>Ustaw pozycje silników</translation>
    </message>
    <message>
        <source>Motorposition %1: </source>
        <translation>Pozycja silnika %1: </translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensywność</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Wyjdź</translation>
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
    <message>
        <source>Bewahren Sie einen neuen Setup-Code sorgfältig auf: Ohne ihn sind die Einstellungen nicht mehr erreichbar.</source>
        <translation>Nowy kod ustawień należy starannie przechowywać: bez niego ustawienia nie będą dostępne.</translation>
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
    <name>CancelIndividuallyMassagePopup</name>
    <message>
        <source>Vorzeitig beenden ...</source>
        <translation>Zakończ wcześniej ...</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Möchten Sie die individuelle Massage wirklich beenden?</source>
        <translation>Czy na pewno zakończyć masaż indywidualny?</translation>
    </message>
</context>
<context>
    <name>ChipPayReadyStateView</name>
    <message>
        <source>Individuelle Massage</source>
        <translation>Masaż indywidualny</translation>
    </message>
    <message>
        <source>Führen Sie die Düsen selbst dorthin, wo es Ihnen guttut.</source>
        <translation>Proszę samodzielnie prowadzić dysze tam, gdzie to przyjemne.</translation>
    </message>
    <message>
        <source>Ihre Körpermaße</source>
        <translation>Wymiary ciała</translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation>Wzrost</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Szerokość barków</translation>
    </message>
</context>
<context>
    <name>CleanDeviceView</name>
    <message>
        <source>Bitte reinigen Sie die Liege.</source>
        <translation>Proszę wyczyścić leżankę.</translation>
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
    <name>CurrentWarningsView</name>
    <message>
        <source>IIC bus timeout</source>
        <translation>Przekroczenie czasu magistrali IIC</translation>
    </message>
    <message>
        <source>Frequency converter connection</source>
        <translation>Połączenie z falownikiem</translation>
    </message>
    <message>
        <source>Aktuelle Warnungen</source>
        <translation>Bieżące ostrzeżenia</translation>
    </message>
    <message>
        <source>Keine Warnungen vorhanden.</source>
        <translation>Brak ostrzeżeń.</translation>
    </message>
    <message>
        <source>Warnungen zurücksetzen</source>
        <translation>Resetuj ostrzeżenia</translation>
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
    <name>DeviceInfoCustomerServiceView</name>
    <message>
        <source>Geräte-Info</source>
        <translation>Info o urządzeniu</translation>
    </message>
    <message>
        <source>Platine (Adresse)</source>
        <translation>Płytka (adres)</translation>
    </message>
    <message>
        <source>Busstatus</source>
        <translation>Stan magistrali</translation>
    </message>
    <message>
        <source>Software-ID</source>
        <translation>ID oprogramowania</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Kundendienst</source>
        <translation>Serwis</translation>
    </message>
    <message>
        <source>vanto Service · Telefon +49 (0)000 000000 · service@example.com</source>
        <translation>vanto Service · Telefon +49 (0)000 000000 · service@example.com</translation>
    </message>
    <message>
        <source>Softwarelizenzen</source>
        <translation>Licencje oprogramowania</translation>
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
        <translation>Wersja USA</translation>
    </message>
    <message>
        <source>Bedienteil</source>
        <translation>Panel obsługi</translation>
    </message>
    <message>
        <source>Softwareversion</source>
        <translation>Wersja oprogramowania</translation>
    </message>
    <message>
        <source>Gerätevariante</source>
        <translation>Wariant urządzenia</translation>
    </message>
    <message>
        <source>Prüfsumme</source>
        <translation>Suma kontrolna</translation>
    </message>
    <message>
        <source>Betriebsstunden gesamt</source>
        <translation>Łączne godziny pracy</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Otwórz</translation>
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
    <name>ErrorHistoryView</name>
    <message>
        <source>Fehlerhistorie</source>
        <translation>Historia błędów</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Gerätestatus</source>
        <translation>Stan urządzenia</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Aktywny</translation>
    </message>
    <message>
        <source>Keine Einträge vorhanden.</source>
        <translation>Brak wpisów.</translation>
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
    <name>FinishMassageEarlyPopup</name>
    <message>
        <source>Massage vorzeitig beenden</source>
        <translation>Zakończ masaż wcześniej</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Möchten Sie Ihre Massage wirklich jetzt beenden?</source>
        <translation>Czy na pewno zakończyć masaż teraz?</translation>
    </message>
</context>
<context>
    <name>FreeProgramSessionView</name>
    <message>
        <source>Freies Programm</source>
        <translation>Program swobodny</translation>
    </message>
    <message>
        <source>Düsendruck</source>
        <translation>Ciśnienie dysz</translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit</source>
        <translation>Prędkość dysz</translation>
    </message>
    <message>
        <source>Düsen gespiegelt</source>
        <translation>Dysze lustrzane</translation>
    </message>
    <message>
        <source>Düsen synchron</source>
        <translation>Dysze zsynchronizowane</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Wyjdź</translation>
    </message>
</context>
<context>
    <name>IndividuallyMassageView</name>
    <message>
        <source>Individuelle Massage</source>
        <translation>Masaż indywidualny</translation>
    </message>
    <message>
        <source>Ziehen Sie die Düsen an die gewünschte Stelle.</source>
        <translation>Proszę przeciągnąć dysze w wybrane miejsce.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensywność</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Gespeicherte Punkte: %1</source>
        <translation>Zapisane punkty: %1</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Punkt speichern</source>
        <translation>Zapisz punkt</translation>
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
        <translation>temperatury w</translation>
    </message>
    <message>
        <source>Imperial (inch, °F)</source>
        <translation>Imperialny (cal, °F)</translation>
    </message>
    <message>
        <source>Metrisch (cm, °C)</source>
        <translation>Metryczny (cm, °C)</translation>
    </message>
    <message>
        <source>Gäste wählen ihre Sprache über die Flagge in der Kopfzeile. Nach jeder Massage gilt wieder die Standardsprache.</source>
        <translation>Goście wybierają język flagą w nagłówku. Po każdym masażu obowiązuje ponownie język domyślny.</translation>
    </message>
</context>
<context>
    <name>LightingView</name>
    <message>
        <source>Beleuchtung</source>
        <translation>Oświetlenie</translation>
    </message>
    <message>
        <source>Farblichtprogramm</source>
        <translation>Program świetlny</translation>
    </message>
    <message>
        <source>Intensität Farblicht</source>
        <translation>Intensywność światła kolorowego</translation>
    </message>
    <message>
        <source>Intensität Beauty Light</source>
        <translation>Intensywność Beauty Light</translation>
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
    <name>LoginView</name>
    <message>
        <source>So starten Sie Ihre Massage:</source>
        <translation>Jak rozpocząć masaż:</translation>
    </message>
    <message>
        <source>Legen Sie sich bequem auf die Liege.</source>
        <translation>Proszę wygodnie położyć się na leżance.</translation>
    </message>
    <message>
        <source>Berühren Sie den Bildschirm.</source>
        <translation>Proszę dotknąć ekranu.</translation>
    </message>
    <message>
        <source>Wählen und starten Sie Ihre Massage.</source>
        <translation>Proszę wybrać i rozpocząć masaż.</translation>
    </message>
    <message>
        <source>Bitte berühren Sie den Bildschirm</source>
        <translation>Proszę dotknąć ekranu</translation>
    </message>
    <message>
        <source>Schnellstart</source>
        <translation>Szybki start</translation>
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
    <name>MassageSetupSection</name>
    <message>
        <source>Düsendruck</source>
        <translation>Ciśnienie dysz</translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit</source>
        <translation>Prędkość dysz</translation>
    </message>
    <message>
        <source>Düsendruck beim Start</source>
        <translation>Początkowe ciśnienie dysz</translation>
    </message>
    <message>
        <source>Maximaler Düsendruck</source>
        <translation>Maksymalne ciśnienie dysz</translation>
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
    <message>
        <source>Diese Werte gelten zu Beginn jeder Massage. Der Gast kann sie während der Massage ändern.</source>
        <translation>Te wartości obowiązują na początku każdego masażu. Gość może je zmienić w trakcie masażu.</translation>
    </message>
    <message>
        <source>Massagetechnik bei Massagestart</source>
        <translation>Technika masażu na początku masażu</translation>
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
        <translation>Bezpłatnie</translation>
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
    <name>NetworkSettingsView</name>
    <message>
        <source>nicht aktiv</source>
        <translation>nieaktywny</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>aktywny</translation>
    </message>
    <message>
        <source>verbunden</source>
        <translation>połączony</translation>
    </message>
    <message>
        <source>Wiedergabe</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>Netzwerk und Bluetooth</source>
        <translation>Sieć i Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth aktiv</source>
        <translation>Bluetooth włączony</translation>
    </message>
    <message>
        <source>Bluetooth-Status</source>
        <translation>Stan Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth-Gerätename</source>
        <translation>Nazwa urządzenia Bluetooth</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Busadresse des Bedienteils</source>
        <translation>Adres magistrali panelu obsługi</translation>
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
    <message numerus="yes">
        <source>Minute(n)</source>
        <translation>
            <numerusform>minuta</numerusform>
            <numerusform>minuty</numerusform>
            <numerusform>minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Session(s)</source>
        <translation>
            <numerusform>sesja</numerusform>
            <numerusform>sesje</numerusform>
            <numerusform>sesji</numerusform>
        </translation>
    </message>
    <message>
        <source>Eigenes Programm geladen!</source>
        <translation>Wczytano własny program!</translation>
    </message>
</context>
<context>
    <name>NfcCreditRechargePopup</name>
    <message>
        <source>Guthaben aufladen</source>
        <translation>Doładuj saldo</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Halten Sie die Karte an den Kartenleser ...</source>
        <translation>Proszę przyłożyć kartę do czytnika ...</translation>
    </message>
    <message>
        <source>Die Karte wird beschrieben. Bitte nicht entfernen ...</source>
        <translation>Trwa zapis karty. Proszę jej nie odsuwać ...</translation>
    </message>
    <message>
        <source>Neues Guthaben:</source>
        <translation>Nowe saldo:</translation>
    </message>
    <message>
        <source>bisher:</source>
        <translation>poprzednio:</translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(n)</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Session(s)</source>
        <translation>
            <numerusform>%n sesja</numerusform>
            <numerusform>%n sesje</numerusform>
            <numerusform>%n sesji</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NfcCreditSetCreditPopup</name>
    <message>
        <source>Guthaben aufladen</source>
        <translation>Doładuj saldo</translation>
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
        <source>Guthaben in</source>
        <translation>Saldo w</translation>
    </message>
    <message numerus="yes">
        <source>Session(s)</source>
        <translation>
            <numerusform>sesja</numerusform>
            <numerusform>sesje</numerusform>
            <numerusform>sesji</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minute(n)</source>
        <translation>
            <numerusform>minuta</numerusform>
            <numerusform>minuty</numerusform>
            <numerusform>minut</numerusform>
        </translation>
    </message>
    <message>
        <source>Bisher gewählt:</source>
        <translation>Dotychczas wybrano:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesje</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minuty</translation>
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
        <translation>Godziny pracy</translation>
    </message>
    <message>
        <source>Betriebsstunden gesamt</source>
        <translation>Łączne godziny pracy</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung</source>
        <translation>Godziny pracy od ostatniego serwisu</translation>
    </message>
    <message>
        <source>Wartung erledigt</source>
        <translation>Serwis wykonany</translation>
    </message>
    <message>
        <source>Nachlaufzeiten</source>
        <translation>Czasy wybiegu</translation>
    </message>
    <message>
        <source>Nachlauf Kühlventil</source>
        <translation>Wybieg zaworu chłodzenia</translation>
    </message>
    <message>
        <source>Nachlauf Umgebungslicht</source>
        <translation>Wybieg oświetlenia otoczenia</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung auf 0 setzen?</source>
        <translation>Wyzerować godziny pracy od ostatniego serwisu?</translation>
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
5. Przyciskiem „Zakończ” można w każdej chwili zakończyć masaż wcześniej.</translation>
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
        <translation>Limfodrenaż całego ciała</translation>
    </message>
    <message>
        <source>Bein Lymphmassage</source>
        <translation>Limfodrenaż nóg</translation>
    </message>
    <message>
        <source>Oberschenkel Lymphmassage</source>
        <translation>Limfodrenaż ud</translation>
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
    <name>QuickstartButtonConfigPopup</name>
    <message>
        <source>Nicht belegt</source>
        <translation>Nieprzypisany</translation>
    </message>
    <message>
        <source>Massageprogramm auswählen</source>
        <translation>Wybierz program masażu</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>QuickstartButtonsView</name>
    <message>
        <source>Nicht belegt</source>
        <translation>Nieprzypisany</translation>
    </message>
    <message>
        <source>Tippen Sie auf einen Button, um sein Massageprogramm zu wählen. Ziehen Sie ihn auf einen anderen Platz, um die Reihenfolge zu ändern.</source>
        <translation>Dotknij przycisku, aby wybrać jego program masażu. Przeciągnij go na inne miejsce, aby zmienić kolejność.</translation>
    </message>
    <message>
        <source>Platz</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Schnellstart auf dem Startbildschirm</source>
        <translation>Szybki start na ekranie startowym</translation>
    </message>
    <message>
        <source>Nur bei freiem Gerätezugang</source>
        <translation>Tylko przy bezpłatnym dostępie</translation>
    </message>
</context>
<context>
    <name>ReadyStateView</name>
    <message>
        <source>Lockert Nacken und Schultern</source>
        <translation>Rozluźnia kark i barki</translation>
    </message>
    <message>
        <source>Entspannt den unteren Rücken</source>
        <translation>Odpręża dolną część pleców</translation>
    </message>
    <message>
        <source>Belebt müde Beine</source>
        <translation>Ożywia zmęczone nogi</translation>
    </message>
    <message>
        <source>Wohltuend vom Nacken bis zu den Füßen</source>
        <translation>Kojąco od karku po stopy</translation>
    </message>
    <message>
        <source>Löst Verspannungen im Rücken</source>
        <translation>Usuwa napięcia pleców</translation>
    </message>
    <message>
        <source>Massiert gezielt eine Stelle</source>
        <translation>Masuje wybrane miejsce</translation>
    </message>
    <message>
        <source>Regt die Durchblutung der Beine an</source>
        <translation>Pobudza krążenie w nogach</translation>
    </message>
    <message>
        <source>Kräftigt und lockert den Rücken</source>
        <translation>Wzmacnia i rozluźnia plecy</translation>
    </message>
    <message>
        <source>Sanfte Wellen für Körper und Geist</source>
        <translation>Łagodne fale dla ciała i umysłu</translation>
    </message>
    <message>
        <source>Kräftig für Schultern und Nacken</source>
        <translation>Mocno dla barków i karku</translation>
    </message>
    <message>
        <source>Belebt und erfrischt</source>
        <translation>Ożywia i odświeża</translation>
    </message>
    <message>
        <source>Sanfte Massage entlang der Lymphbahnen</source>
        <translation>Łagodny masaż wzdłuż dróg limfatycznych</translation>
    </message>
    <message>
        <source>Punktgenaue Massage in festen Schritten</source>
        <translation>Precyzyjny masaż w stałych krokach</translation>
    </message>
    <message>
        <source>Schultermassage starten?</source>
        <translation>Rozpocząć masaż barków?</translation>
    </message>
    <message>
        <source>Lendenmassage starten?</source>
        <translation>Rozpocząć masaż lędźwi?</translation>
    </message>
    <message>
        <source>Beinmassage starten?</source>
        <translation>Rozpocząć masaż nóg?</translation>
    </message>
    <message>
        <source>Ganzkörpermassage starten?</source>
        <translation>Rozpocząć masaż całego ciała?</translation>
    </message>
    <message>
        <source>Rückenmassage starten?</source>
        <translation>Rozpocząć masaż pleców?</translation>
    </message>
    <message>
        <source>Punktmassage starten?</source>
        <translation>Rozpocząć masaż punktowy?</translation>
    </message>
    <message>
        <source>Beine Massageprogramm starten?</source>
        <translation>Rozpocząć program masażu nóg?</translation>
    </message>
    <message>
        <source>Fitte Beine starten?</source>
        <translation>Rozpocząć „Sprawne nogi”?</translation>
    </message>
    <message>
        <source>Rücken Massageprogramm starten?</source>
        <translation>Rozpocząć program masażu pleców?</translation>
    </message>
    <message>
        <source>Gesunder Rücken starten?</source>
        <translation>Rozpocząć „Zdrowe plecy”?</translation>
    </message>
    <message>
        <source>Ganzkörper Massageprogramm starten?</source>
        <translation>Rozpocząć program masażu całego ciała?</translation>
    </message>
    <message>
        <source>Pure Entspannung starten?</source>
        <translation>Rozpocząć „Czysty relaks”?</translation>
    </message>
    <message>
        <source>Schulter Massageprogramm starten?</source>
        <translation>Rozpocząć program masażu barków?</translation>
    </message>
    <message>
        <source>Starke Schultern starten?</source>
        <translation>Rozpocząć „Silne barki”?</translation>
    </message>
    <message>
        <source>Massage starten?</source>
        <translation>Rozpocząć masaż?</translation>
    </message>
    <message>
        <source>Muntermacher starten?</source>
        <translation>Rozpocząć „Zastrzyk energii”?</translation>
    </message>
    <message>
        <source>%1 starten?</source>
        <translation>Rozpocząć: %1?</translation>
    </message>
    <message>
        <source>Eigene Massage starten?</source>
        <translation>Rozpocząć własny masaż?</translation>
    </message>
    <message>
        <source>Wählen Sie Ihre Massage</source>
        <translation>Proszę wybrać masaż</translation>
    </message>
    <message>
        <source>Kein Massageprogramm eingerichtet.</source>
        <translation>Nie skonfigurowano programu masażu.</translation>
    </message>
    <message>
        <source>Eigenes Programm</source>
        <translation>Własny program</translation>
    </message>
    <message>
        <source>Tippen Sie auf ein Programm, um es zu starten.</source>
        <translation>Proszę dotknąć programu, aby go rozpocząć.</translation>
    </message>
    <message>
        <source>Von Ihrer Karte geladen</source>
        <translation>Wczytano z karty</translation>
    </message>
    <message>
        <source>Ihre Körpermaße</source>
        <translation>Wymiary ciała</translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation>Wzrost</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Szerokość barków</translation>
    </message>
    <message>
        <source>Massagezeit</source>
        <translation>Czas masażu</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Bedienungshinweise</source>
        <translation>Instrukcja obsługi</translation>
    </message>
</context>
<context>
    <name>RechargeCreditView</name>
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
        <source>Guthaben</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Wird beim Beschreiben auf die Karte gesetzt</source>
        <translation>Zapisywane na karcie</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation>Wzrost</translation>
    </message>
    <message>
        <source>Wert antippen, um ihn einzugeben</source>
        <translation>Dotknij wartości, aby ją wprowadzić</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Szerokość barków</translation>
    </message>
    <message>
        <source>Karte beschreiben</source>
        <translation>Zapisz kartę</translation>
    </message>
    <message>
        <source>Karte beschrieben:</source>
        <translation>Zapisano kartę:</translation>
    </message>
    <message>
        <source>Guthaben festlegen, dann „Karte beschreiben“ wählen und die Karte an den Kartenleser halten, bis die Meldung erscheint.</source>
        <translation>Ustaw saldo, wybierz „Zapisz kartę” i przyłóż kartę do czytnika, aż pojawi się komunikat.</translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(n)</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Session(s)</source>
        <translation>
            <numerusform>%n sesja</numerusform>
            <numerusform>%n sesje</numerusform>
            <numerusform>%n sesji</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReferenceRunView</name>
    <message>
        <source>Die Düsen fahren in die Ausgangsposition.</source>
        <translation>Dysze wracają do pozycji wyjściowej.</translation>
    </message>
    <message>
        <source>Bitte bleiben Sie liegen, bis die Düsen angekommen sind.</source>
        <translation>Proszę leżeć, aż dysze dotrą na miejsce.</translation>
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
    <name>ResetSettingsView</name>
    <message>
        <source>Zurücksetzen</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Alle Parameter</source>
        <translation>Wszystkie parametry</translation>
    </message>
    <message>
        <source>Werkseinstellungen, das Gerät startet neu.</source>
        <translation>Ustawienia fabryczne, urządzenie uruchomi się ponownie.</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung</source>
        <translation>Godziny pracy od ostatniego serwisu</translation>
    </message>
    <message>
        <source>Auf 0 setzen</source>
        <translation>Wyzeruj</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung auf 0 setzen?</source>
        <translation>Wyzerować godziny pracy od ostatniego serwisu?</translation>
    </message>
</context>
<context>
    <name>SaveSessionView</name>
    <message>
        <source>Ihre Massage ist beendet.</source>
        <translation>Masaż został zakończony.</translation>
    </message>
    <message>
        <source>Vielen Dank! Bitte stehen Sie langsam auf.</source>
        <translation>Dziękujemy! Proszę powoli wstać.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Dalej</translation>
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
        <translation>Wersja USA</translation>
    </message>
    <message>
        <source>Individuell</source>
        <translation>Indywidualny</translation>
    </message>
    <message>
        <source>Bildschirm</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Bildschirm um 180° drehen</source>
        <translation>Obróć ekran o 180°</translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation>Schemat kolorów</translation>
    </message>
</context>
<context>
    <name>ServiceEngineeringView</name>
    <message>
        <source>Servicetechnik-Einstellungen</source>
        <translation>Ustawienia serwisowe</translation>
    </message>
    <message>
        <source>Manuelle Sitzung</source>
        <translation>Sesja ręczna</translation>
    </message>
    <message>
        <source>Düsen von Hand in Position fahren.</source>
        <translation>Ręczne ustawianie pozycji dysz.</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Software-Update von SD-Karte</source>
        <translation>Aktualizacja z karty SD</translation>
    </message>
    <message>
        <source>Das Bedienprogramm wird ersetzt, danach startet das Gerät neu.</source>
        <translation>Program obsługi zostanie zastąpiony, a urządzenie uruchomi się ponownie.</translation>
    </message>
    <message>
        <source>Update starten</source>
        <translation>Rozpocznij aktualizację</translation>
    </message>
    <message>
        <source>Status des Updates</source>
        <translation>Stan aktualizacji</translation>
    </message>
    <message>
        <source>Prüfsumme der Software</source>
        <translation>Suma kontrolna oprogramowania</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Pokaż</translation>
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
    <name>SessionView</name>
    <message>
        <source>Restzeit</source>
        <translation>Pozostały czas</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Massage unterbrochen...</source>
        <translation>Masaż wstrzymany...</translation>
    </message>
    <message>
        <source>Massage läuft ...</source>
        <translation>Masaż trwa ...</translation>
    </message>
    <message>
        <source>Düsenposition</source>
        <translation>Pozycja dysz</translation>
    </message>
    <message>
        <source>Kopf bis Fuß</source>
        <translation>Od głowy do stóp</translation>
    </message>
    <message>
        <source>Links außen</source>
        <translation>Lewa zewnętrzna</translation>
    </message>
    <message>
        <source>Rechts außen</source>
        <translation>Prawa zewnętrzna</translation>
    </message>
    <message>
        <source>Fortsetzen</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Zakończ</translation>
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
    <name>SetupSessionView</name>
    <message>
        <source>Bitte nehmen Sie die Liegeposition ein.</source>
        <translation>Proszę przyjąć pozycję leżącą.</translation>
    </message>
    <message>
        <source>Legen Sie sich auf den Rücken, der Kopf liegt auf der Kopfstütze.</source>
        <translation>Proszę położyć się na plecach z głową na zagłówku.</translation>
    </message>
    <message>
        <source>Massage starten</source>
        <translation>Rozpocznij masaż</translation>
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
    <name>SoftwareLicenseInfoView</name>
    <message>
        <source>Softwarelizenzen</source>
        <translation>Licencje oprogramowania</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Datei(en)</source>
        <translation>plik(i)</translation>
    </message>
    <message>
        <source>Keine Lizenztexte installiert</source>
        <translation>Brak zainstalowanych tekstów licencji</translation>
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
    <name>SoftwareVersionPopup</name>
    <message>
        <source>Softwareversion</source>
        <translation>Wersja oprogramowania</translation>
    </message>
    <message>
        <source>Bediengerät</source>
        <translation>Panel obsługi</translation>
    </message>
    <message>
        <source>Hauptsteuerung</source>
        <translation>Sterownik główny</translation>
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
    <name>SystemSetupView</name>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>LED-Spa aktiviert</source>
        <translation>LED spa włączone</translation>
    </message>
    <message>
        <source>Button Massage-Einstellungen</source>
        <translation>Przycisk ustawień masażu</translation>
    </message>
    <message>
        <source>Individueller Massagestil</source>
        <translation>Indywidualny styl masażu</translation>
    </message>
    <message>
        <source>Zeiteinstellung per Tastenfeld</source>
        <translation>Ustawianie czasu klawiaturą</translation>
    </message>
    <message>
        <source>Zeiteinstellung</source>
        <translation>Ustawianie czasu</translation>
    </message>
    <message>
        <source>Aufzeichnung nach Sitzung speichern</source>
        <translation>Zapisz nagranie po sesji</translation>
    </message>
    <message>
        <source>Aufzeichnung laden</source>
        <translation>Wczytaj nagranie</translation>
    </message>
    <message>
        <source>Audio aktiv</source>
        <translation>Audio włączone</translation>
    </message>
    <message>
        <source>Bluetooth aktiv</source>
        <translation>Bluetooth włączony</translation>
    </message>
    <message>
        <source>Zoll und Fahrenheit</source>
        <translation>Cale i Fahrenheity</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>Blokada przycisków</translation>
    </message>
    <message>
        <source>Grundstellung nach Sitzung</source>
        <translation>Pozycja wyjściowa po sesji</translation>
    </message>
    <message>
        <source>NFC-Karten initialisieren</source>
        <translation>Inicjalizuj karty NFC</translation>
    </message>
    <message>
        <source>Bildschirm drehen</source>
        <translation>Obróć ekran</translation>
    </message>
    <message>
        <source>Wassermischer</source>
        <translation>Mieszacz wody</translation>
    </message>
    <message>
        <source>Druckbegrenzung nach Temperatur</source>
        <translation>Ograniczenie ciśnienia wg temperatury</translation>
    </message>
    <message>
        <source>Sprachführung</source>
        <translation>Przewodnik głosowy</translation>
    </message>
    <message>
        <source>Demo-Modus</source>
        <translation>Tryb demo</translation>
    </message>
    <message>
        <source>Gerät reinigen nach Sitzung</source>
        <translation>Czyszczenie po sesji</translation>
    </message>
    <message>
        <source>Schnellstart</source>
        <translation>Szybki start</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Einstellschalter</source>
        <translation>Przełączniki ustawień</translation>
    </message>
    <message>
        <source>Anmelde-Timeout Gast</source>
        <translation>Limit czasu logowania gościa</translation>
    </message>
    <message>
        <source>Anmelde-Timeout Einstellungen</source>
        <translation>Limit czasu logowania ustawień</translation>
    </message>
    <message>
        <source>Soll-Wassertemperatur</source>
        <translation>Zadana temperatura wody</translation>
    </message>
    <message>
        <source>Druckbegrenzung ab Temperatur</source>
        <translation>Temperatura ograniczenia ciśnienia</translation>
    </message>
    <message>
        <source>Absenkung der Druckbegrenzung</source>
        <translation>Obniżenie ograniczenia ciśnienia</translation>
    </message>
    <message>
        <source>System zurücksetzen</source>
        <translation>Resetuj system</translation>
    </message>
    <message>
        <source>Alle Parameter erhalten ihre Werkseinstellung.</source>
        <translation>Wszystkie parametry otrzymają ustawienia fabryczne.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Resetuj</translation>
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
    <name>UserSection</name>
    <message>
        <source>Körpergröße</source>
        <translation>Wzrost</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Szerokość barków</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Keine Dateien</source>
        <translation>Brak plików</translation>
    </message>
    <message>
        <source>Videos und Bilder der SD-Karte</source>
        <translation>Filmy i zdjęcia z karty SD</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Zdjęcia</translation>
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
        <source>Intensität</source>
        <translation>Intensywność</translation>
    </message>
    <message>
        <source>Effektbeleuchtung</source>
        <translation>Oświetlenie efektowe</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Audioquelle</source>
        <translation>Źródło dźwięku</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Vorheriger Titel</source>
        <translation>Poprzedni utwór</translation>
    </message>
    <message>
        <source>Wiedergabe fortsetzen</source>
        <translation>Wznów odtwarzanie</translation>
    </message>
    <message>
        <source>Wiedergabe anhalten</source>
        <translation>Wstrzymaj odtwarzanie</translation>
    </message>
    <message>
        <source>Nächster Titel</source>
        <translation>Następny utwór</translation>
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
