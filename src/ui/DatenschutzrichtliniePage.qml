import QtQuick

// The privacy policy, reached from the about panel.
PageFrame {
    title: "Datenschutzrichtlinie"

    Flickable {
        id: policy
        anchors.fill: parent
        contentHeight: text.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ModelLabel {
            id: text
            width: parent.width
            widgetId: "Datenschutzrichtlinie/txtDatenschutzrichtlinie"
            font.pixelSize: Theme.fontSize
        }
    }
    ListScrollIndicator {
        list: policy
        inMargin: true
    }
}
