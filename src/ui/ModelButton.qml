import QtQuick
import QtQuick.Controls.Basic
import Kavelin.Bridge

// A Button of the model: pressable while the model says so; a click goes to the model. Two looks: a
// button whose caption is a label of the model (`captionId`) shows that label's text in its colour and
// alpha on a light fill; any other is filled with `tint` (the model's colour where it gives one) under a
// white or black caption, whichever reads better. Nothing is dimmed a second time on top.
Button {
    id: control

    required property string widgetId
    property string captionId: ""
    property color tint: Theme.red
    readonly property NodeProxy node: Bridge.node(widgetId)
    readonly property NodeProxy caption: Bridge.node(captionId)
    // The details buttons shrink on short screens, by the layout's scale.
    property real sizeScale: 1

    objectName: widgetId
    visible: node ? node.active : false
    enabled: node ? node.interactable : false
    text: caption ? caption.text : ""
    implicitHeight: Theme.touchHeight * sizeScale
    font.pixelSize: Theme.fontSize * Math.max(sizeScale, 0.75)
    Accessible.name: text
    // A screen reader's double tap: the Controls of this Qt leave it unanswered.
    Accessible.onPressAction: if (enabled) clicked()
    onClicked: node.click()

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.caption ? control.caption.color : Theme.captionOn(control.tint)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: Math.min(32, height / 4)
        color: control.caption ? Theme.shade : control.tint
        border.width: control.caption ? (control.enabled ? 6 : 3) : 0
        border.color: control.enabled ? Theme.ink : Theme.frame
        // Pressed: a dark veil over the fill, drawn apart so the caption keeps its colour.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.black
            opacity: control.down ? 0.15 : 0
        }
    }
}
