import QtQuick

// Where a list is scrolled to, drawn whenever the list is longer than its view, so a list cut at its
// foot says that it goes on; stronger while it moves.
Rectangle {
    id: indicator

    required property Flickable list
    // Drawn in the page's margin right of the list, clear of its content, or else over its right edge.
    property bool inMargin: false
    readonly property int padding: 4

    x: inMargin ? list.x + list.width + (Theme.margin - width) / 2 : list.x + list.width - width - padding
    // Flickable's visibleArea and moving are not FINAL in Qt, so no binding that reads them through a
    // reference can be compiled; they run as script.
    // qmllint disable compiler
    y: list.y + padding + list.visibleArea.yPosition * (list.height - 2 * padding)
    height: list.visibleArea.heightRatio * (list.height - 2 * padding)
    visible: list.visibleArea.heightRatio < 1
    opacity: list.moving ? 1 : 0.7
    // qmllint enable compiler
    width: 12
    radius: width / 2
    color: Theme.frame

    Behavior on opacity {
        NumberAnimation { duration: 200 }
    }
}
