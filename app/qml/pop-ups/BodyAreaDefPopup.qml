import QtQuick 2.15

// The body area a session starts with (the stored default of the body area).
BodyAreaPopup {
    objectName: "bodyAreaDefPopup"
    defaultArea: true
    title: languageController.emptyString + qsTr("Zu massierenden Körperbereich ändern")
}
