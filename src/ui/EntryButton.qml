import QtQuick
import Kavelin.Bridge

// A list entry of the model: its label (child 0) beside its picture (child 1). A screen reader hears it
// once, as a button with its label; the picture and the text it is drawn with are not read again.
PlainButton {
    id: entry

    required property string widgetId
    readonly property NodeProxy node: Bridge.node(widgetId)
    readonly property NodeProxy label: Bridge.node(widgetId + "/Text")
    readonly property int padding: 12

    objectName: widgetId
    visible: node ? node.active : false
    enabled: node ? node.interactable : false
    implicitHeight: Theme.entryHeight
    text: label ? label.text : ""
    onClicked: node.click()

    Rectangle {
        anchors.fill: parent
        color: entry.down ? Theme.shade : Theme.paper
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 3
            color: Theme.shade
        }
    }
    // Placed by anchors: a layout would cost the first frame more than the two children are worth.
    ModelImage {
        id: icon
        widgetId: entry.widgetId + "/Icon"
        description: entry.text
        Accessible.ignored: true
        x: entry.padding
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.entryHeight - 40
        height: Theme.entryHeight - 40
    }
    Text {
        anchors.left: icon.visible ? icon.right : parent.left
        anchors.leftMargin: icon.visible ? Theme.margin : entry.padding
        anchors.right: parent.right
        anchors.rightMargin: entry.padding
        anchors.verticalCenter: parent.verticalCenter
        text: entry.text
        color: Theme.ink
        font.pixelSize: Theme.titleFontSize
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}
