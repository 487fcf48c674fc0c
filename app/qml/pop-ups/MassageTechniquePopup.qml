import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"
import "../helper/ParamLogic.js" as ParamLogic

// Massage technique of the running massage (or, with `defaultTechnique`, the
// stored default): a tap writes it, the mark follows the report.
CustomPopup {
    id: popup
    objectName: "massageTechniquePopup"

    property bool defaultTechnique: false
    readonly property var record: massageController.massageProgram
    readonly property int shown: {
        var v = defaultTechnique ? record.def : record.value
        return ParamLogic.isMarker(v) ? -1 : Number(v)
    }
    readonly property var techniques: [EnumProviderClass.MIRROR_MASSAGE, EnumProviderClass.PARALLEL_MASSAGE,
        EnumProviderClass.CIRCLE_MASSAGE, EnumProviderClass.STROKE_MASSAGE]

    title: languageController.emptyString + qsTr("Massagetechnik ändern ...")
    okText: languageController.emptyString + qsTr("OK")
    showCancel: false
    bodyHeight: 200
    onOkClicked: close()

    Grid {
        anchors.centerIn: parent
        columns: 2
        spacing: 16
        Repeater {
            model: popup.techniques
            CustomRadioButton {
                objectName: "massageTechnique" + modelData
                width: 340
                height: 72
                text: languageController.emptyString + massageController.convertMassageTechnique(modelData)
                checked: popup.shown === modelData
                onClicked: {
                    if (popup.defaultTechnique)
                        massageController.setMassageProgramDef(modelData)
                    else
                        massageController.setMassageProgram(modelData)
                }
            }
        }
    }
}
