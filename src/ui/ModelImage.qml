import QtQuick
import Kavelin.Bridge

// An Image of the model: a picture with pixels from the bridge, any other from the asset of its name.
CanvasImage {
    required property string widgetId
    required property string description
    readonly property NodeProxy node: Bridge.node(widgetId)

    objectName: widgetId
    visible: node ? node.active : false
    picture: Theme.pictureOf(node)
    Accessible.role: Accessible.Graphic
    Accessible.name: description
}
