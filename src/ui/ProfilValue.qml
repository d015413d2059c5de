import QtQuick
import QtQuick.Layouts
import Kavelin.Bridge

// One value of the data sheet with its caption beside it, large enough to read at arm's length, and
// read as one by a screen reader. An empty value shows a dash. The caption is the model's label
// `captionId` where one is given (the captions that switch language), otherwise `caption`. A caption
// wider than half the row (a long word, large text) goes above its value, never broken inside a word.
GridLayout {
    id: row

    required property string widgetId
    property string caption: ""
    property string captionId: ""
    readonly property NodeProxy captionNode: captionId !== "" ? Bridge.node(captionId) : null
    readonly property string shownCaption: captionNode ? captionNode.text : caption
    property bool large: false
    property int captionWidth: 460
    readonly property bool stacked: captionMetrics.advanceWidth > Math.max(row.captionWidth, row.width / 2)

    columns: stacked ? 1 : 2
    columnSpacing: Theme.margin
    rowSpacing: 0

    TextMetrics {
        id: captionMetrics
        font.pixelSize: Theme.captionFontSize
        // The longest word decides: the caption wraps only between words.
        text: row.shownCaption.split(" ").reduce((longest, word) => word.length > longest.length ? word : longest, "")
    }

    Text {
        text: row.shownCaption
        color: Theme.ink
        font.pixelSize: Theme.captionFontSize
        wrapMode: Text.WordWrap
        Layout.preferredWidth: row.stacked ? -1 : Math.max(row.captionWidth, captionMetrics.advanceWidth)
        Layout.fillWidth: row.stacked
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
        Accessible.name: row.shownCaption + ": " + text
    }
    Text {
        visible: value.text === ""
        text: "–"
        color: Theme.frame
        font.pixelSize: Theme.titleFontSize
        Layout.fillWidth: true
        Accessible.name: row.shownCaption + ": " + ProfilSprache.of("keine Angabe", "not given")
    }
}
