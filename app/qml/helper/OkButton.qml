import QtQuick 2.15

// Primary action of a pop-up ("OK", "Starten", "Ja"): always in the active colour.
CustomButton {
    text: "OK"
    highlighted: true
    implicitWidth: 200
}
