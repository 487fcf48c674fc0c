import QtQuick 2.15

// Set-up view to come: an empty area until its form is written.
Item {
    objectName: "SystemSetupView.qml"
}
