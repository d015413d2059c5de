import QtQuick
import Kavelin.Bridge

// A list title: the button of its list, marked while its Panel is selected; a tab to a screen reader.
PlainButton {
    id: title

    required property string panelId
    required property string widgetId
    readonly property NodeProxy panelNode: Bridge.node(panelId)
    readonly property NodeProxy node: Bridge.node(widgetId)
    readonly property bool selected: panelNode ? panelNode.selected : false

    objectName: widgetId
    enabled: node ? node.interactable : false
    implicitHeight: Theme.listTitleHeight
    Accessible.role: Accessible.PageTab
    Accessible.selectable: true
    Accessible.selected: selected
    onClicked: node.click()

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: title.selected ? 12 : 3
            color: title.selected ? Theme.red : Theme.shade
            Behavior on height { NumberAnimation { duration: Theme.animationMs } }
        }
    }
    Text {
        anchors.fill: parent
        text: title.text
        font.pixelSize: Theme.fontSize
        font.bold: title.selected
        color: title.selected ? Theme.red : Theme.ink
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
