import QtQuick 2.15

// Title band of a pop-up, in the theme's pop-up header gradient.
Rectangle {
    id: popupHeader
    property string text: ""
    property real cornerRadius: Math.max(StyleController.buttonRadius, 12)

    implicitHeight: 72
    radius: cornerRadius
    gradient: Gradient {
        id: band
        orientation: Gradient.Horizontal
        GradientStop { position: 0.0; color: StyleController.popupHeaderBackgroundColorStart }
        GradientStop { position: 1.0; color: StyleController.popupHeaderBackgroundColorEnd }
    }
    // Square lower corners: the band sits on the card's top edge.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: popupHeader.cornerRadius
        gradient: band
    }
    Text {
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        text: popupHeader.text
        color: "white"
        font.family: "Roboto Condensed"
        font.pixelSize: 28
        font.bold: true
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        fontSizeMode: Text.Fit
        minimumPixelSize: 20
        elide: Text.ElideRight
    }
}
