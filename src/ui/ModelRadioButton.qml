import QtQuick
import QtQuick.Controls.Basic
import Kavelin.Bridge

// A Toggle of the model that is one of an either/or choice: a radio button, which a screen reader
// hears as one of its group. Its indicator is drawn at the canvas's scale, as the switches' are.
RadioButton {
    id: control

    required property string widgetId
    readonly property NodeProxy node: Bridge.node(widgetId)

    objectName: widgetId
    visible: node ? node.active : false
    checked: node ? node.isOn : false
    implicitHeight: Theme.touchHeight
    font.pixelSize: Theme.fontSize
    spacing: Theme.margin / 2
    Accessible.name: text
    // A screen reader's double tap: the Controls of this Qt leave it unanswered.
    Accessible.onPressAction: if (enabled && !checked) {
        toggle();
        toggled();
    }
    onToggled: node.setIsOn(checked)

    contentItem: Text {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
        color: Theme.ink
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
    }
    indicator: Rectangle {
        x: control.leftPadding
        y: (control.height - height) / 2
        implicitWidth: Theme.switchWidth / 2
        implicitHeight: Theme.switchWidth / 2
        radius: width / 2
        color: Theme.paper
        border.width: 3
        border.color: control.checked ? Theme.red : Theme.frame

        Rectangle {
            anchors.centerIn: parent
            width: parent.width / 2
            height: width
            radius: width / 2
            color: Theme.red
            visible: control.checked
        }
    }
}
