import QtQuick
import Kavelin.Bridge

// A menu entry of the main screen: a picture with its glow form while pressed, and a caption.
PlainButton {
    id: control

    required property string widgetId
    required property string picture
    readonly property NodeProxy node: Bridge.node(widgetId)
    readonly property int padding: 6

    objectName: widgetId
    visible: node ? node.active : false
    enabled: node ? node.interactable : false
    implicitWidth: content.implicitWidth + 2 * padding
    implicitHeight: Theme.menuBarHeight
    onClicked: node.click()

    Column {
        id: content
        anchors.fill: parent
        anchors.margins: control.padding
        spacing: 8
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 140
            height: 140
            sourceSize.width: width * Theme.fit(Window.width, Window.height)
            sourceSize.height: height * Theme.fit(Window.width, Window.height)
            source: Qt.resolvedUrl("pictures/" + control.picture + (control.down ? "_glow" : "") + ".svg")
            Accessible.ignored: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: control.text
            font.pixelSize: 40
            color: Theme.ink
            Accessible.ignored: true
        }
    }
}
