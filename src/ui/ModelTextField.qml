import QtQuick
import QtQuick.Controls.Basic

// A TextInput of the model: shows the model's text and sends every edit to it.
TextField {
    required property string widgetId
    required property string label
    readonly property var node: bridge.node(widgetId)

    objectName: widgetId
    visible: node ? node.active : false
    text: node ? node.text : ""
    placeholderText: label
    implicitHeight: Theme.touchHeight
    font.pixelSize: Theme.fontSize
    Accessible.name: label
    onTextEdited: node.setText(text)
}
