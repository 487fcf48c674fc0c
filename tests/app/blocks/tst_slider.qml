import QtQuick 2.15
import QtTest 1.15
import "../../../app/qml/helper"

Item {
    id: root
    width: 800
    height: 400

    property var record: ({ min: 0, max: 100, step: 5, value: 20 })

    CustomSlider {
        id: control
        x: 20
        y: 20
        width: 700
        param: root.record
    }
    SignalSpy { id: movedSpy; target: control; signalName: "moved" }
    SignalSpy { id: upSpy; target: control; signalName: "upClicked" }
    SignalSpy { id: downSpy; target: control; signalName: "downClicked" }

    TestCase {
        name: "Slider"
        when: windowShown

        function slider() { return findChild(control, "slider") }
        function init() {
            control.liveUpdates = false
            control.divisor = 1
            root.record = { min: 0, max: 100, step: 5, value: 20 }
            movedSpy.clear()
            upSpy.clear()
            downSpy.clear()
        }
        // x of a value on the groove, in the slider's coordinates
        function xOf(v) {
            var s = slider()
            var f = (v - s.from) / (s.to - s.from)
            return s.leftPadding + 28 + f * (s.availableWidth - 56)
        }
        function drag(from, to, steps, pause) {
            var s = slider()
            var y = s.height / 2
            mousePress(s, xOf(from), y)
            for (var i = 1; i <= steps; ++i) {
                mouseMove(s, xOf(from) + (xOf(to) - xOf(from)) * i / steps, y)
                if (pause)
                    wait(pause)
            }
            mouseRelease(s, xOf(to), y)
        }

        function test_showsReportedValue() {
            compare(findChild(control, "sliderValue").text, "20")
            root.record = { min: 0, max: 100, step: 5, value: 35 }
            compare(slider().value, 35)
        }

        // One write per settled value: a drag over many pixels reports once,
        // on release, snapped to the record's step.
        function test_dragReportsOnceOnRelease() {
            drag(20, 62, 30, 0)
            compare(movedSpy.count, 1)
            compare(movedSpy.signalArguments[0][0], 60)
        }

        function test_dragBackToReportedValueSendsNothing() {
            drag(20, 50, 10, 0)
            movedSpy.clear()
            root.record = { min: 0, max: 100, step: 5, value: 50 }
            drag(50, 51, 3, 0)
            compare(movedSpy.count, 0)
        }

        // With live updates a long drag sends at most ten writes a second.
        function test_liveUpdatesAreRateLimited() {
            control.liveUpdates = true
            var started = Date.now()
            drag(0, 100, 40, 20)
            var seconds = (Date.now() - started) / 1000
            verify(movedSpy.count >= 2, "some writes while dragging: " + movedSpy.count)
            verify(movedSpy.count <= Math.ceil(seconds * 10) + 1,
                   movedSpy.count + " writes in " + seconds + " s")
        }

        function test_valuesStayWithinLimits() {
            drag(20, 100, 5, 0)
            drag(100, 0, 5, 0)
            for (var i = 0; i < movedSpy.count; ++i) {
                var v = movedSpy.signalArguments[i][0]
                verify(v >= 0 && v <= 100, "value " + v)
            }
        }

        function test_arrowsReportUpAndDown() {
            mouseClick(findChild(control, "sliderUp"))
            mouseClick(findChild(control, "sliderDown"))
            compare(upSpy.count, 1)
            compare(downSpy.count, 1)
            compare(movedSpy.count, 0)
        }

        function test_arrowsDisabledAtTheLimits() {
            root.record = { min: 0, max: 100, step: 5, value: 100 }
            verify(!findChild(control, "sliderUp").enabled)
            verify(findChild(control, "sliderDown").enabled)
            root.record = { min: 0, max: 100, step: 5, value: 0 }
            verify(!findChild(control, "sliderDown").enabled)
        }

        // Seconds on the line, minutes on the screen.
        function test_divisor() {
            control.divisor = 60
            root.record = { min: 600, max: 3600, step: 60, value: 1200 }
            compare(slider().from, 10)
            compare(slider().to, 60)
            compare(slider().value, 20)
            drag(20, 30, 10, 0)
            compare(movedSpy.count, 1)
            compare(movedSpy.signalArguments[0][0], 30)
        }

        function test_markersShowDashAndBlockInput_data() {
            return [
                { tag: "value not reported", rec: { min: 0, max: 100, step: 5, value: -1 } },
                { tag: "limits not reported", rec: { min: 2147483647, max: 2147483647, step: 65535, value: 20 } },
                { tag: "no record", rec: null },
            ]
        }
        function test_markersShowDashAndBlockInput(data) {
            root.record = data.rec
            compare(findChild(control, "sliderValue").text, "–")
            verify(!slider().enabled)
            verify(!findChild(control, "sliderUp").enabled)
            drag(20, 80, 5, 0)
            compare(movedSpy.count, 0)
        }
    }
}
