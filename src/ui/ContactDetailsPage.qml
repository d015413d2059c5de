import QtQuick
import QtQuick.Layouts

// The details of an entry of Angehörige or Sonstige; `panel` is the Panel's id.
PageFrame {
    id: page

    required property string panel
    property bool withPicture: false
    property bool withWebsite: false

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.margin
        ModelImage {
            widgetId: page.withPicture ? page.panel + "/imgIcon" : ""
            description: name.text
            Layout.preferredWidth: 400
            Layout.preferredHeight: 400
            Layout.alignment: Qt.AlignHCenter
        }
        ModelLabel {
            id: name
            widgetId: page.panel + "/txtName"
            font.pixelSize: Theme.titleFontSize
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        ModelLabel {
            // The Sonstige show a number or a web address.
            widgetId: page.panel + (page.withWebsite ? "/txtTelefonnummerOderWebseite" : "/txtTelefonnummer")
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        StandortCard { panel: page.panel; Layout.fillWidth: true }
        Item { Layout.fillHeight: true }
        ModelButton {
            id: call
            widgetId: page.panel + "/btnAnrufen"
            text: "Anrufen"
            tint: page.withWebsite && call.node ? call.node.color : Theme.callGreen
            Layout.fillWidth: true
        }
        ModelButton {
            id: web
            widgetId: page.withWebsite ? page.panel + "/btnWeb" : ""
            text: "Webseite öffnen"
            tint: web.node ? web.node.color : Theme.red
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: Theme.margin
            Layout.fillWidth: true
            ModelButton {
                widgetId: page.panel + "/btnBearbeiten"
                text: "Bearbeiten"
                tint: Theme.ink
                Layout.fillWidth: true
            }
            ModelButton {
                widgetId: page.panel + "/btnLoeschen"
                text: "Löschen"
                Layout.fillWidth: true
            }
        }
        ModelButton {
            widgetId: page.panel + "/btnSchliessen"
            text: "Schließen"
            tint: Theme.ink
            Layout.fillWidth: true
        }
    }
}
