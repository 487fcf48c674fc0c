import QtQuick 2.15
import QtQuick.Controls 2.15
import "../qml/helper"
import "psm-subviews"

// Screen set-up: the panel turned by 180° (set-up switch) and the colour
// theme, chosen in a sub-view. `goBack()` leaves the theme choice first.
Rectangle {
    id: view
    objectName: "ScreenSetupView.qml"
    color: StyleController.backgroundColorPsm

    // Themes of the styling controller (LOUNGE_THEME 2, ORA_THEME 1,
    // US_VERSION_THEME 3, CUSTOM_THEME 4).
    readonly property var themes: [
        { text: QT_TR_NOOP("Lounge"), value: 2 },
        { text: QT_TR_NOOP("Klinik"), value: 1 },
        { text: QT_TR_NOOP("US-Version"), value: 3 },
        { text: QT_TR_NOOP("Individuell"), value: 4 }
    ]
    function themeName(value) {
        for (var i = 0; i < themes.length; ++i)
            if (themes[i].value === value)
                return languageController.emptyString + qsTr(themes[i].text)
        return "–"
    }
    function goBack() {
        if (stack.depth <= 1)
            return false
        stack.pop()
        return true
    }

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: mainPage
        pushEnter: null
        pushExit: null
        popEnter: null
        popExit: null
    }
    Component {
        id: mainPage
        Column {
            topPadding: 24
            SetupText {
                x: 32
                height: 56
                heading: true
                text: languageController.emptyString + qsTr("Bildschirm")
            }
            SetupFormRow {
                width: view.width
                text: languageController.emptyString + qsTr("Bildschirm um 180° drehen")
                CustomToggleButton {
                    objectName: "rotateToggle"
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: parent.right
                    text: languageController.emptyString + qsTr("Bildschirm um 180° drehen")
                    checked: deviceController.switchRotateWindow
                    onToggleRequested: deviceController.setSwitchRotateWindow(on)
                }
            }
            SetupFormRow {
                width: view.width
                text: languageController.emptyString + qsTr("Farbschema")
                CustomButton {
                    objectName: "themeButton"
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: parent.right
                    width: 260
                    text: view.themeName(StyleController.theme)
                    onClicked: stack.push(themeChoice)
                }
            }
        }
    }
    Component {
        id: themeChoice
        OptionsSelectView {
            title: languageController.emptyString + qsTr("Farbschema")
            options: view.themes.map(function (t) { return { text: languageController.emptyString + qsTranslate("ScreenSetupView", t.text), value: t.value } })
            current: StyleController.theme
            onChosen: StyleController.setTheme(value)
        }
    }
}
