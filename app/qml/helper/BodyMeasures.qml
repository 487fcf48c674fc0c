import QtQuick 2.15

// The guest's body size and shoulder width as two cards: the size as text
// (a tap asks for the size pop-up) and the width as three choices S, M, L.
// The screen gives the shown values and acts on the signals.
Column {
    id: measures

    property string bodySizeTitle: ""
    property string bodySizeText: "–"
    property string shoulderWidthTitle: ""
    // Values of the three choices (small, medium, large) and the current one.
    property var widthValues: [0, 0, 0]
    property int shoulderWidth: -1
    property var widthLabels: ["S", "M", "L"]

    signal bodySizeClicked()
    signal shoulderWidthChosen(int value)

    spacing: 16

    Rectangle {
        width: measures.width
        height: 112
        radius: StyleController.buttonRadius
        color: sizeArea.pressed ? StyleController.accordionItemActiveColor : StyleController.buttonColor
        border.width: StyleController.buttonBorderWidth
        border.color: StyleController.buttonBorderColor
        Accessible.role: Accessible.Button
        Accessible.name: measures.bodySizeTitle
        Accessible.onPressAction: measures.bodySizeClicked()

        Image {
            id: sizeIcon
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            width: 56
            height: 56
            sourceSize.width: width
            sourceSize.height: height
            source: "qrc:/media/" + StyleController.iconSet + "icons/body_size.svg"
        }
        Column {
            anchors.left: sizeIcon.right
            anchors.leftMargin: 18
            anchors.right: editIcon.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Text {
                width: parent.width
                text: measures.bodySizeTitle
                elide: Text.ElideRight
                color: StyleController.textColor1
                font.family: "Roboto Condensed"
                font.pixelSize: 22
            }
            Text {
                objectName: "bodySizeValue"
                text: measures.bodySizeText
                color: StyleController.textColor1
                font.family: "Roboto Condensed"
                font.pixelSize: 34
                font.bold: true
            }
        }
        Image {
            id: editIcon
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            sourceSize.width: width
            sourceSize.height: height
            source: "qrc:/media/" + StyleController.iconSet + "icons/edit.svg"
        }
        MouseArea {
            id: sizeArea
            anchors.fill: parent
            onClicked: measures.bodySizeClicked()
        }
    }

    Rectangle {
        width: measures.width
        height: 150
        radius: StyleController.buttonRadius
        color: StyleController.buttonColor
        border.width: StyleController.buttonBorderWidth
        border.color: StyleController.buttonBorderColor

        Row {
            id: widthTitle
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.top: parent.top
            anchors.topMargin: 10
            spacing: 12
            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                sourceSize.width: width
                sourceSize.height: height
                source: "qrc:/media/" + StyleController.iconSet + "icons/shoulder_width.svg"
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: measures.shoulderWidthTitle
                color: StyleController.textColor1
                font.family: "Roboto Condensed"
                font.pixelSize: 22
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 14
            spacing: 14
            Repeater {
                model: 3
                CustomButton {
                    objectName: "shoulderWidth" + measures.widthLabels[index]
                    width: (measures.width - 40 - 2 * 14) / 3
                    implicitWidth: width
                    height: 72
                    text: measures.widthLabels[index]
                    fontPixelSize: 30
                    checked: measures.shoulderWidth === measures.widthValues[index]
                    onClicked: measures.shoulderWidthChosen(measures.widthValues[index])
                }
            }
        }
    }
}
