import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"

// What one quick-start button starts: a body area, a programme, or nothing
// (the button is not shown). Clinic loungers offer their therapy programmes
// instead of the wellness programmes. The choice is reported by `chosen`;
// the set-up view keeps it until the operator leaves the view.
CustomPopup {
    id: popup
    objectName: "quickstartButtonConfigPopup"

    // Code of the button being edited (0: not in use, -1: none).
    property int current: -1
    readonly property bool clinic: deviceController.applianceType === EnumProviderClass.CLINIC
    readonly property var codes: {
        var list = [EnumProviderClass.BUTTON_OFF, EnumProviderClass.BC_TOTALBODY, EnumProviderClass.BC_UPPERBODY,
                    EnumProviderClass.BC_NECK_SHOULDER, EnumProviderClass.BC_LUMBAR_AREA, EnumProviderClass.BC_LOWERBODY]
        var programs = clinic
                ? [EnumProviderClass.BC_TOTALBODY_PROGRAM, EnumProviderClass.BC_UPPERBODY_PROGRAM,
                   EnumProviderClass.BC_SHOULDER_PROGRAM, EnumProviderClass.BC_LUMBAR_PROGRAM,
                   EnumProviderClass.BC_LOWERBODY_PROGRAM, EnumProviderClass.BC_UPPER_THIGH_PROGRAM,
                   EnumProviderClass.BC_LYMPH_TOTALBODY, EnumProviderClass.BC_LYMPH_LOWERBODY,
                   EnumProviderClass.BC_LYMPH_UPPER_THIGH]
                : [EnumProviderClass.BC_FIT_LEGS, EnumProviderClass.BC_HEALTHY_BACK,
                   EnumProviderClass.BC_PURE_RELAXATION, EnumProviderClass.BC_STRONG_SHOULDERS,
                   EnumProviderClass.BC_PERK_UP]
        list = list.concat(programs)
        // A code set elsewhere (another variant's programme) stays choosable.
        if (current > 0 && list.indexOf(current) < 0)
            list.push(current)
        return list
    }

    signal chosen(int code)

    function openFor(code) {
        current = code
        open()
    }
    function nameOf(code) {
        if (code === EnumProviderClass.BUTTON_OFF)
            return languageController.emptyString + qsTr("Nicht belegt")
        var name = massageController.convertBodyArea(code)
        return name !== "" ? languageController.emptyString + name : String(code)
    }

    title: languageController.emptyString + qsTr("Massageprogramm auswählen")
    showOk: false
    cancelText: languageController.emptyString + qsTr("Abbrechen")
    width: 960
    bodyHeight: Math.min(520, grid.height + 48)
    onCancelClicked: close()

    Flickable {
        anchors.fill: parent
        anchors.margins: 24
        clip: true
        contentHeight: grid.height
        boundsBehavior: Flickable.StopAtBounds
        Grid {
            id: grid
            width: parent.width
            columns: 3
            spacing: 14
            Repeater {
                model: popup.codes
                CustomButton {
                    objectName: "quickstartCode" + modelData
                    width: (grid.width - 2 * grid.spacing) / 3
                    height: 72
                    text: popup.nameOf(modelData)
                    checked: popup.current === modelData
                    onClicked: {
                        popup.close()
                        popup.chosen(modelData)
                    }
                }
            }
        }
    }
}
