import QtQuick
import Kavelin.Bridge

// One Panel of the model: fades and slides in towards its state, and creates its page the first
// time it is shown. The page comes from its file only then, so the Controls the pages use are
// loaded when the first page opens, not during the start-up.
Item {
    id: panel

    required property string panelId
    required property url page
    property var pageProperties: ({})
    readonly property NodeProxy node: Bridge.node(panelId)
    readonly property bool shown: node ? node.shown : false
    readonly property bool animated: node ? node.animated : true

    // Made at the Panel's size: a page laid out at none first would render its pictures twice.
    function createPage() {
        if (shown && loader.status === Loader.Null)
            loader.setSource(page, Object.assign({ width: panel.width, height: panel.height }, pageProperties));
    }

    anchors.fill: parent
    objectName: panelId
    enabled: shown
    opacity: shown ? 1 : 0
    visible: opacity > 0
    onShownChanged: createPage()
    Component.onCompleted: createPage()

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
    }
}
