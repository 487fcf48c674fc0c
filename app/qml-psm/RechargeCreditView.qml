import QtQuick 2.15
import QtQuick.Controls 2.15
import Tq.Controller.EnumProvider 1.0
import "../qml/helper"
import "../qml/pop-ups"
import "../qml/helper/ParamLogic.js" as ParamLogic

// A guest's card: the credit it is to carry (sessions or minutes) and the
// body size and shoulder width it remembers. Body size and shoulder width
// are the lounger's own parameters (shown as reported); the credit is chosen
// here and written when the card is held to the reader.
Item {
    id: view
    objectName: "RechargeCreditView.qml"

    property int creditType: EnumProviderClass.PARAM_TYPE_SESSION
    property int creditValue: -1
    // Confirmation of the last card written in this visit.
    property string writtenText: ""

    readonly property var size: massageController.bodySize
    readonly property var shoulder: massageController.shoulderWidth
    readonly property bool imperial: deviceController.switchUnitSystem
    // "(imperial, …)" makes the conversions below follow the reported unit switch.
    readonly property string lengthUnit: (imperial, languageController.emptyString + deviceController.getUnitOfLength())
    readonly property bool sizeValid: ParamLogic.isValid(size)
    readonly property int sizeShown: sizeValid ? (imperial, deviceController.convertUnitOfLengthFromController(Number(size.value))) : -1
    // One step in the unit shown.
    readonly property int sizeStep: {
        var s = Math.max(1, Math.round(ParamLogic.stepOf(size, 1)))
        return imperial ? Math.max(1, Math.round(s / 2.54)) : s
    }
    // Bounds in the unit shown whose conversion back stays within the record.
    readonly property var sizeBounds: {
        if (!sizeValid)
            return { lo: 0, hi: -1 }
        var lo = deviceController.convertUnitOfLengthFromController(Number(size.min))
        var hi = deviceController.convertUnitOfLengthFromController(Number(size.max))
        while (lo <= hi && deviceController.convertUnitOfLengthToController(lo) < Number(size.min))
            ++lo
        while (hi >= lo && deviceController.convertUnitOfLengthToController(hi) > Number(size.max))
            --hi
        return { lo: lo, hi: hi, unit: imperial }
    }
    readonly property var shoulderChoices: {
        var list = []
        if (!ParamLogic.isValid(shoulder))
            return list
        var step = Math.max(1, Math.round(ParamLogic.stepOf(shoulder, 1)))
        for (var w = Number(shoulder.min); w <= Number(shoulder.max) && list.length < 8; w += step)
            list.push(w)
        return list
    }

    // The credit with its unit in the form the number takes ("1 Minute(n)").
    function creditText(type, value) {
        return type === EnumProviderClass.PARAM_TYPE_MINUTES ? languageController.emptyString + qsTr("%n Minute(n)", "", value)
                                                             : languageController.emptyString + qsTr("%n Session(s)", "", value)
    }
    function shoulderName(width) {
        if (width === EnumProviderClass.SMALL)
            return languageController.emptyString + qsTr("Schmal (S)")
        if (width === EnumProviderClass.MEDIUM)
            return languageController.emptyString + qsTr("Mittel (M)")
        if (width === EnumProviderClass.LARGE)
            return languageController.emptyString + qsTr("Breit (L)")
        return String(width)
    }
    function setSize(shown) {
        massageController.setBodySize(Math.max(sizeBounds.lo, Math.min(sizeBounds.hi, shown)))
    }

    Component.onCompleted: {
        deviceController.requestValues(EnumProviderClass.PARAM_NFC_TAG_CREDIT)
        deviceController.requestValues(EnumProviderClass.PARAM_BODY_SIZE)
        deviceController.requestValues(EnumProviderClass.PARAM_SHOULDER_WIDTH)
    }

    Flickable {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: footNote.top
        anchors.bottomMargin: 16
        contentHeight: form.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        Column {
            id: form
            width: parent.width
            topPadding: 16

            SetupFormRow {
                width: form.width
                text: languageController.emptyString + qsTr("Guthaben")
                iconSource: "qrc:/media/" + StyleController.iconSet + "icons/nfc_card.svg"
                hint: languageController.emptyString + qsTr("Wird beim Beschreiben auf die Karte gesetzt")
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 20
                    SetupText {
                        objectName: "creditText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: view.creditValue >= 0 ? view.creditText(view.creditType, view.creditValue) : "–"
                        font.pixelSize: 28
                    }
                    CustomButton {
                        objectName: "creditButton"
                        width: 160
                        height: 68
                        text: languageController.emptyString + qsTr("Ändern")
                        onClicked: setCreditPopup.openFor(view.creditType, view.creditValue)
                    }
                }
            }
            SetupFormRow {
                width: form.width
                text: languageController.emptyString + qsTr("Körpergröße")
                iconSource: "qrc:/media/" + StyleController.iconSet + "icons/body_size.svg"
                hint: languageController.emptyString + qsTr("Wert antippen, um ihn einzugeben")
                HorizontalCustomSpinBox {
                    objectName: "bodySizeSpin"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    param: view.size
                    unit: view.lengthUnit
                    format: function (v) { return String(view.sizeShown) }
                    onUpClicked: view.setSize(view.sizeShown + view.sizeStep)
                    onDownClicked: view.setSize(view.sizeShown - view.sizeStep)
                    onValueClicked: numpad.openFor(languageController.emptyString + qsTr("Körpergröße"),
                                                   view.sizeBounds.lo, view.sizeBounds.hi, view.sizeShown, view.lengthUnit,
                                                   function (v) { view.setSize(v) })
                }
            }
            SetupFormRow {
                width: form.width
                text: languageController.emptyString + qsTr("Schulterbreite")
                iconSource: "qrc:/media/" + StyleController.iconSet + "icons/shoulder_width.svg"
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                    SetupText {
                        visible: view.shoulderChoices.length === 0
                        anchors.verticalCenter: parent.verticalCenter
                        text: "–"
                    }
                    Repeater {
                        model: view.shoulderChoices
                        CustomButton {
                            objectName: "shoulderWidth" + modelData
                            width: 150
                            height: 68
                            text: view.shoulderName(modelData)
                            checked: Number(view.shoulder.value) === modelData
                            onClicked: massageController.setShoulderWidth(modelData)
                        }
                    }
                }
            }
            Item {
                width: form.width
                height: 200
                CustomButton {
                    id: writeButton
                    objectName: "writeCardButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    anchors.topMargin: 40
                    width: 380
                    height: 84
                    highlighted: true
                    enabled: view.creditValue >= 0
                    text: languageController.emptyString + qsTr("Karte beschreiben")
                    iconSource: "qrc:/media/" + StyleController.iconSet + "icons/nfc_card_white.svg"
                    onClicked: rechargePopup.openFor(view.creditType, view.creditValue,
                                                     view.sizeShown,
                                                     ParamLogic.isValid(view.shoulder) ? Number(view.shoulder.value) : -1)
                }
                SetupText {
                    objectName: "cardWrittenText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: writeButton.bottom
                    anchors.topMargin: 20
                    visible: view.writtenText !== ""
                    text: view.writtenText
                }
            }
        }
    }

    SetupNote {
        id: footNote
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 32
        text: languageController.emptyString + qsTr("Guthaben festlegen, dann „Karte beschreiben“ wählen und die Karte an den Kartenleser halten, bis die Meldung erscheint.")
    }

    NfcCreditSetCreditPopup {
        id: setCreditPopup
        onAccepted: {
            view.creditType = type
            view.creditValue = value
        }
    }
    NfcCreditRechargePopup {
        id: rechargePopup
        onWritten: view.writtenText = languageController.emptyString + qsTr("Karte beschrieben:") + " "
                                      + view.creditText(creditType, creditValue)
    }
    NumpadPopup { id: numpad }
}
