import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"

// Versions of the panel's own software (major and minor of each entry of
// the system's version file) and of the main control unit; "–" for what is
// not known yet. Opening asks the boards for their software again.
CustomPopup {
    id: popup
    objectName: "softwareVersionPopup"

    title: languageController.emptyString + qsTr("Softwareversion")
    showCancel: false
    okText: "OK"
    bodyHeight: 300
    onOkClicked: close()
    onAboutToShow: deviceController.requestValues(10101)  // software of every board

    // "major.minor" for each pair of the panel's version list.
    readonly property var panelVersions: {
        var list = deviceController.softwareVersionList
        var out = []
        for (var i = 0; i + 1 < list.length; i += 2)
            out.push(list[i] + "." + list[i + 1])
        return out
    }
    readonly property var mainControl: deviceController.mainControlInfo
    readonly property bool mainControlKnown: mainControl.iicAddress !== EnumProviderClass.INVALID_SOFTWARE_INFO
                                             && mainControl.softwareHighVersion !== 255

    Column {
        anchors.centerIn: parent
        width: popup.width * 0.8
        spacing: 0
        Repeater {
            model: [
                { label: QT_TR_NOOP("Bediengerät"),
                  value: popup.panelVersions.length > 0 ? popup.panelVersions.join(", ") : "–",
                  name: "panelVersion" },
                { label: QT_TR_NOOP("Hauptsteuerung"),
                  value: popup.mainControlKnown
                         ? popup.mainControl.softwareHighVersion + "." + popup.mainControl.softwareLowVersion
                           + "  (ID " + popup.mainControl.softwareID + ")"
                         : "–",
                  name: "mainControlVersion" }
            ]
            Item {
                width: parent.width
                height: 96
                Image {
                    id: rowIcon
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44
                    height: 44
                    sourceSize.width: width
                    sourceSize.height: height
                    source: "qrc:/media/" + StyleController.iconSet + "icons/" + (index === 0 ? "info.svg" : "settings.svg")
                }
                SetupText {
                    anchors.left: rowIcon.right
                    anchors.leftMargin: 18
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 26
                    text: languageController.emptyString + qsTr(modelData.label)
                }
                Text {
                    objectName: modelData.name
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.value
                    color: StyleController.textColor1
                    font.family: "Roboto Condensed"
                    font.pixelSize: 28
                    font.bold: true
                }
                DividerItem {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    visible: index === 0
                }
            }
        }
    }
}
