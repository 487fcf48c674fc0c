import QtQuick 2.15
import QtQuick.Controls 2.15
import Tq.Controller.EnumProvider 1.0
import "../qml/helper"
import "../qml/pop-ups"

// The four quick-start buttons of the ready screen, in their order: a tap
// chooses what a button starts, dragging a button onto another moves it
// there. The edits live in the button list until the operator leaves the
// view; then the whole configuration is written once.
Item {
    id: view
    objectName: "QuickstartButtonsView.qml"

    property int editIndex: -1

    function iconOf(code) {
        var legs = [3, 50, 104, 105, 107, 108], back = [5, 51, 101], neck = [1, 53, 102], lumbar = [2, 103]
        var name = legs.indexOf(code) >= 0 ? "area_legs" : back.indexOf(code) >= 0 ? "area_back"
                 : neck.indexOf(code) >= 0 ? "area_neck_shoulders" : lumbar.indexOf(code) >= 0 ? "area_lower_back"
                 : "area_full_body"
        return "qrc:/media/" + StyleController.iconSet + "icons/" + name + ".svg"
    }
    function nameOf(code) {
        if (code === EnumProviderClass.BUTTON_OFF)
            return languageController.emptyString + qsTr("Nicht belegt")
        var name = massageController.convertBodyArea(code)
        return name !== "" ? languageController.emptyString + name : String(code)
    }
    function slotAt(point) {
        for (var i = 0; i < slots.count; ++i) {
            var slot = slots.itemAt(i)
            var p = slot.mapFromItem(tilesRow, point.x, point.y)
            if (slot.contains(p))
                return i
        }
        return -1
    }

    Component.onCompleted: {
        deviceController.requestValues(EnumProviderClass.PARAM_QUICKSTART_BUTTON_CONFIGURATION)
        deviceController.requestValues(EnumProviderClass.PARAM_BODY_AREA)
    }
    // Also when the whole menu goes (back button, time-out); not once the program is ending.
    Component.onDestruction: if (quickstartButtonInfoModel) quickstartButtonInfoModel.updateControllerQuickstartButtonConfig()

    Column {
        anchors.fill: parent
        anchors.topMargin: 24
        spacing: 24

        SetupText {
            x: 32
            width: parent.width - 64
            text: languageController.emptyString
                  + qsTr("Tippen Sie auf einen Button, um sein Massageprogramm zu wählen. Ziehen Sie ihn auf einen anderen Platz, um die Reihenfolge zu ändern.")
        }

        Row {
            id: tilesRow
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20
            readonly property real slotWidth: Math.min(210, (view.width - 64 - 3 * spacing) / 4)

            Repeater {
                id: slots
                model: quickstartButtonInfoModel
                delegate: Item {
                    id: slot
                    objectName: "quickstartSlot" + index
                    width: tilesRow.slotWidth
                    height: 320
                    readonly property int code: bodyAreaEnum
                    // A non-zero code is what puts a button in use once written.
                    readonly property bool inUse: code !== EnumProviderClass.BUTTON_OFF

                    function setCode(c) { model.bodyAreaEnum = c }

                    SetupText {
                        id: placeText
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: languageController.emptyString + qsTr("Platz") + " " + (index + 1)
                    }
                    Rectangle {
                        id: placeFrame
                        anchors.top: placeText.bottom
                        anchors.topMargin: 8
                        width: parent.width
                        height: parent.height - placeText.height - 8
                        radius: StyleController.buttonRadius
                        color: "transparent"
                        border.width: 2
                        border.color: StyleController.buttonBorderColor
                        opacity: 0.5
                    }
                    Rectangle {
                        id: tile
                        objectName: "quickstartTile" + index
                        width: placeFrame.width
                        height: placeFrame.height
                        x: 0
                        y: placeFrame.y
                        z: dragArea.drag.active ? 10 : 1
                        radius: StyleController.buttonRadius
                        border.width: StyleController.buttonBorderWidth
                        border.color: slot.inUse ? StyleController.buttonActiveColor : StyleController.buttonBorderColor
                        color: dragArea.pressed ? StyleController.accordionItemActiveColor : StyleController.buttonColor
                        opacity: slot.inUse ? 1.0 : 0.6
                        Accessible.role: Accessible.Button
                        Accessible.name: tileText.text

                        Column {
                            anchors.centerIn: parent
                            width: parent.width - 20
                            spacing: 12
                            Image {
                                anchors.horizontalCenter: parent.horizontalCenter
                                visible: slot.code !== EnumProviderClass.BUTTON_OFF
                                source: view.iconOf(slot.code)
                                height: 130
                                width: height * 0.6
                                sourceSize.width: width
                                sourceSize.height: height
                                fillMode: Image.PreserveAspectFit
                            }
                            Text {
                                id: tileText
                                width: parent.width
                                text: view.nameOf(slot.code)
                                wrapMode: Text.WordWrap
                                maximumLineCount: 3
                                horizontalAlignment: Text.AlignHCenter
                                font.family: "Roboto Condensed"
                                font.pixelSize: 22
                                color: StyleController.textColor1
                            }
                            Image {
                                anchors.horizontalCenter: parent.horizontalCenter
                                source: "qrc:/media/" + StyleController.iconSet + "icons/drag.svg"
                                width: 32
                                height: 32
                                sourceSize.width: width
                                sourceSize.height: height
                                opacity: 0.6
                            }
                        }

                        MouseArea {
                            id: dragArea
                            anchors.fill: parent
                            drag.target: tile
                            drag.threshold: 12
                            property bool moved: false
                            onPressed: moved = false
                            onPositionChanged: if (drag.active) moved = true
                            onReleased: {
                                var from = index
                                var centre = tile.mapToItem(tilesRow, tile.width / 2, tile.height / 2)
                                tile.x = 0
                                tile.y = placeFrame.y
                                if (!moved)
                                    return
                                var to = view.slotAt(centre)
                                if (to >= 0 && to !== from)
                                    model.moveIndexes = [from, to]
                            }
                            onClicked: {
                                if (moved)
                                    return
                                view.editIndex = index
                                configPopup.openFor(slot.code)
                            }
                        }
                    }
                }
            }
        }

        SetupFormRow {
            width: parent.width
            text: languageController.emptyString + qsTr("Schnellstart auf dem Startbildschirm")
            hint: languageController.emptyString + qsTr("Nur bei freiem Gerätezugang")
            iconSource: "qrc:/media/" + StyleController.iconSet + "icons/play.svg"
            CustomToggleButton {
                objectName: "quickStartToggle"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: languageController.emptyString + qsTr("Schnellstart auf dem Startbildschirm")
                checked: deviceController.switchQuickStartOn
                onToggleRequested: deviceController.setSwitchQuickStartOn(on)
            }
        }
    }

    QuickstartButtonConfigPopup {
        id: configPopup
        onChosen: {
            var slot = slots.itemAt(view.editIndex)
            if (slot)
                slot.setCode(code)
        }
    }
}
