import QtQuick
import Kavelin.Bridge

// One Panel of the model: fades and slides in towards its state, and creates its page the first
// time it is shown, or when the window asks for it ahead (the call path's pages, once the first frame
// is out). The start-up waits for no page but the one it shows.
Item {
    id: panel

    required property string panelId
    required property url page
    property var pageProperties: ({})
    readonly property NodeProxy node: Bridge.node(panelId)
    readonly property bool shown: node ? node.shown : false
    readonly property bool animated: node ? node.animated : true
    // The practice mode's band sits above every page, never over its title bar.
    readonly property NodeProxy uebung: Bridge.node("Uebung")

    // Made at the Panel's size: a page laid out at none first would render its pictures twice.
    function createPage() {
        if (loader.status === Loader.Null)
            loader.setSource(page, Object.assign({ width: panel.width, height: panel.height }, pageProperties));
    }

    anchors.fill: parent
    anchors.topMargin: uebung && uebung.active ? Theme.uebungBandHeight : 0
    objectName: panelId
    enabled: shown
    opacity: shown ? 1 : 0
    visible: opacity > 0
    onShownChanged: if (shown) createPage()
    Component.onCompleted: if (shown) createPage()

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
