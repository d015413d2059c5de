import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The choice of the region whose advertisers the banners and the advertiser list show.
PageFrame {
    title: "Region auswählen"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.margin

        Label {
            text: "Wählen Sie Ihre Region. Die Banner und die Liste der Inserenten zeigen Angebote aus dieser Region."
            font.pixelSize: Theme.fontSize
            color: Theme.ink
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        ModelComboBox {
            widgetId: "RegionAuswaehlen/dropDownRegionen"
            label: "Region"
            Layout.fillWidth: true
        }
        SaveFailureLabel {
            widgetId: "RegionAuswaehlen/txtSpeicherFehler"
            Layout.fillWidth: true
        }
        Item { Layout.fillHeight: true }
    }
    footer: ModelButton {
        widgetId: "RegionAuswaehlen/btnSpeichern"
        text: "Speichern"
        Layout.fillWidth: true
    }
}
