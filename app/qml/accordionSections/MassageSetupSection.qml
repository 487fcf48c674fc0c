import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import QtQuick.Controls 2.15
import "../accordionItems"

// How strong and how fast: the nozzle pressure, its value at the start and
// its maximum, and the nozzle speed.
Flickable {
    id: section
    objectName: "massageSetupSection"

    // Fresh values when the section opens.
    Component.onCompleted: {
        deviceController.requestValues(EnumProviderClass.PARAM_NOZZLE_PRESSURE)
        deviceController.requestValues(EnumProviderClass.PARAM_NOZZLE_SPEED)
        deviceController.requestValues(EnumProviderClass.PARAM_NOZZLE_PRESSURE_AT_START)
        deviceController.requestValues(EnumProviderClass.PARAM_NOZZLE_PRESSURE_MAX)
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

        NozzlePressureItem { width: parent.width }
        NozzleSpeedItem { width: parent.width }
        NozzlePressureAtStartItem { width: parent.width }
        NozzlePressureMaxItem { width: parent.width }
    }
}
