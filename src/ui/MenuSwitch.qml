import QtQuick
import Kavelin.Bridge

// A switch in the main screen's menu, as wide as its entries. Drawn without Qt Quick Controls: the menu
// is made with the main screen.
PlainButton {
    id: entry

    required property string widgetId
    readonly property NodeProxy node: Bridge.node(widgetId)
    readonly property bool isOn: node ? node.isOn : false

    objectName: widgetId
    visible: node ? node.active : false
    implicitHeight: Theme.touchHeight
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: isOn
    onClicked: node.setIsOn(!isOn)

    Rectangle {
        anchors.fill: parent
        color: entry.down ? Theme.shade : Theme.paper
    }
    Text {
        anchors.left: parent.left
        anchors.right: indicator.left
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin / 2
        anchors.verticalCenter: parent.verticalCenter
        text: entry.text
        color: Theme.ink
        font.pixelSize: Theme.fontSize
        elide: Text.ElideRight
        Accessible.ignored: true
    }
    SwitchIndicator {
        id: indicator
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        isOn: entry.isOn
        animated: false
    }
}
