pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts

// The fields of one illness, allergy or medication; `panel` is the Panel's id and `fields` its labels
// as { part: "/txtSeit", label: "Seit", english: "Since" }, the Bezeichnung first, shown as the heading.
// Captions follow the profile's English view.
PageFrame {
    id: page

    required property string panel
    required property var fields

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.margin
        ModelLabel {
            widgetId: page.panel + page.fields[0].part
            font.pixelSize: Theme.titleFontSize * 1.2
            font.bold: true
            Layout.fillWidth: true
            Accessible.role: Accessible.Heading
            Accessible.name: ProfilSprache.of(page.fields[0].label, page.fields[0].english) + ": " + text
        }
        Repeater {
            // Read by index: a delegate's modelData is untyped, so bindings on its members stay uncompiled.
            model: page.fields.slice(1)
            delegate: ProfilValue {
                required property int index
                widgetId: page.panel + page.fields[index + 1].part
                caption: ProfilSprache.of(page.fields[index + 1].label, page.fields[index + 1].english)
                Layout.fillWidth: true
            }
        }
        Item { Layout.fillHeight: true }
        ModelButton {
            widgetId: page.panel + "/btnSchliessen"
            text: ProfilSprache.of("Schließen", "Close")
            kind: "secondary"
            Layout.fillWidth: true
        }
    }
}
