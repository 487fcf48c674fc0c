import QtQuick 2.15
import QtQuick.Controls 2.15

// Base of every pop-up: a modal card in the middle of the window with a
// title band, the pop-up's own content and a row of buttons. The buttons
// only report (`okClicked`, `cancelClicked`); the pop-up decides whether to
// close. Texts come from the pop-up so they follow the language.
Popup {
    id: popup

    property string title: ""
    property string okText: "OK"
    property string cancelText: "Abbrechen"
    property bool showOk: true
    property bool showCancel: true
    property bool okEnabled: true
    // The pop-up's content goes here.
    default property alias content: contentArea.data
    property alias contentArea: contentArea
    // Height of the content between title and buttons; each pop-up sets its own.
    property real bodyHeight: 300

    signal okClicked()
    signal cancelClicked()

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width * 0.62 : 800, 900)
    height: (popupHeader.visible ? popupHeader.height : 0) + bodyHeight + buttonRow.height + 16
    modal: true
    dim: true
    focus: true
    padding: 0
    closePolicy: Popup.NoAutoClose

    Overlay.modal: Rectangle {
        color: StyleController.grayOutEffektColor.valid ? StyleController.grayOutEffektColor : "#99000000"
    }
    background: PopupBackground {}

    contentItem: Column {
        id: column
        spacing: 0
        PopupHeader {
            id: popupHeader
            width: parent.width
            visible: popup.title !== ""
            text: popup.title
        }
        Item {
            id: contentArea
            width: parent.width
            height: popup.bodyHeight
        }
        Row {
            id: buttonRow
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 32
            height: visible ? 96 : 0
            visible: popup.showOk || popup.showCancel
            CancelButton {
                objectName: "popupCancelButton"
                anchors.verticalCenter: parent.verticalCenter
                visible: popup.showCancel
                text: popup.cancelText
                onClicked: popup.cancelClicked()
            }
            OkButton {
                objectName: "popupOkButton"
                anchors.verticalCenter: parent.verticalCenter
                visible: popup.showOk
                enabled: popup.okEnabled
                text: popup.okText
                onClicked: popup.okClicked()
            }
        }
    }
}
