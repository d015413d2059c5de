import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kavelin.Bridge

// The terms of use of the first start: the text to read, the accept switch, continue and quit.
PageFrame {
    id: page

    readonly property NodeProxy fortfahrenLabel: Bridge.node("Nutzungsbedingungen/txtFortfahren")

    title: "Nutzungsbedingungen"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.margin

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: terms.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}

            ModelLabel {
                id: terms
                width: parent.width
                widgetId: "Nutzungsbedingungen/txtNutzungsbedingungen"
                font.pixelSize: Theme.fontSize - 8
            }
        }
        ModelSwitch {
            widgetId: "Nutzungsbedingungen/togAkzeptieren"
            text: "Ich akzeptiere die Nutzungsbedingungen"
            Layout.fillWidth: true
        }
        ModelButton {
            widgetId: "Nutzungsbedingungen/btnFortfahren"
            text: page.fortfahrenLabel ? page.fortfahrenLabel.text : ""
            Layout.fillWidth: true
        }
        ModelButton {
            widgetId: "Nutzungsbedingungen/btnAbbrechen"
            text: "Beenden"
            tint: Theme.ink
            Layout.fillWidth: true
        }
    }
}
