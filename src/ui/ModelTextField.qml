import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// A TextInput of the model under its caption: shows the model's text and sends every edit to it. The
// caption stays when the field has text, so a filled form still says what each field is.
ColumnLayout {
    required property string widgetId
    required property string label
    property alias inputMethodHints: field.inputMethodHints
    readonly property var node: bridge.node(widgetId)

    objectName: widgetId
    visible: node ? node.active : false
    spacing: 0

    Text {
        text: label
        font.pixelSize: Theme.captionFontSize
        color: Theme.ink
        Accessible.ignored: true
    }
    TextField {
        id: field
        text: node ? node.text : ""
        implicitHeight: Theme.touchHeight
        font.pixelSize: Theme.fontSize
        leftPadding: Theme.margin / 2
        Layout.fillWidth: true
        Accessible.name: label
        // Drawn at the canvas's scale, so the frame stays visible when the canvas is scaled down.
        background: Rectangle {
            radius: Theme.margin / 3
            color: Theme.paper
            border.width: field.activeFocus ? 6 : 3
            border.color: field.activeFocus ? Theme.red : Theme.frame
        }
        onTextEdited: node.setText(text)
    }
}
