import QtQuick 2.15
import QtTest 1.15
import "../../../app/qml/helper"

Item {
    id: root
    width: 700
    height: 500

    property var record: ({ min: 10, max: 30, step: 1, value: 20 })

    CustomSpinBox {
        id: vertical
        x: 20
        y: 20
        param: root.record
    }
    HorizontalCustomSpinBox {
        id: horizontal
        x: 200
        y: 20
        param: root.record
    }
    SignalSpy { id: vUp; target: vertical; signalName: "upClicked" }
    SignalSpy { id: vDown; target: vertical; signalName: "downClicked" }
    SignalSpy { id: hUp; target: horizontal; signalName: "upClicked" }
    SignalSpy { id: hDown; target: horizontal; signalName: "downClicked" }
    SignalSpy { id: vValue; target: vertical; signalName: "valueClicked" }

    TestCase {
        name: "SpinBox"
        when: windowShown

        function init() {
            root.record = { min: 10, max: 30, step: 1, value: 20 }
            vUp.clear(); vDown.clear(); hUp.clear(); hDown.clear(); vValue.clear()
        }

        // Each spin box reports UP/DOWN and never changes the value it shows.
        function test_arrows_data() {
            return [
                { tag: "vertical", box: vertical, up: vUp, down: vDown },
                { tag: "horizontal", box: horizontal, up: hUp, down: hDown },
            ]
        }
        function test_arrows(data) {
            mouseClick(findChild(data.box, "spinUp"))
            mouseClick(findChild(data.box, "spinUp"))
            mouseClick(findChild(data.box, "spinDown"))
            compare(data.up.count, 2)
            compare(data.down.count, 1)
            compare(findChild(data.box, "spinValue").text, "20")
        }

        function test_limits_data() {
            return [
                { tag: "at maximum", value: 30, up: false, down: true },
                { tag: "at minimum", value: 10, up: true, down: false },
                { tag: "inside", value: 11, up: true, down: true },
            ]
        }
        function test_limits(data) {
            root.record = { min: 10, max: 30, step: 1, value: data.value }
            compare(findChild(vertical, "spinUp").enabled, data.up)
            compare(findChild(vertical, "spinDown").enabled, data.down)
            compare(findChild(horizontal, "spinUp").enabled, data.up)
            compare(findChild(horizontal, "spinDown").enabled, data.down)
        }

        function test_valueTapOffersEntry() {
            mouseClick(findChild(vertical, "spinValue"))
            compare(vValue.count, 1)
        }

        function test_markerShowsDash() {
            root.record = { min: 10, max: 30, step: 1, value: 2147483647 }
            compare(findChild(vertical, "spinValue").text, "–")
            compare(findChild(horizontal, "spinValue").text, "–")
            mouseClick(findChild(vertical, "spinUp"))
            compare(vUp.count, 0)
        }

        // -1 marks a value not reported yet, unless the limits reach below it.
        function test_minusOne_data() {
            return [
                { tag: "not reported", record: { min: 0, max: 100, step: 1, value: -1 }, text: "–" },
                { tag: "nothing reported", record: { min: -1, max: -1, step: -1, value: -1 }, text: "–" },
                { tag: "bass at -1", record: { min: -10, max: 10, step: 1, value: -1 }, text: "-1" },
            ]
        }
        function test_minusOne(data) {
            root.record = data.record
            compare(findChild(vertical, "spinValue").text, data.text)
            compare(findChild(horizontal, "spinValue").text, data.text)
            compare(findChild(horizontal, "spinUp").enabled, data.text !== "–")
            compare(findChild(horizontal, "spinDown").enabled, data.text !== "–")
        }
    }
}
