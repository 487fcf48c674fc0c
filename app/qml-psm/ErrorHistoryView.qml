import QtQuick 2.15
import QtQuick.Controls 2.15
import "../qml/helper"

// The control unit's error history: an entry is listed once it holds an
// error number, with the error as "E" and the number, the date, the device
// state the error came up in and whether it is still active.
Rectangle {
    id: view
    objectName: "ErrorHistoryView.qml"
    color: StyleController.backgroundColorPsm

    // Parameter that reports the whole history.
    readonly property int historyParam: 10102
    readonly property var columnWidths: [0.09, 0.15, 0.30, 0.30, 0.16]

    function twoDigits(v) { return (v < 10 ? "0" : "") + v }
    function dateText(d, m, y, hh, mm) {
        if (d === 255 || m === 255 || y === 65535 || d === 0)
            return "–"
        return twoDigits(d) + "." + twoDigits(m) + "." + y + " " + twoDigits(hh) + ":" + twoDigits(mm)
    }

    Component.onCompleted: deviceController.requestValues(historyParam)

    SetupText {
        id: heading
        x: 32
        y: 24
        heading: true
        text: languageController.emptyString + qsTr("Fehlerhistorie")
    }
    Row {
        id: titles
        anchors.top: heading.bottom
        anchors.topMargin: 16
        x: 32
        width: parent.width - 64
        Repeater {
            model: [QT_TR_NOOP("Nr."), QT_TR_NOOP("Fehler"), QT_TR_NOOP("Datum"), QT_TR_NOOP("Gerätestatus"), QT_TR_NOOP("Status")]
            SetupText {
                width: titles.width * view.columnWidths[index]
                text: languageController.emptyString + qsTr(modelData)
                font.bold: true
            }
        }
    }
    ListView {
        id: list
        objectName: "errorHistoryList"
        anchors.top: titles.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        x: 32
        width: parent.width - 64
        clip: true
        model: errorHistoryModel
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        delegate: Rectangle {
            objectName: "historyEntry" + model.slot
            width: list.width
            visible: model.errorNumber > 0
            height: visible ? 60 : 0
            color: model.active ? "#fde3e3" : (index % 2 ? "transparent" : StyleController.backgroundColorGrid)
            Row {
                anchors.fill: parent
                Repeater {
                    model: [String(slot),
                            "E" + errorNumber,
                            view.dateText(dateTimeDay, dateTimeMonth, dateTimeYear, dateTimeHour, dateTimeMinute),
                            deviceController.getReadableDeviceState(currentDeviceStatus),
                            active ? languageController.emptyString + qsTr("Aktiv") : "-"]
                    SetupText {
                        width: list.width * view.columnWidths[index]
                        height: 60
                        text: modelData
                        elide: Text.ElideRight
                        wrapMode: Text.NoWrap
                        font.bold: index === 1
                    }
                }
            }
        }
    }
    SetupText {
        objectName: "noHistoryText"
        anchors.centerIn: list
        visible: list.contentHeight < 1
        text: languageController.emptyString + qsTr("Keine Einträge vorhanden.")
    }
}
