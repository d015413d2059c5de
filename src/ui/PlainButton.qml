import QtQuick

// A button drawn by its user: the main screen and the pages on the call path come up without Qt Quick
// Controls, whose loading would take a large part of the start-up.
Item {
    id: button

    property string text
    readonly property bool down: area.pressed
    signal clicked

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.focusable: true
    Accessible.onPressAction: if (button.enabled) button.clicked()
    Keys.onSpacePressed: button.clicked()

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
