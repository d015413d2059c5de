import QtQuick
import Kavelin.Bridge

// A TextLabel of the model.
Text {
    required property string widgetId
    readonly property NodeProxy node: Bridge.node(widgetId)

    objectName: widgetId
    visible: node ? node.active : false
    text: node ? node.text : ""
    color: node ? node.color : Theme.ink
    font.pixelSize: Theme.fontSize
    wrapMode: Text.Wrap
    Accessible.name: text
}
