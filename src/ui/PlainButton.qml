import QtQuick

// A button of the main screen, drawn by its user: the main screen comes up without Qt Quick Controls,
// whose loading would take a large part of the start-up; the pages load them when first shown.
Item {
    id: button

    property string text
    readonly property bool down: area.pressed
    signal clicked

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.focusable: true
    Accessible.onPressAction: button.clicked()
    Keys.onSpacePressed: button.clicked()

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
