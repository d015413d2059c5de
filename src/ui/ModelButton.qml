import QtQuick
import Kavelin.Bridge

// A Button of the model: pressable while the model says so; a click goes to the model. Two looks: a
// button whose caption is a label of the model (`captionId`) shows that label's text in its colour and
// alpha on a light fill; any other is filled with `tint` (the model's colour where it gives one) under a
// white or black caption, whichever reads better. Nothing is dimmed a second time on top. Drawn without
// Qt Quick Controls, so the pages on the call path need none.
PlainButton {
    id: control

    required property string widgetId
    property string captionId: ""
    property color tint: Theme.red
    readonly property NodeProxy node: Bridge.node(widgetId)
    readonly property NodeProxy caption: Bridge.node(captionId)
    // The details buttons shrink on short screens, by the layout's scale.
    property real sizeScale: 1
    property font font
    // A caption that says why the button takes no tap may take a second line.
    property int captionLines: 1
    // What a screen reader says of the button while it takes no tap, so a tap on it is never silent.
    property string unavailableReason: "Zurzeit nicht verfügbar"
    readonly property int horizontalPadding: 8
    readonly property int verticalPadding: 6

    objectName: widgetId
    visible: node ? node.active : false
    enabled: node ? node.interactable : false
    text: caption ? caption.text : ""
    Accessible.description: enabled ? "" : unavailableReason
    implicitWidth: label.implicitWidth + 2 * horizontalPadding
    implicitHeight: Theme.touchHeight * sizeScale
    font.pixelSize: Theme.fontSize * Math.max(sizeScale, 0.75)
    onClicked: node.click()

    Rectangle {
        id: fill
        anchors.fill: parent
        radius: Math.min(32, height / 4)
        color: control.caption ? Theme.shade : control.tint
        border.width: control.caption ? (control.enabled ? 6 : 3) : 0
        border.color: control.enabled ? Theme.ink : Theme.frame
        // Pressed: a dark veil over the fill, drawn apart so the caption keeps its colour.
        Rectangle {
            anchors.fill: parent
            radius: fill.radius
            color: Theme.black
            opacity: control.down ? 0.15 : 0
        }
    }
    Text {
        id: label
        anchors.fill: parent
        anchors.leftMargin: control.horizontalPadding
        anchors.rightMargin: control.horizontalPadding
        anchors.topMargin: control.verticalPadding
        anchors.bottomMargin: control.verticalPadding
        text: control.text
        font: control.font
        color: control.caption ? control.caption.color : Theme.captionOn(control.tint)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        wrapMode: control.captionLines > 1 ? Text.WordWrap : Text.NoWrap
        maximumLineCount: control.captionLines
        Accessible.ignored: true
    }
}
