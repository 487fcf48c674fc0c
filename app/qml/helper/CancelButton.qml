import QtQuick 2.15

// Secondary action of a pop-up ("Abbrechen", "Nein").
CustomButton {
    implicitWidth: 200
}
