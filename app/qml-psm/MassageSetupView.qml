import QtQuick 2.15
import QtQuick.Controls 2.15
import Tq.Controller.EnumProvider 1.0
import "../qml/helper"
import "../qml/pop-ups"
import "../qml/helper/ParamLogic.js" as ParamLogic

// What a massage starts with: the default body area, the default massage
// technique, the default nozzle speed and the default shoulder width (the
// `def` fields of their parameters).
Item {
    id: view
    objectName: "MassageSetupView.qml"

    readonly property int techniqueDef: ParamLogic.isMarker(massageController.massageProgram.def) ? -1
                                        : Number(massageController.massageProgram.def)
    readonly property var speed: massageController.nozzleSpeed
    readonly property var shoulder: massageController.shoulderWidth
    readonly property int areaDef: ParamLogic.isMarker(massageController.bodyArea.def) ? -1
                                                                                       : Number(massageController.bodyArea.def)
    // The default speed as a record of its own, so the spin box bounds and shows it.
    readonly property var speedDef: ({ value: speed.def, min: speed.min, max: speed.max, step: speed.step })
    readonly property bool speedDefValid: ParamLogic.isValid(speedDef) && Number(speed.def) !== 65535
    readonly property int speedStep: Math.max(1, Math.round(ParamLogic.stepOf(speed, 1)))

    // Shoulder widths the record allows, from min to max in its steps.
    readonly property var shoulderChoices: {
        var list = []
        if (!ParamLogic.isValid(shoulder))
            return list
        var step = Math.max(1, Math.round(ParamLogic.stepOf(shoulder, 1)))
        for (var w = Number(shoulder.min); w <= Number(shoulder.max) && list.length < 8; w += step)
            list.push(w)
        return list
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

    function setSpeedDef(v) {
        var lo = Number(speed.min), hi = Number(speed.max)
        massageController.setNozzleSpeedDefValue(Math.max(lo, Math.min(hi, v)))
    }

    Component.onCompleted: {
        deviceController.requestValues(EnumProviderClass.PARAM_BODY_AREA)
        deviceController.requestValues(EnumProviderClass.PARAM_NOZZLE_SPEED)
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
                text: languageController.emptyString + qsTr("Körperbereich bei Massagestart")
                iconSource: "qrc:/media/" + StyleController.iconSet + "icons/massage.svg"
                hint: languageController.emptyString + qsTr("Voreinstellung für jede neue Massage")
                CustomButton {
                    objectName: "bodyAreaDefButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 300
                    height: 68
                    text: view.areaDef > 0 ? languageController.emptyString + massageController.convertBodyArea(view.areaDef)
                                           : "–"
                    onClicked: bodyAreaDefPopup.open()
                }
            }
            SetupFormRow {
                width: form.width
                text: languageController.emptyString + qsTr("Massagetechnik bei Massagestart")
                iconSource: "qrc:/media/" + StyleController.iconSet + "icons/massage.svg"
                hint: languageController.emptyString + qsTr("Voreinstellung für jede neue Massage")
                CustomButton {
                    objectName: "massageTechniqueDefButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 300
                    height: 68
                    readonly property string name: view.techniqueDef > 0
                                                   ? massageController.convertMassageTechnique(view.techniqueDef) : ""
                    text: name !== "" ? languageController.emptyString + name : "–"
                    onClicked: massageTechniqueDefPopup.open()
                }
            }
            SetupFormRow {
                width: form.width
                text: languageController.emptyString + qsTr("Düsengeschwindigkeit bei Massagestart")
                iconSource: "qrc:/media/" + StyleController.iconSet + "icons/nozzle.svg"
                hint: languageController.emptyString + qsTr("Voreinstellung für jede neue Massage")
                HorizontalCustomSpinBox {
                    objectName: "nozzleSpeedDefSpin"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    param: view.speedDefValid ? view.speedDef : null
                    format: function (v) { return String(Math.round(v)) }
                    onUpClicked: view.setSpeedDef(Number(view.speed.def) + view.speedStep)
                    onDownClicked: view.setSpeedDef(Number(view.speed.def) - view.speedStep)
                    onValueClicked: numpad.openFor(languageController.emptyString + qsTr("Düsengeschwindigkeit bei Massagestart"),
                                                   Number(view.speed.min), Number(view.speed.max), Number(view.speed.def), "",
                                                   function (v) { view.setSpeedDef(v) }, view.speedStep)
                }
            }
            SetupFormRow {
                width: form.width
                text: languageController.emptyString + qsTr("Schulterbreite bei Massagestart")
                iconSource: "qrc:/media/" + StyleController.iconSet + "icons/shoulder_width.svg"
                hint: languageController.emptyString + qsTr("Voreinstellung für jede neue Massage")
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
                            objectName: "shoulderWidthDef" + modelData
                            width: 150
                            height: 68
                            text: view.shoulderName(modelData)
                            checked: Number(view.shoulder.def) === modelData
                            onClicked: massageController.setShoulderWidthDef(modelData)
                        }
                    }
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
        text: languageController.emptyString + qsTr("Diese Werte gelten zu Beginn jeder Massage. Der Gast kann sie während der Massage ändern.")
    }

    BodyAreaDefPopup { id: bodyAreaDefPopup }
    MassageTechniqueDefPopup { id: massageTechniqueDefPopup }
    NumpadPopup { id: numpad }
}
