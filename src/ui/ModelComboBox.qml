import QtQuick
import QtQuick.Controls.Basic

// A DropDown of the model.
ComboBox {
    required property string widgetId
    required property string label
    readonly property var node: bridge.node(widgetId)

    objectName: widgetId
    visible: node ? node.active : false
    model: node ? node.options : []
    currentIndex: node ? node.value : 0
    implicitHeight: Theme.touchHeight
    font.pixelSize: Theme.fontSize
    Accessible.name: label
    onActivated: index => node.setValue(index)
}
