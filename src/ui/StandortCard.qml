import QtQuick
import QtQuick.Layouts

// "Mein Standort" on a call panel: the position as it is read aloud to the dispatcher, its accuracy
// and age, or what to say instead; `panel` is the Panel's id. A screen reader reads it as one text.
Rectangle {
    id: card

    required property string panel
    // Without a position the card says only why and what to do, not also that there is none.
    readonly property bool withoutFix: accuracy.text === "" && age.text === "" && hint.text !== ""

    implicitHeight: lines.implicitHeight + 2 * Theme.margin
    radius: 32
    color: Theme.shade
    border.color: Theme.frame
    border.width: 2
    Accessible.role: Accessible.StaticText
    Accessible.name: heading.text + (card.withoutFix ? card.spoken(hint.text) + card.spoken(advice.text)
                                                     : ", " + position.text + card.spoken(accuracy.text)
                                                       + card.spoken(age.text) + card.spoken(hint.text))

    function spoken(line: string): string {
        return line === "" ? "" : ", " + line
    }

    ColumnLayout {
        id: lines
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: 12
        Text {
            id: heading
            text: "Mein Standort"
            color: Theme.red
            font.pixelSize: Theme.captionFontSize
            font.bold: true
            Accessible.ignored: true
        }
        ModelLabel {
            id: position
            widgetId: card.panel + "/txtStandort"
            visible: node !== null && node.active && !card.withoutFix
            font.bold: true
            Layout.fillWidth: true
            Accessible.ignored: true
        }
        RowLayout {
            spacing: Theme.margin
            visible: accuracy.text !== "" || age.text !== ""
            ModelLabel {
                id: accuracy
                widgetId: card.panel + "/txtStandortGenauigkeit"
                font.pixelSize: Theme.captionFontSize
                Accessible.ignored: true
            }
            ModelLabel {
                id: age
                widgetId: card.panel + "/txtStandortAlter"
                font.pixelSize: Theme.captionFontSize
                Accessible.ignored: true
            }
        }
        ModelLabel {
            id: hint
            widgetId: card.panel + "/txtStandortHinweis"
            visible: text !== ""
            font.bold: card.withoutFix
            Layout.fillWidth: true
            Accessible.ignored: true
        }
        Text {
            id: advice
            visible: card.withoutFix
            text: "Nennen Sie Ort, Straße oder markante Punkte."
            color: Theme.ink
            font.pixelSize: Theme.fontSize
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Accessible.ignored: true
        }
    }
}
