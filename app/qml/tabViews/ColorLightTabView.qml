import QtQuick 2.15
import QtQuick.Controls 2.15
import "../helper"

// Colour light of the lounger: program, individual colour, program
// intensity and effect illumination, each changed through its pop-up. The
// section gives the texts and colours; a tap on a row reports its signal.
Flickable {
    id: view
    objectName: "colorLightTabView"

    signal programClicked()
    signal colorClicked()
    signal intensityClicked()
    signal effectIlluminationClicked()

    property string programTitle: ""
    property string programText: ""
    property string colorTitle: ""
    property string colorText: ""
    // Transparent: no colour patch.
    property color colorSwatch: "transparent"
    property string intensityTitle: ""
    // The program intensity as reported (−1 or 65535: not yet).
    property int intensity: -1
    property string effectTitle: ""
    property string effectText: ""
    property color effectSwatch: "transparent"

    readonly property string iconPath: "qrc:/media/" + StyleController.iconSet + "icons/"

    clip: true
    contentWidth: width
    contentHeight: column.height + 16
    boundsBehavior: Flickable.StopAtBounds
    ScrollIndicator.vertical: ScrollIndicator {}

    Column {
        id: column
        x: 24
        y: 8
        width: view.width - 48

        Accordion_ItemSingle {
            objectName: "colorLightProgramRow"
            width: parent.width
            title: view.programTitle
            iconSource: view.iconPath + "colour_light.svg"
            valueText: view.programText
            onClicked: view.programClicked()
        }
        Accordion_ItemSingle {
            objectName: "colorLightRgbRow"
            width: parent.width
            title: view.colorTitle
            iconSource: view.iconPath + "edit.svg"
            valueText: view.colorText
            swatchColor: view.colorSwatch
            onClicked: view.colorClicked()
        }
        Accordion_ItemSingle {
            objectName: "colorLightIntensityRow"
            width: parent.width
            title: view.intensityTitle
            iconSource: view.iconPath + "light.svg"
            valueText: view.intensity >= 0 && view.intensity !== 65535 ? String(view.intensity) : "–"
            onClicked: view.intensityClicked()
        }
        Accordion_ItemSingle {
            objectName: "effectIlluminationRow"
            width: parent.width
            title: view.effectTitle
            iconSource: view.iconPath + "beauty_light.svg"
            valueText: view.effectText
            swatchColor: view.effectSwatch
            onClicked: view.effectIlluminationClicked()
        }
    }
}
