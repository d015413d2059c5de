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
        color: Theme.quiet
        Accessible.ignored: true
    }
    TextField {
        id: input
        text: field.node ? field.node.text : ""
        placeholderText: field.node ? field.node.placeholder : ""
        placeholderTextColor: Theme.quiet
        implicitHeight: Theme.touchHeight
        font.pixelSize: Theme.fontSize
        leftPadding: Theme.margin / 2
        Layout.fillWidth: true
        Accessible.name: field.label
        background: InputFrame {
            focused: input.activeFocus
        }
        onTextEdited: field.node.setText(text)
        // A long text set by the model (a web address) shows from its start, not its end.
        onTextChanged: if (!activeFocus) cursorPosition = 0
        onActiveFocusChanged: if (!activeFocus) cursorPosition = 0
    }
}
