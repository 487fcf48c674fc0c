import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "helper"

// Device error: one line per error bit the control unit reports, and the
// reset request. The texts are the service texts of the error list (fixed
// English, as the technician's documentation names them).
Rectangle {
    id: view
    objectName: "ErrorView.qml"
    anchors.fill: parent
    color: StyleController.backgroundColorGrid.valid ? StyleController.backgroundColorGrid : "white"

    readonly property var errorTexts: [
        "CHASSIS SWITCH ERROR (E503)",
        "TEMPERATURE SWITCH ERROR (E550)",
        "WATER TEMPERATURE ERROR (E551)",
        "MOTOR 1 IMPULSE ERROR (E564)",
        "MOTOR 1 END SWITCH HEAD ERROR (E565)",
        "MOTOR 1 END SWITCH FOOT ERROR (E566)",
        "MOTOR 2 IMPULSE ERROR (E664)",
        "MOTOR 2 SWITCH CENTER ERROR (E665)",
        "MOTOR 2 SWITCH OUTSIDE (E666)",
        "MOTOR 3 IMPULSE ERROR (E764)",
        "MOTOR 3 SWITCH CENTER ERROR (E765)",
        "MOTOR 3 SWITCH OUTSIDE (E766)"
    ]
    // The lines shown; rebuilt from the controller on every report of the word.
    property var lines: []

    function refresh() {
        var shown = []
        for (var bit = 0; bit < errorTexts.length; ++bit) {
            if (errorController.hasCurrentError(bit))
                shown.push(errorTexts[bit])
        }
        lines = shown
    }

    Component.onCompleted: refresh()
    Connections {
        target: errorController
        function onCurrentErrorList1Changed() { view.refresh() }
    }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: parent.width * 0.72
        height: parent.height * 0.86
        radius: StyleController.buttonRadius * 2
        color: "white"
        border.width: 1
        border.color: StyleController.buttonBorderColor
    }
    Shadow { target: card }

    Column {
        id: heading
        anchors.top: card.top
        anchors.topMargin: view.height * 0.04
        anchors.horizontalCenter: card.horizontalCenter
        spacing: 10
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            height: 96
            sourceSize.width: width
            sourceSize.height: height
            source: "qrc:/media/" + StyleController.iconSet + "icons/error.svg"
        }
        Text {
            objectName: "errorTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: languageController.emptyString + qsTr("Gerätestörung")
            color: StyleController.textColor1
            font.family: "Roboto Condensed"
            font.pixelSize: 40
            font.bold: true
        }
    }

    Item {
        id: lineArea
        anchors.top: heading.bottom
        anchors.topMargin: view.height * 0.035
        anchors.bottom: resetButton.top
        anchors.bottomMargin: view.height * 0.03
        anchors.horizontalCenter: card.horizontalCenter
        width: card.width * 0.86
        clip: true

        // Up to six lines in one column, more in two.
        Grid {
            id: lineColumn
            objectName: "errorLines"
            anchors.horizontalCenter: parent.horizontalCenter
            columns: view.lines.length > 6 ? 2 : 1
            columnSpacing: 32
            readonly property real cellWidth: (lineArea.width - (columns - 1) * columnSpacing) / columns
            readonly property real lineHeight: Math.min(56, lineArea.height / Math.max(1, Math.ceil(view.lines.length / columns)))

            Repeater {
                model: view.lines
                Item {
                    width: lineColumn.cellWidth
                    height: lineColumn.lineHeight
                    Rectangle {
                        id: dot
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        radius: 7
                        color: "#d32f2f"
                    }
                    Text {
                        objectName: "errorLine"
                        anchors.left: dot.right
                        anchors.leftMargin: 14
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData
                        color: StyleController.textColor1
                        font.family: "Roboto Condensed"
                        font.pixelSize: lineColumn.columns > 1 ? 22 : 28
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 20
                        elide: Text.ElideRight
                    }
                    DividerItem {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                    }
                }
            }
        }
        // A device error without a known bit: say so rather than show nothing.
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: view.lines.length === 0
            text: "–"
            color: StyleController.textColor1
            font.family: "Roboto Condensed"
            font.pixelSize: 32
        }
    }

    CustomButton {
        id: resetButton
        objectName: "resetErrorsButton"
        anchors.bottom: card.bottom
        anchors.bottomMargin: view.height * 0.045
        anchors.horizontalCenter: card.horizontalCenter
        width: 320
        height: 72
        highlighted: true
        iconSource: "qrc:/media/" + StyleController.iconSet + "icons/reset_white.svg"
        text: "Reset errors"
        onClicked: errorController.resetErrors()
    }
}
