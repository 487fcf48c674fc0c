import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "../../../app/qml/helper"

// The key click: one report per press, on the content, on an open modal
// pop-up and on the dimmed area around it, while the press still reaches
// its target.
Item {
    id: root
    width: 1000
    height: 700

    property int contentClicks: 0
    property int popupClicks: 0

    CustomButton {
        id: contentButton
        x: 20
        y: 20
        text: "content"
        onClicked: root.contentClicks++
    }
    CustomPopup {
        id: popup
        title: "pop-up"
        bodyHeight: 120
        onOkClicked: root.popupClicks++
    }
    PlayTouchSound { id: layer }
    SignalSpy { id: touchedSpy; target: layer; signalName: "touched" }

    TestCase {
        name: "KeyClick"
        when: windowShown

        function init() {
            popup.close()
            tryCompare(popup, "visible", false)
            touchedSpy.clear()
            root.contentClicks = 0
            root.popupClicks = 0
        }

        function test_pressOnContent() {
            mouseClick(contentButton)
            compare(touchedSpy.count, 1)
            compare(root.contentClicks, 1)
        }

        function test_pressOnPopup() {
            popup.open()
            tryCompare(popup, "opened", true)
            touchedSpy.clear()
            var ok = findChild(popup.contentItem, "popupOkButton")
            verify(ok)
            mouseClick(ok)
            compare(root.popupClicks, 1)
            compare(touchedSpy.count, 1)
        }

        function test_pressOnDimmedArea() {
            popup.open()
            tryCompare(popup, "opened", true)
            touchedSpy.clear()
            mouseClick(root, 5, root.height - 5)
            compare(touchedSpy.count, 1)
            // The modal pop-up keeps the press from the content below.
            mouseClick(contentButton)
            compare(root.contentClicks, 0)
            compare(touchedSpy.count, 2)
        }
    }
}
