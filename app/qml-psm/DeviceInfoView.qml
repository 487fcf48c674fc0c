import QtQuick 2.15
import QtQuick.Controls 2.15
import Tq.Controller.EnumProvider 1.0
import "../qml/helper"
import "../qml/pop-ups"
import "psm-subviews"

// The panel itself: its software version, the lounger variant, the
// program's checksum and operating hours, with the resets as a sub-view.
// `goBack()` leaves the resets first.
Rectangle {
    id: view
    objectName: "DeviceInfoView.qml"
    color: StyleController.backgroundColorPsm

    function applianceText(t) {
        switch (Number(t)) {
        case EnumProviderClass.LOUNGE: return qsTr("Lounge")
        case EnumProviderClass.CLINIC: return qsTr("Klinik")
        case EnumProviderClass.US_VERSION: return qsTr("US-Version")
        }
        return "–"
    }
    function goBack() {
        if (stack.depth <= 1)
            return false
        stack.pop()
        return true
    }

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: infoPage
        pushEnter: null
        pushExit: null
        popEnter: null
        popExit: null
    }
    Component {
        id: infoPage
        Column {
            topPadding: 24
            SetupText {
                x: 32
                height: 56
                heading: true
                text: languageController.emptyString + qsTr("Bedienteil")
            }
            SetupFormRow {
                width: view.width
                text: languageController.emptyString + qsTr("Softwareversion")
                SetupText {
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: parent.right
                    font.bold: true
                    text: deviceController.softwareVersionList.length > 0 ? deviceController.softwareVersionList.join(".") : "–"
                }
            }
            SetupFormRow {
                width: view.width
                text: languageController.emptyString + qsTr("Gerätevariante")
                SetupText {
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: parent.right
                    font.bold: true
                    text: languageController.emptyString + view.applianceText(deviceController.applianceType)
                }
            }
            SetupFormRow {
                width: view.width
                text: languageController.emptyString + qsTr("Prüfsumme")
                SetupText {
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: parent.right
                    font.bold: true
                    text: softwareLicenseInfoController.crcHash !== "" ? softwareLicenseInfoController.crcHash : "–"
                }
            }
            SetupFormRow {
                width: view.width
                text: languageController.emptyString + qsTr("Betriebsstunden gesamt")
                EnumerationText {
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: parent.right
                    font.bold: true
                    value: deviceController.operatingHours.value
                    // Hour counters are 32-bit: 255 and 65535 hours are real counts.
                    invalidValues: [-1, 2147483647]
                    suffix: languageController.emptyString + qsTr("h")
                }
            }
            SetupFormRow {
                width: view.width
                text: languageController.emptyString + qsTr("Zurücksetzen")
                CustomButton {
                    objectName: "openResetsButton"
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: parent.right
                    width: 240
                    text: languageController.emptyString + qsTr("Öffnen")
                    onClicked: stack.push(resetsPage)
                }
            }
        }
    }
    Component {
        id: resetsPage
        ResetSettingsView {}
    }
}
