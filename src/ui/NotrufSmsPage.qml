import QtQuick
import QtQuick.Layouts
import Kavelin.Bridge

// The emergency SMS: why there is no call, which help, what happened and where, then the message
// exactly as it goes with its length; "SMS senden" stays in view below the scrolling choices.
PageFrame {
    id: page

    readonly property NodeProxy sendCaption: Bridge.node("NotrufSms/txtSmsSenden")

    title: "Notruf-SMS"

    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: choices.implicitHeight + Theme.margin
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: choices
            width: scroller.width
            spacing: Theme.margin / 2

            ModelLabel { widgetId: "NotrufSms/txtDienst"; font.pixelSize: Theme.captionFontSize; Layout.fillWidth: true }

            // The message first, as it goes: every choice below changes it.
            Heading { text: "So geht die SMS" }
            Rectangle {
                implicitHeight: message.implicitHeight + 2 * Theme.margin
                radius: 32
                color: Theme.shade
                border.color: Theme.frame
                border.width: 2
                Layout.fillWidth: true
                ModelLabel {
                    id: message
                    widgetId: "NotrufSms/txtNachricht"
                    x: Theme.margin
                    y: Theme.margin
                    width: parent.width - 2 * Theme.margin
                }
            }
            ModelLabel { widgetId: "NotrufSms/txtLaenge"; color: Theme.quiet; font.pixelSize: Theme.captionFontSize; Layout.fillWidth: true }
            ModelLabel {
                widgetId: "NotrufSms/txtOrtHinweis"
                visible: text !== ""
                color: Theme.red
                font.bold: true
                Accessible.role: Accessible.AlertMessage
                Layout.fillWidth: true
            }

            Heading { text: "Wo sind Sie?" }
            StandortCard { panel: "NotrufSms"; Layout.fillWidth: true }
            ModelSwitch { widgetId: "NotrufSms/togZuHause"; text: "Ich bin zu Hause"; Layout.fillWidth: true }
            ModelLabel { widgetId: "NotrufSms/txtAdresse"; color: Theme.quiet; font.pixelSize: Theme.captionFontSize; Layout.fillWidth: true }
            ModelTextField { widgetId: "NotrufSms/txtOrt"; label: "Ort, Straße, markante Punkte"; Layout.fillWidth: true }

            Heading { text: "Warum schreiben Sie?" }
            GridLayout {
                columns: 2
                columnSpacing: Theme.margin
                rowSpacing: 0
                Layout.fillWidth: true
                Choice { widgetId: "NotrufSms/togGehoerlos"; text: "Ich bin gehörlos" }
                Choice { widgetId: "NotrufSms/togKannNichtSprechen"; text: "Ich kann nicht sprechen" }
            }

            Heading { text: "Welche Hilfe brauchen Sie?" }
            GridLayout {
                columns: 2
                columnSpacing: Theme.margin
                rowSpacing: 0
                Layout.fillWidth: true
                Choice { widgetId: "NotrufSms/togRettung"; text: "Rettung" }
                Choice { widgetId: "NotrufSms/togPolizei"; text: "Polizei" }
                Choice { widgetId: "NotrufSms/togFeuerwehr"; text: "Feuerwehr" }
                Choice { widgetId: "NotrufSms/togBergrettung"; text: "Bergrettung" }
                Choice { widgetId: "NotrufSms/togPannendienst"; text: "Pannendienst" }
            }

            Heading { text: "Was ist passiert?" }
            ModelComboBox { widgetId: "NotrufSms/dropDownEreignis"; label: "Was ist passiert?"; Layout.fillWidth: true }
            ModelTextField { widgetId: "NotrufSms/txtEreignis"; label: "In eigenen Worten (kurz)"; Layout.fillWidth: true }

        }
    }
    ListScrollIndicator {
        list: scroller
        inMargin: true
    }
    footer: ModelButton {
        widgetId: "NotrufSms/btnSmsSenden"
        text: page.sendCaption ? page.sendCaption.text : ""
        kind: "call"
        tint: Theme.callGreen
        font.bold: true
        Layout.fillWidth: true
    }

    // A choice of a section, half the page wide.
    component Choice: ModelSwitch {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }

    // A section's heading, read as one by a screen reader.
    component Heading: Text {
        color: Theme.red
        font.pixelSize: Theme.captionFontSize
        font.bold: true
        topPadding: Theme.margin / 2
        Accessible.role: Accessible.Heading
        Accessible.name: text
        Layout.fillWidth: true
    }
}
