<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="de_DE">
<context>
    <name>AdjustMotorPositionView</name>
    <message>
        <source>Motorpositionen einstellen</source>
        <translation>Regolare le posizioni dei motori</translation>
    </message>
    <message>
        <source>Motorposition %1: </source>
        <translation>Posizione motore %1: </translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>AudioFolderPopup</name>
    <message>
        <source>Ordner auswählen ...</source>
        <translation>Scegliere cartella ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keine Ordner gefunden</source>
        <translation>Nessuna cartella trovata</translation>
    </message>
</context>
<context>
    <name>AudioSourcePopup</name>
    <message>
        <source>Audioquelle ändern ...</source>
        <translation>Cambiare sorgente audio ...</translation>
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
        <translation>Codice impostazioni</translation>
    </message>
    <message>
        <source>Zugang zu den Einstellungen</source>
        <translation>Accesso alle impostazioni</translation>
    </message>
    <message>
        <source>Session-Code</source>
        <translation>Codice seduta</translation>
    </message>
    <message>
        <source>Freigabe einer Massage im Modus PIN-Code</source>
        <translation>Abilita un massaggio in modalità codice PIN</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Bewahren Sie einen neuen Setup-Code sorgfältig auf: Ohne ihn sind die Einstellungen nicht mehr erreichbar.</source>
        <translation>Conservare con cura un nuovo codice impostazioni: senza di esso le impostazioni non sono più accessibili.</translation>
    </message>
</context>
<context>
    <name>BodyAreaDefPopup</name>
    <message>
        <source>Zu massierenden Körperbereich ändern</source>
        <translation>Cambiare zona del corpo da massaggiare</translation>
    </message>
</context>
<context>
    <name>BodyAreaPopup</name>
    <message>
        <source>Massageprogramm ändern</source>
        <translation>Cambiare programma di massaggio</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Position halten</source>
        <translation>Mantieni posizione</translation>
    </message>
</context>
<context>
    <name>BodySizePopup</name>
    <message>
        <source>Körpergröße ändern</source>
        <translation>Cambiare altezza</translation>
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
        <translation>Terminare prima ...</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Möchten Sie die individuelle Massage wirklich beenden?</source>
        <translation>Vuole davvero terminare il massaggio personalizzato?</translation>
    </message>
</context>
<context>
    <name>ChipPayReadyStateView</name>
    <message>
        <source>Individuelle Massage</source>
        <translation>Massaggio personalizzato</translation>
    </message>
    <message>
        <source>Führen Sie die Düsen selbst dorthin, wo es Ihnen guttut.</source>
        <translation>Guidi personalmente gli ugelli dove Le fa bene.</translation>
    </message>
    <message>
        <source>Ihre Körpermaße</source>
        <translation>Le Sue misure</translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Larghezza spalle</translation>
    </message>
</context>
<context>
    <name>CleanDeviceView</name>
    <message>
        <source>Bitte reinigen Sie die Liege.</source>
        <translation>Pulisca il lettino, per favore.</translation>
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
        <translation>Cambiare intensità ...</translation>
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
        <translation>Programma luce</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Individuell ...</source>
        <translation>Personalizzato ...</translation>
    </message>
</context>
<context>
    <name>ColorLightRgbPopup</name>
    <message>
        <source>Farblicht Farbe ändern ...</source>
        <translation>Cambiare colore della luce ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blu</translation>
    </message>
</context>
<context>
    <name>CurrentWarningsView</name>
    <message>
        <source>IIC bus timeout</source>
        <translation>Timeout del bus IIC</translation>
    </message>
    <message>
        <source>Frequency converter connection</source>
        <translation>Connessione convertitore di frequenza</translation>
    </message>
    <message>
        <source>Aktuelle Warnungen</source>
        <translation>Avvisi attuali</translation>
    </message>
    <message>
        <source>Keine Warnungen vorhanden.</source>
        <translation>Nessun avviso.</translation>
    </message>
    <message>
        <source>Warnungen zurücksetzen</source>
        <translation>Ripristina avvisi</translation>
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
        <translation>MODULO</translation>
    </message>
</context>
<context>
    <name>DeviceInfoCustomerServiceView</name>
    <message>
        <source>Geräte-Info</source>
        <translation>Info apparecchio</translation>
    </message>
    <message>
        <source>Platine (Adresse)</source>
        <translation>Scheda (indirizzo)</translation>
    </message>
    <message>
        <source>Busstatus</source>
        <translation>Stato bus</translation>
    </message>
    <message>
        <source>Software-ID</source>
        <translation>ID software</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Kundendienst</source>
        <translation>Assistenza clienti</translation>
    </message>
    <message>
        <source>vanto Service · Telefon +49 (0)000 000000 · service@example.com</source>
        <translation>vanto Service · Telefono +49 (0)000 000000 · service@example.com</translation>
    </message>
    <message>
        <source>Softwarelizenzen</source>
        <translation>Licenze software</translation>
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
        <translation>Clinica</translation>
    </message>
    <message>
        <source>US-Version</source>
        <translation>Versione USA</translation>
    </message>
    <message>
        <source>Bedienteil</source>
        <translation>Pannello di comando</translation>
    </message>
    <message>
        <source>Softwareversion</source>
        <translation>Versione software</translation>
    </message>
    <message>
        <source>Gerätevariante</source>
        <translation>Variante dell&apos;apparecchio</translation>
    </message>
    <message>
        <source>Prüfsumme</source>
        <translation>Checksum</translation>
    </message>
    <message>
        <source>Betriebsstunden gesamt</source>
        <translation>Ore di funzionamento totali</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Apri</translation>
    </message>
</context>
<context>
    <name>EffectIlluminationPopup</name>
    <message>
        <source>Effektbeleuchtung ändern ...</source>
        <translation>Cambiare luci d&apos;effetto ...</translation>
    </message>
</context>
<context>
    <name>EffectIlluminationRgbPopup</name>
    <message>
        <source>Effektbeleuchtung individuell ändern ...</source>
        <translation>Personalizzare luci d&apos;effetto ...</translation>
    </message>
</context>
<context>
    <name>ErrorHistoryView</name>
    <message>
        <source>Fehlerhistorie</source>
        <translation>Cronologia errori</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Gerätestatus</source>
        <translation>Stato dell&apos;apparecchio</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Keine Einträge vorhanden.</source>
        <translation>Nessuna voce.</translation>
    </message>
</context>
<context>
    <name>ErrorView</name>
    <message>
        <source>Gerätestörung</source>
        <translation>Guasto dell&apos;apparecchio</translation>
    </message>
</context>
<context>
    <name>FinishMassageEarlyPopup</name>
    <message>
        <source>Massage vorzeitig beenden</source>
        <translation>Terminare prima il massaggio</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Möchten Sie Ihre Massage wirklich jetzt beenden?</source>
        <translation>Vuole davvero terminare ora il massaggio?</translation>
    </message>
</context>
<context>
    <name>FreeProgramSessionView</name>
    <message>
        <source>Freies Programm</source>
        <translation>Programma libero</translation>
    </message>
    <message>
        <source>Düsendruck</source>
        <translation>Pressione degli ugelli</translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit</source>
        <translation>Velocità degli ugelli</translation>
    </message>
    <message>
        <source>Düsen gespiegelt</source>
        <translation>Ugelli a specchio</translation>
    </message>
    <message>
        <source>Düsen synchron</source>
        <translation>Ugelli sincronizzati</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>IndividuallyMassageView</name>
    <message>
        <source>Individuelle Massage</source>
        <translation>Massaggio personalizzato</translation>
    </message>
    <message>
        <source>Ziehen Sie die Düsen an die gewünschte Stelle.</source>
        <translation>Trascini gli ugelli nel punto desiderato.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Gespeicherte Punkte: %1</source>
        <translation>Punti salvati: %1</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Punkt speichern</source>
        <translation>Salva punto</translation>
    </message>
</context>
<context>
    <name>KeyLockPopup</name>
    <message>
        <source>Keylock Modus aktivieren ...</source>
        <translation>Attivare blocco tasti ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keylock Modus</source>
        <translation>Blocco tasti</translation>
    </message>
    <message>
        <source>Maximale Intensität</source>
        <translation>Intensità massima</translation>
    </message>
    <message>
        <source>Intensität beim Start</source>
        <translation>Intensità all&apos;avvio</translation>
    </message>
</context>
<context>
    <name>KeyboardPopup</name>
    <message>
        <source>Text eingeben</source>
        <translation>Inserire testo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Sprache auswählen ...</source>
        <translation>Scegliere la lingua ...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>LanguageUnitsView</name>
    <message>
        <source>Standardsprache</source>
        <translation>Lingua predefinita</translation>
    </message>
    <message>
        <source>Nach jeder Massage wieder eingestellt</source>
        <translation>Ripristinata dopo ogni massaggio</translation>
    </message>
    <message>
        <source>Sprachen für Gäste</source>
        <translation>Lingue per gli ospiti</translation>
    </message>
    <message>
        <source>Auswahl über die Flagge im Kopf</source>
        <translation>Scelta tramite la bandiera in alto</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Einheitensystem</source>
        <translation>Sistema di unità</translation>
    </message>
    <message>
        <source>Längen in</source>
        <translation>Lunghezze in</translation>
    </message>
    <message>
        <source>Temperaturen in</source>
        <translation>Temperature in</translation>
    </message>
    <message>
        <source>Imperial (inch, °F)</source>
        <translation>Imperiale (in, °F)</translation>
    </message>
    <message>
        <source>Metrisch (cm, °C)</source>
        <translation>Metrico (cm, °C)</translation>
    </message>
    <message>
        <source>Gäste wählen ihre Sprache über die Flagge in der Kopfzeile. Nach jeder Massage gilt wieder die Standardsprache.</source>
        <translation>Gli ospiti scelgono la lingua con la bandiera nell&apos;intestazione. Dopo ogni massaggio torna la lingua predefinita.</translation>
    </message>
</context>
<context>
    <name>LightingView</name>
    <message>
        <source>Beleuchtung</source>
        <translation>Illuminazione</translation>
    </message>
    <message>
        <source>Farblichtprogramm</source>
        <translation>Programma luce</translation>
    </message>
    <message>
        <source>Intensität Farblicht</source>
        <translation>Intensità luce colorata</translation>
    </message>
    <message>
        <source>Intensität Beauty Light</source>
        <translation>Intensità Beauty Light</translation>
    </message>
</context>
<context>
    <name>LoginPopup</name>
    <message>
        <source>Anmelden per PIN-Code</source>
        <translation>Accesso con codice PIN</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Geben Sie Ihren PIN-Code ein:</source>
        <translation>Inserisca il codice PIN:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Falscher PIN-Code</source>
        <translation>Codice PIN errato</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>So starten Sie Ihre Massage:</source>
        <translation>Come avviare il massaggio:</translation>
    </message>
    <message>
        <source>Legen Sie sich bequem auf die Liege.</source>
        <translation>Si sdrai comodamente sul lettino.</translation>
    </message>
    <message>
        <source>Berühren Sie den Bildschirm.</source>
        <translation>Tocchi lo schermo.</translation>
    </message>
    <message>
        <source>Wählen und starten Sie Ihre Massage.</source>
        <translation>Scelga e avvii il massaggio.</translation>
    </message>
    <message>
        <source>Bitte berühren Sie den Bildschirm</source>
        <translation>Per favore, tocchi lo schermo</translation>
    </message>
    <message>
        <source>Schnellstart</source>
        <translation>Avvio rapido</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Kundenkarte erstellen</source>
        <translation>Creare tessera cliente</translation>
    </message>
    <message>
        <source>Sprache, Maßeinheiten</source>
        <translation>Lingua, unità di misura</translation>
    </message>
    <message>
        <source>Massage-Einstellungen</source>
        <translation>Impostazioni massaggio</translation>
    </message>
    <message>
        <source>Massagezeit/Gerätezugang</source>
        <translation>Durata/accesso apparecchio</translation>
    </message>
    <message>
        <source>Massageprogramme</source>
        <translation>Programmi di massaggio</translation>
    </message>
    <message>
        <source>Schnellstart-Buttons</source>
        <translation>Pulsanti di avvio rapido</translation>
    </message>
    <message>
        <source>Berechtigungen im Betrieb</source>
        <translation>Autorizzazioni in esercizio</translation>
    </message>
    <message>
        <source>Spa-Einstellungen</source>
        <translation>Impostazioni spa</translation>
    </message>
    <message>
        <source>Systemeinstellungen</source>
        <translation>Impostazioni di sistema</translation>
    </message>
    <message>
        <source>Betriebszeiten</source>
        <translation>Ore di funzionamento</translation>
    </message>
    <message>
        <source>Aktuelle Warnungen</source>
        <translation>Avvisi attuali</translation>
    </message>
    <message>
        <source>Fehlerhistorie</source>
        <translation>Cronologia errori</translation>
    </message>
    <message>
        <source>Geräte-Info</source>
        <translation>Info apparecchio</translation>
    </message>
    <message>
        <source>Servicetechnik-Einstellungen</source>
        <translation>Impostazioni assistenza</translation>
    </message>
</context>
<context>
    <name>MassageSection</name>
    <message>
        <source>Massageprogramm</source>
        <translation>Programma di massaggio</translation>
    </message>
    <message>
        <source>Massagetechnik</source>
        <translation>Tecnica di massaggio</translation>
    </message>
    <message>
        <source>Massageart</source>
        <translation>Tipo di massaggio</translation>
    </message>
    <message>
        <source>Kontinuierlich</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Pulsierend</source>
        <translation>Pulsante</translation>
    </message>
    <message>
        <source>Massagezeit</source>
        <translation>Durata del massaggio</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minuti</translation>
    </message>
</context>
<context>
    <name>MassageSetupSection</name>
    <message>
        <source>Düsendruck</source>
        <translation>Pressione degli ugelli</translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit</source>
        <translation>Velocità degli ugelli</translation>
    </message>
    <message>
        <source>Düsendruck beim Start</source>
        <translation>Pressione ugelli all&apos;avvio</translation>
    </message>
    <message>
        <source>Maximaler Düsendruck</source>
        <translation>Pressione massima ugelli</translation>
    </message>
</context>
<context>
    <name>MassageSetupView</name>
    <message>
        <source>Schmal (S)</source>
        <translation>Stretta (S)</translation>
    </message>
    <message>
        <source>Mittel (M)</source>
        <translation>Media (M)</translation>
    </message>
    <message>
        <source>Breit (L)</source>
        <translation>Larga (L)</translation>
    </message>
    <message>
        <source>Körperbereich bei Massagestart</source>
        <translation>Zona del corpo all&apos;avvio</translation>
    </message>
    <message>
        <source>Voreinstellung für jede neue Massage</source>
        <translation>Preimpostazione per ogni nuovo massaggio</translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit bei Massagestart</source>
        <translation>Velocità ugelli all&apos;avvio</translation>
    </message>
    <message>
        <source>Schulterbreite bei Massagestart</source>
        <translation>Larghezza spalle all&apos;avvio</translation>
    </message>
    <message>
        <source>Diese Werte gelten zu Beginn jeder Massage. Der Gast kann sie während der Massage ändern.</source>
        <translation>Questi valori valgono all&apos;inizio di ogni massaggio. L&apos;ospite può modificarli durante il massaggio.</translation>
    </message>
    <message>
        <source>Massagetechnik bei Massagestart</source>
        <translation>Tecnica di massaggio all&apos;avvio</translation>
    </message>
</context>
<context>
    <name>MassageTechniquePopup</name>
    <message>
        <source>Massagetechnik ändern ...</source>
        <translation>Cambiare tecnica di massaggio ...</translation>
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
        <translation>Durata massima del massaggio</translation>
    </message>
    <message>
        <source>Längste Zeit, die ein Gast wählen kann</source>
        <translation>Durata massima selezionabile dall&apos;ospite</translation>
    </message>
    <message>
        <source>Gesperrte Massagezeit</source>
        <translation>Durata del massaggio bloccata</translation>
    </message>
    <message>
        <source>Feste Massagezeit, wenn der Gast sie nicht einstellt</source>
        <translation>Durata fissa se l&apos;ospite non la imposta</translation>
    </message>
    <message>
        <source>Pausenfunktion</source>
        <translation>Funzione pausa</translation>
    </message>
    <message>
        <source>Der Gast kann die Massage unterbrechen</source>
        <translation>L&apos;ospite può interrompere il massaggio</translation>
    </message>
    <message>
        <source>Zeiteinstellung durch den Gast</source>
        <translation>Durata impostata dall&apos;ospite</translation>
    </message>
    <message>
        <source>Sonst gilt die gesperrte Massagezeit</source>
        <translation>Altrimenti vale la durata bloccata</translation>
    </message>
    <message>
        <source>Gerätezugang</source>
        <translation>Accesso all&apos;apparecchio</translation>
    </message>
    <message>
        <source>Wie eine Massage freigegeben wird</source>
        <translation>Come viene abilitato un massaggio</translation>
    </message>
    <message>
        <source>Frei</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>Bezahlung (Münzer)</source>
        <translation>Pagamento (monete)</translation>
    </message>
    <message>
        <source>NFC-Guthaben</source>
        <translation>Credito NFC</translation>
    </message>
    <message>
        <source>PIN-Code</source>
        <translation>Codice PIN</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsView</name>
    <message>
        <source>nicht aktiv</source>
        <translation>non attivo</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>attivo</translation>
    </message>
    <message>
        <source>verbunden</source>
        <translation>connesso</translation>
    </message>
    <message>
        <source>Wiedergabe</source>
        <translation>In riproduzione</translation>
    </message>
    <message>
        <source>Netzwerk und Bluetooth</source>
        <translation>Rete e Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth aktiv</source>
        <translation>Bluetooth attivo</translation>
    </message>
    <message>
        <source>Bluetooth-Status</source>
        <translation>Stato Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth-Gerätename</source>
        <translation>Nome dispositivo Bluetooth</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Busadresse des Bedienteils</source>
        <translation>Indirizzo bus del pannello di comando</translation>
    </message>
</context>
<context>
    <name>NfcCreditPopup</name>
    <message>
        <source>Aktuelles Guthaben</source>
        <translation>Credito attuale</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Minute(n)</source>
        <translation>
            <numerusform>minuto</numerusform>
            <numerusform>minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Session(s)</source>
        <translation>
            <numerusform>seduta</numerusform>
            <numerusform>sedute</numerusform>
        </translation>
    </message>
    <message>
        <source>Eigenes Programm geladen!</source>
        <translation>Programma personale caricato!</translation>
    </message>
</context>
<context>
    <name>NfcCreditRechargePopup</name>
    <message>
        <source>Guthaben aufladen</source>
        <translation>Ricaricare il credito</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Halten Sie die Karte an den Kartenleser ...</source>
        <translation>Avvicini la tessera al lettore ...</translation>
    </message>
    <message>
        <source>Die Karte wird beschrieben. Bitte nicht entfernen ...</source>
        <translation>Scrittura della tessera. Non la rimuova ...</translation>
    </message>
    <message>
        <source>Neues Guthaben:</source>
        <translation>Nuovo credito:</translation>
    </message>
    <message>
        <source>bisher:</source>
        <translation>prima:</translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(n)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Session(s)</source>
        <translation>
            <numerusform>%n seduta</numerusform>
            <numerusform>%n sedute</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NfcCreditSetCreditPopup</name>
    <message>
        <source>Guthaben aufladen</source>
        <translation>Ricaricare il credito</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Guthaben in</source>
        <translation>Credito in</translation>
    </message>
    <message numerus="yes">
        <source>Session(s)</source>
        <translation>
            <numerusform>seduta</numerusform>
            <numerusform>sedute</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minute(n)</source>
        <translation>
            <numerusform>minuto</numerusform>
            <numerusform>minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>Bisher gewählt:</source>
        <translation>Selezione attuale:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sedute</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minuti</translation>
    </message>
</context>
<context>
    <name>NfcPayPopup</name>
    <message>
        <source>NFC-Karte vor den Kartenleser...</source>
        <translation>Tessera NFC davanti al lettore...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Bitte halten Sie Ihre Karte vor den Kartenleser.</source>
        <translation>Avvicini la tessera al lettore.</translation>
    </message>
</context>
<context>
    <name>NumpadPopup</name>
    <message>
        <source>Wert eingeben</source>
        <translation>Inserire valore</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Aktueller Wert:</source>
        <translation>Valore attuale:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Cancella</translation>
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
        <translation>Ore di funzionamento</translation>
    </message>
    <message>
        <source>Betriebsstunden gesamt</source>
        <translation>Ore di funzionamento totali</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung</source>
        <translation>Ore dall&apos;ultima manutenzione</translation>
    </message>
    <message>
        <source>Wartung erledigt</source>
        <translation>Manutenzione eseguita</translation>
    </message>
    <message>
        <source>Nachlaufzeiten</source>
        <translation>Tempi di ritardo</translation>
    </message>
    <message>
        <source>Nachlauf Kühlventil</source>
        <translation>Ritardo valvola di raffreddamento</translation>
    </message>
    <message>
        <source>Nachlauf Umgebungslicht</source>
        <translation>Ritardo luce ambiente</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung auf 0 setzen?</source>
        <translation>Azzerare le ore dall&apos;ultima manutenzione?</translation>
    </message>
</context>
<context>
    <name>OperatingInstructionsPopup</name>
    <message>
        <source>Bedienungshinweise</source>
        <translation>Istruzioni</translation>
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
        <translation>1. Si sdrai comodamente sul lettino.
2. Scelga un programma di massaggio o un pulsante di avvio rapido.
3. Imposti la durata del massaggio e avvii il massaggio.
4. Durante il massaggio può modificare intensità, zona del corpo, luce e musica.
5. Con «Termina» può terminare il massaggio in qualsiasi momento.</translation>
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
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Danese</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Svedese</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Norvegese</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Finlandese</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Estone</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Lettone</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Lituano</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Ceco</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Ungherese</translation>
    </message>
    <message>
        <source>Schulter-Massage</source>
        <translation>Massaggio spalle</translation>
    </message>
    <message>
        <source>Lenden-Massage</source>
        <translation>Massaggio lombare</translation>
    </message>
    <message>
        <source>Bein-Massage</source>
        <translation>Massaggio gambe</translation>
    </message>
    <message>
        <source>Ganzkörper-Massage</source>
        <translation>Massaggio corpo intero</translation>
    </message>
    <message>
        <source>Rücken-Massage</source>
        <translation>Massaggio schiena</translation>
    </message>
    <message>
        <source>Punkt-Massage</source>
        <translation>Massaggio puntiforme</translation>
    </message>
    <message>
        <source>Beine Massageprogramm</source>
        <translation>Programma gambe</translation>
    </message>
    <message>
        <source>Fitte Beine</source>
        <translation>Gambe in forma</translation>
    </message>
    <message>
        <source>Rücken Massageprogramm</source>
        <translation>Programma schiena</translation>
    </message>
    <message>
        <source>Gesunder Rücken</source>
        <translation>Schiena sana</translation>
    </message>
    <message>
        <source>Ganzkörper Massageprogramm</source>
        <translation>Programma corpo intero</translation>
    </message>
    <message>
        <source>Pure Entspannung</source>
        <translation>Puro relax</translation>
    </message>
    <message>
        <source>Schulter Massageprogramm</source>
        <translation>Programma spalle</translation>
    </message>
    <message>
        <source>Starke Schultern</source>
        <translation>Spalle forti</translation>
    </message>
    <message>
        <source>Muntermacher</source>
        <translation>Energia pura</translation>
    </message>
    <message>
        <source>Ganzkörper Punktmassage</source>
        <translation>Puntiforme corpo intero</translation>
    </message>
    <message>
        <source>Rücken Punktmassage</source>
        <translation>Puntiforme schiena</translation>
    </message>
    <message>
        <source>Schulter Punktmassage</source>
        <translation>Puntiforme spalle</translation>
    </message>
    <message>
        <source>Lenden Punktmassage</source>
        <translation>Puntiforme lombare</translation>
    </message>
    <message>
        <source>Bein Punktmassage</source>
        <translation>Puntiforme gambe</translation>
    </message>
    <message>
        <source>Oberschenkel Punktmassage</source>
        <translation>Puntiforme cosce</translation>
    </message>
    <message>
        <source>Ganzkörper Lymphmassage</source>
        <translation>Linfodrenaggio corpo intero</translation>
    </message>
    <message>
        <source>Bein Lymphmassage</source>
        <translation>Linfodrenaggio gambe</translation>
    </message>
    <message>
        <source>Oberschenkel Lymphmassage</source>
        <translation>Linfodrenaggio cosce</translation>
    </message>
    <message>
        <source>Eigenes Programm</source>
        <translation>Programma personale</translation>
    </message>
    <message>
        <source>Nicht ausgewählt</source>
        <translation>Non selezionato</translation>
    </message>
    <message>
        <source>Spiegel-Massage</source>
        <translation>Massaggio a specchio</translation>
    </message>
    <message>
        <source>Zickzack-Massage</source>
        <translation>Massaggio a zigzag</translation>
    </message>
    <message>
        <source>Kreis-Massage</source>
        <translation>Massaggio circolare</translation>
    </message>
    <message>
        <source>Streich-Massage</source>
        <translation>Massaggio a sfioramento</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Interno</translation>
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
        <translation>Non assegnato</translation>
    </message>
    <message>
        <source>Massageprogramm auswählen</source>
        <translation>Scegliere programma di massaggio</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>QuickstartButtonsView</name>
    <message>
        <source>Nicht belegt</source>
        <translation>Non assegnato</translation>
    </message>
    <message>
        <source>Tippen Sie auf einen Button, um sein Massageprogramm zu wählen. Ziehen Sie ihn auf einen anderen Platz, um die Reihenfolge zu ändern.</source>
        <translation>Toccare un pulsante per sceglierne il programma di massaggio. Trascinarlo in un altro posto per cambiare l&apos;ordine.</translation>
    </message>
    <message>
        <source>Platz</source>
        <translation>Posto</translation>
    </message>
    <message>
        <source>Schnellstart auf dem Startbildschirm</source>
        <translation>Avvio rapido nella schermata iniziale</translation>
    </message>
    <message>
        <source>Nur bei freiem Gerätezugang</source>
        <translation>Solo con accesso libero all&apos;apparecchio</translation>
    </message>
</context>
<context>
    <name>ReadyStateView</name>
    <message>
        <source>Lockert Nacken und Schultern</source>
        <translation>Scioglie collo e spalle</translation>
    </message>
    <message>
        <source>Entspannt den unteren Rücken</source>
        <translation>Rilassa la zona lombare</translation>
    </message>
    <message>
        <source>Belebt müde Beine</source>
        <translation>Rivitalizza le gambe stanche</translation>
    </message>
    <message>
        <source>Wohltuend vom Nacken bis zu den Füßen</source>
        <translation>Benefico dal collo ai piedi</translation>
    </message>
    <message>
        <source>Löst Verspannungen im Rücken</source>
        <translation>Scioglie le tensioni della schiena</translation>
    </message>
    <message>
        <source>Massiert gezielt eine Stelle</source>
        <translation>Massaggia un punto preciso</translation>
    </message>
    <message>
        <source>Regt die Durchblutung der Beine an</source>
        <translation>Stimola la circolazione delle gambe</translation>
    </message>
    <message>
        <source>Kräftigt und lockert den Rücken</source>
        <translation>Rinforza e scioglie la schiena</translation>
    </message>
    <message>
        <source>Sanfte Wellen für Körper und Geist</source>
        <translation>Onde delicate per corpo e mente</translation>
    </message>
    <message>
        <source>Kräftig für Schultern und Nacken</source>
        <translation>Intenso per spalle e collo</translation>
    </message>
    <message>
        <source>Belebt und erfrischt</source>
        <translation>Rivitalizza e rinfresca</translation>
    </message>
    <message>
        <source>Sanfte Massage entlang der Lymphbahnen</source>
        <translation>Massaggio delicato lungo le vie linfatiche</translation>
    </message>
    <message>
        <source>Punktgenaue Massage in festen Schritten</source>
        <translation>Massaggio preciso a passi fissi</translation>
    </message>
    <message>
        <source>Schultermassage starten?</source>
        <translation>Avviare il massaggio spalle?</translation>
    </message>
    <message>
        <source>Lendenmassage starten?</source>
        <translation>Avviare il massaggio lombare?</translation>
    </message>
    <message>
        <source>Beinmassage starten?</source>
        <translation>Avviare il massaggio gambe?</translation>
    </message>
    <message>
        <source>Ganzkörpermassage starten?</source>
        <translation>Avviare il massaggio corpo intero?</translation>
    </message>
    <message>
        <source>Rückenmassage starten?</source>
        <translation>Avviare il massaggio schiena?</translation>
    </message>
    <message>
        <source>Punktmassage starten?</source>
        <translation>Avviare il massaggio puntiforme?</translation>
    </message>
    <message>
        <source>Beine Massageprogramm starten?</source>
        <translation>Avviare il programma gambe?</translation>
    </message>
    <message>
        <source>Fitte Beine starten?</source>
        <translation>Avviare «Gambe in forma»?</translation>
    </message>
    <message>
        <source>Rücken Massageprogramm starten?</source>
        <translation>Avviare il programma schiena?</translation>
    </message>
    <message>
        <source>Gesunder Rücken starten?</source>
        <translation>Avviare «Schiena sana»?</translation>
    </message>
    <message>
        <source>Ganzkörper Massageprogramm starten?</source>
        <translation>Avviare il programma corpo intero?</translation>
    </message>
    <message>
        <source>Pure Entspannung starten?</source>
        <translation>Avviare «Puro relax»?</translation>
    </message>
    <message>
        <source>Schulter Massageprogramm starten?</source>
        <translation>Avviare il programma spalle?</translation>
    </message>
    <message>
        <source>Starke Schultern starten?</source>
        <translation>Avviare «Spalle forti»?</translation>
    </message>
    <message>
        <source>Massage starten?</source>
        <translation>Avviare il massaggio?</translation>
    </message>
    <message>
        <source>Muntermacher starten?</source>
        <translation>Avviare «Energia pura»?</translation>
    </message>
    <message>
        <source>%1 starten?</source>
        <translation>Avviare %1?</translation>
    </message>
    <message>
        <source>Eigene Massage starten?</source>
        <translation>Avviare il massaggio personale?</translation>
    </message>
    <message>
        <source>Wählen Sie Ihre Massage</source>
        <translation>Scelga il Suo massaggio</translation>
    </message>
    <message>
        <source>Kein Massageprogramm eingerichtet.</source>
        <translation>Nessun programma di massaggio configurato.</translation>
    </message>
    <message>
        <source>Eigenes Programm</source>
        <translation>Programma personale</translation>
    </message>
    <message>
        <source>Tippen Sie auf ein Programm, um es zu starten.</source>
        <translation>Tocchi un programma per avviarlo.</translation>
    </message>
    <message>
        <source>Von Ihrer Karte geladen</source>
        <translation>Caricato dalla Sua tessera</translation>
    </message>
    <message>
        <source>Ihre Körpermaße</source>
        <translation>Le Sue misure</translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Larghezza spalle</translation>
    </message>
    <message>
        <source>Massagezeit</source>
        <translation>Durata del massaggio</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Bedienungshinweise</source>
        <translation>Istruzioni</translation>
    </message>
</context>
<context>
    <name>RechargeCreditView</name>
    <message>
        <source>Schmal (S)</source>
        <translation>Stretta (S)</translation>
    </message>
    <message>
        <source>Mittel (M)</source>
        <translation>Media (M)</translation>
    </message>
    <message>
        <source>Breit (L)</source>
        <translation>Larga (L)</translation>
    </message>
    <message>
        <source>Guthaben</source>
        <translation>Credito</translation>
    </message>
    <message>
        <source>Wird beim Beschreiben auf die Karte gesetzt</source>
        <translation>Viene scritto sulla tessera</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Wert antippen, um ihn einzugeben</source>
        <translation>Toccare il valore per inserirlo</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Larghezza spalle</translation>
    </message>
    <message>
        <source>Karte beschreiben</source>
        <translation>Scrivi tessera</translation>
    </message>
    <message>
        <source>Karte beschrieben:</source>
        <translation>Tessera scritta:</translation>
    </message>
    <message>
        <source>Guthaben festlegen, dann „Karte beschreiben“ wählen und die Karte an den Kartenleser halten, bis die Meldung erscheint.</source>
        <translation>Impostare il credito, poi scegliere «Scrivi tessera» e avvicinare la tessera al lettore finché compare il messaggio.</translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(n)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Session(s)</source>
        <translation>
            <numerusform>%n seduta</numerusform>
            <numerusform>%n sedute</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReferenceRunView</name>
    <message>
        <source>Die Düsen fahren in die Ausgangsposition.</source>
        <translation>Gli ugelli tornano nella posizione iniziale.</translation>
    </message>
    <message>
        <source>Bitte bleiben Sie liegen, bis die Düsen angekommen sind.</source>
        <translation>Resti sul lettino finché gli ugelli non sono in posizione.</translation>
    </message>
</context>
<context>
    <name>ResetPopup</name>
    <message>
        <source>Alle Parameter auf die Werkseinstellungen zurücksetzen?</source>
        <translation>Ripristinare tutti i parametri alle impostazioni di fabbrica?</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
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
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Alle Parameter</source>
        <translation>Tutti i parametri</translation>
    </message>
    <message>
        <source>Werkseinstellungen, das Gerät startet neu.</source>
        <translation>Impostazioni di fabbrica, l&apos;apparecchio si riavvia.</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung</source>
        <translation>Ore dall&apos;ultima manutenzione</translation>
    </message>
    <message>
        <source>Auf 0 setzen</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung auf 0 setzen?</source>
        <translation>Azzerare le ore dall&apos;ultima manutenzione?</translation>
    </message>
</context>
<context>
    <name>SaveSessionView</name>
    <message>
        <source>Ihre Massage ist beendet.</source>
        <translation>Il Suo massaggio è terminato.</translation>
    </message>
    <message>
        <source>Vielen Dank! Bitte stehen Sie langsam auf.</source>
        <translation>Grazie mille! Si alzi lentamente.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Avanti</translation>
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
        <translation>Clinica</translation>
    </message>
    <message>
        <source>US-Version</source>
        <translation>Versione USA</translation>
    </message>
    <message>
        <source>Individuell</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Bildschirm</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Bildschirm um 180° drehen</source>
        <translation>Ruotare lo schermo di 180°</translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation>Schema colori</translation>
    </message>
</context>
<context>
    <name>ServiceEngineeringView</name>
    <message>
        <source>Servicetechnik-Einstellungen</source>
        <translation>Impostazioni assistenza</translation>
    </message>
    <message>
        <source>Manuelle Sitzung</source>
        <translation>Seduta manuale</translation>
    </message>
    <message>
        <source>Düsen von Hand in Position fahren.</source>
        <translation>Portare gli ugelli in posizione manualmente.</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Software-Update von SD-Karte</source>
        <translation>Aggiornamento software da scheda SD</translation>
    </message>
    <message>
        <source>Das Bedienprogramm wird ersetzt, danach startet das Gerät neu.</source>
        <translation>Il programma del pannello viene sostituito, poi l&apos;apparecchio si riavvia.</translation>
    </message>
    <message>
        <source>Update starten</source>
        <translation>Avvia aggiornamento</translation>
    </message>
    <message>
        <source>Status des Updates</source>
        <translation>Stato dell&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Prüfsumme der Software</source>
        <translation>Checksum del software</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Mostra</translation>
    </message>
</context>
<context>
    <name>SessionSettings</name>
    <message>
        <source>Massage</source>
        <translation>Massaggio</translation>
    </message>
    <message>
        <source>Massage-Einstellungen</source>
        <translation>Impostazioni massaggio</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Wellness</source>
        <translation>Benessere</translation>
    </message>
</context>
<context>
    <name>SessionView</name>
    <message>
        <source>Restzeit</source>
        <translation>Tempo residuo</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Massage unterbrochen...</source>
        <translation>Massaggio in pausa...</translation>
    </message>
    <message>
        <source>Massage läuft ...</source>
        <translation>Massaggio in corso ...</translation>
    </message>
    <message>
        <source>Düsenposition</source>
        <translation>Posizione degli ugelli</translation>
    </message>
    <message>
        <source>Kopf bis Fuß</source>
        <translation>Dalla testa ai piedi</translation>
    </message>
    <message>
        <source>Links außen</source>
        <translation>Estrema sinistra</translation>
    </message>
    <message>
        <source>Rechts außen</source>
        <translation>Estrema destra</translation>
    </message>
    <message>
        <source>Fortsetzen</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Termina</translation>
    </message>
</context>
<context>
    <name>SetCodesPopup</name>
    <message>
        <source>Session-Code ändern</source>
        <translation>Modificare codice seduta</translation>
    </message>
    <message>
        <source>Setup-Code ändern</source>
        <translation>Modificare codice impostazioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Neuen Code mit vier Ziffern eingeben:</source>
        <translation>Inserire un nuovo codice di quattro cifre:</translation>
    </message>
    <message>
        <source>Aktueller Code:</source>
        <translation>Codice attuale:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>SetDefaultLanguagePopup</name>
    <message>
        <source>Sprache auswählen ...</source>
        <translation>Scegliere la lingua ...</translation>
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
        <translation>Scegliere la lingua ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Sprachen, die Gäste auswählen können:</source>
        <translation>Lingue selezionabili dagli ospiti:</translation>
    </message>
</context>
<context>
    <name>SetupSessionView</name>
    <message>
        <source>Bitte nehmen Sie die Liegeposition ein.</source>
        <translation>Assuma la posizione distesa.</translation>
    </message>
    <message>
        <source>Legen Sie sich auf den Rücken, der Kopf liegt auf der Kopfstütze.</source>
        <translation>Si sdrai sulla schiena con la testa sul poggiatesta.</translation>
    </message>
    <message>
        <source>Massage starten</source>
        <translation>Avvia massaggio</translation>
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
        <translation>Checksum del software installato:</translation>
    </message>
</context>
<context>
    <name>SoftwareLicenseInfoView</name>
    <message>
        <source>Softwarelizenzen</source>
        <translation>Licenze software</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Datei(en)</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Keine Lizenztexte installiert</source>
        <translation>Nessun testo di licenza installato</translation>
    </message>
</context>
<context>
    <name>SoftwareLicensePopup</name>
    <message>
        <source>Softwarelizenzen</source>
        <translation>Licenze software</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Diese Software enthält Open-Source-Komponenten. Die Lizenztexte erhalten Sie auch unter:</source>
        <translation>Questo software contiene componenti open source. I testi delle licenze sono disponibili anche su:</translation>
    </message>
    <message>
        <source>Keine Lizenztexte installiert</source>
        <translation>Nessun testo di licenza installato</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionPopup</name>
    <message>
        <source>Softwareversion</source>
        <translation>Versione software</translation>
    </message>
    <message>
        <source>Bediengerät</source>
        <translation>Pannello di comando</translation>
    </message>
    <message>
        <source>Hauptsteuerung</source>
        <translation>Controllo principale</translation>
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
        <translation>Luce, aroma, Bluetooth</translation>
    </message>
    <message>
        <source>Lautstärke Standby</source>
        <translation>Volume in standby</translation>
    </message>
    <message>
        <source>Lautstärke Sitzungsstart</source>
        <translation>Volume a inizio seduta</translation>
    </message>
    <message>
        <source>Grundlautstärke</source>
        <translation>Volume di base</translation>
    </message>
    <message>
        <source>Lautstärke Sprachausgabe</source>
        <translation>Volume della voce</translation>
    </message>
    <message>
        <source>Bass / Höhen</source>
        <translation>Bassi / alti</translation>
    </message>
    <message>
        <source>Sprachführung</source>
        <translation>Guida vocale</translation>
    </message>
    <message>
        <source>Duft (Voreinstellung)</source>
        <translation>Aroma (preimpostazione)</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>Intensität Farblicht</source>
        <translation>Intensità luce colorata</translation>
    </message>
    <message>
        <source>Intensität Beauty Light</source>
        <translation>Intensità Beauty Light</translation>
    </message>
    <message>
        <source>Bluetooth-Gerätename</source>
        <translation>Nome dispositivo Bluetooth</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Modifica</translation>
    </message>
</context>
<context>
    <name>StartMassagePinPopup</name>
    <message>
        <source>Starte Massage mit PIN-Code</source>
        <translation>Avviare il massaggio con codice PIN</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Geben Sie Ihren PIN-Code ein:</source>
        <translation>Inserisca il codice PIN:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Falscher PIN-Code</source>
        <translation>Codice PIN errato</translation>
    </message>
</context>
<context>
    <name>StartMassagePopup</name>
    <message>
        <source>Starten</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Massagezeit</source>
        <translation>Durata del massaggio</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minuti</translation>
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
        <translation>Spa LED attivato</translation>
    </message>
    <message>
        <source>Button Massage-Einstellungen</source>
        <translation>Pulsante impostazioni massaggio</translation>
    </message>
    <message>
        <source>Individueller Massagestil</source>
        <translation>Stile di massaggio personalizzato</translation>
    </message>
    <message>
        <source>Zeiteinstellung per Tastenfeld</source>
        <translation>Impostazione durata da tastierino</translation>
    </message>
    <message>
        <source>Zeiteinstellung</source>
        <translation>Impostazione durata</translation>
    </message>
    <message>
        <source>Aufzeichnung nach Sitzung speichern</source>
        <translation>Salva registrazione dopo la seduta</translation>
    </message>
    <message>
        <source>Aufzeichnung laden</source>
        <translation>Carica registrazione</translation>
    </message>
    <message>
        <source>Audio aktiv</source>
        <translation>Audio attivo</translation>
    </message>
    <message>
        <source>Bluetooth aktiv</source>
        <translation>Bluetooth attivo</translation>
    </message>
    <message>
        <source>Zoll und Fahrenheit</source>
        <translation>Pollici e Fahrenheit</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>Blocco tasti</translation>
    </message>
    <message>
        <source>Grundstellung nach Sitzung</source>
        <translation>Posizione iniziale dopo la seduta</translation>
    </message>
    <message>
        <source>NFC-Karten initialisieren</source>
        <translation>Inizializza tessere NFC</translation>
    </message>
    <message>
        <source>Bildschirm drehen</source>
        <translation>Ruota schermo</translation>
    </message>
    <message>
        <source>Wassermischer</source>
        <translation>Miscelatore acqua</translation>
    </message>
    <message>
        <source>Druckbegrenzung nach Temperatur</source>
        <translation>Limitazione pressione in base alla temperatura</translation>
    </message>
    <message>
        <source>Sprachführung</source>
        <translation>Guida vocale</translation>
    </message>
    <message>
        <source>Demo-Modus</source>
        <translation>Modalità demo</translation>
    </message>
    <message>
        <source>Gerät reinigen nach Sitzung</source>
        <translation>Pulizia apparecchio dopo la seduta</translation>
    </message>
    <message>
        <source>Schnellstart</source>
        <translation>Avvio rapido</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Einstellschalter</source>
        <translation>Interruttori di impostazione</translation>
    </message>
    <message>
        <source>Anmelde-Timeout Gast</source>
        <translation>Timeout accesso ospite</translation>
    </message>
    <message>
        <source>Anmelde-Timeout Einstellungen</source>
        <translation>Timeout accesso impostazioni</translation>
    </message>
    <message>
        <source>Soll-Wassertemperatur</source>
        <translation>Temperatura dell&apos;acqua desiderata</translation>
    </message>
    <message>
        <source>Druckbegrenzung ab Temperatur</source>
        <translation>Limitazione pressione dalla temperatura</translation>
    </message>
    <message>
        <source>Absenkung der Druckbegrenzung</source>
        <translation>Riduzione della limitazione di pressione</translation>
    </message>
    <message>
        <source>System zurücksetzen</source>
        <translation>Ripristina sistema</translation>
    </message>
    <message>
        <source>Alle Parameter erhalten ihre Werkseinstellung.</source>
        <translation>Tutti i parametri tornano all&apos;impostazione di fabbrica.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>UnitSystemPopup</name>
    <message>
        <source>Einheitensystem</source>
        <translation>Sistema di unità</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Metrisch (cm, °C)</source>
        <translation>Metrico (cm, °C)</translation>
    </message>
    <message>
        <source>Imperial (inch, °F)</source>
        <translation>Imperiale (in, °F)</translation>
    </message>
</context>
<context>
    <name>UserSection</name>
    <message>
        <source>Körpergröße</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Larghezza spalle</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Keine Dateien</source>
        <translation>Nessun file</translation>
    </message>
    <message>
        <source>Videos und Bilder der SD-Karte</source>
        <translation>Video e immagini della scheda SD</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Immagini</translation>
    </message>
</context>
<context>
    <name>WellnessSection</name>
    <message>
        <source>Farblicht</source>
        <translation>Luce colorata</translation>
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
        <translation>Nessuna funzione benessere disponibile</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>Bereit zum Koppeln</source>
        <translation>Pronto per l&apos;associazione</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Wiedergabe</source>
        <translation>In riproduzione</translation>
    </message>
    <message>
        <source>Farblichtprogramm</source>
        <translation>Programma luce</translation>
    </message>
    <message>
        <source>Individuell</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Effektbeleuchtung</source>
        <translation>Luci d&apos;effetto</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Audioquelle</source>
        <translation>Sorgente audio</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Vorheriger Titel</source>
        <translation>Brano precedente</translation>
    </message>
    <message>
        <source>Wiedergabe fortsetzen</source>
        <translation>Riprendi riproduzione</translation>
    </message>
    <message>
        <source>Wiedergabe anhalten</source>
        <translation>Metti in pausa la riproduzione</translation>
    </message>
    <message>
        <source>Nächster Titel</source>
        <translation>Brano successivo</translation>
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
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Expert Modus</source>
        <translation>Modalità esperto</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>DEMO</translation>
    </message>
</context>
</TS>
