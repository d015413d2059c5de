import QtQuick
import Kavelin.Bridge

// An Image of the model: a picture with pixels from the bridge, any other from the asset of its name.
CanvasImage {
    required property string widgetId
    required property string description
    readonly property NodeProxy node: Bridge.node(widgetId)

    objectName: widgetId
    visible: node ? node.active : false
    picture: node && node.pictureSource !== "" ? node.pictureSource
             : node ? Theme.asset(node.picture) : ""
    Accessible.role: Accessible.Graphic
    Accessible.name: description
}
