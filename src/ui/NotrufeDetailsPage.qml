import QtQuick
import QtQuick.Layouts

// The details of an emergency service: its picture and name, the call button first and largest.
PageFrame {
    title: "Notruf"

    FittingColumn {
        spacing: Theme.margin
        ModelImage {
            widgetId: "NotrufeDetails/imgIcon"
            description: name.text
            Accessible.ignored: true
            Layout.fillHeight: true
            Layout.minimumHeight: Theme.leastPictureHeight
            Layout.preferredHeight: 0
            Layout.maximumHeight: 480
            Layout.preferredWidth: 480
            Layout.alignment: Qt.AlignHCenter
        }
        ModelLabel {
            id: name
            widgetId: "NotrufeDetails/txtName"
            font.pixelSize: Theme.numberFontSize
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.Heading
            Layout.fillWidth: true
        }
        ModelButton {
            widgetId: "NotrufeDetails/btnAnrufen"
            text: "Anrufen"
            kind: "call"
            tint: Theme.callGreen
            sizeScale: 1.4
            font.bold: true
            Layout.fillWidth: true
        }
        // For those who cannot speak or hear: the call stays the main control above it.
        ModelButton {
            widgetId: "NotrufeDetails/btnNotrufSms"
            text: "Notruf-SMS schreiben"
            kind: "secondary"
            Layout.fillWidth: true
        }
        StandortCard { panel: "NotrufeDetails"; Layout.fillWidth: true }
        LeitstelleFragen { Layout.fillWidth: true }
    }
    footer: ModelButton {
        widgetId: "NotrufeDetails/btnSchliessen"
        text: "Schließen"
        kind: "secondary"
        Layout.fillWidth: true
    }
}
