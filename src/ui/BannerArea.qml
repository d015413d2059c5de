import QtQuick
import Kavelin.Bridge

// The banner bar: shown while its Panel is, with the banner the model chose, in the middle of the
// height the main screen leaves it.
Rectangle {
    id: area

    readonly property NodeProxy panelNode: Bridge.node("Main/animatorPnlAds")
    readonly property bool shown: panelNode ? panelNode.shown : false

    objectName: "Main/animatorPnlAds"
    color: Theme.shade
    implicitHeight: Theme.bannerHeight

    ModelImage {
        widgetId: "Main/imgAd"
        description: "Werbebanner"
        // The bar's size from the start: filled in by the layout only after the picture was made, it
        // would be rendered twice.
        width: Theme.canvasWidth
        height: Theme.bannerHeight
        anchors.verticalCenter: parent.verticalCenter
        opacity: area.shown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Theme.animationMs } }
    }
}
