import QtQuick
import QtQuick.Layouts
import Kavelin.Bridge

// Adding or editing an entry of Angehörige or Sonstige; `panel` is the Panel's id.
PageFrame {
    id: page

    required property string panel
    property bool withTemplate: false
    property bool withWebsite: false
    readonly property NodeProxy speichernLabel: Bridge.node(panel + "/txtSpeichern")

    Flickable {
        anchors.fill: parent
        contentHeight: fields.implicitHeight + 2 * Theme.margin
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: fields
            y: Theme.margin
            width: parent.width
            spacing: Theme.margin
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
            ModelLabel {
                widgetId: page.panel + "/txtHinweis"
                color: Theme.red
                Layout.fillWidth: true
            }
            ModelButton {
                widgetId: page.panel + "/btnSpeichern"
                text: page.speichernLabel ? page.speichernLabel.text : ""
                Layout.fillWidth: true
            }
            // Why the last save did not reach the store; empty after a save that did.
            ModelLabel {
                widgetId: page.panel + "/txtSpeicherFehler"
                color: Theme.red
                visible: node !== null && node.active && text !== ""
                Layout.fillWidth: true
            }
            ModelButton {
                widgetId: page.panel + "/btnAbbrechen"
                text: "Abbrechen"
                tint: Theme.ink
                Layout.fillWidth: true
            }
        }
    }
}
