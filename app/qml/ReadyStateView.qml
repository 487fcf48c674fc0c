import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "helper"

// Ready screen: the guest picks a massage from the quick-start buttons (or
// the own program a card brought) and sets body size and shoulder width.
// A pick sends the program, then the start pop-up asks for the time; paying
// follows on PAY_SESSION (the root opens the payment pop-ups).
Item {
    id: view
    objectName: "ReadyStateView.qml"
    anchors.fill: parent

    readonly property string iconPath: "qrc:/media/" + StyleController.iconSet + "icons/"
    readonly property bool clinic: deviceController.applianceType === EnumProviderClass.CLINIC
    readonly property bool usVersion: deviceController.applianceType === EnumProviderClass.US_VERSION
    readonly property var card: nfcController.nfcTagCredit
    // The card just read carried the guest's own program.
    readonly property bool ownProgram: Number(card.message2) === 2
                                       && Number(card.value) !== EnumProviderClass.INVALID_NFC_VALUE
    property int checkedCount: 0

    Component.onCompleted: deviceController.requestValues(EnumProviderClass.PARAM_MASSAGE_TIME)

    function recount() {
        var n = 0
        for (var i = 0; i < buttons.count; ++i) {
            var item = buttons.itemAt(i)
            if (item && item.inUse)
                ++n
        }
        checkedCount = n
    }

    function iconFor(code) {
        switch (code) {
        case EnumProviderClass.BC_NECK_SHOULDER:
        case EnumProviderClass.BC_STRONG_SHOULDERS:
        case EnumProviderClass.BC_SHOULDER_PROGRAM: return "area_neck_shoulders.svg"
        case EnumProviderClass.BC_LUMBAR_AREA:
        case EnumProviderClass.BC_LUMBAR_PROGRAM: return "area_lower_back.svg"
        case EnumProviderClass.BC_LOWERBODY:
        case EnumProviderClass.BC_FIT_LEGS:
        case EnumProviderClass.BC_LOWERBODY_PROGRAM:
        case EnumProviderClass.BC_UPPER_THIGH_PROGRAM:
        case EnumProviderClass.BC_LYMPH_LOWERBODY:
        case EnumProviderClass.BC_LYMPH_UPPER_THIGH: return "area_legs.svg"
        case EnumProviderClass.BC_UPPERBODY:
        case EnumProviderClass.BC_HEALTHY_BACK:
        case EnumProviderClass.BC_UPPERBODY_PROGRAM: return "area_back.svg"
        case EnumProviderClass.BC_POINT: return "nozzle.svg"
        case EnumProviderClass.BC_PERK_UP: return "wellness.svg"
        default: return "area_full_body.svg"
        }
    }

    function descriptionFor(code) {
        var e = languageController.emptyString
        switch (code) {
        case EnumProviderClass.BC_NECK_SHOULDER: return e + qsTr("Lockert Nacken und Schultern")
        case EnumProviderClass.BC_LUMBAR_AREA: return e + qsTr("Entspannt den unteren Rücken")
        case EnumProviderClass.BC_LOWERBODY: return e + qsTr("Belebt müde Beine")
        case EnumProviderClass.BC_TOTALBODY: return e + qsTr("Wohltuend vom Nacken bis zu den Füßen")
        case EnumProviderClass.BC_UPPERBODY: return e + qsTr("Löst Verspannungen im Rücken")
        case EnumProviderClass.BC_POINT: return e + qsTr("Massiert gezielt eine Stelle")
        case EnumProviderClass.BC_FIT_LEGS: return e + qsTr("Regt die Durchblutung der Beine an")
        case EnumProviderClass.BC_HEALTHY_BACK: return e + qsTr("Kräftigt und lockert den Rücken")
        case EnumProviderClass.BC_PURE_RELAXATION: return e + qsTr("Sanfte Wellen für Körper und Geist")
        case EnumProviderClass.BC_STRONG_SHOULDERS: return e + qsTr("Kräftig für Schultern und Nacken")
        case EnumProviderClass.BC_PERK_UP: return e + qsTr("Belebt und erfrischt")
        case EnumProviderClass.BC_LYMPH_TOTALBODY:
        case EnumProviderClass.BC_LYMPH_LOWERBODY:
        case EnumProviderClass.BC_LYMPH_UPPER_THIGH: return e + qsTr("Sanfte Massage entlang der Lymphbahnen")
        default: return code >= 100 && code <= 108 ? e + qsTr("Punktgenaue Massage in festen Schritten") : ""
        }
    }

    // The start pop-up's question for a quick-start code.
    function questionFor(code) {
        var e = languageController.emptyString
        switch (code) {
        case EnumProviderClass.BC_NECK_SHOULDER: return e + qsTr("Schultermassage starten?")
        case EnumProviderClass.BC_LUMBAR_AREA: return e + qsTr("Lendenmassage starten?")
        case EnumProviderClass.BC_LOWERBODY: return e + qsTr("Beinmassage starten?")
        case EnumProviderClass.BC_TOTALBODY: return e + qsTr("Ganzkörpermassage starten?")
        case EnumProviderClass.BC_UPPERBODY: return e + qsTr("Rückenmassage starten?")
        case EnumProviderClass.BC_POINT: return e + qsTr("Punktmassage starten?")
        case EnumProviderClass.BC_FIT_LEGS:
            return e + (clinic ? qsTr("Beine Massageprogramm starten?") : qsTr("Fitte Beine starten?"))
        case EnumProviderClass.BC_HEALTHY_BACK:
            return e + (clinic ? qsTr("Rücken Massageprogramm starten?") : qsTr("Gesunder Rücken starten?"))
        case EnumProviderClass.BC_PURE_RELAXATION:
            return e + (clinic ? qsTr("Ganzkörper Massageprogramm starten?") : qsTr("Pure Entspannung starten?"))
        case EnumProviderClass.BC_STRONG_SHOULDERS:
            return e + (clinic ? qsTr("Schulter Massageprogramm starten?") : qsTr("Starke Schultern starten?"))
        case EnumProviderClass.BC_PERK_UP:
            return e + (clinic ? qsTr("Massage starten?") : qsTr("Muntermacher starten?"))
        default:
            var name = massageController.convertBodyArea(code)
            return e + (name !== "" ? qsTr("%1 starten?").arg(name) : qsTr("Massage starten?"))
        }
    }

    function confirmStart(question) {
        if (usVersion)
            deviceController.setCurrentDeviceState(EnumProviderClass.PAY_SESSION)
        else
            startMassagePopup.ask(question)
    }

    function quickStart(code) {
        massageController.setStartWithIndividualMassageView(false)
        if (code < 50)
            massageController.setBodyArea(code)
        else if (code <= EnumProviderClass.BC_PERK_UP)
            massageController.setBackgroundProgram(EnumProviderClass.FIT_LEGS + code - EnumProviderClass.BC_FIT_LEGS)
        else if (code >= EnumProviderClass.BC_TOTALBODY_PROGRAM && code <= EnumProviderClass.BC_LYMPH_UPPER_THIGH)
            massageController.setBackgroundProgram(EnumProviderClass.TOTAL_BODY_PROGRAM + code
                                                   - EnumProviderClass.BC_TOTALBODY_PROGRAM)
        confirmStart(questionFor(code))
    }

    function startOwnProgram() {
        massageController.setStartWithIndividualMassageView(false)
        massageController.setBackgroundProgram(EnumProviderClass.NFC_PROGRAM)
        confirmStart(languageController.emptyString + qsTr("Eigene Massage starten?"))
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "white" }
            GradientStop {
                position: 1.0
                color: Qt.tint("white", Qt.rgba(StyleController.buttonActiveColor.r, StyleController.buttonActiveColor.g,
                                                StyleController.buttonActiveColor.b, 0.10))
            }
        }
    }

    // --- programs ---------------------------------------------------------------------
    Item {
        id: programs
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.leftMargin: parent.width * 0.035
        anchors.topMargin: parent.height * 0.05
        anchors.bottomMargin: parent.height * 0.05
        width: parent.width * 0.62

        Text {
            id: programsTitle
            objectName: "readyTitle"
            anchors.left: parent.left
            anchors.top: parent.top
            text: languageController.emptyString + qsTr("Wählen Sie Ihre Massage")
            color: StyleController.textColor1
            font.family: "Roboto Condensed"
            font.pixelSize: 34
            font.bold: true
        }

        Row {
            id: buttonRow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: programsTitle.bottom
            anchors.topMargin: 24
            anchors.bottom: ownProgramTile.top
            anchors.bottomMargin: 24
            spacing: 20
            Repeater {
                id: buttons
                model: quickstartButtonInfoModel
                Rectangle {
                    id: tile
                    readonly property bool inUse: isChecked
                    readonly property int code: bodyAreaEnum
                    objectName: "quickStartButton" + index
                    visible: inUse
                    width: (buttonRow.width - buttonRow.spacing * Math.max(0, view.checkedCount - 1))
                           / Math.max(1, view.checkedCount)
                    height: buttonRow.height
                    radius: Math.max(10, StyleController.buttonRadius)
                    color: tileArea.pressed ? StyleController.accordionItemActiveColor : "white"
                    border.width: Math.max(1, StyleController.buttonBorderWidth)
                    border.color: tileArea.pressed ? StyleController.buttonActiveColor : StyleController.buttonBorderColor
                    Accessible.role: Accessible.Button
                    Accessible.name: name.text
                    Accessible.onPressAction: view.quickStart(code)
                    onInUseChanged: view.recount()
                    Component.onCompleted: view.recount()
                    Component.onDestruction: view.recount()

                    Image {
                        id: tileIcon
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: parent.top
                        anchors.topMargin: parent.height * 0.08
                        height: Math.min(parent.height * 0.42, parent.width * 0.8)
                        width: height
                        sourceSize.width: width
                        sourceSize.height: height
                        fillMode: Image.PreserveAspectFit
                        source: view.iconPath + view.iconFor(tile.code)
                    }
                    Text {
                        id: name
                        anchors.top: tileIcon.bottom
                        anchors.topMargin: 16
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.margins: 8
                        text: languageController.emptyString + massageController.convertBodyArea(tile.code)
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: StyleController.textColor1
                        font.family: "Roboto Condensed"
                        font.pixelSize: 24
                        font.bold: true
                        // Long clinic names ("… Massageprogramm") shrink rather than elide;
                        // other names wrap and shrink only for one word wider than the tile
                        // (Danish and Dutch compounds).
                        fontSizeMode: view.clinic ? Text.HorizontalFit : Text.Fit
                        minimumPixelSize: 20
                    }
                    Text {
                        anchors.top: name.bottom
                        anchors.topMargin: 10
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.margins: 14
                        text: view.descriptionFor(tile.code)
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                        color: StyleController.textColor1
                        opacity: 0.8
                        font.family: "Roboto Condensed"
                        font.pixelSize: 21
                    }
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 18
                        width: 64
                        height: 64
                        radius: 32
                        color: StyleController.buttonActiveColor
                        Image {
                            anchors.centerIn: parent
                            width: 36
                            height: 36
                            sourceSize.width: width
                            sourceSize.height: height
                            source: view.iconPath + "play_white.svg"
                        }
                    }
                    MouseArea {
                        id: tileArea
                        anchors.fill: parent
                        onClicked: view.quickStart(tile.code)
                    }
                }
            }
        }
        Text {
            anchors.centerIn: buttonRow
            visible: view.checkedCount === 0
            text: languageController.emptyString + qsTr("Kein Massageprogramm eingerichtet.")
            color: StyleController.textColor1
            font.family: "Roboto Condensed"
            font.pixelSize: 26
        }

        // The own program of the guest's card, or how to begin.
        Rectangle {
            id: ownProgramTile
            objectName: "ownProgramButton"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 110
            radius: StyleController.buttonRadius
            visible: true
            color: view.ownProgram ? (ownArea.pressed ? StyleController.buttonActiveColor : StyleController.accordionItemActiveColor)
                                   : "transparent"
            border.width: view.ownProgram ? StyleController.buttonBorderWidth : 0
            border.color: StyleController.buttonActiveColor
            Accessible.role: Accessible.Button
            Accessible.name: ownText.text
            Accessible.onPressAction: if (view.ownProgram) view.startOwnProgram()

            Row {
                anchors.left: parent.left
                anchors.leftMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                spacing: 20
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 64
                    height: 64
                    sourceSize.width: width
                    sourceSize.height: height
                    source: view.iconPath + (view.ownProgram ? "own_program.svg" : "info.svg")
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Text {
                        id: ownText
                        text: languageController.emptyString
                              + (view.ownProgram ? qsTr("Eigenes Programm")
                                                 : qsTr("Tippen Sie auf ein Programm, um es zu starten."))
                        color: StyleController.textColor1
                        font.family: "Roboto Condensed"
                        font.pixelSize: view.ownProgram ? 30 : 24
                        font.bold: view.ownProgram
                    }
                    Text {
                        visible: view.ownProgram
                        text: languageController.emptyString + qsTr("Von Ihrer Karte geladen")
                        color: StyleController.textColor1
                        font.family: "Roboto Condensed"
                        font.pixelSize: 22
                    }
                }
            }
            MouseArea {
                id: ownArea
                anchors.fill: parent
                enabled: view.ownProgram
                onClicked: view.startOwnProgram()
            }
        }
    }

    // --- the guest's measures -------------------------------------------------------------
    Rectangle {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: programs.right
        anchors.leftMargin: parent.width * 0.03
        width: 1
        color: StyleController.accordionItemDividerColor
    }
    Column {
        id: measuresColumn
        anchors.right: parent.right
        anchors.rightMargin: parent.width * 0.035
        anchors.top: programs.top
        width: parent.width * 0.27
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
        // The session time the control unit offers (changed in the start pop-up).
        Rectangle {
            width: parent.width
            height: 96
            radius: StyleController.buttonRadius
            color: StyleController.buttonColor
            border.width: StyleController.buttonBorderWidth
            border.color: StyleController.buttonBorderColor
            readonly property var time: massageController.massageTime
            readonly property bool known: [-1, 65535, 2147483647].indexOf(Number(time.value)) < 0
            Image {
                id: timeIcon
                anchors.left: parent.left
                anchors.leftMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                width: 48
                height: 48
                sourceSize.width: width
                sourceSize.height: height
                source: view.iconPath + "timer.svg"
            }
            Column {
                anchors.left: timeIcon.right
                anchors.leftMargin: 18
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    text: languageController.emptyString + qsTr("Massagezeit")
                    color: StyleController.textColor1
                    font.family: "Roboto Condensed"
                    font.pixelSize: 22
                }
                Text {
                    objectName: "readyMassageTime"
                    text: parent.parent.known ? Math.round(Number(parent.parent.time.value) / 60) + " "
                                                + languageController.emptyString + qsTr("Minuten") : "–"
                    color: StyleController.textColor1
                    font.family: "Roboto Condensed"
                    font.pixelSize: 30
                    font.bold: true
                }
            }
        }
    }
    CustomButton {
        anchors.right: measuresColumn.right
        anchors.left: measuresColumn.left
        anchors.bottom: programs.bottom
        height: 72
        text: languageController.emptyString + qsTr("Bedienungshinweise")
        iconSource: view.iconPath + "info.svg"
        onClicked: operatingInstructionsPopup.open()
    }
}
