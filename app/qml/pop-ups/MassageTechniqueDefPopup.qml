import QtQuick 2.15

// The massage technique a session starts with (the stored default).
MassageTechniquePopup {
    objectName: "massageTechniqueDefPopup"
    defaultTechnique: true
}
