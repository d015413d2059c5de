import QtQuick
import Kavelin.Bridge

// About the app: name, version, maker, the web site and privacy links, the data backup, and the licences.
PageFrame {
    id: page

    readonly property NodeProxy websiteLabel: Bridge.node("Ueber/txtKavelinURL")
    readonly property NodeProxy privacyLabel: Bridge.node("Ueber/txtDatenschutzrichtlinieURL")

    title: "Über Kavelin"

    Flickable {
        id: about
        anchors.fill: parent
        contentHeight: content.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            width: parent.width
            spacing: Theme.margin

            ModelLabel {
                width: parent.width
                widgetId: "Ueber/txtProduktname"
                color: Theme.red
                font.pixelSize: Theme.titleFontSize
                font.bold: true
                Accessible.role: Accessible.Heading
            }
            ModelLabel {
                width: parent.width
                widgetId: "Ueber/txtVersion"
            }
            ModelLabel {
                width: parent.width
                widgetId: "Ueber/txtHersteller"
            }
            ModelButton {
                width: parent.width
                widgetId: "Ueber/btnKavelinURL"
                kind: "link"
                text: page.websiteLabel ? page.websiteLabel.text : ""
            }
            ModelButton {
                width: parent.width
                widgetId: "Ueber/btnDatenschutzrichtlinie"
                text: "Datenschutzrichtlinie lesen"
                kind: "secondary"
            }
            ModelButton {
                width: parent.width
                widgetId: "Ueber/btnDatenschutzrichtlinieURL"
                text: "Datenschutzrichtlinie im Web"
                kind: "link"
                Accessible.description: page.privacyLabel ? page.privacyLabel.text : ""
            }
            Text {
                width: parent.width
                text: "Datensicherung"
                color: Theme.red
                font.pixelSize: Theme.titleFontSize
                font.bold: true
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            ModelLabel {
                width: parent.width
                widgetId: "Ueber/txtSicherungDatei"
                font.pixelSize: Theme.captionFontSize
            }
            ModelButton {
                width: parent.width
                widgetId: "Ueber/btnSichern"
                text: "Daten sichern"
            }
            // Set apart: it replaces every piece of data on the phone.
            Item { width: 1; height: Theme.margin }
            ModelButton {
                width: parent.width
                widgetId: "Ueber/btnEinspielen"
                text: "Sicherung einspielen"
                kind: "destructive"
            }
            ModelLabel {
                width: parent.width
                widgetId: "Ueber/txtSicherungErgebnis"
                visible: text !== ""
            }
            ModelLabel {
                width: parent.width
                widgetId: "Ueber/txtLizenzen"
                font.pixelSize: Theme.captionFontSize
            }
        }
    }
    ListScrollIndicator {
        list: about
        inMargin: true
    }
}
