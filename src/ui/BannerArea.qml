import QtQuick

// The banner bar: shown while its Panel is, with the banner the model chose.
Rectangle {
    id: area

    readonly property var panelNode: bridge.node("Main/animatorPnlAds")
    readonly property bool shown: panelNode ? panelNode.state === "Shown" || panelNode.state === "ShownFast" : false

    objectName: "Main/animatorPnlAds"
    color: Theme.shade
    implicitHeight: Theme.bannerHeight

    ModelImage {
        widgetId: "Main/imgAd"
        description: "Werbebanner"
        anchors.fill: parent
        opacity: area.shown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Theme.animationMs } }
    }
}
