import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"
import "../helper/ParamLogic.js" as ParamLogic

// Body area of the running massage: a tap writes it at once, the mark follows
// what the control unit reports. "Position halten" holds the nozzles where
// they are (body area POINT) and gives the remembered area back when
// switched off. While a background program runs it is the program that
// massages: no area is marked, and choosing one ends the program first. With
// `defaultArea` the pop-up edits the stored default instead (BodyAreaDefPopup).
CustomPopup {
    id: popup
    objectName: "bodyAreaPopup"

    property bool defaultArea: false
    readonly property var record: massageController.bodyArea
    readonly property int shown: {
        var v = defaultArea ? record.def : record.value
        return ParamLogic.isMarker(v) ? -1 : Number(v)
    }
    readonly property bool programRunning: {
        var p = massageController.backgroundProgram.value
        return !defaultArea && !ParamLogic.isMarker(p) && Number(p) !== EnumProviderClass.PROGRAM_OFF
    }
    readonly property var areas: [
        { "area": EnumProviderClass.TOTALBODY, "icon": "area_full_body.svg" },
        { "area": EnumProviderClass.UPPERBODY, "icon": "area_back.svg" },
        { "area": EnumProviderClass.NECK_SHOULDER, "icon": "area_neck_shoulders.svg" },
        { "area": EnumProviderClass.LUMBAR_AREA, "icon": "area_lower_back.svg" },
        { "area": EnumProviderClass.LOWERBODY, "icon": "area_legs.svg" }]

    function choose(area) {
        if (defaultArea) {
            massageController.setBodyAreaDef(area)
            return
        }
        if (programRunning)
            massageController.setBackgroundProgram(EnumProviderClass.PROGRAM_OFF)
        massageController.setBodyArea(area)
    }

    title: languageController.emptyString + qsTr("Massageprogramm ändern")
    okText: languageController.emptyString + qsTr("OK")
    showCancel: false
    // Five pictures side by side need more than the usual width, and each
    // label room for one long word ("Lichaamsmassage").
    width: Math.min(parent ? parent.width * 0.76 : 960, 960)
    bodyHeight: defaultArea ? 250 : 330
    onOkClicked: close()

    Column {
        anchors.centerIn: parent
        spacing: 16
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            Repeater {
                model: popup.areas
                CustomRadioButtonWithImage {
                    objectName: "bodyArea" + modelData.area
                    width: 172
                    height: 190
                    text: languageController.emptyString + massageController.convertBodyArea(modelData.area)
                    imageSource: "qrc:/media/" + StyleController.iconSet + "icons/" + modelData.icon
                    checked: !popup.programRunning && popup.shown === modelData.area
                    onClicked: popup.choose(modelData.area)
                }
            }
        }
        CustomCheckBox {
            objectName: "holdPositionCheckBox"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !popup.defaultArea
            enabled: !popup.programRunning
            text: languageController.emptyString + qsTr("Position halten")
            checked: massageController.holdPositionActive
            onToggled: {
                if (on) {
                    if (popup.shown > 0 && popup.shown !== EnumProviderClass.POINT)
                        massageController.setBodyAreaOldVal(popup.shown)
                    massageController.setBodyArea(EnumProviderClass.POINT)
                } else {
                    massageController.setBodyArea(massageController.bodyAreaOldVal())
                }
            }
        }
    }
}
