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
    implicitHeight: Math.max(Theme.touchHeight, Theme.minTouchHeight)
    font.pixelSize: Theme.fontSize
    leftPadding: Theme.margin / 2
    // The text ends before the arrow, however long the choice.
    rightPadding: indicator.width + 2 * Theme.margin
    Accessible.name: label
    onActivated: index => node.setValue(index)

    // Framed as the text fields are.
    background: InputFrame {
        focused: control.activeFocus
    }
    contentItem: Text {
        text: control.displayText
        font: control.font
        color: Theme.ink
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        Accessible.ignored: true
    }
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
        implicitHeight: Math.max(Theme.touchHeight, Theme.minTouchHeight)
        text: modelData
        font.pixelSize: Theme.fontSize
        highlighted: control.highlightedIndex === index
        Accessible.name: modelData
    }
}
