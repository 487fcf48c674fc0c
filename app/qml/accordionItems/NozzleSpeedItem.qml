import QtQuick 2.15
import "../helper"

// How fast the nozzles travel. The slider shows the reported record
// (`param`); a settled drag reports `moved(value)`, the arrows one step.
Accordion_Item {
    id: item
    objectName: "nozzleSpeedItem"

    property var param: null

    signal moved(real value)
    signal upClicked()
    signal downClicked()

    iconSource: "qrc:/media/" + StyleController.iconSet + "icons/timer.svg"
    valueText: slider.valid ? String(Math.round(slider.value)) : "–"
    contentHeight: 64
    inline: true

    CustomSlider {
        id: slider
        anchors.left: parent.left
        anchors.right: parent.right
        height: 64
        showValue: false
        param: item.param
        onMoved: item.moved(value)
        onUpClicked: item.upClicked()
        onDownClicked: item.downClicked()
    }
}
