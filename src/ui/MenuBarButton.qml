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

    objectName: widgetId
    visible: node ? node.active : false
    enabled: node ? node.interactable : false
    implicitWidth: Theme.menuBarHeight
    implicitHeight: Theme.menuBarHeight
    onClicked: node.click()

    Image {
        anchors.centerIn: parent
        width: 150
        height: 150
        sourceSize.width: width * Theme.fit(Window.width, Window.height)
        sourceSize.height: height * Theme.fit(Window.width, Window.height)
        source: control.picture === "" ? ""
                : Qt.resolvedUrl("pictures/" + control.picture
                                 + (control.down && !control.glowing ? "_glow" : "") + ".svg")
        Accessible.ignored: true
    }
}
