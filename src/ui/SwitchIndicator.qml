import QtQuick

// The track and knob of a switch, drawn at the canvas's scale: red with the knob on the right while on.
Rectangle {
    id: indicator

    required property bool isOn
    // The knob slides across; the main screen's menu sets it there at once.
    property bool animated: true

    implicitWidth: Theme.switchWidth
    implicitHeight: Theme.switchWidth / 2
    radius: height / 2
    color: isOn ? Theme.red : Theme.shade
    border.width: 3
    border.color: isOn ? Theme.red : Theme.frame

    Rectangle {
        x: indicator.isOn ? parent.width - width - 6 : 6
        anchors.verticalCenter: parent.verticalCenter
        width: parent.height - 12
        height: width
        radius: width / 2
        color: Theme.paper
        border.width: 3
        border.color: Theme.frame
        Behavior on x {
            enabled: indicator.animated
            NumberAnimation { duration: Theme.animationMs / 2 }
        }
    }
}
