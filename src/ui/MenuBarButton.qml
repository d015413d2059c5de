import QtQuick
import Kavelin.Bridge

// A button of the menu bar: the picture of its model image, which the tutorial may make glow; it
// glows while pressed too.
PlainButton {
    id: control

    required property string widgetId
    required property string imageId
    readonly property NodeProxy node: Bridge.node(widgetId)
    readonly property NodeProxy image: Bridge.node(imageId)
    readonly property string picture: image ? image.picture : ""
    readonly property bool glowing: picture.endsWith("_glow")
    // The plain picture, and over it the glowing one while the button is pressed or the tutorial
    // points at it: the plain one stays in view until the glow is drawn.
    readonly property string plainPicture: glowing ? picture.slice(0, -"_glow".length) : picture

    objectName: widgetId
    visible: node ? node.active : false
    enabled: node ? node.interactable : false
    implicitWidth: Theme.menuBarHeight
    implicitHeight: Theme.menuBarHeight
    onClicked: node.click()

    CanvasImage {
        id: plain
        anchors.centerIn: parent
        width: 150
        height: 150
        picture: Theme.asset(control.plainPicture)
        Accessible.ignored: true
    }
    CanvasImage {
        anchors.fill: plain
        picture: control.plainPicture === "" || !(control.down || control.glowing) ? ""
                 : Theme.asset(control.plainPicture + "_glow")
        Accessible.ignored: true
    }
}
