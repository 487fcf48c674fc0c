import QtQuick 2.15
import "../qml/helper"

// The warnings the control unit reports now, one line per set bit, and the
// operator's reset of them. The list follows every report of the word.
Rectangle {
    id: view
    objectName: "CurrentWarningsView.qml"
    color: StyleController.backgroundColorPsm

    readonly property var warningTexts: [QT_TR_NOOP("IIC bus timeout"), QT_TR_NOOP("Frequency converter connection")]
    property var activeBits: []

    function refresh() {
        var bits = []
        for (var bit = 0; bit < warningTexts.length; ++bit)
            if (errorController.hasCurrentWarning(bit))
                bits.push(bit)
        activeBits = bits
    }

    Component.onCompleted: {
        refresh()
        errorController.requestValues()
    }
    Connections {
        target: errorController
        function onCurrentWarningList1Changed() { view.refresh() }
    }

    SetupText {
        id: heading
        x: 32
        y: 24
        heading: true
        text: languageController.emptyString + qsTr("Aktuelle Warnungen")
    }
    Column {
        id: list
        objectName: "warningList"
        anchors.top: heading.bottom
        anchors.topMargin: 24
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 32
        anchors.rightMargin: 32
        spacing: 12
        Repeater {
            model: view.activeBits
            Rectangle {
                width: list.width
                height: 72
                radius: StyleController.buttonRadius
                color: "#fff4d6"
                border.width: 2
                border.color: "#fbc02d"
                Image {
                    id: sign
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40
                    height: 40
                    source: "qrc:/media/" + StyleController.iconSet + "icons/warning.svg"
                    sourceSize.width: width
                    sourceSize.height: height
                }
                SetupText {
                    objectName: "warningText" + modelData
                    anchors.left: sign.right
                    anchors.leftMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    text: languageController.emptyString + qsTr(view.warningTexts[modelData])
                    font.pixelSize: 26
                }
            }
        }
        SetupText {
            objectName: "noWarningsText"
            visible: view.activeBits.length === 0
            text: languageController.emptyString + qsTr("Keine Warnungen vorhanden.")
        }
    }
    CustomButton {
        objectName: "resetWarningsButton"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        anchors.horizontalCenter: parent.horizontalCenter
        width: 360
        highlighted: true
        text: languageController.emptyString + qsTr("Warnungen zurücksetzen")
        onClicked: errorController.resetWarnings()
    }
}
