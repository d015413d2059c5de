import QtQuick
import QtQuick.Layouts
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
    implicitHeight: Theme.touchHeight + 40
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
    RowLayout {
        anchors.fill: parent
        anchors.margins: entry.padding
        spacing: Theme.margin
        ModelImage {
            widgetId: entry.widgetId + "/Icon"
            description: entry.text
            Accessible.ignored: true
            // Sized from the start, so its picture is not rendered again once the layout runs.
            width: Theme.touchHeight
            height: Theme.touchHeight
            Layout.preferredWidth: Theme.touchHeight
            Layout.preferredHeight: Theme.touchHeight
        }
        Text {
            text: entry.text
            color: Theme.ink
            font.pixelSize: Theme.titleFontSize
            elide: Text.ElideRight
            Accessible.ignored: true
            Layout.fillWidth: true
        }
    }
}
