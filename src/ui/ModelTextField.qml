import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kavelin.Bridge

// A TextInput of the model under its caption: shows the model's text and sends every edit to it. The
// caption stays when the field has text, so a filled form still says what each field is.
ColumnLayout {
    id: field

    required property string widgetId
    required property string label
    property alias inputMethodHints: input.inputMethodHints
    readonly property NodeProxy node: Bridge.node(widgetId)

    objectName: widgetId
    visible: node ? node.active : false
    spacing: 0

    Text {
        text: field.label
        font.pixelSize: Theme.captionFontSize
        color: Theme.ink
        Accessible.ignored: true
    }
    TextField {
        id: input
        text: field.node ? field.node.text : ""
        implicitHeight: Theme.touchHeight
        font.pixelSize: Theme.fontSize
        leftPadding: Theme.margin / 2
        Layout.fillWidth: true
        Accessible.name: field.label
        // Drawn at the canvas's scale, so the frame stays visible when the canvas is scaled down.
        background: Rectangle {
            radius: Theme.margin / 3
            color: Theme.paper
            border.width: input.activeFocus ? 6 : 3
            border.color: input.activeFocus ? Theme.red : Theme.frame
        }
        onTextEdited: field.node.setText(text)
    }
}
