import QtQuick 2.15
import QtQuick.Controls 2.15
import "../qml/helper"
import "../qml/pop-ups"

// Device information: one line per board on the bus (name and bus address,
// bus status, software id, version), the service contact, and the licence
// viewer as a sub-view. A board that has not reported (address 255) is not
// listed. `goBack()` steps out of the licence viewer first.
Rectangle {
    id: view
    objectName: "DeviceInfoCustomerServiceView.qml"
    color: StyleController.backgroundColorPsm

    // Parameter that reports the software information of every board.
    readonly property int softwareInfoParam: 10101
    readonly property var columnWidths: [0.42, 0.16, 0.22, 0.20]

    function goBack() {
        if (stack.depth <= 1)
            return false
        if (stack.currentItem && typeof stack.currentItem.goBack === "function" && stack.currentItem.goBack())
            return true
        stack.pop()
        return true
    }
    function hex(v) {
        var t = deviceController.convertIntToHexString(v)
        return "0x" + (t.length < 2 ? "0" : "") + t
    }

    Component.onCompleted: deviceController.requestValues(softwareInfoParam)

    StackView {
        id: stack
        objectName: "deviceInfoStack"
        anchors.fill: parent
        initialItem: boardsPage
        pushEnter: null
        pushExit: null
        popEnter: null
        popExit: null
    }

    Component {
        id: boardsPage
        Item {
            SetupText {
                id: heading
                x: 32
                y: 20
                heading: true
                text: languageController.emptyString + qsTr("Geräte-Info")
            }
            Row {
                id: titles
                anchors.top: heading.bottom
                anchors.topMargin: 12
                x: 32
                width: parent.width - 64
                Repeater {
                    model: [QT_TR_NOOP("Platine (Adresse)"), QT_TR_NOOP("Busstatus"), QT_TR_NOOP("Software-ID"), QT_TR_NOOP("Version")]
                    SetupText {
                        width: titles.width * view.columnWidths[index]
                        text: languageController.emptyString + qsTr(modelData)
                        font.bold: true
                    }
                }
            }
            ListView {
                id: boards
                objectName: "boardList"
                anchors.top: titles.bottom
                anchors.topMargin: 6
                anchors.bottom: contact.top
                anchors.bottomMargin: 12
                x: 32
                width: parent.width - 64
                clip: true
                model: softwareInfoModel
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar { policy: boards.contentHeight > boards.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }
                delegate: Rectangle {
                    objectName: "boardLine_" + model.board
                    width: boards.width
                    visible: model.received
                    height: visible ? 44 : 0
                    color: index % 2 ? "transparent" : StyleController.backgroundColorGrid
                    Row {
                        anchors.fill: parent
                        Repeater {
                            model: [languageController.emptyString + deviceController.getDeviceName(iicAddress) + " (" + view.hex(iicAddress) + ")",
                                    String(iicStatus), String(softwareID),
                                    softwareHighVersion + "." + softwareLowVersion]
                            SetupText {
                                width: boards.width * view.columnWidths[index]
                                height: 44
                                leftPadding: index === 0 ? 8 : 0
                                text: modelData
                                font.pixelSize: 20
                                elide: Text.ElideRight
                                wrapMode: Text.NoWrap
                            }
                        }
                    }
                }
            }
            Rectangle {
                id: contact
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                x: 32
                width: parent.width - 64
                height: 110
                radius: StyleController.buttonRadius
                color: "white"
                border.width: 1
                border.color: StyleController.buttonBorderColor
                Column {
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: licenseButton.left
                    anchors.rightMargin: 16
                    spacing: 4
                    SetupText {
                        width: parent.width
                        font.bold: true
                        text: languageController.emptyString + qsTr("Kundendienst")
                    }
                    SetupText {
                        objectName: "serviceContactText"
                        width: parent.width
                        font.pixelSize: 20
                        text: languageController.emptyString
                              + qsTr("vanto Service · Telefon +49 (0)000 000000 · service@example.com")
                    }
                }
                CustomButton {
                    id: licenseButton
                    objectName: "openLicensesButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    text: languageController.emptyString + qsTr("Softwarelizenzen")
                    onClicked: stack.push(Qt.resolvedUrl("psm-subviews/SoftwareLicenseInfoView.qml"))
                }
            }
        }
    }
}
