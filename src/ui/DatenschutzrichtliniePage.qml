import QtQuick
import QtQuick.Controls.Basic

// The privacy policy, reached from the about panel.
PageFrame {
    title: "Datenschutzrichtlinie"

    Flickable {
        anchors.fill: parent
        contentHeight: text.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {
            active: true
        }

        ModelLabel {
            id: text
            width: parent.width
            widgetId: "Datenschutzrichtlinie/txtDatenschutzrichtlinie"
            font.pixelSize: Theme.fontSize
        }
    }
}
