import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../qml/helper"
import "../qml/helper/ParamLogic.js" as ParamLogic

// Lighting: the colour-light program and the intensities of the colour
// programs and of the beauty light, as the control unit reports them.
Rectangle {
    id: view
    objectName: "LightingView.qml"
    color: StyleController.backgroundColorPsm

    readonly property bool reported: !ParamLogic.isMarker(spaController.spaColorProgram.value)

    Component.onCompleted: deviceController.requestValues(EnumProviderClass.PARAM_SPA_COLOR_PROGRAM)

    component Choice: Row {
        id: choice
        property var values: []
        property var labels: []
        property var current: undefined
        property string namePrefix: ""
        signal chosen(int value)
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        anchors.right: parent ? parent.right : undefined
        spacing: 10
        Repeater {
            model: choice.values.length
            CustomButton {
                objectName: choice.namePrefix + choice.values[index]
                width: 126
                text: choice.labels[index]
                checked: choice.current !== undefined && Number(choice.current) === choice.values[index]
                onClicked: choice.chosen(choice.values[index])
            }
        }
    }

    Column {
        anchors.top: parent.top
        anchors.topMargin: 24
        anchors.left: parent.left
        anchors.right: parent.right
        SetupText {
            x: 32
            height: 56
            heading: true
            text: languageController.emptyString + qsTr("Beleuchtung")
        }
        SetupFormRow {
            width: parent.width
            // What the five buttons leave (the controls keep 32 px to the right edge).
            labelWidth: width - 32 - lightModeChoice.width - 12
            text: languageController.emptyString + qsTr("Farblichtprogramm")
            Choice {
                id: lightModeChoice
                namePrefix: "lightMode"
                values: [EnumProviderClass.COLOR_PROGRAM_OFF, EnumProviderClass.COLOR_PROGRAM_RED,
                         EnumProviderClass.COLOR_PROGRAM_GREEN, EnumProviderClass.COLOR_PROGRAM_BLUE,
                         EnumProviderClass.COLOR_PROGRAM_RAINBOW]
                labels: values.map(function (m) { return languageController.emptyString + spaController.convertcolorLightMode(m) })
                current: view.reported ? spaController.colorLightMode : undefined
                onChosen: spaController.setColorLightMode(value)
            }
        }
        SetupFormRow {
            width: parent.width
            text: languageController.emptyString + qsTr("Intensität Farblicht")
            Choice {
                namePrefix: "colorIntensity"
                values: [1, 2, 3]
                labels: ["1", "2", "3"]
                current: view.reported && !ParamLogic.isMarker(spaController.colorLightModeIntensity) ? spaController.colorLightModeIntensity : undefined
                onChosen: spaController.setColorLightModeIntensity(value)
            }
        }
        SetupFormRow {
            width: parent.width
            text: languageController.emptyString + qsTr("Intensität Beauty Light")
            Choice {
                namePrefix: "beautyIntensity"
                values: [1, 2, 3]
                labels: ["1", "2", "3"]
                current: view.reported && !ParamLogic.isMarker(spaController.beautyLightIntensity) ? spaController.beautyLightIntensity : undefined
                onChosen: spaController.setBeautyLightIntensity(value)
            }
        }
    }
}
