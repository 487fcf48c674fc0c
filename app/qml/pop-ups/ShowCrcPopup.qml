import QtQuick 2.15
import "../helper"

// The checksum of the installed program, as the checksum calculation
// reported it ("–" until it has ended).
CustomPopup {
    id: popup
    objectName: "showCrcPopup"

    title: languageController.emptyString + qsTr("Prüfsumme")
    showCancel: false
    okText: languageController.emptyString + qsTr("OK")
    bodyHeight: 220
    onOkClicked: close()

    Column {
        anchors.centerIn: parent
        width: parent.width - 64
        spacing: 16
        SetupText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: languageController.emptyString + qsTr("Prüfsumme der installierten Software:")
        }
        Text {
            objectName: "crcHashText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
            text: softwareLicenseInfoController.crcHash !== "" ? softwareLicenseInfoController.crcHash : "–"
            color: StyleController.textColor1
            font.family: "Roboto Condensed"
            font.pixelSize: 32
            font.bold: true
        }
    }
}
