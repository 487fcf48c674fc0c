import QtQuick 2.15
import QtQuick.Controls 2.15
import "../qml/helper"

// The operator's set-up menu: a navigation column on the left and the chosen
// view on the right. A view is loaded only when its entry is chosen, so a
// view that fails to build never keeps the menu from working. A view that
// holds a stack of sub-views offers `function goBack()` returning true when it
// stepped back itself; the header calls our goBack() before leaving the menu.
Rectangle {
    id: mainView
    objectName: "MainView.qml"
    anchors.fill: parent
    color: StyleController.backgroundColorPsm

    readonly property bool spaEntryShown: deviceController.switchLedSpaActivated || deviceController.switchAudioActive
    property string currentView: "LanguageUnitsView.qml"

    // Entries in the order of the menu; `shown` hides an entry without
    // renumbering the others.
    readonly property var entries: [
        { text: languageController.emptyString + qsTr("Kundenkarte erstellen"), view: "RechargeCreditView.qml", shown: true },
        { text: languageController.emptyString + qsTr("Sprache, Maßeinheiten"), view: "LanguageUnitsView.qml", shown: true },
        { text: languageController.emptyString + qsTr("Massage-Einstellungen"), view: "MassageSetupView.qml", shown: true },
        { text: languageController.emptyString + qsTr("Massagezeit/Gerätezugang"), view: "MassageTimeView.qml", shown: true },
        { text: languageController.emptyString + qsTr("Massageprogramme"), view: "", shown: false },
        { text: languageController.emptyString + qsTr("Schnellstart-Buttons"), view: "QuickstartButtonsView.qml", shown: true },
        { text: languageController.emptyString + qsTr("Berechtigungen im Betrieb"), view: "AuthorizationsInOperationView.qml", shown: true },
        { text: languageController.emptyString + qsTr("Spa-Einstellungen"), view: "SpaSetupView.qml", shown: spaEntryShown },
        { text: languageController.emptyString + qsTr("Systemeinstellungen"), view: "SystemSetupView.qml", shown: true },
        { text: languageController.emptyString + qsTr("Betriebszeiten"), view: "OperatingHoursView.qml", shown: true },
        { text: languageController.emptyString + qsTr("Aktuelle Warnungen"), view: "CurrentWarningsView.qml", shown: true },
        { text: languageController.emptyString + qsTr("Fehlerhistorie"), view: "ErrorHistoryView.qml", shown: true },
        { text: languageController.emptyString + qsTr("Geräte-Info"), view: "DeviceInfoCustomerServiceView.qml", shown: true },
        { text: languageController.emptyString + qsTr("Servicetechnik-Einstellungen"), view: "ServiceEngineeringView.qml", shown: true }
    ]

    function showView(file) {
        if (file === "" || file === currentView)
            return
        currentView = file
    }

    // Back button of the header: the loaded view steps back inside itself if it
    // can; false tells the header to leave the set-up menu.
    function goBack() {
        var item = viewLoader.item
        if (item && typeof item.goBack === "function")
            return item.goBack() === true
        return false
    }

    // The spa entry vanishes when both switches go off: do not leave its view open.
    onSpaEntryShownChanged: if (!spaEntryShown && currentView === "SpaSetupView.qml") currentView = "LanguageUnitsView.qml"

    Rectangle {
        id: navigation
        objectName: "setupNavigation"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: Math.round(parent.width * 0.27)
        color: StyleController.navButtonColorPsm

        Flickable {
            id: navFlick
            anchors.fill: parent
            anchors.rightMargin: navScroll.visible ? navScroll.width : 0
            contentHeight: navColumn.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                id: navScroll
                parent: navigation
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                width: 10
                policy: navFlick.contentHeight > navFlick.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                visible: policy === ScrollBar.AlwaysOn
                contentItem: Rectangle {
                    implicitWidth: 10
                    radius: 5
                    color: StyleController.verticalScrollbarSliderColorPsm
                }
            }

            Column {
                id: navColumn
                width: navFlick.width
                Repeater {
                    model: mainView.entries
                    delegate: Rectangle {
                        id: entry
                        readonly property bool selected: modelData.view === mainView.currentView
                        objectName: "menuEntry_" + modelData.view.replace(".qml", "")
                        visible: modelData.shown
                        width: navColumn.width
                        height: visible ? Math.max(62, Math.round(mainView.height * 0.085)) : 0
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop {
                                position: 0.0
                                color: entry.selected || entryMouse.pressed ? StyleController.navButtonColorSelectedStartPsm
                                                                            : StyleController.navButtonColorPsm
                            }
                            GradientStop {
                                position: 1.0
                                color: entry.selected || entryMouse.pressed ? StyleController.navButtonColorSelectedEndPsm
                                                                            : StyleController.navButtonColorPsm
                            }
                        }
                        Accessible.role: Accessible.Button
                        Accessible.name: modelData.text

                        Text {
                            anchors.fill: parent
                            anchors.leftMargin: 24
                            anchors.rightMargin: 12
                            text: modelData.text
                            verticalAlignment: Text.AlignVCenter
                            font.family: "Roboto Condensed"
                            font.pixelSize: 24
                            font.bold: entry.selected
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 20
                            elide: Text.ElideRight
                            color: entry.selected ? StyleController.textColor2
                                                  : StyleController.textColor1
                        }
                        DividerItem {
                            anchors.bottom: parent.bottom
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: 1
                        }
                        MouseArea {
                            id: entryMouse
                            anchors.fill: parent
                            onClicked: mainView.showView(modelData.view)
                        }
                    }
                }
            }
        }
    }

    Loader {
        id: viewLoader
        objectName: "setupViewLoader"
        anchors.left: navigation.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        source: mainView.currentView
    }
}
