import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../qml/helper"
import "../../qml/pop-ups"

// Licence viewer: the components installed below the licence folder; a tap
// asks for the component's licence text, which opens when it is ready.
// `goBack()` steps from the text back to the list.
Item {
    id: view
    objectName: "SoftwareLicenseInfoView.qml"

    property bool showingText: false
    property string chosenComponent: ""

    function goBack() {
        if (!showingText)
            return false
        showingText = false
        return true
    }
    function choose(component, files) {
        chosenComponent = component
        softwareLicenseInfoController.selectedToolComponent(files)
    }

    Connections {
        target: softwareLicenseInfoController
        function onSelectedToolComponentChanged() {
            view.showingText = true
            textFlick.contentY = 0
            textFlick.contentX = 0
        }
    }

    Item {
        anchors.fill: parent
        visible: !view.showingText
        SetupText {
            id: listHeading
            x: 32
            y: 24
            width: parent.width - 64 - infoButton.width
            heading: true
            text: languageController.emptyString + qsTr("Softwarelizenzen")
        }
        CustomButton {
            id: infoButton
            objectName: "licenseInfoButton"
            anchors.right: parent.right
            anchors.rightMargin: 32
            anchors.verticalCenter: listHeading.verticalCenter
            text: languageController.emptyString + qsTr("Hinweis")
            iconSource: "qrc:/media/" + StyleController.iconSet + "icons/info.svg"
            onClicked: licensePopup.open()
        }
        ListView {
            id: list
            objectName: "licenseList"
            anchors.top: listHeading.bottom
            anchors.topMargin: 28
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            x: 32
            width: parent.width - 64
            clip: true
            model: softwareLicenseInfoController.softwareLicenseInfoModel
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            delegate: Rectangle {
                width: list.width
                height: 64
                color: index % 2 ? "transparent" : StyleController.backgroundColorGrid
                Accessible.role: Accessible.Button
                Accessible.name: model.component
                SetupText {
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    text: model.component
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                }
                SetupText {
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: model.files.length + " " + (languageController.emptyString + qsTr("Datei(en)"))
                    opacity: 0.7
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: view.choose(model.component, model.files)
                }
            }
            SetupText {
                anchors.centerIn: parent
                visible: list.count === 0
                text: languageController.emptyString + qsTr("Keine Lizenztexte installiert")
            }
        }
    }

    Item {
        anchors.fill: parent
        visible: view.showingText
        SetupText {
            id: textHeading
            objectName: "licenseTextHeading"
            x: 32
            y: 24
            heading: true
            text: view.chosenComponent
        }
        Rectangle {
            anchors.top: textHeading.bottom
            anchors.topMargin: 16
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            x: 32
            width: parent.width - 64
            color: "white"
            border.width: 1
            border.color: StyleController.buttonBorderColor
            Flickable {
                id: textFlick
                anchors.fill: parent
                anchors.margins: 12
                clip: true
                // Licence texts keep their own line breaks (the headers are
                // 110 columns wide): long lines scroll sideways.
                contentHeight: licenseText.height
                contentWidth: Math.max(width - 16, licenseText.implicitWidth)
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
                ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AsNeeded }
                Text {
                    id: licenseText
                    objectName: "licenseText"
                    text: softwareLicenseInfoController.formatedLicenseText
                    wrapMode: Text.NoWrap
                    font.family: "DejaVu Sans Mono"
                    font.pixelSize: 20
                    color: StyleController.textColor1
                }
            }
        }
    }

    SoftwareLicensePopup {
        id: licensePopup
        onComponentChosen: view.choose(component, files)
    }
}
