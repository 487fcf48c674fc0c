import QtQuick 2.15
import QtQuick.Controls 2.15
import "../helper"

// The open-source components installed on the panel and where their
// licence texts can be obtained. Choosing a component reports
// `componentChosen(component, files)`; the licence viewer shows its text.
CustomPopup {
    id: popup
    objectName: "softwareLicensePopup"

    readonly property string licenseAddress: "https://example.com/vanto/licenses"

    signal componentChosen(string component, var files)

    title: languageController.emptyString + qsTr("Softwarelizenzen")
    showCancel: false
    okText: languageController.emptyString + qsTr("OK")
    bodyHeight: 460
    onOkClicked: close()

    Column {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12
        SetupText {
            width: parent.width
            text: languageController.emptyString
                  + qsTr("Diese Software enthält Open-Source-Komponenten. Die Lizenztexte erhalten Sie auch unter:")
        }
        Text {
            objectName: "licenseAddress"
            width: parent.width
            text: popup.licenseAddress
            color: StyleController.textColor3
            font.family: "Roboto Condensed"
            font.pixelSize: 24
            font.bold: true
        }
        ListView {
            id: list
            objectName: "licensePopupList"
            width: parent.width
            height: parent.height - y
            clip: true
            model: softwareLicenseInfoController.softwareLicenseInfoModel
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            delegate: Rectangle {
                width: list.width
                height: 60
                color: index % 2 ? "transparent" : StyleController.backgroundColorGrid
                Accessible.role: Accessible.Button
                Accessible.name: model.component
                SetupText {
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    text: model.component
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        popup.componentChosen(model.component, model.files)
                        popup.close()
                    }
                }
            }
            SetupText {
                anchors.centerIn: parent
                visible: list.count === 0
                text: languageController.emptyString + qsTr("Keine Lizenztexte installiert")
            }
        }
    }
}
