import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "helper"

// Start screen of a session: the picture of the lounger, how to start, and a
// touch anywhere that makes the lounger ready. Where no payment or code is
// needed, a quick-start button begins a massage at once.
Item {
    id: view
    objectName: "LoginView.qml"
    anchors.fill: parent

    readonly property string picturePath: deviceController.switchLedSpaActivated
                                          ? "/media/sd_card/photos/ondavia_spa_login.png"
                                          : "/media/sd_card/photos/ondavia_login.png"
    readonly property bool quickStartShown: deviceController.switchQuickStartOn
                                            && !deviceController.switchPinCodeEnabled
                                            && !deviceController.switchNfcTagCreditFunction
                                            && !deviceController.switchPayment

    Component.onCompleted: {
        deviceController.requestValues(EnumProviderClass.PARAM_BODY_SIZE)
        deviceController.requestValues(EnumProviderClass.PARAM_SHOULDER_WIDTH)
        audioListModel.requestAudioDirList()
    }

    SdCardPicture {
        anchors.fill: parent
        available: deviceController.platformFileExists(view.picturePath)
        source: deviceController.platformFileUrl(view.picturePath)
    }

    // A touch anywhere outside the buttons.
    MouseArea {
        objectName: "loginTouchArea"
        anchors.fill: parent
        onClicked: deviceController.setCurrentDeviceState(EnumProviderClass.READY_IDLE)
    }

    Rectangle {
        id: card
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: parent.width * 0.05
        anchors.topMargin: parent.height * 0.08
        width: parent.width * 0.43
        height: steps.height + 64
        radius: Math.max(12, StyleController.buttonRadius)
        color: Qt.rgba(1, 1, 1, 0.86)
        border.width: 1
        border.color: StyleController.buttonBorderColor

        Column {
            id: steps
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 32
            spacing: 22

            Text {
                width: parent.width
                text: languageController.emptyString + qsTr("So starten Sie Ihre Massage:")
                wrapMode: Text.WordWrap
                color: StyleController.textColor1
                font.family: "Roboto Condensed"
                font.pixelSize: 34
                font.bold: true
            }
            Repeater {
                model: [languageController.emptyString + qsTr("Legen Sie sich bequem auf die Liege."),
                    languageController.emptyString + qsTr("Berühren Sie den Bildschirm."),
                    languageController.emptyString + qsTr("Wählen und starten Sie Ihre Massage.")]
                Row {
                    width: steps.width
                    spacing: 18
                    Rectangle {
                        width: 48
                        height: 48
                        radius: 24
                        color: StyleController.buttonActiveColor
                        Text {
                            anchors.centerIn: parent
                            text: index + 1
                            color: StyleController.textColor2
                            font.family: "Roboto Condensed"
                            font.pixelSize: 26
                            font.bold: true
                        }
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: steps.width - 48 - 18
                        text: modelData
                        wrapMode: Text.WordWrap
                        color: StyleController.textColor1
                        font.family: "Roboto Condensed"
                        font.pixelSize: 26
                    }
                }
            }
        }
    }

    // The call to touch, breathing gently.
    Rectangle {
        anchors.horizontalCenter: card.horizontalCenter
        anchors.top: card.bottom
        anchors.topMargin: parent.height * 0.05
        width: touchText.implicitWidth + 64
        height: 64
        radius: 32
        color: Qt.rgba(1, 1, 1, 0.86)
        border.width: 1
        border.color: StyleController.buttonBorderColor
        Text {
            id: touchText
            // A few pulses when the screen appears, then still: the login screen is
            // the idle screen, and an endless animation redraws the panel all day.
            SequentialAnimation on opacity {
                loops: 3
                NumberAnimation { to: 0.5; duration: 1400; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1.0; duration: 1400; easing.type: Easing.InOutSine }
            }
            anchors.centerIn: parent
            text: languageController.emptyString + qsTr("Bitte berühren Sie den Bildschirm")
            color: StyleController.textColor1
            font.family: "Roboto Condensed"
            font.pixelSize: 26
        }
    }

    CustomButton {
        objectName: "loginQuickStartButton"
        visible: view.quickStartShown
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: parent.width * 0.05
        anchors.bottomMargin: parent.height * 0.07
        width: 300
        height: 84
        highlighted: true
        fontPixelSize: 28
        text: languageController.emptyString + qsTr("Schnellstart")
        iconSource: "qrc:/media/" + StyleController.iconSet + "icons/play_white.svg"
        onClicked: {
            massageController.setStartWithIndividualMassageView(true)
            deviceController.setCurrentDeviceState(EnumProviderClass.QUICK_START_SESSION)
        }
    }
}
