import QtQuick 2.15

// A choice with a picture above its label (a body area, a light program).
// Shows `checked` as given and reports a tap with `clicked()`.
Rectangle {
    id: radio

    property bool checked: false
    property string text: ""
    property url imageSource: ""
    property real imageSize: Math.min(width - 24, height - 64)
    readonly property bool pressed: mouseArea.pressed

    signal clicked()

    implicitWidth: 170
    implicitHeight: 170
    radius: StyleController.buttonRadius
    color: pressed ? StyleController.accordionItemActiveColor : (checked ? StyleController.backgroundColorGrid : "white")
    border.width: checked ? 3 : 1
    border.color: checked ? StyleController.checkMarkColor : StyleController.buttonBorderColor
    opacity: enabled ? 1.0 : 0.45

    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onPressAction: radio.clicked()

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 12
        visible: radio.imageSource != ""
        width: radio.imageSize
        height: radio.imageSize
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.PreserveAspectFit
        source: radio.imageSource
    }
    Text {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        height: 44
        text: radio.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 20
        color: StyleController.textColor1
        font.family: "Roboto Condensed"
        font.pixelSize: 22
        font.bold: radio.checked
    }
    Rectangle {
        // Check mark of the chosen entry.
        visible: radio.checked
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 8
        width: 32
        height: 32
        radius: 16
        color: StyleController.checkMarkColor
        Image {
            anchors.centerIn: parent
            width: 24
            height: 24
            sourceSize.width: width
            sourceSize.height: height
            source: "qrc:/media/" + StyleController.iconSet + "icons/check_white.svg"
        }
    }
    MouseArea {
        id: mouseArea
        anchors.fill: parent
        onClicked: radio.clicked()
    }
}
