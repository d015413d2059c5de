pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Kavelin.Bridge

// A DropDown of the model, its options list and arrow at the canvas's scale.
ComboBox {
    id: control

    required property string widgetId
    required property string label
    readonly property NodeProxy node: Bridge.node(widgetId)

    objectName: widgetId
    visible: node ? node.active : false
    model: node ? node.options : []
    // New options (the profile's other language) reset the control's index: naming the model here has
    // the binding take the node's index again after each new list.
    currentIndex: node && control.model ? node.value : 0
    implicitHeight: Theme.touchHeight
    font.pixelSize: Theme.fontSize
    Accessible.name: label
    onActivated: index => node.setValue(index)

    indicator: Text {
        x: control.width - width - Theme.margin
        y: (control.height - height) / 2
        text: "▾"
        font.pixelSize: Theme.titleFontSize
        color: Theme.ink
    }
    delegate: ItemDelegate {
        required property int index
        required property string modelData
        width: control.width
        implicitHeight: Theme.touchHeight * 0.8
        text: modelData
        font.pixelSize: Theme.fontSize
        highlighted: control.highlightedIndex === index
        Accessible.name: modelData
    }
}
