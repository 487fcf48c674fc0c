import QtQuick 2.15
import QtQuick.VirtualKeyboard 2.15
import QtQuick.VirtualKeyboard.Settings 2.15
import "../helper"

// Text entry with the on-screen keyboard. The opener sets `text` (the
// reported value), `maximumLength` and `prompt`, and takes the result from
// `accepted(text)`. Only Latin-1 characters are taken while `latin1Only`
// (the control unit's text fields are Latin-1 bytes).
CustomPopup {
    id: popup
    objectName: "keyboardPopup"

    property string text: ""
    property string prompt: ""
    property int maximumLength: 32
    property bool latin1Only: true
    readonly property string enteredText: field.text

    signal accepted(string text)

    title: languageController.emptyString + qsTr("Text eingeben")
    okText: languageController.emptyString + qsTr("OK")
    cancelText: languageController.emptyString + qsTr("Abbrechen")
    width: parent ? Math.min(parent.width * 0.9, 1100) : 1100
    bodyHeight: 490
    okEnabled: field.acceptableInput

    onOpened: {
        VirtualKeyboardSettings.locale = "de_DE"
        field.text = popup.text
        field.cursorPosition = field.text.length
        panelPlace = panelSlot.mapToItem(null, 0, 0)
        field.forceActiveFocus()
    }
    onClosed: field.focus = false
    onOkClicked: {
        var result = field.text
        close()
        accepted(result)
    }
    onCancelClicked: close()

    Row {
        id: fieldRow
        anchors.top: parent.top
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16
        SetupText {
            anchors.verticalCenter: parent.verticalCenter
            visible: popup.prompt !== ""
            text: popup.prompt
        }
        CustomTextField {
            id: field
            objectName: "keyboardField"
            width: 520
            maximumLength: popup.maximumLength
            validator: RegularExpressionValidator {
                regularExpression: popup.latin1Only ? /[\x20-\x7e\xa0-\xff]*/ : /.*/
            }
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            onAccepted: if (acceptableInput) popup.okClicked()
        }
        SetupText {
            objectName: "keyboardCount"
            anchors.verticalCenter: parent.verticalCenter
            text: field.length + " / " + popup.maximumLength
        }
    }
    // The keyboard's input context moves the input panel to the window's root
    // item when the field takes focus; the panel then keeps the place of
    // its slot below the field, in window coordinates.
    property point panelPlace: Qt.point(0, 0)
    Item {
        id: panelSlot
        anchors.top: fieldRow.bottom
        anchors.topMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, (parent.height - fieldRow.height - 40) / 0.36)
        height: parent.height - y
    }
    Loader {
        id: panelLoader
        anchors.fill: panelSlot
        active: popup.opened
        sourceComponent: InputPanel {
            objectName: "keyboardInputPanel"
            x: parent === panelLoader ? 0 : popup.panelPlace.x
            y: parent === panelLoader ? 0 : popup.panelPlace.y
            width: panelSlot.width
            visible: true
        }
    }
}
