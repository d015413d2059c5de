import QtQuick
import Kavelin.Bridge

// An entry of the main screen's menu: a caption the width of the menu.
PlainButton {
    id: entry

    required property string widgetId
    readonly property NodeProxy node: Bridge.node(widgetId)

    objectName: widgetId
    visible: node ? node.active : false
    enabled: node ? node.interactable : false
    implicitHeight: Theme.touchHeight
    Accessible.role: Accessible.MenuItem
    onClicked: node.click()

    Rectangle {
        anchors.fill: parent
        color: entry.down ? Theme.shade : Theme.paper
    }
    Text {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        text: entry.text
        color: Theme.ink
        font.pixelSize: Theme.fontSize
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}
