import QtQuick
import QtQuick.Layouts

// Adding or editing an entry of Angehörige or Sonstige; `panel` is the Panel's id. The fields scroll in
// the content area; saving and cancelling stay in the footer below it.
PageFrame {
    id: page

    required property string panel
    property bool withTemplate: false
    property bool withWebsite: false

    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: fields.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: fields
            width: parent.width
            spacing: Theme.margin / 2
            ModelComboBox {
                widgetId: page.withTemplate ? page.panel + "/dropDownVorlage" : ""
                label: "Vorlage"
                Layout.fillWidth: true
            }
            ModelTextField {
                widgetId: page.panel + "/txtName"
                label: "Name"
                Layout.fillWidth: true
            }
            // Why the name cannot be saved, right where it is typed; read out when it appears.
            ModelLabel {
                widgetId: page.panel + "/txtHinweis"
                color: Theme.red
                visible: text !== ""
                Accessible.role: Accessible.AlertMessage
                Layout.fillWidth: true
            }
            ModelTextField {
                widgetId: page.panel + "/txtTelefonnummer"
                label: "Telefonnummer"
                inputMethodHints: Qt.ImhDialableCharactersOnly
                Layout.fillWidth: true
            }
            ModelTextField {
                widgetId: page.withWebsite ? page.panel + "/txtWebseite" : ""
                label: "Webseite"
                inputMethodHints: Qt.ImhUrlCharactersOnly
                Layout.fillWidth: true
            }
        }
    }
    ListScrollIndicator {
        list: scroller
        inMargin: true
    }

    footer: ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.margin / 2
        SaveFailureLabel {
            widgetId: page.panel + "/txtSpeicherFehler"
            Layout.fillWidth: true
        }
        // Every editor's order: cancelling on the left, the main action on the right.
        RowLayout {
            spacing: Theme.margin
            Layout.fillWidth: true
            ModelButton {
                widgetId: page.panel + "/btnAbbrechen"
                text: "Abbrechen"
                kind: "secondary"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
            ModelButton {
                widgetId: page.panel + "/btnSpeichern"
                captionId: page.panel + "/txtSpeichern"
                unavailableReason: "Erst die Felder ausfüllen, mit einem Namen, der noch nicht vergeben ist"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
    }
}
