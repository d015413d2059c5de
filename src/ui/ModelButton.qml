import QtQuick
import QtQuick.Controls.Basic
import Kavelin.Bridge

// A Button of the model: pressable while the model says so; a click goes to the model.
Button {
    id: control

    required property string widgetId
    property color tint: Theme.red
    readonly property NodeProxy node: Bridge.node(widgetId)

    objectName: widgetId
    visible: node ? node.active : false
    enabled: node ? node.interactable : false
    implicitHeight: Theme.touchHeight
    font.pixelSize: Theme.fontSize
    Accessible.name: text
    onClicked: node.click()

    contentItem: Text {
        text: control.text
        font: control.font
        color: Theme.paper
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: 32
        color: control.tint
        opacity: control.enabled ? (control.down ? 0.8 : 1) : 0.4
    }
}
