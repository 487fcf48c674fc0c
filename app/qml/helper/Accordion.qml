import QtQuick 2.15

// A stack of sections of which at most one is open: every section has a
// header (`titles`, `icons`), the open one shows its page (`sections`, one
// Component each) in the height the headers leave free. Tapping a closed
// header opens it and closes the other; tapping the open header closes it.
// Pages are created when their section opens and destroyed when it closes,
// so a page always starts from what the controllers report.
Item {
    id: accordion

    property var titles: []
    property var icons: []
    property var iconsOpen: []
    property var sections: []
    // A section whose entry here is false is left out (its header too).
    property var shown: []
    property int openIndex: 0
    property real headerHeight: 72
    property real spacing: 2
    readonly property int count: titles.length
    readonly property int shownCount: {
        var n = 0
        for (var i = 0; i < count; ++i)
            if (shown[i] !== false)
                ++n
        return n
    }
    readonly property real pageHeight: Math.max(0, height - shownCount * headerHeight - Math.max(0, shownCount - 1) * spacing)

    signal sectionToggled(int index, bool open)

    function toggle(index) {
        if (index < 0 || index >= count || shown[index] === false)
            return
        openIndex = openIndex === index ? -1 : index
        sectionToggled(index, openIndex === index)
    }

    clip: true

    Column {
        anchors.fill: parent
        spacing: accordion.spacing

        Repeater {
            model: accordion.count
            delegate: Column {
                width: accordion.width
                visible: accordion.shown[index] !== false
                readonly property bool open: visible && accordion.openIndex === index

                AccordionSectionHeader {
                    objectName: "accordionHeader" + index
                    width: parent.width
                    height: accordion.headerHeight
                    title: accordion.titles[index] || ""
                    iconSource: accordion.icons[index] || ""
                    iconSourceOpen: accordion.iconsOpen[index] || ""
                    open: parent.open
                    onClicked: accordion.toggle(index)
                }
                Loader {
                    objectName: "accordionPage" + index
                    width: parent.width
                    height: parent.open ? accordion.pageHeight : 0
                    visible: parent.open
                    active: parent.open
                    sourceComponent: accordion.sections[index] || null
                }
            }
        }
    }
}
