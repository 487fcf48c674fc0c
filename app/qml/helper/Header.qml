import QtQuick 2.15

// The header bar across the top of the panel. It shows what it is given and
// reports taps by signals; the root window decides what each tap does.
// Left to right: logo, expert mode and key lock (clinic devices), back,
// warning sign, language, set-up, demo, Bluetooth, water temperature.
Rectangle {
    id: header
    objectName: "header"

    // Set-up style: the operator menus' header (title and back button).
    property bool setupStyle: false
    property string setupTitle: ""

    property bool showExpertButton: false
    property string expertText: "Expert Modus"
    property bool showKeyLockButton: false
    property bool keyLockOn: false
    property bool showBackButton: false
    property string backText: "Zurück"
    // 0: nothing to report, 1: error or warning bit set, 2: no answer from the control unit.
    property int warningLevel: 0
    property bool showLanguageButton: true
    property url flagSource: ""
    property string languageText: ""
    property bool showSetupButton: true
    property string setupText: "Einstellungen"
    property bool showDemoButton: false
    property string demoText: "DEMO"
    // Bluetooth state: 0 off (hidden), 1 active, 2 paired, 6 streaming.
    property int bluetoothState: 0
    property bool showWaterTemperature: false
    property string waterTemperatureText: "–"
    // 0 normal, 1 warm, 2 hot, 3 too hot (border colour).
    property int waterTemperatureLevel: 0

    readonly property string iconPath: "qrc:/media/" + StyleController.iconSet + "icons/"

    signal logoClicked()
    signal expertClicked()
    signal keyLockClicked()
    signal backClicked()
    signal warningClicked()
    signal languageClicked()
    signal setupClicked()
    signal demoClicked()

    implicitHeight: 70
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0.0; color: StyleController.headerBackgroundColorStart }
        GradientStop { position: 1.0; color: StyleController.headerBackgroundColorEnd }
    }

    Row {
        id: leftRow
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height
        spacing: 12

        Image {
            objectName: "headerLogo"
            anchors.verticalCenter: parent.verticalCenter
            height: header.height * 0.7
            width: height * 2.6
            source: header.iconPath + "logo.svg"
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
            horizontalAlignment: Image.AlignLeft
            Accessible.role: Accessible.Button
            Accessible.name: "Info"
            MouseArea {
                anchors.fill: parent
                onClicked: header.logoClicked()
            }
        }
        HeaderButton {
            objectName: "headerExpertButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: header.showExpertButton && !header.setupStyle
            text: header.expertText
            iconSource: header.iconPath + "expert_white.svg"
            onClicked: header.expertClicked()
        }
        HeaderButton {
            objectName: "headerKeyLockButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: header.showKeyLockButton && !header.setupStyle
            checked: header.keyLockOn
            iconSource: header.iconPath + (header.keyLockOn ? "key_lock_white.svg" : "key_unlock_white.svg")
            Accessible.name: "Keylock"
            onClicked: header.keyLockClicked()
        }
        HeaderButton {
            objectName: "headerBackButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: header.showBackButton || header.setupStyle
            text: header.backText
            iconSource: header.iconPath + "back_white.svg"
            onClicked: header.backClicked()
        }
        Item {
            objectName: "headerWarningSign"
            property int level: header.warningLevel
            anchors.verticalCenter: parent.verticalCenter
            visible: level > 0
            width: header.height * 0.8
            height: width
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: header.warningLevel === 2 ? "#d32f2f" : "#fbc02d"
            }
            Image {
                anchors.centerIn: parent
                width: parent.width * 0.62
                height: width
                source: header.iconPath + "warning_white.svg"
                sourceSize.width: width
                sourceSize.height: height
            }
            Accessible.role: Accessible.StaticText
            Accessible.name: level === 2 ? "no answer from the control unit" : "warning"
            MouseArea {
                anchors.fill: parent
                onClicked: header.warningClicked()
            }
        }
    }

    Text {
        anchors.centerIn: parent
        visible: header.setupStyle && header.setupTitle !== ""
        width: Math.min(implicitWidth, header.width - leftRow.width - rightRow.width - 40)
        text: header.setupTitle
        elide: Text.ElideRight
        color: "white"
        font.family: "Roboto Condensed"
        font.pixelSize: 28
        font.bold: true
    }

    Row {
        id: rightRow
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height
        spacing: 12

        HeaderButton {
            objectName: "headerLanguageButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: header.showLanguageButton && !header.setupStyle
            text: header.languageText
            Accessible.name: header.languageText !== "" ? header.languageText : "language"
            iconSource: header.flagSource
            onClicked: header.languageClicked()
        }
        HeaderButton {
            objectName: "headerSetupButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: header.showSetupButton && !header.setupStyle
            text: header.setupText
            iconSource: header.iconPath + "settings_white.svg"
            onClicked: header.setupClicked()
        }
        HeaderButton {
            objectName: "headerDemoButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: header.showDemoButton && !header.setupStyle
            text: header.demoText
            iconSource: header.iconPath + "demo_white.svg"
            onClicked: header.demoClicked()
        }
        Image {
            objectName: "headerBluetoothIcon"
            property int state: header.bluetoothState
            anchors.verticalCenter: parent.verticalCenter
            visible: header.bluetoothState === 1 || header.bluetoothState === 2 || header.bluetoothState === 6
            height: header.height * 0.55
            width: height
            sourceSize.width: width
            sourceSize.height: height
            source: header.iconPath + (header.bluetoothState === 6 ? "bluetooth_stream_white.svg"
                                       : header.bluetoothState === 2 ? "bluetooth_paired_white.svg"
                                                                     : "bluetooth_white.svg")
            Accessible.role: Accessible.StaticText
            Accessible.name: "Bluetooth"
        }
        Rectangle {
            objectName: "headerWaterTemperature"
            anchors.verticalCenter: parent.verticalCenter
            visible: header.showWaterTemperature
            height: header.height * 0.7
            width: temperatureRow.implicitWidth + 24
            radius: 10
            color: Qt.rgba(1, 1, 1, 0.15)
            border.width: 3
            border.color: ["white", "#fbc02d", "#f57c00", "#d32f2f"][Math.max(0, Math.min(3, header.waterTemperatureLevel))]
            Row {
                id: temperatureRow
                anchors.centerIn: parent
                spacing: 4
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    height: header.height * 0.45
                    width: height
                    sourceSize.width: width
                    sourceSize.height: height
                    source: header.iconPath + "temperature_white.svg"
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: header.waterTemperatureText
                    color: "white"
                    font.family: "Roboto Condensed"
                    font.pixelSize: 26
                }
            }
        }
    }
}
