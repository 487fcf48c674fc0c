import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../qml/helper"
import "../qml/pop-ups"

// Service functions: the manual session (nozzles moved by hand), the update
// of the panel program from the SD card with its status line, and the
// checksum of the installed software.
Rectangle {
    id: view
    objectName: "ServiceEngineeringView.qml"
    color: StyleController.backgroundColorPsm

    Column {
        anchors.top: parent.top
        anchors.topMargin: 24
        anchors.left: parent.left
        anchors.right: parent.right

        SetupText {
            x: 32
            height: 56
            heading: true
            text: languageController.emptyString + qsTr("Servicetechnik-Einstellungen")
        }
        SetupFormRow {
            width: parent.width
            text: languageController.emptyString + qsTr("Manuelle Sitzung")
            hint: languageController.emptyString + qsTr("Düsen von Hand in Position fahren.")
            CustomButton {
                objectName: "manualSessionButton"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                width: 260
                text: languageController.emptyString + qsTr("Starten")
                onClicked: deviceController.setCurrentDeviceState(EnumProviderClass.MANUAL_SESSION)
            }
        }
        SetupFormRow {
            width: parent.width
            text: languageController.emptyString + qsTr("Software-Update von SD-Karte")
            hint: languageController.emptyString + qsTr("Das Bedienprogramm wird ersetzt, danach startet das Gerät neu.")
            CustomButton {
                objectName: "updateBinaryButton"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                width: 260
                text: languageController.emptyString + qsTr("Update starten")
                iconSource: "qrc:/media/" + StyleController.iconSet + "icons/update.svg"
                onClicked: deviceController.startUpdateBinary()
            }
        }
        SetupFormRow {
            width: parent.width
            text: languageController.emptyString + qsTr("Status des Updates")
            Text {
                objectName: "updateBinaryStateText"
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.right: parent.right
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.WordWrap
                text: deviceController.updateBinaryState !== "" ? deviceController.updateBinaryState : "–"
                color: StyleController.textColor1
                font.family: "Roboto Condensed"
                font.pixelSize: 22
                font.bold: true
            }
        }
        SetupFormRow {
            width: parent.width
            text: languageController.emptyString + qsTr("Prüfsumme der Software")
            CustomButton {
                objectName: "showCrcButton"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                width: 260
                text: languageController.emptyString + qsTr("Anzeigen")
                onClicked: crcPopup.open()
            }
        }
    }

    ShowCrcPopup { id: crcPopup }
}
