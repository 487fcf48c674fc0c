import QtQuick 2.15
import QtTest 1.15
import "../../../app/qml/helper"

Item {
    id: root
    width: 600
    height: 700

    CustomKeypad {
        id: keypad
        x: 20
        y: 20
    }
    SignalSpy { id: acceptedSpy; target: keypad; signalName: "accepted" }

    TestCase {
        name: "Keypad"
        when: windowShown

        function key(name) {
            var item = findChild(keypad, name)
            verify(item, "key " + name)
            return item
        }
        function press(keys) {
            for (var i = 0; i < keys.length; ++i)
                mouseClick(key(keys[i] === "<" ? "keypadDelete" : "keypadDigit" + keys[i]))
        }
        function init() {
            keypad.clear()
            keypad.maxDigits = 4
            keypad.minValue = 0
            keypad.maxValue = 9999
            acceptedSpy.clear()
        }

        // Typed keys → text shown, with the limits of a code or a number.
        function test_typing_data() {
            return [
                { tag: "four digits", keys: "1234", maxDigits: 4, min: 0, max: 9999, text: "1234", ok: true },
                { tag: "fifth digit ignored", keys: "12345", maxDigits: 4, min: 0, max: 9999, text: "1234", ok: true },
                { tag: "leading zeros kept for codes", keys: "0007", maxDigits: 4, min: 0, max: 9999, text: "0007", ok: true },
                { tag: "delete removes the last digit", keys: "12<3", maxDigits: 4, min: 0, max: 9999, text: "13", ok: true },
                { tag: "delete on empty", keys: "<<1", maxDigits: 4, min: 0, max: 9999, text: "1", ok: true },
                { tag: "digit over the maximum ignored", keys: "125", maxDigits: 3, min: 10, max: 120, text: "12", ok: true },
                { tag: "below the minimum: no OK", keys: "5", maxDigits: 3, min: 10, max: 120, text: "5", ok: false },
                { tag: "nothing typed: no OK", keys: "", maxDigits: 4, min: 0, max: 9999, text: "", ok: false },
            ]
        }
        function test_typing(data) {
            keypad.maxDigits = data.maxDigits
            keypad.minValue = data.min
            keypad.maxValue = data.max
            press(data.keys)
            compare(keypad.text, data.text)
            compare(key("keypadOk").enabled, data.ok)
            mouseClick(key("keypadOk"))
            compare(acceptedSpy.count, data.ok ? 1 : 0)
            if (data.ok)
                compare(acceptedSpy.signalArguments[0][0], data.text)
        }

        function test_digitsAreTexts() {
            for (var d = 0; d <= 9; ++d)
                compare(key("keypadDigit" + d).text, String(d))
            compare(key("keypadOk").text, "OK")
        }
    }
}
