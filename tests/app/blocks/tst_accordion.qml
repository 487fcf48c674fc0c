import QtQuick 2.15
import QtTest 1.15
import "../../../app/qml/helper"

Item {
    width: 600
    height: 700

    Accordion {
        id: accordion
        anchors.fill: parent
        headerHeight: 70
        spacing: 2
        titles: ["A", "B", "C", "D"]
        sections: [page, page, page, page]
    }
    Component {
        id: page
        Rectangle { objectName: "page"; color: "red"; property int edits: 0 }
    }
    SignalSpy { id: toggledSpy; target: accordion; signalName: "sectionToggled" }

    TestCase {
        name: "Accordion"
        when: windowShown

        function header(i) { return findChild(accordion, "accordionHeader" + i) }
        function loader(i) { return findChild(accordion, "accordionPage" + i) }
        function openPages() {
            var open = []
            for (var i = 0; i < accordion.count; ++i)
                if (loader(i).item !== null && loader(i).visible)
                    open.push(i)
            return open
        }

        function init() {
            accordion.shown = []
            accordion.openIndex = 0
            toggledSpy.clear()
        }

        // Taps on headers, then which section is open: at most one, a tap on
        // the open one closes it.
        function test_taps_data() {
            return [
                { tag: "first open at start", taps: [], open: [0] },
                { tag: "another opens, first closes", taps: [2], open: [2] },
                { tag: "open one closes", taps: [0], open: [] },
                { tag: "closed all, then one", taps: [0, 3], open: [3] },
                { tag: "back and forth", taps: [1, 2, 1], open: [1] },
                { tag: "same twice", taps: [3, 3], open: [] }
            ]
        }
        function test_taps(data) {
            for (var i = 0; i < data.taps.length; ++i) {
                mouseClick(header(data.taps[i]))
                wait(0)
            }
            compare(openPages(), data.open)
            compare(accordion.openIndex, data.open.length ? data.open[0] : -1)
            compare(toggledSpy.count, data.taps.length)
            for (var j = 0; j < data.open.length; ++j)
                verify(header(data.open[j]).open)
        }

        // The open page gets all the height the headers leave, and the headers
        // below it are pushed down to the bottom edge.
        function test_pageFillsTheRest() {
            mouseClick(header(1))
            var expected = accordion.height - 4 * 70 - 3 * 2
            compare(accordion.pageHeight, expected)
            compare(loader(1).item.height, expected)
            var last = header(3).mapToItem(accordion, 0, 0)
            compare(last.y + header(3).height, accordion.height)
        }

        // A closed page is destroyed, so a reopened one starts afresh.
        function test_closedPageIsDestroyed() {
            loader(0).item.edits = 5
            mouseClick(header(0))
            compare(loader(0).item, null)
            mouseClick(header(0))
            verify(loader(0).item !== null)
            compare(loader(0).item.edits, 0)
        }

        // A left-out section has no header, cannot be opened and takes no height.
        function test_hiddenSection() {
            accordion.shown = [true, false, true, true]
            verify(!header(1).visible)
            accordion.toggle(1)
            compare(accordion.openIndex, 0)
            compare(toggledSpy.count, 0)
            compare(accordion.pageHeight, accordion.height - 3 * 70 - 2 * 2)
            compare(loader(0).item.height, accordion.pageHeight)
        }

        // An index out of range changes nothing.
        function test_outOfRange_data() {
            return [ { tag: "negative", index: -1 }, { tag: "past the end", index: 4 } ]
        }
        function test_outOfRange(data) {
            accordion.toggle(data.index)
            compare(accordion.openIndex, 0)
            compare(toggledSpy.count, 0)
        }

        // The header reports which section toggled and whether it is now open.
        function test_toggledSignal() {
            mouseClick(header(2))
            mouseClick(header(2))
            compare(toggledSpy.count, 2)
            compare(toggledSpy.signalArguments[0][0], 2)
            compare(toggledSpy.signalArguments[0][1], true)
            compare(toggledSpy.signalArguments[1][0], 2)
            compare(toggledSpy.signalArguments[1][1], false)
        }
    }
}
