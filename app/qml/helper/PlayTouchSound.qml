import QtQuick 2.15
import QtQuick.Window 2.15
import Vanto.Input 1.0

// Reports every press on the window it sits in with `touched()`: on the
// content, on an open pop-up or on the dimmed area around it, once per press,
// and lets the press through unchanged. The root makes the control unit
// click on it.
Item {
    id: layer

    signal touched()

    PressWatcher {
        window: layer.Window.window
        onPressed: layer.touched()
    }
}
