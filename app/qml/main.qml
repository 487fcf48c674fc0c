import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import Tq.Controller.EnumProvider 1.0
import "helper"
import "pop-ups"

// Root window of the panel: the header bar, the screen chosen by the state
// machine (appState.currentScreen, loaded afresh on every change) and the
// pop-ups every screen may need. It turns header taps and controller signals
// into pop-ups and device-state requests.
Window {
    id: window
    width: 1280
    height: 800
    visible: true
    color: "white"
    title: "vanto"

    readonly property bool clinic: deviceController.applianceType === EnumProviderClass.CLINIC
    readonly property string screen: appState.currentScreen
    // Screens shown without the header bar.
    readonly property var fullScreens: ["ErrorView.qml", "IndividuallyMassageView.qml", "ReferenceRunView.qml",
        "SoftwareUpdateView.qml", "SaveSessionView.qml", "CleanDeviceView.qml", "UpdateApplicationView.qml"]
    readonly property string setupScreen: "../qml-psm/MainView.qml"
    // The standby video is playing (it is no state of the machine: the login
    // state goes on underneath).
    property bool standbyVideoShown: false

    FontLoader { id: fontRegular; source: "qrc:/fonts/RobotoCondensed-Regular.ttf" }
    FontLoader { id: fontLight; source: "qrc:/fonts/RobotoCondensed-Light.ttf" }
    FontLoader { id: fontBold; source: "qrc:/fonts/RobotoCondensed-Bold.ttf" }

    function closePopups() {
        var popups = [loginPopup, keyLockPopup, startMassagePinPopup, startMassagePopup, nfcPayPopup,
                      nfcCreditPopup, bodySizePopup, operatingInstructionsPopup, languagePopup,
                      softwareVersionPopup]
        for (var i = 0; i < popups.length; ++i)
            popups[i].close()
    }

    // Clear first and drop the cached component, so a screen is always built anew.
    function loadScreen(file) {
        screenLoader.source = ""
        appState.clearComponentCache()
        screenLoader.source = file
    }

    function showScreen(file) {
        standbyVideoShown = false
        loadScreen(file)
    }

    // After every load: header style, pop-ups closed, standby timer.
    function afterLoad() {
        closePopups()
        if (screen === "LoginView.qml" && !standbyVideoShown)
            standbyTimer.start30s()
        else
            standbyTimer.stop()
    }

    function showStandbyVideo() {
        standbyVideoShown = true
        loadScreen("VideoPlayerView.qml")
    }

    function openOperatorLogin(purpose) {
        loginPopup.purpose = purpose
        loginPopup.open()
    }

    Item {
        id: rootContent
        objectName: "rootContent"
        width: window.width
        height: window.height
        rotation: deviceController.switchRotateWindow ? 180 : 0
        Behavior on rotation {
            RotationAnimation {
                duration: 600
                direction: deviceController.switchRotateWindow ? RotationAnimation.Clockwise
                                                                : RotationAnimation.Counterclockwise
            }
        }

        Header {
            id: header
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: window.height * 0.0875
            visible: window.fullScreens.indexOf(window.screen) < 0 || window.standbyVideoShown

            setupStyle: window.screen === window.setupScreen && !window.standbyVideoShown
            setupTitle: languageController.emptyString + qsTr("Einstellungen")
            showExpertButton: window.clinic && window.screen === "LoginView.qml" && !window.standbyVideoShown
            expertText: languageController.emptyString + qsTr("Expert Modus")
            showKeyLockButton: window.clinic
            keyLockOn: deviceController.switchKeyLock
            showBackButton: window.screen !== "LoginView.qml" && !window.standbyVideoShown
            backText: languageController.emptyString + qsTr("Zurück")
            warningLevel: deviceController.commToControlUnitFailed ? 2
                : ((Number(errorController.currentErrorList1.value) > 0
                    || Number(errorController.currentWarningList1.value) > 0) ? 1 : 0)
            flagSource: languageController.currentSvgFilename !== ""
                        ? "qrc:/media/flags/" + languageController.currentSvgFilename : ""
            languageText: languageController.abbreviation
            setupText: languageController.emptyString + qsTr("Einstellungen")
            showDemoButton: deviceController.switchDemoModeOn && !deviceController.switchKeyLock
                            && !window.standbyVideoShown
            demoText: languageController.emptyString + qsTr("DEMO")
            bluetoothState: Number(bluetoothController.bluetoothState.value)
            showWaterTemperature: window.clinic
            waterTemperatureText: waterTemperature.text
            waterTemperatureLevel: waterTemperature.level

            onBackClicked: {
                // A view with sub-views steps back inside itself first.
                var item = screenLoader.item
                if (setupStyle && item && typeof item.goBack === "function" && item.goBack())
                    return
                deviceController.setCurrentDeviceState(EnumProviderClass.SESSION_LOGIN)
            }
            onSetupClicked: window.openOperatorLogin("setup")
            onExpertClicked: window.openOperatorLogin("expert")
            onKeyLockClicked: window.openOperatorLogin("keylock")
            onLanguageClicked: languagePopup.open()
            onLogoClicked: softwareVersionPopup.open()
            onDemoClicked: {
                massageController.setStartWithIndividualMassageView(true)
                deviceController.setCurrentDeviceState(EnumProviderClass.DEMO_MODE)
            }
        }

        Loader {
            id: screenLoader
            objectName: "screenLoader"
            anchors.top: header.visible ? header.bottom : parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            // Logged once the loaded screen has reached the display, so start-up
            // and screen changes can be timed from outside.
            property bool announce: false
            onLoaded: {
                announce = true
                window.afterLoad()
            }
            Connections {
                target: window
                function onFrameSwapped() {
                    if (screenLoader.announce) {
                        screenLoader.announce = false
                        console.info("screen shown: " + (window.standbyVideoShown ? "VideoPlayerView.qml"
                                                                                  : appState.currentScreen))
                    }
                }
            }
            // The video screen ends itself on a touch, at its end or on failure.
            Connections {
                target: screenLoader.item
                ignoreUnknownSignals: true
                function onFinished() {
                    if (window.standbyVideoShown)
                        window.showScreen(appState.currentScreen)
                }
            }
        }

    }

    // Every press anywhere, on the content or on a pop-up, makes the control unit click.
    PlayTouchSound {
        objectName: "keyClickLayer"
        onTouched: deviceController.onPlayTouchSound()
    }
    // Pop-ups live in the window's overlay: it turns with the content.
    Binding {
        target: rootContent.Overlay.overlay
        property: "rotation"
        value: rootContent.rotation
    }

    Component.onCompleted: if (screen !== "") showScreen(screen)
    Connections {
        target: appState
        function onCurrentScreenChanged() { window.showScreen(appState.currentScreen) }
    }
    // A new language rebuilds the screen so every text is translated anew.
    Connections {
        target: languageController
        function onLanguageChanged() {
            if (window.screen !== "")
                window.showScreen(window.screen)
        }
    }

    // Standby video: 30 s after the login screen appeared, in German, when
    // the video is on the SD card.
    Timer {
        id: standbyTimer
        objectName: "standbyTimer"
        readonly property int delay: 30000
        property double started: 0
        interval: delay
        // QML timers run on the animation clock, which runs ahead of real time
        // where frames are not paced by a display (a PC without vsync): wait
        // for the rest of the 30 s when it fires early.
        function start30s() {
            started = Date.now()
            interval = delay
            restart()
        }
        onTriggered: {
            var left = delay - (Date.now() - started)
            if (left > 20) {
                interval = left
                restart()
                return
            }
            if (window.screen === "LoginView.qml" && deviceController.videoFileExist()
                    && Number(languageController.language.value) === EnumProviderClass.GERMAN)
                window.showStandbyVideo()
        }
    }

    // Water temperature of clinic devices, refreshed once a minute while valid.
    QtObject {
        id: waterTemperature
        readonly property var record: deviceController.currentWaterTemperature
        readonly property bool valid: window.clinic && Number(record.value) !== -1
                                      && Number(record.value) !== 2147483647 && Number(record.value) !== 65535
        property string text: "–"
        property int level: 0

        function converted(celsius) {
            return deviceController.convertUnitOfTemperatureScaleFromController(celsius)
        }
        function refresh() {
            if (!valid) {
                text = "–"
                level = 0
                return
            }
            var divider = Number(record.divider)
            var raw = divider > 0 && divider !== 65535 ? Number(record.value) / divider : Number(record.value)
            var shown = converted(Math.round(raw))
            text = shown + " " + deviceController.getUnitOfTemperatureScale()
            level = shown >= converted(41) ? 3 : shown >= converted(40) ? 2 : shown >= converted(39) ? 1 : 0
        }
        onValidChanged: refresh()
    }
    Timer {
        interval: 60000
        repeat: true
        running: waterTemperature.valid
        triggeredOnStart: true
        onTriggered: waterTemperature.refresh()
    }

    // --- operator login and key lock --------------------------------------------------
    LoginPopup {
        id: loginPopup
        onLoginAccepted: {
            if (purpose === "setup")
                deviceController.setCurrentDeviceState(EnumProviderClass.SETUP_MANAGER)
            else if (purpose === "expert")
                deviceController.setCurrentDeviceState(EnumProviderClass.PROGRAM_SESSION_FREE)
            else if (purpose === "keylock")
                keyLockPopup.open()
        }
    }
    KeyLockPopup { id: keyLockPopup }
    LanguagePopup { id: languagePopup }
    // The panel's and the main control's software versions, behind the logo.
    SoftwareVersionPopup { id: softwareVersionPopup }

    // --- paying, starting and the guest's card ------------------------------------------
    StartMassagePinPopup { id: startMassagePinPopup }
    StartMassagePopup { id: startMassagePopup }
    NfcPayPopup { id: nfcPayPopup }
    NfcCreditPopup { id: nfcCreditPopup }
    BodySizePopup { id: bodySizePopup }
    OperatingInstructionsPopup { id: operatingInstructionsPopup }

    Connections {
        target: deviceController
        function onShowPinCodePayPopup() { startMassagePinPopup.open() }
        function onShowNfcPayPopup() { nfcPayPopup.open() }
    }
    Connections {
        target: nfcController
        function onNfcTagCreditChanged() {
            // In the set-up menus a card is read only to be written (card recharge).
            if (Number(nfcController.nfcTagCredit.action) === EnumProviderClass.READ && window.screen !== window.setupScreen)
                nfcCreditPopup.open()
        }
    }
}
