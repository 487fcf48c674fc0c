import QtQuick 2.15
import QtQuick.Controls 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"
import "../accordionItems"
import "../helper/ParamLogic.js" as ParamLogic

// What is massaged and how: body area and technique (each through its
// pop-up), continuous or pulsing jets, and the remaining time.
Flickable {
    id: section
    objectName: "massageSection"

    // Fresh values when the section opens.
    Component.onCompleted: {
        deviceController.requestValues(EnumProviderClass.PARAM_BODY_AREA)
        deviceController.requestValues(EnumProviderClass.PARAM_BACKGROUND_PROGRAM)
        deviceController.requestValues(EnumProviderClass.PARAM_MASSAGE_PROGRAM)
        deviceController.requestValues(EnumProviderClass.PARAM_MASSAGE_TYPE)
    }

    signal bodyAreaClicked()
    signal techniqueClicked()

    readonly property string iconPath: "qrc:/media/" + StyleController.iconSet + "icons/"
    readonly property int area: ParamLogic.isMarker(massageController.bodyArea.value) ? -1
                                                                                       : Number(massageController.bodyArea.value)
    readonly property int technique: ParamLogic.isMarker(massageController.massageProgram.value) ? -1
                                                                                                 : Number(massageController.massageProgram.value)
    readonly property bool backgroundProgramRunning: {
        var p = Number(massageController.backgroundProgram.value)
        return !ParamLogic.isMarker(p) && p !== EnumProviderClass.PROGRAM_OFF
    }

    function areaIcon(a) {
        switch (a) {
        case EnumProviderClass.NECK_SHOULDER: return "area_neck_shoulders.svg"
        case EnumProviderClass.LUMBAR_AREA: return "area_lower_back.svg"
        case EnumProviderClass.LOWERBODY: return "area_legs.svg"
        case EnumProviderClass.UPPERBODY: return "area_back.svg"
        case EnumProviderClass.POINT: return "nozzle.svg"
        }
        return "area_full_body.svg"
    }
    function areaText() {
        if (backgroundProgramRunning)
            return massageController.convertBackgroundProgram(Number(massageController.backgroundProgram.value))
        var t = area > 0 ? massageController.convertBodyArea(area) : ""
        return t !== "" ? t : "–"
    }

    clip: true
    contentWidth: width
    contentHeight: column.height + 16
    boundsBehavior: Flickable.StopAtBounds
    ScrollIndicator.vertical: ScrollIndicator {}

    Column {
        id: column
        x: 24
        y: 8
        width: section.width - 48

        MassageAreaAndProgramColumn {
            width: parent.width
            areaTitle: languageController.emptyString + qsTr("Massageprogramm")
            areaText: languageController.emptyString + section.areaText()
            areaImage: section.iconPath + section.areaIcon(section.area)
            techniqueTitle: languageController.emptyString + qsTr("Massagetechnik")
            techniqueText: {
                var t = section.technique > 0 ? massageController.convertMassageTechnique(section.technique) : ""
                return languageController.emptyString + (t !== "" ? t : "–")
            }
            techniqueIcon: section.iconPath + "massage.svg"
            onAreaClicked: section.bodyAreaClicked()
            onTechniqueClicked: section.techniqueClicked()
        }
        MassageTypeItem {
            width: parent.width
            title: languageController.emptyString + qsTr("Massageart")
            continuousText: languageController.emptyString + qsTr("Kontinuierlich")
            pulseText: languageController.emptyString + qsTr("Pulsierend")
            param: massageController.massageType
            onTypeClicked: massageController.setMassageType(type)
        }
        MassageTimeItem {
            width: parent.width
            title: languageController.emptyString + qsTr("Massagezeit")
            unit: languageController.emptyString + qsTr("Minuten")
            param: massageController.massageTime
            adjustable: deviceController.switchTimeSetting
            format: function (v) { return massageController.convertMassageTime(v) }
            onUpClicked: massageController.setMassageTime(EnumProviderClass.UP)
            onDownClicked: massageController.setMassageTime(EnumProviderClass.DOWN)
        }
    }
}
