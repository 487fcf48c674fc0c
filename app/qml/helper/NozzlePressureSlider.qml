import QtQuick 2.15

// Slider for the nozzle pressure: the record
// comes in as `param`; a drag reports `moved(value)` once per settled value,
// the arrows `upClicked()` / `downClicked()`. The caller writes it.
CustomSlider {
    objectName: "nozzlePressureSlider"
    showValue: false
}
