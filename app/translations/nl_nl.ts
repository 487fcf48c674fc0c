<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="de_DE">
<context>
    <name>AdjustMotorPositionView</name>
    <message>
        <source>Motorpositionen einstellen</source>
        <translation>Motorposities instellen</translation>
    </message>
    <message>
        <source>Motorposition %1: </source>
        <translation>Motorpositie %1: </translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensiteit</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Verlaten</translation>
    </message>
</context>
<context>
    <name>AudioFolderPopup</name>
    <message>
        <source>Ordner auswählen ...</source>
        <translation>Map kiezen ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keine Ordner gefunden</source>
        <translation>Geen mappen gevonden</translation>
    </message>
</context>
<context>
    <name>AudioSourcePopup</name>
    <message>
        <source>Audioquelle ändern ...</source>
        <translation>Audiobron wijzigen ...</translation>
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
        <translation>Instelcode</translation>
    </message>
    <message>
        <source>Zugang zu den Einstellungen</source>
        <translation>Toegang tot de instellingen</translation>
    </message>
    <message>
        <source>Session-Code</source>
        <translation>Sessiecode</translation>
    </message>
    <message>
        <source>Freigabe einer Massage im Modus PIN-Code</source>
        <translation>Geeft een massage vrij in de pincodemodus</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Bewahren Sie einen neuen Setup-Code sorgfältig auf: Ohne ihn sind die Einstellungen nicht mehr erreichbar.</source>
        <translation>Bewaar een nieuwe instelcode zorgvuldig: zonder deze code zijn de instellingen niet meer bereikbaar.</translation>
    </message>
</context>
<context>
    <name>BodyAreaDefPopup</name>
    <message>
        <source>Zu massierenden Körperbereich ändern</source>
        <translation>Te masseren lichaamszone wijzigen</translation>
    </message>
</context>
<context>
    <name>BodyAreaPopup</name>
    <message>
        <source>Massageprogramm ändern</source>
        <translation>Massageprogramma wijzigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Position halten</source>
        <translation>Positie vasthouden</translation>
    </message>
</context>
<context>
    <name>BodySizePopup</name>
    <message>
        <source>Körpergröße ändern</source>
        <translation>Lichaamslengte wijzigen</translation>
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
        <translation>Voortijdig beëindigen ...</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Möchten Sie die individuelle Massage wirklich beenden?</source>
        <translation>Wilt u de individuele massage echt beëindigen?</translation>
    </message>
</context>
<context>
    <name>ChipPayReadyStateView</name>
    <message>
        <source>Individuelle Massage</source>
        <translation>Individuele massage</translation>
    </message>
    <message>
        <source>Führen Sie die Düsen selbst dorthin, wo es Ihnen guttut.</source>
        <translation>Stuur de sproeiers zelf naar waar het u goeddoet.</translation>
    </message>
    <message>
        <source>Ihre Körpermaße</source>
        <translation>Uw lichaamsmaten</translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation>Lichaamslengte</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Schouderbreedte</translation>
    </message>
</context>
<context>
    <name>CleanDeviceView</name>
    <message>
        <source>Bitte reinigen Sie die Liege.</source>
        <translation>Reinig alstublieft het ligbed.</translation>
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
        <translation>Intensiteit wijzigen ...</translation>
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
        <translation>Kleurlichtprogramma</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Individuell ...</source>
        <translation>Individueel ...</translation>
    </message>
</context>
<context>
    <name>ColorLightRgbPopup</name>
    <message>
        <source>Farblicht Farbe ändern ...</source>
        <translation>Kleur van het licht wijzigen ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blauw</translation>
    </message>
</context>
<context>
    <name>CurrentWarningsView</name>
    <message>
        <source>IIC bus timeout</source>
        <translation>Time-out IIC-bus</translation>
    </message>
    <message>
        <source>Frequency converter connection</source>
        <translation>Verbinding frequentieomvormer</translation>
    </message>
    <message>
        <source>Aktuelle Warnungen</source>
        <translation>Actuele waarschuwingen</translation>
    </message>
    <message>
        <source>Keine Warnungen vorhanden.</source>
        <translation>Geen waarschuwingen.</translation>
    </message>
    <message>
        <source>Warnungen zurücksetzen</source>
        <translation>Waarschuwingen resetten</translation>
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
        <translation>Apparaatinfo</translation>
    </message>
    <message>
        <source>Platine (Adresse)</source>
        <translation>Printplaat (adres)</translation>
    </message>
    <message>
        <source>Busstatus</source>
        <translation>Busstatus</translation>
    </message>
    <message>
        <source>Software-ID</source>
        <translation>Software-ID</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Kundendienst</source>
        <translation>Klantenservice</translation>
    </message>
    <message>
        <source>vanto Service · Telefon +49 (0)000 000000 · service@example.com</source>
        <translation>vanto Service · Telefoon +49 (0)000 000000 · service@example.com</translation>
    </message>
    <message>
        <source>Softwarelizenzen</source>
        <translation>Softwarelicenties</translation>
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
        <translation>Kliniek</translation>
    </message>
    <message>
        <source>US-Version</source>
        <translation>VS-versie</translation>
    </message>
    <message>
        <source>Bedienteil</source>
        <translation>Bedieningspaneel</translation>
    </message>
    <message>
        <source>Softwareversion</source>
        <translation>Softwareversie</translation>
    </message>
    <message>
        <source>Gerätevariante</source>
        <translation>Apparaatvariant</translation>
    </message>
    <message>
        <source>Prüfsumme</source>
        <translation>Controlesom</translation>
    </message>
    <message>
        <source>Betriebsstunden gesamt</source>
        <translation>Totaal bedrijfsuren</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Openen</translation>
    </message>
</context>
<context>
    <name>EffectIlluminationPopup</name>
    <message>
        <source>Effektbeleuchtung ändern ...</source>
        <translation>Effectverlichting wijzigen ...</translation>
    </message>
</context>
<context>
    <name>EffectIlluminationRgbPopup</name>
    <message>
        <source>Effektbeleuchtung individuell ändern ...</source>
        <translation>Effectverlichting aanpassen ...</translation>
    </message>
</context>
<context>
    <name>ErrorHistoryView</name>
    <message>
        <source>Fehlerhistorie</source>
        <translation>Foutenhistorie</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Gerätestatus</source>
        <translation>Apparaatstatus</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Keine Einträge vorhanden.</source>
        <translation>Geen vermeldingen.</translation>
    </message>
</context>
<context>
    <name>ErrorView</name>
    <message>
        <source>Gerätestörung</source>
        <translation>Apparaatstoring</translation>
    </message>
</context>
<context>
    <name>FinishMassageEarlyPopup</name>
    <message>
        <source>Massage vorzeitig beenden</source>
        <translation>Massage voortijdig beëindigen</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Möchten Sie Ihre Massage wirklich jetzt beenden?</source>
        <translation>Wilt u uw massage nu echt beëindigen?</translation>
    </message>
</context>
<context>
    <name>FreeProgramSessionView</name>
    <message>
        <source>Freies Programm</source>
        <translation>Vrij programma</translation>
    </message>
    <message>
        <source>Düsendruck</source>
        <translation>Sproeierdruk</translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit</source>
        <translation>Sproeiersnelheid</translation>
    </message>
    <message>
        <source>Düsen gespiegelt</source>
        <translation>Sproeiers gespiegeld</translation>
    </message>
    <message>
        <source>Düsen synchron</source>
        <translation>Sproeiers synchroon</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Verlaten</translation>
    </message>
</context>
<context>
    <name>IndividuallyMassageView</name>
    <message>
        <source>Individuelle Massage</source>
        <translation>Individuele massage</translation>
    </message>
    <message>
        <source>Ziehen Sie die Düsen an die gewünschte Stelle.</source>
        <translation>Sleep de sproeiers naar de gewenste plek.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensiteit</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Gespeicherte Punkte: %1</source>
        <translation>Opgeslagen punten: %1</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Verlaten</translation>
    </message>
    <message>
        <source>Punkt speichern</source>
        <translation>Punt opslaan</translation>
    </message>
</context>
<context>
    <name>KeyLockPopup</name>
    <message>
        <source>Keylock Modus aktivieren ...</source>
        <translation>Toetsvergrendeling activeren ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keylock Modus</source>
        <translation>Toetsvergrendeling</translation>
    </message>
    <message>
        <source>Maximale Intensität</source>
        <translation>Maximale intensiteit</translation>
    </message>
    <message>
        <source>Intensität beim Start</source>
        <translation>Intensiteit bij start</translation>
    </message>
</context>
<context>
    <name>KeyboardPopup</name>
    <message>
        <source>Text eingeben</source>
        <translation>Tekst invoeren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Sprache auswählen ...</source>
        <translation>Taal kiezen ...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>LanguageUnitsView</name>
    <message>
        <source>Standardsprache</source>
        <translation>Standaardtaal</translation>
    </message>
    <message>
        <source>Nach jeder Massage wieder eingestellt</source>
        <translation>Na elke massage weer ingesteld</translation>
    </message>
    <message>
        <source>Sprachen für Gäste</source>
        <translation>Talen voor gasten</translation>
    </message>
    <message>
        <source>Auswahl über die Flagge im Kopf</source>
        <translation>Keuze via de vlag bovenaan</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Einheitensystem</source>
        <translation>Eenhedenstelsel</translation>
    </message>
    <message>
        <source>Längen in</source>
        <translation>Lengtes in</translation>
    </message>
    <message>
        <source>Temperaturen in</source>
        <translation>Temperaturen in</translation>
    </message>
    <message>
        <source>Imperial (inch, °F)</source>
        <translation>Imperiaal (inch, °F)</translation>
    </message>
    <message>
        <source>Metrisch (cm, °C)</source>
        <translation>Metrisch (cm, °C)</translation>
    </message>
    <message>
        <source>Gäste wählen ihre Sprache über die Flagge in der Kopfzeile. Nach jeder Massage gilt wieder die Standardsprache.</source>
        <translation>Gasten kiezen hun taal via de vlag in de kopregel. Na elke massage geldt weer de standaardtaal.</translation>
    </message>
</context>
<context>
    <name>LightingView</name>
    <message>
        <source>Beleuchtung</source>
        <translation>Verlichting</translation>
    </message>
    <message>
        <source>Farblichtprogramm</source>
        <translation>Kleurlichtprogramma</translation>
    </message>
    <message>
        <source>Intensität Farblicht</source>
        <translation>Intensiteit kleurlicht</translation>
    </message>
    <message>
        <source>Intensität Beauty Light</source>
        <translation>Intensiteit Beauty Light</translation>
    </message>
</context>
<context>
    <name>LoginPopup</name>
    <message>
        <source>Anmelden per PIN-Code</source>
        <translation>Aanmelden met pincode</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Geben Sie Ihren PIN-Code ein:</source>
        <translation>Voer uw pincode in:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Falscher PIN-Code</source>
        <translation>Onjuiste pincode</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>So starten Sie Ihre Massage:</source>
        <translation>Zo start u uw massage:</translation>
    </message>
    <message>
        <source>Legen Sie sich bequem auf die Liege.</source>
        <translation>Ga comfortabel op het ligbed liggen.</translation>
    </message>
    <message>
        <source>Berühren Sie den Bildschirm.</source>
        <translation>Raak het scherm aan.</translation>
    </message>
    <message>
        <source>Wählen und starten Sie Ihre Massage.</source>
        <translation>Kies en start uw massage.</translation>
    </message>
    <message>
        <source>Bitte berühren Sie den Bildschirm</source>
        <translation>Raak alstublieft het scherm aan</translation>
    </message>
    <message>
        <source>Schnellstart</source>
        <translation>Snelstart</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Kundenkarte erstellen</source>
        <translation>Klantenkaart aanmaken</translation>
    </message>
    <message>
        <source>Sprache, Maßeinheiten</source>
        <translation>Taal, maateenheden</translation>
    </message>
    <message>
        <source>Massage-Einstellungen</source>
        <translation>Massage-instellingen</translation>
    </message>
    <message>
        <source>Massagezeit/Gerätezugang</source>
        <translation>Massagetijd/toegang</translation>
    </message>
    <message>
        <source>Massageprogramme</source>
        <translation>Massageprogramma&apos;s</translation>
    </message>
    <message>
        <source>Schnellstart-Buttons</source>
        <translation>Snelstartknoppen</translation>
    </message>
    <message>
        <source>Berechtigungen im Betrieb</source>
        <translation>Rechten tijdens bedrijf</translation>
    </message>
    <message>
        <source>Spa-Einstellungen</source>
        <translation>Spa-instellingen</translation>
    </message>
    <message>
        <source>Systemeinstellungen</source>
        <translation>Systeeminstellingen</translation>
    </message>
    <message>
        <source>Betriebszeiten</source>
        <translation>Bedrijfsuren</translation>
    </message>
    <message>
        <source>Aktuelle Warnungen</source>
        <translation>Actuele waarschuwingen</translation>
    </message>
    <message>
        <source>Fehlerhistorie</source>
        <translation>Foutenhistorie</translation>
    </message>
    <message>
        <source>Geräte-Info</source>
        <translation>Apparaatinfo</translation>
    </message>
    <message>
        <source>Servicetechnik-Einstellungen</source>
        <translation>Service-instellingen</translation>
    </message>
</context>
<context>
    <name>MassageSection</name>
    <message>
        <source>Massageprogramm</source>
        <translation>Massageprogramma</translation>
    </message>
    <message>
        <source>Massagetechnik</source>
        <translation>Massagetechniek</translation>
    </message>
    <message>
        <source>Massageart</source>
        <translation>Massagetype</translation>
    </message>
    <message>
        <source>Kontinuierlich</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Pulsierend</source>
        <translation>Pulserend</translation>
    </message>
    <message>
        <source>Massagezeit</source>
        <translation>Massagetijd</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minuten</translation>
    </message>
</context>
<context>
    <name>MassageSetupSection</name>
    <message>
        <source>Düsendruck</source>
        <translation>Sproeierdruk</translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit</source>
        <translation>Sproeiersnelheid</translation>
    </message>
    <message>
        <source>Düsendruck beim Start</source>
        <translation>Sproeierdruk bij start</translation>
    </message>
    <message>
        <source>Maximaler Düsendruck</source>
        <translation>Maximale sproeierdruk</translation>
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
        <translation>Gemiddeld (M)</translation>
    </message>
    <message>
        <source>Breit (L)</source>
        <translation>Breed (L)</translation>
    </message>
    <message>
        <source>Körperbereich bei Massagestart</source>
        <translation>Lichaamszone bij massagestart</translation>
    </message>
    <message>
        <source>Voreinstellung für jede neue Massage</source>
        <translation>Voorinstelling voor elke nieuwe massage</translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit bei Massagestart</source>
        <translation>Sproeiersnelheid bij massagestart</translation>
    </message>
    <message>
        <source>Schulterbreite bei Massagestart</source>
        <translation>Schouderbreedte bij massagestart</translation>
    </message>
    <message>
        <source>Diese Werte gelten zu Beginn jeder Massage. Der Gast kann sie während der Massage ändern.</source>
        <translation>Deze waarden gelden bij het begin van elke massage. De gast kan ze tijdens de massage wijzigen.</translation>
    </message>
    <message>
        <source>Massagetechnik bei Massagestart</source>
        <translation>Massagetechniek bij massagestart</translation>
    </message>
</context>
<context>
    <name>MassageTechniquePopup</name>
    <message>
        <source>Massagetechnik ändern ...</source>
        <translation>Massagetechniek wijzigen ...</translation>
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
        <translation>Maximale massagetijd</translation>
    </message>
    <message>
        <source>Längste Zeit, die ein Gast wählen kann</source>
        <translation>Langste tijd die een gast kan kiezen</translation>
    </message>
    <message>
        <source>Gesperrte Massagezeit</source>
        <translation>Vaste massagetijd</translation>
    </message>
    <message>
        <source>Feste Massagezeit, wenn der Gast sie nicht einstellt</source>
        <translation>Vaste massagetijd als de gast deze niet instelt</translation>
    </message>
    <message>
        <source>Pausenfunktion</source>
        <translation>Pauzefunctie</translation>
    </message>
    <message>
        <source>Der Gast kann die Massage unterbrechen</source>
        <translation>De gast kan de massage onderbreken</translation>
    </message>
    <message>
        <source>Zeiteinstellung durch den Gast</source>
        <translation>Tijdsinstelling door de gast</translation>
    </message>
    <message>
        <source>Sonst gilt die gesperrte Massagezeit</source>
        <translation>Anders geldt de vaste massagetijd</translation>
    </message>
    <message>
        <source>Gerätezugang</source>
        <translation>Toegang tot het apparaat</translation>
    </message>
    <message>
        <source>Wie eine Massage freigegeben wird</source>
        <translation>Hoe een massage wordt vrijgegeven</translation>
    </message>
    <message>
        <source>Frei</source>
        <translation>Vrij</translation>
    </message>
    <message>
        <source>Bezahlung (Münzer)</source>
        <translation>Betaling (munten)</translation>
    </message>
    <message>
        <source>NFC-Guthaben</source>
        <translation>NFC-tegoed</translation>
    </message>
    <message>
        <source>PIN-Code</source>
        <translation>Pincode</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsView</name>
    <message>
        <source>nicht aktiv</source>
        <translation>niet actief</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>actief</translation>
    </message>
    <message>
        <source>verbunden</source>
        <translation>verbonden</translation>
    </message>
    <message>
        <source>Wiedergabe</source>
        <translation>Speelt af</translation>
    </message>
    <message>
        <source>Netzwerk und Bluetooth</source>
        <translation>Netwerk en Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth aktiv</source>
        <translation>Bluetooth actief</translation>
    </message>
    <message>
        <source>Bluetooth-Status</source>
        <translation>Bluetoothstatus</translation>
    </message>
    <message>
        <source>Bluetooth-Gerätename</source>
        <translation>Bluetooth-apparaatnaam</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Busadresse des Bedienteils</source>
        <translation>Busadres van het bedieningspaneel</translation>
    </message>
</context>
<context>
    <name>NfcCreditPopup</name>
    <message>
        <source>Aktuelles Guthaben</source>
        <translation>Huidig tegoed</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Minute(n)</source>
        <translation>
            <numerusform>minuut</numerusform>
            <numerusform>minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Session(s)</source>
        <translation>
            <numerusform>sessie</numerusform>
            <numerusform>sessies</numerusform>
        </translation>
    </message>
    <message>
        <source>Eigenes Programm geladen!</source>
        <translation>Eigen programma geladen!</translation>
    </message>
</context>
<context>
    <name>NfcCreditRechargePopup</name>
    <message>
        <source>Guthaben aufladen</source>
        <translation>Tegoed opwaarderen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Halten Sie die Karte an den Kartenleser ...</source>
        <translation>Houd de kaart tegen de kaartlezer ...</translation>
    </message>
    <message>
        <source>Die Karte wird beschrieben. Bitte nicht entfernen ...</source>
        <translation>De kaart wordt beschreven. Niet verwijderen ...</translation>
    </message>
    <message>
        <source>Neues Guthaben:</source>
        <translation>Nieuw tegoed:</translation>
    </message>
    <message>
        <source>bisher:</source>
        <translation>was:</translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(n)</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Session(s)</source>
        <translation>
            <numerusform>%n sessie</numerusform>
            <numerusform>%n sessies</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NfcCreditSetCreditPopup</name>
    <message>
        <source>Guthaben aufladen</source>
        <translation>Tegoed opwaarderen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Guthaben in</source>
        <translation>Tegoed in</translation>
    </message>
    <message numerus="yes">
        <source>Session(s)</source>
        <translation>
            <numerusform>sessie</numerusform>
            <numerusform>sessies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minute(n)</source>
        <translation>
            <numerusform>minuut</numerusform>
            <numerusform>minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Bisher gewählt:</source>
        <translation>Tot nu toe gekozen:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessies</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minuten</translation>
    </message>
</context>
<context>
    <name>NfcPayPopup</name>
    <message>
        <source>NFC-Karte vor den Kartenleser...</source>
        <translation>NFC-kaart voor de kaartlezer...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Bitte halten Sie Ihre Karte vor den Kartenleser.</source>
        <translation>Houd uw kaart voor de kaartlezer.</translation>
    </message>
</context>
<context>
    <name>NumpadPopup</name>
    <message>
        <source>Wert eingeben</source>
        <translation>Waarde invoeren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Aktueller Wert:</source>
        <translation>Huidige waarde:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Wissen</translation>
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
        <translation>Bedrijfsuren</translation>
    </message>
    <message>
        <source>Betriebsstunden gesamt</source>
        <translation>Totaal bedrijfsuren</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung</source>
        <translation>Bedrijfsuren sinds het laatste onderhoud</translation>
    </message>
    <message>
        <source>Wartung erledigt</source>
        <translation>Onderhoud uitgevoerd</translation>
    </message>
    <message>
        <source>Nachlaufzeiten</source>
        <translation>Nalooptijden</translation>
    </message>
    <message>
        <source>Nachlauf Kühlventil</source>
        <translation>Naloop koelklep</translation>
    </message>
    <message>
        <source>Nachlauf Umgebungslicht</source>
        <translation>Naloop omgevingslicht</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung auf 0 setzen?</source>
        <translation>Bedrijfsuren sinds het laatste onderhoud op 0 zetten?</translation>
    </message>
</context>
<context>
    <name>OperatingInstructionsPopup</name>
    <message>
        <source>Bedienungshinweise</source>
        <translation>Bedieningsinstructies</translation>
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
        <translation>1. Ga comfortabel op het ligbed liggen.
2. Kies een massageprogramma of een snelstartknop.
3. Stel de massagetijd in en start de massage.
4. Intensiteit, lichaamszone, licht en muziek kunt u tijdens de massage wijzigen.
5. Met “Beëindigen” kunt u de massage op elk moment voortijdig beëindigen.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>inch</source>
        <translation>inch</translation>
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
        <translation>Duits</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Deens</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Zweeds</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Noors</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Fins</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Estisch</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Lets</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Litouws</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portugees</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Pools</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Tsjechisch</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Hongaars</translation>
    </message>
    <message>
        <source>Schulter-Massage</source>
        <translation>Schoudermassage</translation>
    </message>
    <message>
        <source>Lenden-Massage</source>
        <translation>Lendenmassage</translation>
    </message>
    <message>
        <source>Bein-Massage</source>
        <translation>Beenmassage</translation>
    </message>
    <message>
        <source>Ganzkörper-Massage</source>
        <translation>Massage hele lichaam</translation>
    </message>
    <message>
        <source>Rücken-Massage</source>
        <translation>Rugmassage</translation>
    </message>
    <message>
        <source>Punkt-Massage</source>
        <translation>Puntmassage</translation>
    </message>
    <message>
        <source>Beine Massageprogramm</source>
        <translation>Massageprogramma benen</translation>
    </message>
    <message>
        <source>Fitte Beine</source>
        <translation>Fitte benen</translation>
    </message>
    <message>
        <source>Rücken Massageprogramm</source>
        <translation>Massageprogramma rug</translation>
    </message>
    <message>
        <source>Gesunder Rücken</source>
        <translation>Gezonde rug</translation>
    </message>
    <message>
        <source>Ganzkörper Massageprogramm</source>
        <translation>Massageprogramma hele lichaam</translation>
    </message>
    <message>
        <source>Pure Entspannung</source>
        <translation>Pure ontspanning</translation>
    </message>
    <message>
        <source>Schulter Massageprogramm</source>
        <translation>Massageprogramma schouders</translation>
    </message>
    <message>
        <source>Starke Schultern</source>
        <translation>Sterke schouders</translation>
    </message>
    <message>
        <source>Muntermacher</source>
        <translation>Oppepper</translation>
    </message>
    <message>
        <source>Ganzkörper Punktmassage</source>
        <translation>Puntmassage hele lichaam</translation>
    </message>
    <message>
        <source>Rücken Punktmassage</source>
        <translation>Puntmassage rug</translation>
    </message>
    <message>
        <source>Schulter Punktmassage</source>
        <translation>Puntmassage schouders</translation>
    </message>
    <message>
        <source>Lenden Punktmassage</source>
        <translation>Puntmassage lenden</translation>
    </message>
    <message>
        <source>Bein Punktmassage</source>
        <translation>Puntmassage benen</translation>
    </message>
    <message>
        <source>Oberschenkel Punktmassage</source>
        <translation>Puntmassage dijen</translation>
    </message>
    <message>
        <source>Ganzkörper Lymphmassage</source>
        <translation>Lymfemassage hele lichaam</translation>
    </message>
    <message>
        <source>Bein Lymphmassage</source>
        <translation>Lymfemassage benen</translation>
    </message>
    <message>
        <source>Oberschenkel Lymphmassage</source>
        <translation>Lymfemassage dijen</translation>
    </message>
    <message>
        <source>Eigenes Programm</source>
        <translation>Eigen programma</translation>
    </message>
    <message>
        <source>Nicht ausgewählt</source>
        <translation>Niet gekozen</translation>
    </message>
    <message>
        <source>Spiegel-Massage</source>
        <translation>Spiegelmassage</translation>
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
        <translation>Strijkmassage</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Uit</translation>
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
        <translation>Niet toegewezen</translation>
    </message>
    <message>
        <source>Massageprogramm auswählen</source>
        <translation>Massageprogramma kiezen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>QuickstartButtonsView</name>
    <message>
        <source>Nicht belegt</source>
        <translation>Niet toegewezen</translation>
    </message>
    <message>
        <source>Tippen Sie auf einen Button, um sein Massageprogramm zu wählen. Ziehen Sie ihn auf einen anderen Platz, um die Reihenfolge zu ändern.</source>
        <translation>Tik op een knop om het massageprogramma ervan te kiezen. Sleep hem naar een andere plaats om de volgorde te wijzigen.</translation>
    </message>
    <message>
        <source>Platz</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Schnellstart auf dem Startbildschirm</source>
        <translation>Snelstart op het startscherm</translation>
    </message>
    <message>
        <source>Nur bei freiem Gerätezugang</source>
        <translation>Alleen bij vrije toegang tot het apparaat</translation>
    </message>
</context>
<context>
    <name>ReadyStateView</name>
    <message>
        <source>Lockert Nacken und Schultern</source>
        <translation>Maakt nek en schouders los</translation>
    </message>
    <message>
        <source>Entspannt den unteren Rücken</source>
        <translation>Ontspant de onderrug</translation>
    </message>
    <message>
        <source>Belebt müde Beine</source>
        <translation>Verkwikt vermoeide benen</translation>
    </message>
    <message>
        <source>Wohltuend vom Nacken bis zu den Füßen</source>
        <translation>Weldadig van nek tot voeten</translation>
    </message>
    <message>
        <source>Löst Verspannungen im Rücken</source>
        <translation>Verlicht spanning in de rug</translation>
    </message>
    <message>
        <source>Massiert gezielt eine Stelle</source>
        <translation>Masseert gericht één plek</translation>
    </message>
    <message>
        <source>Regt die Durchblutung der Beine an</source>
        <translation>Stimuleert de doorbloeding van de benen</translation>
    </message>
    <message>
        <source>Kräftigt und lockert den Rücken</source>
        <translation>Versterkt en ontspant de rug</translation>
    </message>
    <message>
        <source>Sanfte Wellen für Körper und Geist</source>
        <translation>Zachte golven voor lichaam en geest</translation>
    </message>
    <message>
        <source>Kräftig für Schultern und Nacken</source>
        <translation>Krachtig voor schouders en nek</translation>
    </message>
    <message>
        <source>Belebt und erfrischt</source>
        <translation>Verkwikt en verfrist</translation>
    </message>
    <message>
        <source>Sanfte Massage entlang der Lymphbahnen</source>
        <translation>Zachte massage langs de lymfebanen</translation>
    </message>
    <message>
        <source>Punktgenaue Massage in festen Schritten</source>
        <translation>Puntgerichte massage in vaste stappen</translation>
    </message>
    <message>
        <source>Schultermassage starten?</source>
        <translation>Schoudermassage starten?</translation>
    </message>
    <message>
        <source>Lendenmassage starten?</source>
        <translation>Lendenmassage starten?</translation>
    </message>
    <message>
        <source>Beinmassage starten?</source>
        <translation>Beenmassage starten?</translation>
    </message>
    <message>
        <source>Ganzkörpermassage starten?</source>
        <translation>Massage hele lichaam starten?</translation>
    </message>
    <message>
        <source>Rückenmassage starten?</source>
        <translation>Rugmassage starten?</translation>
    </message>
    <message>
        <source>Punktmassage starten?</source>
        <translation>Puntmassage starten?</translation>
    </message>
    <message>
        <source>Beine Massageprogramm starten?</source>
        <translation>Massageprogramma benen starten?</translation>
    </message>
    <message>
        <source>Fitte Beine starten?</source>
        <translation>“Fitte benen” starten?</translation>
    </message>
    <message>
        <source>Rücken Massageprogramm starten?</source>
        <translation>Massageprogramma rug starten?</translation>
    </message>
    <message>
        <source>Gesunder Rücken starten?</source>
        <translation>“Gezonde rug” starten?</translation>
    </message>
    <message>
        <source>Ganzkörper Massageprogramm starten?</source>
        <translation>Massageprogramma hele lichaam starten?</translation>
    </message>
    <message>
        <source>Pure Entspannung starten?</source>
        <translation>“Pure ontspanning” starten?</translation>
    </message>
    <message>
        <source>Schulter Massageprogramm starten?</source>
        <translation>Massageprogramma schouders starten?</translation>
    </message>
    <message>
        <source>Starke Schultern starten?</source>
        <translation>“Sterke schouders” starten?</translation>
    </message>
    <message>
        <source>Massage starten?</source>
        <translation>Massage starten?</translation>
    </message>
    <message>
        <source>Muntermacher starten?</source>
        <translation>“Oppepper” starten?</translation>
    </message>
    <message>
        <source>%1 starten?</source>
        <translation>%1 starten?</translation>
    </message>
    <message>
        <source>Eigene Massage starten?</source>
        <translation>Eigen massage starten?</translation>
    </message>
    <message>
        <source>Wählen Sie Ihre Massage</source>
        <translation>Kies uw massage</translation>
    </message>
    <message>
        <source>Kein Massageprogramm eingerichtet.</source>
        <translation>Geen massageprogramma ingesteld.</translation>
    </message>
    <message>
        <source>Eigenes Programm</source>
        <translation>Eigen programma</translation>
    </message>
    <message>
        <source>Tippen Sie auf ein Programm, um es zu starten.</source>
        <translation>Tik op een programma om het te starten.</translation>
    </message>
    <message>
        <source>Von Ihrer Karte geladen</source>
        <translation>Geladen van uw kaart</translation>
    </message>
    <message>
        <source>Ihre Körpermaße</source>
        <translation>Uw lichaamsmaten</translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation>Lichaamslengte</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Schouderbreedte</translation>
    </message>
    <message>
        <source>Massagezeit</source>
        <translation>Massagetijd</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>Bedienungshinweise</source>
        <translation>Bedieningsinstructies</translation>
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
        <translation>Gemiddeld (M)</translation>
    </message>
    <message>
        <source>Breit (L)</source>
        <translation>Breed (L)</translation>
    </message>
    <message>
        <source>Guthaben</source>
        <translation>Tegoed</translation>
    </message>
    <message>
        <source>Wird beim Beschreiben auf die Karte gesetzt</source>
        <translation>Wordt bij het beschrijven op de kaart gezet</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation>Lichaamslengte</translation>
    </message>
    <message>
        <source>Wert antippen, um ihn einzugeben</source>
        <translation>Tik op de waarde om deze in te voeren</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Schouderbreedte</translation>
    </message>
    <message>
        <source>Karte beschreiben</source>
        <translation>Kaart beschrijven</translation>
    </message>
    <message>
        <source>Karte beschrieben:</source>
        <translation>Kaart beschreven:</translation>
    </message>
    <message>
        <source>Guthaben festlegen, dann „Karte beschreiben“ wählen und die Karte an den Kartenleser halten, bis die Meldung erscheint.</source>
        <translation>Stel het tegoed in, kies dan “Kaart beschrijven” en houd de kaart tegen de kaartlezer tot de melding verschijnt.</translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(n)</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Session(s)</source>
        <translation>
            <numerusform>%n sessie</numerusform>
            <numerusform>%n sessies</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReferenceRunView</name>
    <message>
        <source>Die Düsen fahren in die Ausgangsposition.</source>
        <translation>De sproeiers gaan naar de beginpositie.</translation>
    </message>
    <message>
        <source>Bitte bleiben Sie liegen, bis die Düsen angekommen sind.</source>
        <translation>Blijf liggen tot de sproeiers op hun plaats zijn.</translation>
    </message>
</context>
<context>
    <name>ResetPopup</name>
    <message>
        <source>Alle Parameter auf die Werkseinstellungen zurücksetzen?</source>
        <translation>Alle parameters terugzetten naar de fabrieksinstellingen?</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>ResetSettingsView</name>
    <message>
        <source>Zurücksetzen</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>Alle Parameter</source>
        <translation>Alle parameters</translation>
    </message>
    <message>
        <source>Werkseinstellungen, das Gerät startet neu.</source>
        <translation>Fabrieksinstellingen, het apparaat start opnieuw op.</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung</source>
        <translation>Bedrijfsuren sinds het laatste onderhoud</translation>
    </message>
    <message>
        <source>Auf 0 setzen</source>
        <translation>Op 0 zetten</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung auf 0 setzen?</source>
        <translation>Bedrijfsuren sinds het laatste onderhoud op 0 zetten?</translation>
    </message>
</context>
<context>
    <name>SaveSessionView</name>
    <message>
        <source>Ihre Massage ist beendet.</source>
        <translation>Uw massage is beëindigd.</translation>
    </message>
    <message>
        <source>Vielen Dank! Bitte stehen Sie langsam auf.</source>
        <translation>Hartelijk dank! Sta langzaam op.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Verder</translation>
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
        <translation>Kliniek</translation>
    </message>
    <message>
        <source>US-Version</source>
        <translation>VS-versie</translation>
    </message>
    <message>
        <source>Individuell</source>
        <translation>Individueel</translation>
    </message>
    <message>
        <source>Bildschirm</source>
        <translation>Scherm</translation>
    </message>
    <message>
        <source>Bildschirm um 180° drehen</source>
        <translation>Scherm 180° draaien</translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation>Kleurenschema</translation>
    </message>
</context>
<context>
    <name>ServiceEngineeringView</name>
    <message>
        <source>Servicetechnik-Einstellungen</source>
        <translation>Service-instellingen</translation>
    </message>
    <message>
        <source>Manuelle Sitzung</source>
        <translation>Handmatige sessie</translation>
    </message>
    <message>
        <source>Düsen von Hand in Position fahren.</source>
        <translation>Sproeiers handmatig in positie brengen.</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Software-Update von SD-Karte</source>
        <translation>Software-update vanaf SD-kaart</translation>
    </message>
    <message>
        <source>Das Bedienprogramm wird ersetzt, danach startet das Gerät neu.</source>
        <translation>Het bedieningsprogramma wordt vervangen, daarna start het apparaat opnieuw op.</translation>
    </message>
    <message>
        <source>Update starten</source>
        <translation>Update starten</translation>
    </message>
    <message>
        <source>Status des Updates</source>
        <translation>Status van de update</translation>
    </message>
    <message>
        <source>Prüfsumme der Software</source>
        <translation>Controlesom van de software</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Tonen</translation>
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
        <translation>Massage-instellingen</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Gebruiker</translation>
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
        <translation>Resterende tijd</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>Massage unterbrochen...</source>
        <translation>Massage gepauzeerd...</translation>
    </message>
    <message>
        <source>Massage läuft ...</source>
        <translation>Massage loopt ...</translation>
    </message>
    <message>
        <source>Düsenposition</source>
        <translation>Sproeierpositie</translation>
    </message>
    <message>
        <source>Kopf bis Fuß</source>
        <translation>Hoofd tot voet</translation>
    </message>
    <message>
        <source>Links außen</source>
        <translation>Uiterst links</translation>
    </message>
    <message>
        <source>Rechts außen</source>
        <translation>Uiterst rechts</translation>
    </message>
    <message>
        <source>Fortsetzen</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beëindigen</translation>
    </message>
</context>
<context>
    <name>SetCodesPopup</name>
    <message>
        <source>Session-Code ändern</source>
        <translation>Sessiecode wijzigen</translation>
    </message>
    <message>
        <source>Setup-Code ändern</source>
        <translation>Instelcode wijzigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Neuen Code mit vier Ziffern eingeben:</source>
        <translation>Voer een nieuwe code van vier cijfers in:</translation>
    </message>
    <message>
        <source>Aktueller Code:</source>
        <translation>Huidige code:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Wissen</translation>
    </message>
</context>
<context>
    <name>SetDefaultLanguagePopup</name>
    <message>
        <source>Sprache auswählen ...</source>
        <translation>Taal kiezen ...</translation>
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
        <translation>Taal kiezen ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Sprachen, die Gäste auswählen können:</source>
        <translation>Talen die gasten kunnen kiezen:</translation>
    </message>
</context>
<context>
    <name>SetupSessionView</name>
    <message>
        <source>Bitte nehmen Sie die Liegeposition ein.</source>
        <translation>Neem de ligpositie in.</translation>
    </message>
    <message>
        <source>Legen Sie sich auf den Rücken, der Kopf liegt auf der Kopfstütze.</source>
        <translation>Ga op uw rug liggen met uw hoofd op de hoofdsteun.</translation>
    </message>
    <message>
        <source>Massage starten</source>
        <translation>Massage starten</translation>
    </message>
</context>
<context>
    <name>ShowCrcPopup</name>
    <message>
        <source>Prüfsumme</source>
        <translation>Controlesom</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Prüfsumme der installierten Software:</source>
        <translation>Controlesom van de geïnstalleerde software:</translation>
    </message>
</context>
<context>
    <name>SoftwareLicenseInfoView</name>
    <message>
        <source>Softwarelizenzen</source>
        <translation>Softwarelicenties</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Datei(en)</source>
        <translation>bestand(en)</translation>
    </message>
    <message>
        <source>Keine Lizenztexte installiert</source>
        <translation>Geen licentieteksten geïnstalleerd</translation>
    </message>
</context>
<context>
    <name>SoftwareLicensePopup</name>
    <message>
        <source>Softwarelizenzen</source>
        <translation>Softwarelicenties</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Diese Software enthält Open-Source-Komponenten. Die Lizenztexte erhalten Sie auch unter:</source>
        <translation>Deze software bevat opensourcecomponenten. De licentieteksten vindt u ook op:</translation>
    </message>
    <message>
        <source>Keine Lizenztexte installiert</source>
        <translation>Geen licentieteksten geïnstalleerd</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionPopup</name>
    <message>
        <source>Softwareversion</source>
        <translation>Softwareversie</translation>
    </message>
    <message>
        <source>Bediengerät</source>
        <translation>Bedieningspaneel</translation>
    </message>
    <message>
        <source>Hauptsteuerung</source>
        <translation>Hoofdbesturing</translation>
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
        <translation>Licht, geur, Bluetooth</translation>
    </message>
    <message>
        <source>Lautstärke Standby</source>
        <translation>Volume stand-by</translation>
    </message>
    <message>
        <source>Lautstärke Sitzungsstart</source>
        <translation>Volume bij sessiestart</translation>
    </message>
    <message>
        <source>Grundlautstärke</source>
        <translation>Basisvolume</translation>
    </message>
    <message>
        <source>Lautstärke Sprachausgabe</source>
        <translation>Volume spraak</translation>
    </message>
    <message>
        <source>Bass / Höhen</source>
        <translation>Lage / hoge tonen</translation>
    </message>
    <message>
        <source>Sprachführung</source>
        <translation>Gesproken begeleiding</translation>
    </message>
    <message>
        <source>Duft (Voreinstellung)</source>
        <translation>Geur (voorinstelling)</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Intensität Farblicht</source>
        <translation>Intensiteit kleurlicht</translation>
    </message>
    <message>
        <source>Intensität Beauty Light</source>
        <translation>Intensiteit Beauty Light</translation>
    </message>
    <message>
        <source>Bluetooth-Gerätename</source>
        <translation>Bluetooth-apparaatnaam</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Wijzigen</translation>
    </message>
</context>
<context>
    <name>StartMassagePinPopup</name>
    <message>
        <source>Starte Massage mit PIN-Code</source>
        <translation>Massage starten met pincode</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Geben Sie Ihren PIN-Code ein:</source>
        <translation>Voer uw pincode in:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Falscher PIN-Code</source>
        <translation>Onjuiste pincode</translation>
    </message>
</context>
<context>
    <name>StartMassagePopup</name>
    <message>
        <source>Starten</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Massagezeit</source>
        <translation>Massagetijd</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minuten</translation>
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
        <translation>LED-spa geactiveerd</translation>
    </message>
    <message>
        <source>Button Massage-Einstellungen</source>
        <translation>Knop massage-instellingen</translation>
    </message>
    <message>
        <source>Individueller Massagestil</source>
        <translation>Individuele massagestijl</translation>
    </message>
    <message>
        <source>Zeiteinstellung per Tastenfeld</source>
        <translation>Tijdsinstelling via toetsenblok</translation>
    </message>
    <message>
        <source>Zeiteinstellung</source>
        <translation>Tijdsinstelling</translation>
    </message>
    <message>
        <source>Aufzeichnung nach Sitzung speichern</source>
        <translation>Opname na sessie opslaan</translation>
    </message>
    <message>
        <source>Aufzeichnung laden</source>
        <translation>Opname laden</translation>
    </message>
    <message>
        <source>Audio aktiv</source>
        <translation>Audio actief</translation>
    </message>
    <message>
        <source>Bluetooth aktiv</source>
        <translation>Bluetooth actief</translation>
    </message>
    <message>
        <source>Zoll und Fahrenheit</source>
        <translation>Inch en Fahrenheit</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>Toetsvergrendeling</translation>
    </message>
    <message>
        <source>Grundstellung nach Sitzung</source>
        <translation>Beginpositie na sessie</translation>
    </message>
    <message>
        <source>NFC-Karten initialisieren</source>
        <translation>NFC-kaarten initialiseren</translation>
    </message>
    <message>
        <source>Bildschirm drehen</source>
        <translation>Scherm draaien</translation>
    </message>
    <message>
        <source>Wassermischer</source>
        <translation>Watermenger</translation>
    </message>
    <message>
        <source>Druckbegrenzung nach Temperatur</source>
        <translation>Drukbegrenzing naar temperatuur</translation>
    </message>
    <message>
        <source>Sprachführung</source>
        <translation>Gesproken begeleiding</translation>
    </message>
    <message>
        <source>Demo-Modus</source>
        <translation>Demomodus</translation>
    </message>
    <message>
        <source>Gerät reinigen nach Sitzung</source>
        <translation>Apparaat reinigen na sessie</translation>
    </message>
    <message>
        <source>Schnellstart</source>
        <translation>Snelstart</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Einstellschalter</source>
        <translation>Instelschakelaars</translation>
    </message>
    <message>
        <source>Anmelde-Timeout Gast</source>
        <translation>Aanmeldtime-out gast</translation>
    </message>
    <message>
        <source>Anmelde-Timeout Einstellungen</source>
        <translation>Aanmeldtime-out instellingen</translation>
    </message>
    <message>
        <source>Soll-Wassertemperatur</source>
        <translation>Gewenste watertemperatuur</translation>
    </message>
    <message>
        <source>Druckbegrenzung ab Temperatur</source>
        <translation>Drukbegrenzing vanaf temperatuur</translation>
    </message>
    <message>
        <source>Absenkung der Druckbegrenzung</source>
        <translation>Verlaging van de drukbegrenzing</translation>
    </message>
    <message>
        <source>System zurücksetzen</source>
        <translation>Systeem resetten</translation>
    </message>
    <message>
        <source>Alle Parameter erhalten ihre Werkseinstellung.</source>
        <translation>Alle parameters krijgen hun fabrieksinstelling.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Resetten</translation>
    </message>
</context>
<context>
    <name>UnitSystemPopup</name>
    <message>
        <source>Einheitensystem</source>
        <translation>Eenhedenstelsel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Metrisch (cm, °C)</source>
        <translation>Metrisch (cm, °C)</translation>
    </message>
    <message>
        <source>Imperial (inch, °F)</source>
        <translation>Imperiaal (inch, °F)</translation>
    </message>
</context>
<context>
    <name>UserSection</name>
    <message>
        <source>Körpergröße</source>
        <translation>Lichaamslengte</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Schouderbreedte</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Keine Dateien</source>
        <translation>Geen bestanden</translation>
    </message>
    <message>
        <source>Videos und Bilder der SD-Karte</source>
        <translation>Video&apos;s en afbeeldingen op de SD-kaart</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video&apos;s</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Afbeeldingen</translation>
    </message>
</context>
<context>
    <name>WellnessSection</name>
    <message>
        <source>Farblicht</source>
        <translation>Kleurlicht</translation>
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
        <translation>Geen wellnessfuncties beschikbaar</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Bereit zum Koppeln</source>
        <translation>Klaar om te koppelen</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Wiedergabe</source>
        <translation>Speelt af</translation>
    </message>
    <message>
        <source>Farblichtprogramm</source>
        <translation>Kleurlichtprogramma</translation>
    </message>
    <message>
        <source>Individuell</source>
        <translation>Individueel</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensiteit</translation>
    </message>
    <message>
        <source>Effektbeleuchtung</source>
        <translation>Effectverlichting</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Audioquelle</source>
        <translation>Audiobron</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Vorheriger Titel</source>
        <translation>Vorige titel</translation>
    </message>
    <message>
        <source>Wiedergabe fortsetzen</source>
        <translation>Afspelen hervatten</translation>
    </message>
    <message>
        <source>Wiedergabe anhalten</source>
        <translation>Afspelen pauzeren</translation>
    </message>
    <message>
        <source>Nächster Titel</source>
        <translation>Volgende titel</translation>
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
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Expert Modus</source>
        <translation>Expertmodus</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>DEMO</translation>
    </message>
</context>
</TS>
