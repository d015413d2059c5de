import QtQuick
import QtQuick.Controls.Basic

// A list title: the button of its list, marked while its Panel is selected.
ItemDelegate {
    id: title

    required property string panelId
    required property string widgetId
    readonly property var panelNode: bridge.node(panelId)
    readonly property var node: bridge.node(widgetId)
    readonly property bool selected: panelNode ? panelNode.state === "Selected" : false

    objectName: widgetId
    enabled: node ? node.interactable : false
    implicitHeight: Theme.titleBarHeight
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: selected
    onClicked: node.click()

    contentItem: Text {
        text: title.text
        font.pixelSize: Theme.fontSize
        font.bold: title.selected
        color: title.selected ? Theme.red : Theme.ink
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        color: Theme.paper
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: title.selected ? 12 : 3
            color: title.selected ? Theme.red : Theme.shade
            Behavior on height { NumberAnimation { duration: Theme.animationMs } }
        }
    }
}
