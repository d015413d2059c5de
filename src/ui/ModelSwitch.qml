import QtQuick
import QtQuick.Controls.Basic

// A Toggle of the model.
Switch {
    required property string widgetId
    readonly property var node: bridge.node(widgetId)

    objectName: widgetId
    visible: node ? node.active : false
    checked: node ? node.isOn : false
    implicitHeight: Theme.touchHeight
    font.pixelSize: Theme.fontSize
    Accessible.name: text
    onToggled: node.setIsOn(checked)
}
