import QtQuick 2.15
import QtQuick.Controls 2.15
import Tq.Controller.EnumProvider 1.0
import "../qml/helper"
import "../qml/pop-ups"
import "../qml/helper/ParamLogic.js" as ParamLogic

// The two codes of the lounger, each shown and entered as four digits: the
// set-up code opens these menus, the session code pays a session when the
// PIN-code mode is chosen.
Item {
    id: view
    objectName: "AuthorizationsInOperationView.qml"

    function codeText(record) {
        return ParamLogic.isMarker(record.value) ? "–" : deviceController.appendLeadingZeros(Number(record.value), 4)
    }

    Component.onCompleted: {
        deviceController.requestValues(EnumProviderClass.PARAM_SETUP_CODE)
        deviceController.requestValues(EnumProviderClass.PARAM_SESSION_CODE)
    }

    Column {
        id: form
        width: parent.width
        topPadding: 16

        Repeater {
            model: [
                { session: false, name: "setupCode", text: languageController.emptyString + qsTr("Setup-Code"),
                  hint: languageController.emptyString + qsTr("Zugang zu den Einstellungen") },
                { session: true, name: "sessionCode", text: languageController.emptyString + qsTr("Session-Code"),
                  hint: languageController.emptyString + qsTr("Freigabe einer Massage im Modus PIN-Code") }
            ]
            SetupFormRow {
                width: form.width
                text: modelData.text
                hint: modelData.hint
                labelWidth: width * 0.55
                iconSource: "qrc:/media/" + StyleController.iconSet + "icons/" + (modelData.session ? "pin" : "settings") + ".svg"
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 20
                    Rectangle {
                        width: 180
                        height: 68
                        radius: StyleController.buttonRadius
                        color: "white"
                        border.width: 2
                        border.color: StyleController.buttonBorderColor
                        Text {
                            objectName: modelData.name + "Text"
                            anchors.centerIn: parent
                            text: view.codeText(modelData.session ? deviceController.sessionCode : deviceController.setupCode)
                            color: StyleController.textColor1
                            font.family: "Roboto Condensed"
                            font.pixelSize: 32
                            font.letterSpacing: 6
                        }
                    }
                    CustomButton {
                        objectName: modelData.name + "Button"
                        width: 160
                        height: 68
                        text: languageController.emptyString + qsTr("Ändern")
                        onClicked: setCodesPopup.openFor(modelData.session)
                    }
                }
            }
        }
    }

    SetupNote {
        id: footNote
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 32
        text: languageController.emptyString + qsTr("Bewahren Sie einen neuen Setup-Code sorgfältig auf: Ohne ihn sind die Einstellungen nicht mehr erreichbar.")
    }

    SetCodesPopup { id: setCodesPopup }
}
