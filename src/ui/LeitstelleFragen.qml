pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts

// What the dispatcher will ask, from the model, under the call button of the Notrufe details.
ColumnLayout {
    spacing: 8

    Text {
        text: "Das fragt die Leitstelle"
        color: Theme.red
        font.pixelSize: Theme.captionFontSize
        font.bold: true
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Repeater {
        model: ["NotrufeDetails/txtLeitstelleFrage1", "NotrufeDetails/txtLeitstelleFrage2",
            "NotrufeDetails/txtLeitstelleFrage3", "NotrufeDetails/txtLeitstelleFrage4",
            "NotrufeDetails/txtLeitstelleFrage5"]
        delegate: ModelLabel {
            required property string modelData
            widgetId: modelData
            text: "• " + (node ? node.text : "")
            Layout.fillWidth: true
            Accessible.name: node ? node.text : ""
        }
    }
}
