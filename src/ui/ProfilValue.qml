import QtQuick
import QtQuick.Layouts

// One value of the data sheet with its caption beside it, large enough to read at arm's length, and
// read as one by a screen reader. An empty value shows a dash.
RowLayout {
    id: row

    required property string widgetId
    required property string caption
    property bool large: false
    property int captionWidth: 460

    spacing: Theme.margin

    Text {
        text: row.caption
        color: Theme.ink
        font.pixelSize: Theme.captionFontSize
        wrapMode: Text.Wrap
        Layout.preferredWidth: row.captionWidth
        Layout.alignment: Qt.AlignVCenter
        Accessible.ignored: true
    }
    ModelLabel {
        id: value
        widgetId: row.widgetId
        visible: node !== null && node.active && text !== ""
        color: Theme.ink
        font.pixelSize: row.large ? Theme.titleFontSize * 1.4 : Theme.titleFontSize
        font.bold: true
        Layout.fillWidth: true
        Accessible.name: row.caption + ": " + text
    }
    Text {
        visible: value.text === ""
        text: "–"
        color: Theme.frame
        font.pixelSize: Theme.titleFontSize
        Layout.fillWidth: true
        Accessible.name: row.caption + ": keine Angabe"
    }
}
