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

        NozzlePressureItem {
            width: parent.width
            title: languageController.emptyString + qsTr("Düsendruck")
            param: massageController.nozzlePressure
            onMoved: massageController.setNozzlePressureValue(Math.round(value))
            onUpClicked: massageController.setNozzlePressure(EnumProviderClass.UP)
            onDownClicked: massageController.setNozzlePressure(EnumProviderClass.DOWN)
        }
        NozzleSpeedItem {
            width: parent.width
            title: languageController.emptyString + qsTr("Düsengeschwindigkeit")
            param: massageController.nozzleSpeed
            onMoved: massageController.setNozzleSpeedValue(Math.round(value))
            onUpClicked: massageController.setNozzleSpeed(EnumProviderClass.UP)
            onDownClicked: massageController.setNozzleSpeed(EnumProviderClass.DOWN)
        }
        NozzlePressureAtStartItem {
            width: parent.width
            title: languageController.emptyString + qsTr("Düsendruck beim Start")
            param: massageController.nozzlePressureAtStart
            onMoved: massageController.setNozzlePressureAtStartValue(Math.round(value))
            onUpClicked: massageController.setNozzlePressureAtStart(EnumProviderClass.UP)
            onDownClicked: massageController.setNozzlePressureAtStart(EnumProviderClass.DOWN)
        }
        NozzlePressureMaxItem {
            width: parent.width
            title: languageController.emptyString + qsTr("Maximaler Düsendruck")
            param: massageController.nozzlePressureMax
            onMoved: massageController.setNozzlePressureMaxValue(Math.round(value))
            onUpClicked: massageController.setNozzlePressureMax(EnumProviderClass.UP)
            onDownClicked: massageController.setNozzlePressureMax(EnumProviderClass.DOWN)
        }
    }
}
