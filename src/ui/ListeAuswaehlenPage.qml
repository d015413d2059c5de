import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

PageFrame {
    title: "Liste auswählen"

    // One either/or choice: a group of two radio buttons for a screen reader.
    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.margin
        Accessible.role: Accessible.Grouping
        Accessible.name: "Liste"
        Label {
            text: "Wohin soll der neue Eintrag?"
            font.pixelSize: Theme.fontSize
            color: Theme.ink
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        ModelRadioButton {
            widgetId: "ListeAuswaehlen/togBtnAngehoerige"
            text: "Angehörige"
            Layout.fillWidth: true
        }
        ModelRadioButton {
            widgetId: "ListeAuswaehlen/togBtnSonstige"
            text: "Sonstige"
            Layout.fillWidth: true
        }
        Item { Layout.fillHeight: true }
    }
    footer: ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.margin / 2
        ModelButton {
            widgetId: "ListeAuswaehlen/btnWeiter"
            text: "Weiter"
            unavailableReason: "Erst eine Liste wählen"
            Layout.fillWidth: true
        }
        ModelButton {
            widgetId: "ListeAuswaehlen/btnAbbrechen"
            text: "Abbrechen"
            kind: "secondary"
            Layout.fillWidth: true
        }
    }
}
