import QtQuick 2.15

// A button with a gradient face and a border, in the "border button" colours
// of the theme: active (chosen) or passive.
Rectangle {
    id: button

    property string text: ""
    property url iconSource: ""
    property bool active: false
    property bool pressed: mouseArea.pressed

    signal clicked()

    implicitWidth: 200
    implicitHeight: 64
    radius: StyleController.borderButtonRadius > 0 ? StyleController.borderButtonRadius : StyleController.buttonRadius
    border.width: StyleController.borderButtonBorderWidth
    border.color: StyleController.borderButtonBorderStartColor
    opacity: enabled ? 1.0 : 0.45
    gradient: Gradient {
        GradientStop {
            position: 0.0
            color: (button.active || button.pressed) ? StyleController.borderButtonActiveStartColor
                                                     : StyleController.borderButtonPassiveStartColor
        }
        GradientStop {
            position: 1.0
            color: (button.active || button.pressed) ? StyleController.borderButtonActiveEndColor
                                                     : StyleController.borderButtonPassiveEndColor
        }
    }

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: button.clicked()

    Row {
        anchors.centerIn: parent
        spacing: 10
        Image {
            visible: button.iconSource != ""
            source: button.iconSource
            anchors.verticalCenter: parent.verticalCenter
            height: button.height * 0.5
            width: height
            sourceSize.width: width
            sourceSize.height: height
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, button.width - 20)
            text: button.text
            font.family: "Roboto Condensed"
            font.pixelSize: 24
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 18
            elide: Text.ElideRight
            color: StyleController.borderButtonFontColor
        }
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
