import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

PageFrame {
    title: "Liste auswählen"
    contentRectangle: "ListeAuswaehlen/transformListeAuswaehlenMainContent"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.margin
        Label {
            text: "Wohin soll der neue Eintrag?"
            font.pixelSize: Theme.fontSize
            color: Theme.ink
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        ModelSwitch {
            widgetId: "ListeAuswaehlen/togBtnAngehoerige"
            text: "Angehörige"
            Layout.fillWidth: true
        }
        ModelSwitch {
            widgetId: "ListeAuswaehlen/togBtnSonstige"
            text: "Sonstige"
            Layout.fillWidth: true
        }
        Item { Layout.fillHeight: true }
    }
    footer: ColumnLayout {
        anchors.fill: parent
        spacing: Theme.margin / 2
        ModelButton {
            widgetId: "ListeAuswaehlen/btnWeiter"
            text: "Weiter"
            Layout.fillWidth: true
        }
        ModelButton {
            widgetId: "ListeAuswaehlen/btnAbbrechen"
            text: "Abbrechen"
            tint: Theme.ink
            Layout.fillWidth: true
        }
        Item { Layout.fillHeight: true }
    }
}
