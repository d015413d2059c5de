import QtQuick
import QtQuick.Controls.Basic
import Kavelin.Bridge

// A Toggle of the model. The indicator is drawn at the canvas's scale, so it stays a large touch target
// when the canvas is scaled down to the window.
Switch {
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
    Accessible.onPressAction: if (enabled) {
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
    indicator: SwitchIndicator {
        x: control.leftPadding
        y: (control.height - height) / 2
        isOn: control.checked
    }
}
