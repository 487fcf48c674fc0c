import QtQuick 2.15
import QtTest 1.15
import "../../../app/qml/helper"

Item {
    width: 600
    height: 300

    CustomToggleButton { id: toggle; x: 20; y: 20 }
    CustomCheckBox { id: box; x: 20; y: 120; text: "Deutsch" }
    SignalSpy { id: toggleSpy; target: toggle; signalName: "toggleRequested" }
    SignalSpy { id: boxSpy; target: box; signalName: "toggled" }

    TestCase {
        name: "Toggle"
        when: windowShown

        function init() { toggleSpy.clear(); boxSpy.clear() }

        // A tap asks for the other state; what is shown follows the report only.
        function test_asksForTheOtherState_data() {
            return [ { tag: "off", checked: false }, { tag: "on", checked: true } ]
        }
        function test_asksForTheOtherState(data) {
            toggle.checked = data.checked
            box.checked = data.checked
            mouseClick(toggle)
            mouseClick(box)
            compare(toggleSpy.count, 1)
            compare(toggleSpy.signalArguments[0][0], !data.checked)
            compare(boxSpy.signalArguments[0][0], !data.checked)
            compare(toggle.checked, data.checked)
            compare(box.checked, data.checked)
        }
    }
}
