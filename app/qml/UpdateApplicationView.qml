import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "helper"

// Update of the panel program announced by the update service: the status
// of the update (fixed English, like every text of the update procedure).
Rectangle {
    id: view
    objectName: "UpdateApplicationView.qml"
    anchors.fill: parent
    color: StyleController.backgroundColorGrid.valid ? StyleController.backgroundColorGrid : "white"

    readonly property int updateState: deviceController.appUpdateState
    readonly property bool running: updateState === EnumProviderClass.UPDATE_APPLICATION_RUNNING
    readonly property string statusText: {
        switch (updateState) {
        case EnumProviderClass.UPDATE_APPLICATION_RUNNING:
            return "Please wait while the update is running!"
        case EnumProviderClass.UPDATE_APPLICATION_SUCCEDED:
            return "Update procedure ended. Please remove the update medium and reset the device!"
        case EnumProviderClass.UPDATE_APPLICATION_FAILED:
            return "There was an error installing the update. Please reset the device!"
        default:
            return "–"
        }
    }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: parent.width * 0.72
        height: parent.height * 0.62
        radius: StyleController.buttonRadius * 2
        color: "white"
        border.width: 1
        border.color: StyleController.buttonBorderColor
    }

    Column {
        anchors.centerIn: card
        width: card.width * 0.86
        spacing: view.height * 0.045
        Image {
            id: statusIcon
            anchors.horizontalCenter: parent.horizontalCenter
            width: 128
            height: 128
            sourceSize.width: width
            sourceSize.height: height
            source: "qrc:/media/" + StyleController.iconSet + "icons/"
                    + (view.updateState === EnumProviderClass.UPDATE_APPLICATION_FAILED ? "error.svg"
                       : view.updateState === EnumProviderClass.UPDATE_APPLICATION_SUCCEDED ? "check.svg"
                       : "update.svg")
            RotationAnimation {
                target: statusIcon
                running: view.running
                from: 0
                to: -360
                duration: 4000
                loops: Animation.Infinite
                // The result icons stand upright.
                onRunningChanged: if (!running) statusIcon.rotation = 0
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "UPDATE"
            color: StyleController.textColor1
            font.family: "Roboto Condensed"
            font.pixelSize: 52
            font.bold: true
        }
        Text {
            objectName: "updateStatus"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: view.statusText
            color: view.updateState === EnumProviderClass.UPDATE_APPLICATION_FAILED ? "#c62828"
                                                                                   : StyleController.textColor1
            font.family: "Roboto Condensed"
            font.pixelSize: 30
        }
    }
}
