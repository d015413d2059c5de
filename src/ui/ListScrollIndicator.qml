import QtQuick

// Where a list is scrolled to, shown while it moves, drawn as the Controls' Basic style draws it.
Rectangle {
    id: indicator

    required property Flickable list
    readonly property int padding: 2

    x: list.width - width - padding
    // Flickable's visibleArea and moving are not FINAL in Qt, so no binding that reads them through a
    // reference can be compiled; they run as script.
    // qmllint disable compiler
    y: padding + list.visibleArea.yPosition * (list.height - 2 * padding)
    width: 2
    height: list.visibleArea.heightRatio * (list.height - 2 * padding)
    color: "#bdbdbd"
    visible: list.visibleArea.heightRatio < 1
    opacity: 0

    states: State {
        name: "active"
        when: indicator.list.moving
        // qmllint enable compiler
        PropertyChanges { indicator.opacity: 0.75 }
    }
    transitions: Transition {
        from: "active"
        SequentialAnimation {
            PauseAnimation { duration: 450 }
            NumberAnimation { property: "opacity"; duration: 200; to: 0 }
        }
    }
}
