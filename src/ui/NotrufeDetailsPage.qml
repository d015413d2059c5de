import QtQuick
import QtQuick.Layouts

PageFrame {
    title: "Notruf"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.margin
        ModelImage {
            widgetId: "NotrufeDetails/imgIcon"
            description: name.text
            Layout.preferredWidth: 480
            Layout.preferredHeight: 480
            Layout.alignment: Qt.AlignHCenter
        }
        ModelLabel {
            id: name
            widgetId: "NotrufeDetails/txtName"
            font.pixelSize: Theme.titleFontSize
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        StandortCard { panel: "NotrufeDetails"; Layout.fillWidth: true }
        Item { Layout.fillHeight: true }
        ModelButton {
            widgetId: "NotrufeDetails/btnAnrufen"
            text: "Anrufen"
            tint: Theme.callGreen
            Layout.fillWidth: true
        }
        LeitstelleFragen { Layout.fillWidth: true }
        ModelButton {
            widgetId: "NotrufeDetails/btnSchliessen"
            text: "Schließen"
            tint: Theme.ink
            Layout.fillWidth: true
        }
    }
}
