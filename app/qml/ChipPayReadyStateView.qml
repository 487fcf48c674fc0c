import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "helper"

// Ready screen of a session paid with a chip: the guest sets body size and
// shoulder width and goes on to an individual massage.
Item {
    id: view
    objectName: "ChipPayReadyStateView.qml"
    anchors.fill: parent

    readonly property string iconPath: "qrc:/media/" + StyleController.iconSet + "icons/"

    SdCardPicture {
        anchors.fill: parent
    }

    Row {
        anchors.centerIn: parent
        spacing: parent.width * 0.05

        Rectangle {
            id: entry
            objectName: "chipPayIndividualMassage"
            width: view.width * 0.4
            height: view.height * 0.7
            radius: Math.max(12, StyleController.buttonRadius)
            color: entryArea.pressed ? StyleController.accordionItemActiveColor : "white"
            border.width: Math.max(1, StyleController.buttonBorderWidth)
            border.color: entryArea.pressed ? StyleController.buttonActiveColor : StyleController.buttonBorderColor
            Accessible.role: Accessible.Button
            Accessible.name: entryTitle.text
            Accessible.onPressAction: entryArea.clicked(null)

            Column {
                anchors.centerIn: parent
                width: parent.width - 64
                spacing: 20
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 180
                    height: 180
                    sourceSize.width: width
                    sourceSize.height: height
                    source: view.iconPath + "drag.svg"
                }
                Text {
                    id: entryTitle
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: languageController.emptyString + qsTr("Individuelle Massage")
                    wrapMode: Text.WordWrap
                    color: StyleController.textColor1
                    font.family: "Roboto Condensed"
                    font.pixelSize: 36
                    font.bold: true
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: languageController.emptyString + qsTr("Führen Sie die Düsen selbst dorthin, wo es Ihnen guttut.")
                    wrapMode: Text.WordWrap
                    color: StyleController.textColor1
                    font.family: "Roboto Condensed"
                    font.pixelSize: 24
                }
            }
            MouseArea {
                id: entryArea
                anchors.fill: parent
                onClicked: {
                    massageController.setStartWithIndividualMassageView(true)
                    deviceController.setCurrentDeviceState(EnumProviderClass.PAY_SESSION)
                }
            }
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: view.width * 0.32
            spacing: 24
            Text {
                text: languageController.emptyString + qsTr("Ihre Körpermaße")
                color: StyleController.textColor1
                font.family: "Roboto Condensed"
                font.pixelSize: 34
                font.bold: true
            }
            BodyMeasures {
                width: parent.width
                readonly property var size: massageController.bodySize
                readonly property bool sizeKnown: [-1, 65535, 2147483647].indexOf(Number(size.value)) < 0
                bodySizeTitle: languageController.emptyString + qsTr("Körpergröße")
                bodySizeText: sizeKnown ? deviceController.convertUnitOfLengthFromController(Number(size.value)) + " "
                                          + languageController.emptyString + deviceController.getUnitOfLength() : "–"
                shoulderWidthTitle: languageController.emptyString + qsTr("Schulterbreite")
                widthValues: [EnumProviderClass.SMALL, EnumProviderClass.MEDIUM, EnumProviderClass.LARGE]
                shoulderWidth: Number(massageController.shoulderWidth.value)
                onBodySizeClicked: bodySizePopup.open()
                onShoulderWidthChosen: massageController.setShoulderWidth(value)
            }
        }
    }
}
