import QtQuick 2.15
import "../helper"

// Highest nozzle pressure of a session; the control unit limits the pressure to it. The slider shows the reported record
// (`param`); a settled drag reports `moved(value)`, the arrows one step.
Accordion_Item {
    id: item
    objectName: "nozzlePressureMaxItem"

    property var param: null

    signal moved(real value)
    signal upClicked()
    signal downClicked()

    iconSource: "qrc:/media/" + StyleController.iconSet + "icons/nozzle.svg"
    valueText: slider.valid ? String(Math.round(slider.value)) : "–"
    contentHeight: 64
    inline: true

    NozzlePressureMaxSlider {
        id: slider
        anchors.left: parent.left
        anchors.right: parent.right
        height: 64
        param: item.param
        onMoved: item.moved(value)
        onUpClicked: item.upClicked()
        onDownClicked: item.downClicked()
    }
}
