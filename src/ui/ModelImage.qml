import QtQuick
import Kavelin.Bridge

// An Image of the model: a picture with pixels from the bridge, any other from the asset of its name.
Image {
    required property string widgetId
    required property string description
    readonly property NodeProxy node: Bridge.node(widgetId)

    objectName: widgetId
    visible: node ? node.active : false
    source: node && node.pictureSource !== "" ? node.pictureSource
            : node && node.picture !== "" ? Qt.resolvedUrl("pictures/" + node.picture + ".svg") : ""
    // Rendered at the size it is shown at, not at the canvas's.
    sourceSize.width: width * Theme.fit(Window.width, Window.height)
    sourceSize.height: height * Theme.fit(Window.width, Window.height)
    fillMode: Image.PreserveAspectFit
    Accessible.role: Accessible.Graphic
    Accessible.name: description
}
