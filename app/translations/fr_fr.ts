<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>AdjustMotorPositionView</name>
    <message>
        <source>Motorpositionen einstellen</source>
        <translation>Régler les positions des moteurs</translation>
    </message>
    <message>
        <source>Motorposition %1: </source>
        <translation>Position du moteur %1 : </translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>AudioFolderPopup</name>
    <message>
        <source>Ordner auswählen ...</source>
        <translation>Choisir un dossier ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keine Ordner gefunden</source>
        <translation>Aucun dossier trouvé</translation>
    </message>
</context>
<context>
    <name>AudioSourcePopup</name>
    <message>
        <source>Audioquelle ändern ...</source>
        <translation>Changer de source audio ...</translation>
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
        <translation>Code de réglage</translation>
    </message>
    <message>
        <source>Zugang zu den Einstellungen</source>
        <translation>Accès aux réglages</translation>
    </message>
    <message>
        <source>Session-Code</source>
        <translation>Code de séance</translation>
    </message>
    <message>
        <source>Freigabe einer Massage im Modus PIN-Code</source>
        <translation>Autorise un massage en mode code PIN</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Bewahren Sie einen neuen Setup-Code sorgfältig auf: Ohne ihn sind die Einstellungen nicht mehr erreichbar.</source>
        <translation>Conservez soigneusement un nouveau code de réglage : sans lui, les réglages ne sont plus accessibles.</translation>
    </message>
</context>
<context>
    <name>BodyAreaDefPopup</name>
    <message>
        <source>Zu massierenden Körperbereich ändern</source>
        <translation>Changer la zone du corps à masser</translation>
    </message>
</context>
<context>
    <name>BodyAreaPopup</name>
    <message>
        <source>Massageprogramm ändern</source>
        <translation>Changer de programme de massage</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Position halten</source>
        <translation>Maintenir la position</translation>
    </message>
</context>
<context>
    <name>BodySizePopup</name>
    <message>
        <source>Körpergröße ändern</source>
        <translation>Changer la taille</translation>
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
        <translation>Arrêter avant la fin ...</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Möchten Sie die individuelle Massage wirklich beenden?</source>
        <translation>Voulez-vous vraiment terminer le massage personnalisé ?</translation>
    </message>
</context>
<context>
    <name>ChipPayReadyStateView</name>
    <message>
        <source>Individuelle Massage</source>
        <translation>Massage personnalisé</translation>
    </message>
    <message>
        <source>Führen Sie die Düsen selbst dorthin, wo es Ihnen guttut.</source>
        <translation>Guidez vous-même les buses là où cela vous fait du bien.</translation>
    </message>
    <message>
        <source>Ihre Körpermaße</source>
        <translation>Vos mensurations</translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Largeur d&apos;épaules</translation>
    </message>
</context>
<context>
    <name>CleanDeviceView</name>
    <message>
        <source>Bitte reinigen Sie die Liege.</source>
        <translation>Veuillez nettoyer le lit de massage.</translation>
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
        <translation>Changer l&apos;intensité ...</translation>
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
        <translation>Programme lumineux</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Individuell ...</source>
        <translation>Personnalisé ...</translation>
    </message>
</context>
<context>
    <name>ColorLightRgbPopup</name>
    <message>
        <source>Farblicht Farbe ändern ...</source>
        <translation>Changer la couleur de la lumière ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
</context>
<context>
    <name>CurrentWarningsView</name>
    <message>
        <source>IIC bus timeout</source>
        <translation>Timeout du bus IIC</translation>
    </message>
    <message>
        <source>Frequency converter connection</source>
        <translation>Connexion du variateur de fréquence</translation>
    </message>
    <message>
        <source>Aktuelle Warnungen</source>
        <translation>Avertissements actuels</translation>
    </message>
    <message>
        <source>Keine Warnungen vorhanden.</source>
        <translation>Aucun avertissement.</translation>
    </message>
    <message>
        <source>Warnungen zurücksetzen</source>
        <translation>Réinitialiser les avertissements</translation>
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
        <translation>Infos appareil</translation>
    </message>
    <message>
        <source>Platine (Adresse)</source>
        <translation>Carte électronique (adresse)</translation>
    </message>
    <message>
        <source>Busstatus</source>
        <translation>État du bus</translation>
    </message>
    <message>
        <source>Software-ID</source>
        <translation>ID logiciel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Kundendienst</source>
        <translation>Service client</translation>
    </message>
    <message>
        <source>vanto Service · Telefon +49 (0)000 000000 · service@example.com</source>
        <translation>vanto Service · Téléphone +49 (0)000 000000 · service@example.com</translation>
    </message>
    <message>
        <source>Softwarelizenzen</source>
        <translation>Licences logicielles</translation>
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
        <translation>Clinique</translation>
    </message>
    <message>
        <source>US-Version</source>
        <translation>Version US</translation>
    </message>
    <message>
        <source>Bedienteil</source>
        <translation>Panneau de commande</translation>
    </message>
    <message>
        <source>Softwareversion</source>
        <translation>Version du logiciel</translation>
    </message>
    <message>
        <source>Gerätevariante</source>
        <translation>Variante de l&apos;appareil</translation>
    </message>
    <message>
        <source>Prüfsumme</source>
        <translation>Somme de contrôle</translation>
    </message>
    <message>
        <source>Betriebsstunden gesamt</source>
        <translation>Heures de fonctionnement totales</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>EffectIlluminationPopup</name>
    <message>
        <source>Effektbeleuchtung ändern ...</source>
        <translation>Changer l&apos;éclairage d&apos;ambiance ...</translation>
    </message>
</context>
<context>
    <name>EffectIlluminationRgbPopup</name>
    <message>
        <source>Effektbeleuchtung individuell ändern ...</source>
        <translation>Personnaliser l&apos;éclairage d&apos;ambiance ...</translation>
    </message>
</context>
<context>
    <name>ErrorHistoryView</name>
    <message>
        <source>Fehlerhistorie</source>
        <translation>Historique des erreurs</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Gerätestatus</source>
        <translation>État de l&apos;appareil</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Keine Einträge vorhanden.</source>
        <translation>Aucune entrée.</translation>
    </message>
</context>
<context>
    <name>ErrorView</name>
    <message>
        <source>Gerätestörung</source>
        <translation>Panne de l&apos;appareil</translation>
    </message>
</context>
<context>
    <name>FinishMassageEarlyPopup</name>
    <message>
        <source>Massage vorzeitig beenden</source>
        <translation>Arrêter le massage avant la fin</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Möchten Sie Ihre Massage wirklich jetzt beenden?</source>
        <translation>Voulez-vous vraiment terminer votre massage maintenant ?</translation>
    </message>
</context>
<context>
    <name>FreeProgramSessionView</name>
    <message>
        <source>Freies Programm</source>
        <translation>Programme libre</translation>
    </message>
    <message>
        <source>Düsendruck</source>
        <translation>Pression des buses</translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit</source>
        <translation>Vitesse des buses</translation>
    </message>
    <message>
        <source>Düsen gespiegelt</source>
        <translation>Buses en miroir</translation>
    </message>
    <message>
        <source>Düsen synchron</source>
        <translation>Buses synchronisées</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>IndividuallyMassageView</name>
    <message>
        <source>Individuelle Massage</source>
        <translation>Massage personnalisé</translation>
    </message>
    <message>
        <source>Ziehen Sie die Düsen an die gewünschte Stelle.</source>
        <translation>Faites glisser les buses à l&apos;endroit souhaité.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Gespeicherte Punkte: %1</source>
        <translation>Points enregistrés : %1</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Punkt speichern</source>
        <translation>Enregistrer le point</translation>
    </message>
</context>
<context>
    <name>KeyLockPopup</name>
    <message>
        <source>Keylock Modus aktivieren ...</source>
        <translation>Activer le verrouillage des touches ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keylock Modus</source>
        <translation>Verrouillage des touches</translation>
    </message>
    <message>
        <source>Maximale Intensität</source>
        <translation>Intensité maximale</translation>
    </message>
    <message>
        <source>Intensität beim Start</source>
        <translation>Intensité au démarrage</translation>
    </message>
</context>
<context>
    <name>KeyboardPopup</name>
    <message>
        <source>Text eingeben</source>
        <translation>Saisir un texte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Sprache auswählen ...</source>
        <translation>Choisir la langue ...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>LanguageUnitsView</name>
    <message>
        <source>Standardsprache</source>
        <translation>Langue par défaut</translation>
    </message>
    <message>
        <source>Nach jeder Massage wieder eingestellt</source>
        <translation>Rétablie après chaque massage</translation>
    </message>
    <message>
        <source>Sprachen für Gäste</source>
        <translation>Langues pour les clients</translation>
    </message>
    <message>
        <source>Auswahl über die Flagge im Kopf</source>
        <translation>Choix par le drapeau en haut</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Einheitensystem</source>
        <translation>Système d&apos;unités</translation>
    </message>
    <message>
        <source>Längen in</source>
        <translation>Longueurs en</translation>
    </message>
    <message>
        <source>Temperaturen in</source>
        <translation>Températures en</translation>
    </message>
    <message>
        <source>Imperial (inch, °F)</source>
        <translation>Impérial (po, °F)</translation>
    </message>
    <message>
        <source>Metrisch (cm, °C)</source>
        <translation>Métrique (cm, °C)</translation>
    </message>
    <message>
        <source>Gäste wählen ihre Sprache über die Flagge in der Kopfzeile. Nach jeder Massage gilt wieder die Standardsprache.</source>
        <translation>Les clients choisissent leur langue avec le drapeau en haut de l&apos;écran. Après chaque massage, la langue par défaut revient.</translation>
    </message>
</context>
<context>
    <name>LightingView</name>
    <message>
        <source>Beleuchtung</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Farblichtprogramm</source>
        <translation>Programme lumineux</translation>
    </message>
    <message>
        <source>Intensität Farblicht</source>
        <translation>Intensité lumière colorée</translation>
    </message>
    <message>
        <source>Intensität Beauty Light</source>
        <translation>Intensité Beauty Light</translation>
    </message>
</context>
<context>
    <name>LoginPopup</name>
    <message>
        <source>Anmelden per PIN-Code</source>
        <translation>Connexion par code PIN</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Geben Sie Ihren PIN-Code ein:</source>
        <translation>Saisissez votre code PIN :</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Falscher PIN-Code</source>
        <translation>Code PIN incorrect</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>So starten Sie Ihre Massage:</source>
        <translation>Pour démarrer votre massage :</translation>
    </message>
    <message>
        <source>Legen Sie sich bequem auf die Liege.</source>
        <translation>Allongez-vous confortablement sur le lit de massage.</translation>
    </message>
    <message>
        <source>Berühren Sie den Bildschirm.</source>
        <translation>Touchez l&apos;écran.</translation>
    </message>
    <message>
        <source>Wählen und starten Sie Ihre Massage.</source>
        <translation>Choisissez et démarrez votre massage.</translation>
    </message>
    <message>
        <source>Bitte berühren Sie den Bildschirm</source>
        <translation>Veuillez toucher l&apos;écran</translation>
    </message>
    <message>
        <source>Schnellstart</source>
        <translation>Démarrage rapide</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Kundenkarte erstellen</source>
        <translation>Créer une carte client</translation>
    </message>
    <message>
        <source>Sprache, Maßeinheiten</source>
        <translation>Langue, unités</translation>
    </message>
    <message>
        <source>Massage-Einstellungen</source>
        <translation>Réglages du massage</translation>
    </message>
    <message>
        <source>Massagezeit/Gerätezugang</source>
        <translation>Durée/accès à l&apos;appareil</translation>
    </message>
    <message>
        <source>Massageprogramme</source>
        <translation>Programmes de massage</translation>
    </message>
    <message>
        <source>Schnellstart-Buttons</source>
        <translation>Boutons de démarrage rapide</translation>
    </message>
    <message>
        <source>Berechtigungen im Betrieb</source>
        <translation>Autorisations en service</translation>
    </message>
    <message>
        <source>Spa-Einstellungen</source>
        <translation>Réglages spa</translation>
    </message>
    <message>
        <source>Systemeinstellungen</source>
        <translation>Réglages système</translation>
    </message>
    <message>
        <source>Betriebszeiten</source>
        <translation>Heures de fonctionnement</translation>
    </message>
    <message>
        <source>Aktuelle Warnungen</source>
        <translation>Avertissements actuels</translation>
    </message>
    <message>
        <source>Fehlerhistorie</source>
        <translation>Historique des erreurs</translation>
    </message>
    <message>
        <source>Geräte-Info</source>
        <translation>Infos appareil</translation>
    </message>
    <message>
        <source>Servicetechnik-Einstellungen</source>
        <translation>Réglages de service</translation>
    </message>
</context>
<context>
    <name>MassageSection</name>
    <message>
        <source>Massageprogramm</source>
        <translation>Programme de massage</translation>
    </message>
    <message>
        <source>Massagetechnik</source>
        <translation>Technique de massage</translation>
    </message>
    <message>
        <source>Massageart</source>
        <translation>Type de massage</translation>
    </message>
    <message>
        <source>Kontinuierlich</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Pulsierend</source>
        <translation>Pulsé</translation>
    </message>
    <message>
        <source>Massagezeit</source>
        <translation>Durée du massage</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
</context>
<context>
    <name>MassageSetupSection</name>
    <message>
        <source>Düsendruck</source>
        <translation>Pression des buses</translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit</source>
        <translation>Vitesse des buses</translation>
    </message>
    <message>
        <source>Düsendruck beim Start</source>
        <translation>Pression des buses au démarrage</translation>
    </message>
    <message>
        <source>Maximaler Düsendruck</source>
        <translation>Pression maximale des buses</translation>
    </message>
</context>
<context>
    <name>MassageSetupView</name>
    <message>
        <source>Schmal (S)</source>
        <translation>Étroite (S)</translation>
    </message>
    <message>
        <source>Mittel (M)</source>
        <translation>Moyenne (M)</translation>
    </message>
    <message>
        <source>Breit (L)</source>
        <translation>Large (L)</translation>
    </message>
    <message>
        <source>Körperbereich bei Massagestart</source>
        <translation>Zone du corps au démarrage</translation>
    </message>
    <message>
        <source>Voreinstellung für jede neue Massage</source>
        <translation>Préréglage pour chaque nouveau massage</translation>
    </message>
    <message>
        <source>Düsengeschwindigkeit bei Massagestart</source>
        <translation>Vitesse des buses au démarrage</translation>
    </message>
    <message>
        <source>Schulterbreite bei Massagestart</source>
        <translation>Largeur d&apos;épaules au démarrage</translation>
    </message>
    <message>
        <source>Diese Werte gelten zu Beginn jeder Massage. Der Gast kann sie während der Massage ändern.</source>
        <translation>Ces valeurs s&apos;appliquent au début de chaque massage. Le client peut les modifier pendant le massage.</translation>
    </message>
    <message>
        <source>Massagetechnik bei Massagestart</source>
        <translation>Technique de massage au démarrage</translation>
    </message>
</context>
<context>
    <name>MassageTechniquePopup</name>
    <message>
        <source>Massagetechnik ändern ...</source>
        <translation>Changer de technique de massage ...</translation>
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
        <translation>Durée maximale du massage</translation>
    </message>
    <message>
        <source>Längste Zeit, die ein Gast wählen kann</source>
        <translation>Durée la plus longue qu&apos;un client peut choisir</translation>
    </message>
    <message>
        <source>Gesperrte Massagezeit</source>
        <translation>Durée de massage verrouillée</translation>
    </message>
    <message>
        <source>Feste Massagezeit, wenn der Gast sie nicht einstellt</source>
        <translation>Durée fixe si le client ne la règle pas</translation>
    </message>
    <message>
        <source>Pausenfunktion</source>
        <translation>Fonction pause</translation>
    </message>
    <message>
        <source>Der Gast kann die Massage unterbrechen</source>
        <translation>Le client peut interrompre le massage</translation>
    </message>
    <message>
        <source>Zeiteinstellung durch den Gast</source>
        <translation>Réglage de la durée par le client</translation>
    </message>
    <message>
        <source>Sonst gilt die gesperrte Massagezeit</source>
        <translation>Sinon, la durée verrouillée s&apos;applique</translation>
    </message>
    <message>
        <source>Gerätezugang</source>
        <translation>Accès à l&apos;appareil</translation>
    </message>
    <message>
        <source>Wie eine Massage freigegeben wird</source>
        <translation>Comment un massage est autorisé</translation>
    </message>
    <message>
        <source>Frei</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Bezahlung (Münzer)</source>
        <translation>Paiement (pièces)</translation>
    </message>
    <message>
        <source>NFC-Guthaben</source>
        <translation>Crédit NFC</translation>
    </message>
    <message>
        <source>PIN-Code</source>
        <translation>Code PIN</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsView</name>
    <message>
        <source>nicht aktiv</source>
        <translation>inactif</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>verbunden</source>
        <translation>connecté</translation>
    </message>
    <message>
        <source>Wiedergabe</source>
        <translation>Lecture en cours</translation>
    </message>
    <message>
        <source>Netzwerk und Bluetooth</source>
        <translation>Réseau et Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth aktiv</source>
        <translation>Bluetooth actif</translation>
    </message>
    <message>
        <source>Bluetooth-Status</source>
        <translation>État Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth-Gerätename</source>
        <translation>Nom de l&apos;appareil Bluetooth</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Busadresse des Bedienteils</source>
        <translation>Adresse bus du panneau de commande</translation>
    </message>
</context>
<context>
    <name>NfcCreditPopup</name>
    <message>
        <source>Aktuelles Guthaben</source>
        <translation>Crédit actuel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Minute(n)</source>
        <translation>
            <numerusform>minute</numerusform>
            <numerusform>minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Session(s)</source>
        <translation>
            <numerusform>séance</numerusform>
            <numerusform>séances</numerusform>
        </translation>
    </message>
    <message>
        <source>Eigenes Programm geladen!</source>
        <translation>Programme personnel chargé !</translation>
    </message>
</context>
<context>
    <name>NfcCreditRechargePopup</name>
    <message>
        <source>Guthaben aufladen</source>
        <translation>Recharger le crédit</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Halten Sie die Karte an den Kartenleser ...</source>
        <translation>Présentez la carte au lecteur ...</translation>
    </message>
    <message>
        <source>Die Karte wird beschrieben. Bitte nicht entfernen ...</source>
        <translation>Écriture de la carte. Ne la retirez pas ...</translation>
    </message>
    <message>
        <source>Neues Guthaben:</source>
        <translation>Nouveau crédit :</translation>
    </message>
    <message>
        <source>bisher:</source>
        <translation>avant :</translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(n)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Session(s)</source>
        <translation>
            <numerusform>%n séance</numerusform>
            <numerusform>%n séances</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NfcCreditSetCreditPopup</name>
    <message>
        <source>Guthaben aufladen</source>
        <translation>Recharger le crédit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Guthaben in</source>
        <translation>Crédit en</translation>
    </message>
    <message numerus="yes">
        <source>Session(s)</source>
        <translation>
            <numerusform>séance</numerusform>
            <numerusform>séances</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minute(n)</source>
        <translation>
            <numerusform>minute</numerusform>
            <numerusform>minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Bisher gewählt:</source>
        <translation>Choix actuel :</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Séances</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minutes</translation>
    </message>
</context>
<context>
    <name>NfcPayPopup</name>
    <message>
        <source>NFC-Karte vor den Kartenleser...</source>
        <translation>Carte NFC devant le lecteur...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Bitte halten Sie Ihre Karte vor den Kartenleser.</source>
        <translation>Veuillez présenter votre carte au lecteur.</translation>
    </message>
</context>
<context>
    <name>NumpadPopup</name>
    <message>
        <source>Wert eingeben</source>
        <translation>Saisir une valeur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Aktueller Wert:</source>
        <translation>Valeur actuelle :</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Effacer</translation>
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
        <translation>Heures de fonctionnement</translation>
    </message>
    <message>
        <source>Betriebsstunden gesamt</source>
        <translation>Heures de fonctionnement totales</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung</source>
        <translation>Heures depuis le dernier entretien</translation>
    </message>
    <message>
        <source>Wartung erledigt</source>
        <translation>Entretien effectué</translation>
    </message>
    <message>
        <source>Nachlaufzeiten</source>
        <translation>Temporisations</translation>
    </message>
    <message>
        <source>Nachlauf Kühlventil</source>
        <translation>Temporisation vanne de refroidissement</translation>
    </message>
    <message>
        <source>Nachlauf Umgebungslicht</source>
        <translation>Temporisation éclairage ambiant</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung auf 0 setzen?</source>
        <translation>Remettre à 0 les heures depuis le dernier entretien ?</translation>
    </message>
</context>
<context>
    <name>OperatingInstructionsPopup</name>
    <message>
        <source>Bedienungshinweise</source>
        <translation>Mode d&apos;emploi</translation>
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
        <translation>1. Allongez-vous confortablement sur le lit de massage.
2. Choisissez un programme de massage ou un bouton de démarrage rapide.
3. Réglez la durée du massage et démarrez le massage.
4. Pendant le massage, vous pouvez modifier l&apos;intensité, la zone du corps, la lumière et la musique.
5. Avec « Terminer », vous pouvez arrêter le massage à tout moment.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>inch</source>
        <translation>po</translation>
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
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Dänisch</source>
        <translation>Danois</translation>
    </message>
    <message>
        <source>Schwedisch</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>Norwegisch</source>
        <translation>Norvégien</translation>
    </message>
    <message>
        <source>Finnisch</source>
        <translation>Finnois</translation>
    </message>
    <message>
        <source>Estnisch</source>
        <translation>Estonien</translation>
    </message>
    <message>
        <source>Lettisch</source>
        <translation>Letton</translation>
    </message>
    <message>
        <source>Litauisch</source>
        <translation>Lituanien</translation>
    </message>
    <message>
        <source>Niederländisch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Russisch</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Tchèque</translation>
    </message>
    <message>
        <source>Ungarisch</source>
        <translation>Hongrois</translation>
    </message>
    <message>
        <source>Schulter-Massage</source>
        <translation>Massage des épaules</translation>
    </message>
    <message>
        <source>Lenden-Massage</source>
        <translation>Massage lombaire</translation>
    </message>
    <message>
        <source>Bein-Massage</source>
        <translation>Massage des jambes</translation>
    </message>
    <message>
        <source>Ganzkörper-Massage</source>
        <translation>Massage du corps entier</translation>
    </message>
    <message>
        <source>Rücken-Massage</source>
        <translation>Massage du dos</translation>
    </message>
    <message>
        <source>Punkt-Massage</source>
        <translation>Massage ponctuel</translation>
    </message>
    <message>
        <source>Beine Massageprogramm</source>
        <translation>Programme jambes</translation>
    </message>
    <message>
        <source>Fitte Beine</source>
        <translation>Jambes toniques</translation>
    </message>
    <message>
        <source>Rücken Massageprogramm</source>
        <translation>Programme dos</translation>
    </message>
    <message>
        <source>Gesunder Rücken</source>
        <translation>Dos en forme</translation>
    </message>
    <message>
        <source>Ganzkörper Massageprogramm</source>
        <translation>Programme corps entier</translation>
    </message>
    <message>
        <source>Pure Entspannung</source>
        <translation>Pure détente</translation>
    </message>
    <message>
        <source>Schulter Massageprogramm</source>
        <translation>Programme épaules</translation>
    </message>
    <message>
        <source>Starke Schultern</source>
        <translation>Épaules fortes</translation>
    </message>
    <message>
        <source>Muntermacher</source>
        <translation>Coup de fouet</translation>
    </message>
    <message>
        <source>Ganzkörper Punktmassage</source>
        <translation>Ponctuel corps entier</translation>
    </message>
    <message>
        <source>Rücken Punktmassage</source>
        <translation>Massage ponctuel dos</translation>
    </message>
    <message>
        <source>Schulter Punktmassage</source>
        <translation>Massage ponctuel épaules</translation>
    </message>
    <message>
        <source>Lenden Punktmassage</source>
        <translation>Massage ponctuel lombes</translation>
    </message>
    <message>
        <source>Bein Punktmassage</source>
        <translation>Massage ponctuel jambes</translation>
    </message>
    <message>
        <source>Oberschenkel Punktmassage</source>
        <translation>Massage ponctuel cuisses</translation>
    </message>
    <message>
        <source>Ganzkörper Lymphmassage</source>
        <translation>Lymphodrainage corps entier</translation>
    </message>
    <message>
        <source>Bein Lymphmassage</source>
        <translation>Lymphodrainage jambes</translation>
    </message>
    <message>
        <source>Oberschenkel Lymphmassage</source>
        <translation>Lymphodrainage cuisses</translation>
    </message>
    <message>
        <source>Eigenes Programm</source>
        <translation>Programme personnel</translation>
    </message>
    <message>
        <source>Nicht ausgewählt</source>
        <translation>Non sélectionné</translation>
    </message>
    <message>
        <source>Spiegel-Massage</source>
        <translation>Massage en miroir</translation>
    </message>
    <message>
        <source>Zickzack-Massage</source>
        <translation>Massage en zigzag</translation>
    </message>
    <message>
        <source>Kreis-Massage</source>
        <translation>Massage circulaire</translation>
    </message>
    <message>
        <source>Streich-Massage</source>
        <translation>Massage par effleurage</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Interne</translation>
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
        <translation>Non attribué</translation>
    </message>
    <message>
        <source>Massageprogramm auswählen</source>
        <translation>Choisir un programme de massage</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>QuickstartButtonsView</name>
    <message>
        <source>Nicht belegt</source>
        <translation>Non attribué</translation>
    </message>
    <message>
        <source>Tippen Sie auf einen Button, um sein Massageprogramm zu wählen. Ziehen Sie ihn auf einen anderen Platz, um die Reihenfolge zu ändern.</source>
        <translation>Touchez un bouton pour choisir son programme de massage. Faites-le glisser vers une autre place pour changer l&apos;ordre.</translation>
    </message>
    <message>
        <source>Platz</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Schnellstart auf dem Startbildschirm</source>
        <translation>Démarrage rapide sur l&apos;écran d&apos;accueil</translation>
    </message>
    <message>
        <source>Nur bei freiem Gerätezugang</source>
        <translation>Uniquement avec accès libre à l&apos;appareil</translation>
    </message>
</context>
<context>
    <name>ReadyStateView</name>
    <message>
        <source>Lockert Nacken und Schultern</source>
        <translation>Détend la nuque et les épaules</translation>
    </message>
    <message>
        <source>Entspannt den unteren Rücken</source>
        <translation>Détend le bas du dos</translation>
    </message>
    <message>
        <source>Belebt müde Beine</source>
        <translation>Revitalise les jambes fatiguées</translation>
    </message>
    <message>
        <source>Wohltuend vom Nacken bis zu den Füßen</source>
        <translation>Bienfaisant de la nuque aux pieds</translation>
    </message>
    <message>
        <source>Löst Verspannungen im Rücken</source>
        <translation>Dénoue les tensions du dos</translation>
    </message>
    <message>
        <source>Massiert gezielt eine Stelle</source>
        <translation>Masse un point précis</translation>
    </message>
    <message>
        <source>Regt die Durchblutung der Beine an</source>
        <translation>Stimule la circulation des jambes</translation>
    </message>
    <message>
        <source>Kräftigt und lockert den Rücken</source>
        <translation>Tonifie et assouplit le dos</translation>
    </message>
    <message>
        <source>Sanfte Wellen für Körper und Geist</source>
        <translation>Douces vagues pour le corps et l&apos;esprit</translation>
    </message>
    <message>
        <source>Kräftig für Schultern und Nacken</source>
        <translation>Énergique pour les épaules et la nuque</translation>
    </message>
    <message>
        <source>Belebt und erfrischt</source>
        <translation>Revitalise et rafraîchit</translation>
    </message>
    <message>
        <source>Sanfte Massage entlang der Lymphbahnen</source>
        <translation>Massage doux le long des voies lymphatiques</translation>
    </message>
    <message>
        <source>Punktgenaue Massage in festen Schritten</source>
        <translation>Massage précis par étapes fixes</translation>
    </message>
    <message>
        <source>Schultermassage starten?</source>
        <translation>Démarrer le massage des épaules ?</translation>
    </message>
    <message>
        <source>Lendenmassage starten?</source>
        <translation>Démarrer le massage lombaire ?</translation>
    </message>
    <message>
        <source>Beinmassage starten?</source>
        <translation>Démarrer le massage des jambes ?</translation>
    </message>
    <message>
        <source>Ganzkörpermassage starten?</source>
        <translation>Démarrer le massage du corps entier ?</translation>
    </message>
    <message>
        <source>Rückenmassage starten?</source>
        <translation>Démarrer le massage du dos ?</translation>
    </message>
    <message>
        <source>Punktmassage starten?</source>
        <translation>Démarrer le massage ponctuel ?</translation>
    </message>
    <message>
        <source>Beine Massageprogramm starten?</source>
        <translation>Démarrer le programme jambes ?</translation>
    </message>
    <message>
        <source>Fitte Beine starten?</source>
        <translation>Démarrer « Jambes toniques » ?</translation>
    </message>
    <message>
        <source>Rücken Massageprogramm starten?</source>
        <translation>Démarrer le programme dos ?</translation>
    </message>
    <message>
        <source>Gesunder Rücken starten?</source>
        <translation>Démarrer « Dos en forme » ?</translation>
    </message>
    <message>
        <source>Ganzkörper Massageprogramm starten?</source>
        <translation>Démarrer le programme corps entier ?</translation>
    </message>
    <message>
        <source>Pure Entspannung starten?</source>
        <translation>Démarrer « Pure détente » ?</translation>
    </message>
    <message>
        <source>Schulter Massageprogramm starten?</source>
        <translation>Démarrer le programme épaules ?</translation>
    </message>
    <message>
        <source>Starke Schultern starten?</source>
        <translation>Démarrer « Épaules fortes » ?</translation>
    </message>
    <message>
        <source>Massage starten?</source>
        <translation>Démarrer le massage ?</translation>
    </message>
    <message>
        <source>Muntermacher starten?</source>
        <translation>Démarrer « Coup de fouet » ?</translation>
    </message>
    <message>
        <source>%1 starten?</source>
        <translation>Démarrer %1 ?</translation>
    </message>
    <message>
        <source>Eigene Massage starten?</source>
        <translation>Démarrer votre massage personnel ?</translation>
    </message>
    <message>
        <source>Wählen Sie Ihre Massage</source>
        <translation>Choisissez votre massage</translation>
    </message>
    <message>
        <source>Kein Massageprogramm eingerichtet.</source>
        <translation>Aucun programme de massage configuré.</translation>
    </message>
    <message>
        <source>Eigenes Programm</source>
        <translation>Programme personnel</translation>
    </message>
    <message>
        <source>Tippen Sie auf ein Programm, um es zu starten.</source>
        <translation>Touchez un programme pour le démarrer.</translation>
    </message>
    <message>
        <source>Von Ihrer Karte geladen</source>
        <translation>Chargé depuis votre carte</translation>
    </message>
    <message>
        <source>Ihre Körpermaße</source>
        <translation>Vos mensurations</translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Largeur d&apos;épaules</translation>
    </message>
    <message>
        <source>Massagezeit</source>
        <translation>Durée du massage</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Bedienungshinweise</source>
        <translation>Mode d&apos;emploi</translation>
    </message>
</context>
<context>
    <name>RechargeCreditView</name>
    <message>
        <source>Schmal (S)</source>
        <translation>Étroite (S)</translation>
    </message>
    <message>
        <source>Mittel (M)</source>
        <translation>Moyenne (M)</translation>
    </message>
    <message>
        <source>Breit (L)</source>
        <translation>Large (L)</translation>
    </message>
    <message>
        <source>Guthaben</source>
        <translation>Crédit</translation>
    </message>
    <message>
        <source>Wird beim Beschreiben auf die Karte gesetzt</source>
        <translation>Inscrit sur la carte lors de l&apos;écriture</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Körpergröße</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Wert antippen, um ihn einzugeben</source>
        <translation>Touchez la valeur pour la saisir</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Largeur d&apos;épaules</translation>
    </message>
    <message>
        <source>Karte beschreiben</source>
        <translation>Écrire la carte</translation>
    </message>
    <message>
        <source>Karte beschrieben:</source>
        <translation>Carte écrite :</translation>
    </message>
    <message>
        <source>Guthaben festlegen, dann „Karte beschreiben“ wählen und die Karte an den Kartenleser halten, bis die Meldung erscheint.</source>
        <translation>Définissez le crédit, choisissez « Écrire la carte », puis présentez la carte au lecteur jusqu&apos;à l&apos;apparition du message.</translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(n)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Session(s)</source>
        <translation>
            <numerusform>%n séance</numerusform>
            <numerusform>%n séances</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReferenceRunView</name>
    <message>
        <source>Die Düsen fahren in die Ausgangsposition.</source>
        <translation>Les buses rejoignent leur position de départ.</translation>
    </message>
    <message>
        <source>Bitte bleiben Sie liegen, bis die Düsen angekommen sind.</source>
        <translation>Veuillez ne pas vous lever avant que les buses soient en place.</translation>
    </message>
</context>
<context>
    <name>ResetPopup</name>
    <message>
        <source>Alle Parameter auf die Werkseinstellungen zurücksetzen?</source>
        <translation>Réinitialiser tous les paramètres aux réglages d&apos;usine ?</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>ResetSettingsView</name>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Alle Parameter</source>
        <translation>Tous les paramètres</translation>
    </message>
    <message>
        <source>Werkseinstellungen, das Gerät startet neu.</source>
        <translation>Réglages d&apos;usine, l&apos;appareil redémarre.</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung</source>
        <translation>Heures depuis le dernier entretien</translation>
    </message>
    <message>
        <source>Auf 0 setzen</source>
        <translation>Remettre à 0</translation>
    </message>
    <message>
        <source>Betriebsstunden seit der letzten Wartung auf 0 setzen?</source>
        <translation>Remettre à 0 les heures depuis le dernier entretien ?</translation>
    </message>
</context>
<context>
    <name>SaveSessionView</name>
    <message>
        <source>Ihre Massage ist beendet.</source>
        <translation>Votre massage est terminé.</translation>
    </message>
    <message>
        <source>Vielen Dank! Bitte stehen Sie langsam auf.</source>
        <translation>Merci beaucoup ! Levez-vous lentement.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Suivant</translation>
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
        <translation>Clinique</translation>
    </message>
    <message>
        <source>US-Version</source>
        <translation>Version US</translation>
    </message>
    <message>
        <source>Individuell</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Bildschirm</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Bildschirm um 180° drehen</source>
        <translation>Pivoter l&apos;écran de 180°</translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation>Jeu de couleurs</translation>
    </message>
</context>
<context>
    <name>ServiceEngineeringView</name>
    <message>
        <source>Servicetechnik-Einstellungen</source>
        <translation>Réglages de service</translation>
    </message>
    <message>
        <source>Manuelle Sitzung</source>
        <translation>Séance manuelle</translation>
    </message>
    <message>
        <source>Düsen von Hand in Position fahren.</source>
        <translation>Amener les buses en position à la main.</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Software-Update von SD-Karte</source>
        <translation>Mise à jour du logiciel depuis la carte SD</translation>
    </message>
    <message>
        <source>Das Bedienprogramm wird ersetzt, danach startet das Gerät neu.</source>
        <translation>Le programme du panneau est remplacé, puis l&apos;appareil redémarre.</translation>
    </message>
    <message>
        <source>Update starten</source>
        <translation>Démarrer la mise à jour</translation>
    </message>
    <message>
        <source>Status des Updates</source>
        <translation>État de la mise à jour</translation>
    </message>
    <message>
        <source>Prüfsumme der Software</source>
        <translation>Somme de contrôle du logiciel</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Afficher</translation>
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
        <translation>Réglages du massage</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Wellness</source>
        <translation>Bien-être</translation>
    </message>
</context>
<context>
    <name>SessionView</name>
    <message>
        <source>Restzeit</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Massage unterbrochen...</source>
        <translation>Massage en pause...</translation>
    </message>
    <message>
        <source>Massage läuft ...</source>
        <translation>Massage en cours ...</translation>
    </message>
    <message>
        <source>Düsenposition</source>
        <translation>Position des buses</translation>
    </message>
    <message>
        <source>Kopf bis Fuß</source>
        <translation>De la tête aux pieds</translation>
    </message>
    <message>
        <source>Links außen</source>
        <translation>Extrême gauche</translation>
    </message>
    <message>
        <source>Rechts außen</source>
        <translation>Extrême droite</translation>
    </message>
    <message>
        <source>Fortsetzen</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminer</translation>
    </message>
</context>
<context>
    <name>SetCodesPopup</name>
    <message>
        <source>Session-Code ändern</source>
        <translation>Modifier le code de séance</translation>
    </message>
    <message>
        <source>Setup-Code ändern</source>
        <translation>Modifier le code de réglage</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Neuen Code mit vier Ziffern eingeben:</source>
        <translation>Saisissez un nouveau code à quatre chiffres :</translation>
    </message>
    <message>
        <source>Aktueller Code:</source>
        <translation>Code actuel :</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>SetDefaultLanguagePopup</name>
    <message>
        <source>Sprache auswählen ...</source>
        <translation>Choisir la langue ...</translation>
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
        <translation>Choisir la langue ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Sprachen, die Gäste auswählen können:</source>
        <translation>Langues que les clients peuvent choisir :</translation>
    </message>
</context>
<context>
    <name>SetupSessionView</name>
    <message>
        <source>Bitte nehmen Sie die Liegeposition ein.</source>
        <translation>Veuillez vous installer en position allongée.</translation>
    </message>
    <message>
        <source>Legen Sie sich auf den Rücken, der Kopf liegt auf der Kopfstütze.</source>
        <translation>Allongez-vous sur le dos, la tête sur l&apos;appui-tête.</translation>
    </message>
    <message>
        <source>Massage starten</source>
        <translation>Démarrer le massage</translation>
    </message>
</context>
<context>
    <name>ShowCrcPopup</name>
    <message>
        <source>Prüfsumme</source>
        <translation>Somme de contrôle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Prüfsumme der installierten Software:</source>
        <translation>Somme de contrôle du logiciel installé :</translation>
    </message>
</context>
<context>
    <name>SoftwareLicenseInfoView</name>
    <message>
        <source>Softwarelizenzen</source>
        <translation>Licences logicielles</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Datei(en)</source>
        <translation>fichier(s)</translation>
    </message>
    <message>
        <source>Keine Lizenztexte installiert</source>
        <translation>Aucun texte de licence installé</translation>
    </message>
</context>
<context>
    <name>SoftwareLicensePopup</name>
    <message>
        <source>Softwarelizenzen</source>
        <translation>Licences logicielles</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Diese Software enthält Open-Source-Komponenten. Die Lizenztexte erhalten Sie auch unter:</source>
        <translation>Ce logiciel contient des composants open source. Les textes des licences sont aussi disponibles sur :</translation>
    </message>
    <message>
        <source>Keine Lizenztexte installiert</source>
        <translation>Aucun texte de licence installé</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionPopup</name>
    <message>
        <source>Softwareversion</source>
        <translation>Version du logiciel</translation>
    </message>
    <message>
        <source>Bediengerät</source>
        <translation>Panneau de commande</translation>
    </message>
    <message>
        <source>Hauptsteuerung</source>
        <translation>Commande principale</translation>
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
        <translation>Lumière, arôme, Bluetooth</translation>
    </message>
    <message>
        <source>Lautstärke Standby</source>
        <translation>Volume en veille</translation>
    </message>
    <message>
        <source>Lautstärke Sitzungsstart</source>
        <translation>Volume au début de séance</translation>
    </message>
    <message>
        <source>Grundlautstärke</source>
        <translation>Volume de base</translation>
    </message>
    <message>
        <source>Lautstärke Sprachausgabe</source>
        <translation>Volume de la voix</translation>
    </message>
    <message>
        <source>Bass / Höhen</source>
        <translation>Graves / aigus</translation>
    </message>
    <message>
        <source>Sprachführung</source>
        <translation>Guidage vocal</translation>
    </message>
    <message>
        <source>Duft (Voreinstellung)</source>
        <translation>Arôme (préréglage)</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Intensität Farblicht</source>
        <translation>Intensité lumière colorée</translation>
    </message>
    <message>
        <source>Intensität Beauty Light</source>
        <translation>Intensité Beauty Light</translation>
    </message>
    <message>
        <source>Bluetooth-Gerätename</source>
        <translation>Nom de l&apos;appareil Bluetooth</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Modifier</translation>
    </message>
</context>
<context>
    <name>StartMassagePinPopup</name>
    <message>
        <source>Starte Massage mit PIN-Code</source>
        <translation>Démarrer le massage avec code PIN</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Geben Sie Ihren PIN-Code ein:</source>
        <translation>Saisissez votre code PIN :</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Falscher PIN-Code</source>
        <translation>Code PIN incorrect</translation>
    </message>
</context>
<context>
    <name>StartMassagePopup</name>
    <message>
        <source>Starten</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Massagezeit</source>
        <translation>Durée du massage</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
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
        <translation>Spa LED activé</translation>
    </message>
    <message>
        <source>Button Massage-Einstellungen</source>
        <translation>Bouton réglages du massage</translation>
    </message>
    <message>
        <source>Individueller Massagestil</source>
        <translation>Style de massage personnalisé</translation>
    </message>
    <message>
        <source>Zeiteinstellung per Tastenfeld</source>
        <translation>Réglage de la durée au clavier</translation>
    </message>
    <message>
        <source>Zeiteinstellung</source>
        <translation>Réglage de la durée</translation>
    </message>
    <message>
        <source>Aufzeichnung nach Sitzung speichern</source>
        <translation>Sauvegarder l&apos;enregistrement après la séance</translation>
    </message>
    <message>
        <source>Aufzeichnung laden</source>
        <translation>Charger l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Audio aktiv</source>
        <translation>Audio actif</translation>
    </message>
    <message>
        <source>Bluetooth aktiv</source>
        <translation>Bluetooth actif</translation>
    </message>
    <message>
        <source>Zoll und Fahrenheit</source>
        <translation>Pouces et Fahrenheit</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>Verrouillage des touches</translation>
    </message>
    <message>
        <source>Grundstellung nach Sitzung</source>
        <translation>Position initiale après la séance</translation>
    </message>
    <message>
        <source>NFC-Karten initialisieren</source>
        <translation>Initialiser les cartes NFC</translation>
    </message>
    <message>
        <source>Bildschirm drehen</source>
        <translation>Pivoter l&apos;écran</translation>
    </message>
    <message>
        <source>Wassermischer</source>
        <translation>Mitigeur</translation>
    </message>
    <message>
        <source>Druckbegrenzung nach Temperatur</source>
        <translation>Limitation de pression selon la température</translation>
    </message>
    <message>
        <source>Sprachführung</source>
        <translation>Guidage vocal</translation>
    </message>
    <message>
        <source>Demo-Modus</source>
        <translation>Mode démo</translation>
    </message>
    <message>
        <source>Gerät reinigen nach Sitzung</source>
        <translation>Nettoyer l&apos;appareil après la séance</translation>
    </message>
    <message>
        <source>Schnellstart</source>
        <translation>Démarrage rapide</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Einstellschalter</source>
        <translation>Interrupteurs de réglage</translation>
    </message>
    <message>
        <source>Anmelde-Timeout Gast</source>
        <translation>Délai de connexion client</translation>
    </message>
    <message>
        <source>Anmelde-Timeout Einstellungen</source>
        <translation>Délai de connexion réglages</translation>
    </message>
    <message>
        <source>Soll-Wassertemperatur</source>
        <translation>Consigne de température de l&apos;eau</translation>
    </message>
    <message>
        <source>Druckbegrenzung ab Temperatur</source>
        <translation>Limitation de pression dès la température</translation>
    </message>
    <message>
        <source>Absenkung der Druckbegrenzung</source>
        <translation>Abaissement de la limitation de pression</translation>
    </message>
    <message>
        <source>System zurücksetzen</source>
        <translation>Réinitialiser le système</translation>
    </message>
    <message>
        <source>Alle Parameter erhalten ihre Werkseinstellung.</source>
        <translation>Tous les paramètres reprennent leur réglage d&apos;usine.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>UnitSystemPopup</name>
    <message>
        <source>Einheitensystem</source>
        <translation>Système d&apos;unités</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Metrisch (cm, °C)</source>
        <translation>Métrique (cm, °C)</translation>
    </message>
    <message>
        <source>Imperial (inch, °F)</source>
        <translation>Impérial (po, °F)</translation>
    </message>
</context>
<context>
    <name>UserSection</name>
    <message>
        <source>Körpergröße</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Schulterbreite</source>
        <translation>Largeur d&apos;épaules</translation>
    </message>
</context>
<context>
    <name>VideosAndPicturesView</name>
    <message>
        <source>Keine Dateien</source>
        <translation>Aucun fichier</translation>
    </message>
    <message>
        <source>Videos und Bilder der SD-Karte</source>
        <translation>Vidéos et images de la carte SD</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
</context>
<context>
    <name>WellnessSection</name>
    <message>
        <source>Farblicht</source>
        <translation>Lumière colorée</translation>
    </message>
    <message>
        <source>Beauty Light</source>
        <translation>Beauty Light</translation>
    </message>
    <message>
        <source>Aroma</source>
        <translation>Arôme</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Keine Wellness-Funktionen verfügbar</source>
        <translation>Aucune fonction bien-être disponible</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Bereit zum Koppeln</source>
        <translation>Prêt pour l&apos;appairage</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Wiedergabe</source>
        <translation>Lecture en cours</translation>
    </message>
    <message>
        <source>Farblichtprogramm</source>
        <translation>Programme lumineux</translation>
    </message>
    <message>
        <source>Individuell</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Effektbeleuchtung</source>
        <translation>Éclairage d&apos;ambiance</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Audioquelle</source>
        <translation>Source audio</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Vorheriger Titel</source>
        <translation>Titre précédent</translation>
    </message>
    <message>
        <source>Wiedergabe fortsetzen</source>
        <translation>Reprendre la lecture</translation>
    </message>
    <message>
        <source>Wiedergabe anhalten</source>
        <translation>Mettre la lecture en pause</translation>
    </message>
    <message>
        <source>Nächster Titel</source>
        <translation>Titre suivant</translation>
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
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Expert Modus</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>DEMO</source>
        <translation>DEMO</translation>
    </message>
</context>
</TS>
