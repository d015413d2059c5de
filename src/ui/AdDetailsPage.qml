import QtQuick
import QtQuick.Layouts
import Kavelin.Bridge

// One advertiser: its banner large, its call and web buttons, and the way to all partners.
PageFrame {
    id: page

    readonly property NodeProxy image: Bridge.node("AdDetails/imgInserent")
    readonly property string advertiser: image && image.picture !== "Ersatzwerbebanner" ? image.picture : ""

    title: "Regionaler Partner"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.margin
        ModelImage {
            widgetId: "AdDetails/imgInserent"
            description: page.advertiser !== "" ? "Werbung: " + page.advertiser : "Werbefläche regionaler Partner"
            Layout.fillWidth: true
            Layout.preferredHeight: width / 4
        }
        Text {
            text: page.advertiser
            visible: text !== ""
            color: Theme.ink
            font.pixelSize: Theme.titleFontSize
            font.bold: true
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Accessible.ignored: true
        }
        Item { Layout.fillHeight: true }
        ModelButton {
            id: call
            widgetId: "AdDetails/btnAnrufen"
            text: "Anrufen"
            kind: "call"
            tint: call.node ? call.node.color : Theme.callGreen
            unavailableText: "Keine Nummer gespeichert"
            Accessible.name: page.advertiser !== "" ? "Anrufen: " + page.advertiser : "Anrufen"
            Layout.fillWidth: true
        }
        ModelButton {
            id: web
            widgetId: "AdDetails/btnWeb"
            text: "Webseite öffnen"
            kind: "call"
            tint: web.node ? web.node.color : Theme.primary
            unavailableText: "Keine Webseite gespeichert"
            Accessible.name: page.advertiser !== "" ? "Webseite öffnen: " + page.advertiser : "Webseite öffnen"
            Layout.fillWidth: true
        }
        ModelButton {
            widgetId: "AdDetails/btnAlleInserenten"
            text: "Alle regionalen Partner"
            kind: "secondary"
            Layout.fillWidth: true
        }
    }
}
