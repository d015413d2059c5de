import QtQuick

// The frame of a text field or a drop-down: red and thicker while it has focus, at least one device
// pixel wide at any scale, so it shows on every side.
Rectangle {
    required property bool focused

    radius: Theme.margin / 3
    color: Theme.paper
    border.width: Math.max(focused ? 6 : 3, (focused ? 2 : 1) * Theme.unitsPerDp)
    border.color: focused ? Theme.red : Theme.frame
}
