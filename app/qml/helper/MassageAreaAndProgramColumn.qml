import QtQuick 2.15

// The running choice of a session in two tappable lines: the body area (with
// its picture) and the massage technique. Texts and picture come in as
// properties; a tap reports `areaClicked()` or `techniqueClicked()`.
Column {
    id: column

    property string areaTitle: ""
    property string areaText: ""
    property url areaImage: ""
    property string techniqueTitle: ""
    property string techniqueText: ""
    property url techniqueIcon: ""
    property bool techniqueEnabled: true

    signal areaClicked()
    signal techniqueClicked()

    spacing: 0

    Accordion_ItemSingle {
        objectName: "bodyAreaRow"
        width: column.width
        title: column.areaTitle
        iconSource: column.areaImage
        valueText: column.areaText
        onClicked: column.areaClicked()
    }
    Accordion_ItemSingle {
        objectName: "massageTechniqueRow"
        width: column.width
        enabled: column.techniqueEnabled
        title: column.techniqueTitle
        iconSource: column.techniqueIcon
        valueText: column.techniqueText
        onClicked: column.techniqueClicked()
    }
}
