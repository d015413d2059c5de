import QtQuick

// A part of a page made the first time it is shown and then kept: the first frame waits only for
// what it shows.
Loader {
    required property bool shown

    active: false
    onShownChanged: if (shown) active = true
    Component.onCompleted: if (shown) active = true
}
