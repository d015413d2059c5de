import QtQuick
import QtQuick.Layouts
import Kavelin.Bridge

// The details of an entry of Angehörige or Sonstige; `panel` is the Panel's id. The name with the
// number large under it and the call button first and largest; editing and closing below, and
// deleting set apart at the end.
PageFrame {
    id: page

    required property string panel
    property bool withPicture: false
    property bool withWebsite: false
    readonly property NodeProxy callButton: Bridge.node(panel + "/btnAnrufen")
    readonly property real buttonScale: callButton ? callButton.scale.x : 1

    FittingColumn {
        spacing: Theme.margin
        ModelImage {
            widgetId: page.withPicture ? page.panel + "/imgIcon" : ""
            description: name.text
            Accessible.ignored: true
            Layout.fillHeight: true
            Layout.minimumHeight: Theme.leastPictureHeight
            Layout.preferredHeight: 0
            Layout.maximumHeight: 360
            Layout.preferredWidth: 360
            Layout.alignment: Qt.AlignHCenter
        }
        ModelLabel {
            id: name
            widgetId: page.panel + "/txtName"
            font.pixelSize: Theme.titleFontSize
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.Heading
            Layout.fillWidth: true
        }
        ModelLabel {
            // The Sonstige show a number or a web address.
            widgetId: page.panel + (page.withWebsite ? "/txtTelefonnummerOderWebseite" : "/txtTelefonnummer")
            font.pixelSize: Theme.numberFontSize
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            Layout.fillWidth: true
        }
        ModelButton {
            id: call
            widgetId: page.panel + "/btnAnrufen"
            text: "Anrufen"
            kind: "call"
            tint: page.withWebsite && call.node ? call.node.color : Theme.callGreen
            unavailableText: "Keine Nummer gespeichert"
            sizeScale: page.buttonScale * 1.4
            font.bold: true
            Layout.fillWidth: true
            // Still the largest when the button under it takes more lines (large text, a short screen).
            Layout.minimumHeight: sendPosition.visible && !call.unavailable ? sendPosition.implicitHeight + Theme.margin : 0
        }
        // The Angehörige get the position by SMS; the button says why while it cannot yet.
        ModelButton {
            id: sendPosition
            widgetId: page.withWebsite ? "" : page.panel + "/btnStandortSenden"
            captionId: page.withWebsite ? "" : page.panel + "/txtStandortSenden"
            captionLines: 3
            sizeScale: page.buttonScale
            Layout.fillWidth: true
        }
        ModelButton {
            id: web
            widgetId: page.withWebsite ? page.panel + "/btnWeb" : ""
            text: "Webseite öffnen"
            kind: "call"
            tint: web.node ? web.node.color : Theme.primary
            unavailableText: "Keine Webseite gespeichert"
            sizeScale: page.buttonScale
            Layout.fillWidth: true
        }
        StandortCard { panel: page.panel; Layout.fillWidth: true }
        Item { Layout.fillHeight: !page.withPicture }
    }

    footer: ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.margin
        RowLayout {
            spacing: Theme.margin
            Layout.fillWidth: true
            ModelButton {
                widgetId: page.panel + "/btnBearbeiten"
                text: "Bearbeiten"
                kind: "secondary"
                sizeScale: page.buttonScale
                Layout.fillWidth: true
            }
            ModelButton {
                widgetId: page.panel + "/btnSchliessen"
                text: "Schließen"
                kind: "secondary"
                sizeScale: page.buttonScale
                Layout.fillWidth: true
            }
        }
        SaveFailureLabel {
            widgetId: page.panel + "/txtSpeicherFehler"
            Layout.fillWidth: true
        }
        ModelButton {
            widgetId: page.panel + "/btnLoeschen"
            text: "Löschen"
            kind: "destructive"
            sizeScale: page.buttonScale
            // As wide as Schließen above it, and set apart from the rest.
            Layout.preferredWidth: (page.width - 3 * Theme.margin) / 2
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: Theme.margin
        }
    }
}
