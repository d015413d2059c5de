import QtQuick

// One Panel of the model: fades and slides in towards its state, and creates its page the first
// time it is shown.
Item {
    id: panel

    required property string panelId
    property alias page: loader.sourceComponent
    readonly property var node: bridge.node(panelId)
    readonly property string panelState: node ? node.state : "Hidden"
    readonly property bool shown: panelState === "Shown" || panelState === "ShownFast"
    readonly property bool animated: panelState !== "ShownFast"
    property bool created: false

    anchors.fill: parent
    objectName: panelId
    enabled: shown
    opacity: shown ? 1 : 0
    visible: opacity > 0
    onShownChanged: if (shown) created = true
    Component.onCompleted: if (shown) created = true

    Behavior on opacity {
        enabled: panel.animated
        NumberAnimation { duration: Theme.animationMs; easing.type: Easing.OutCubic }
    }
    transform: Translate {
        x: panel.shown ? 0 : panel.width / 4
        Behavior on x {
            enabled: panel.animated
            NumberAnimation { duration: Theme.animationMs; easing.type: Easing.OutCubic }
        }
    }

    Loader {
        id: loader
        anchors.fill: parent
        active: panel.created
    }
}
