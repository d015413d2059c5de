import QtQuick
import Kavelin.Bridge

// The tutorial over the main screen: the bright area over the menu bar, whose glowing button shows
// through, the dark area over the rest with the page's icon, text and continue button. Both areas
// take every tap, so only the continue button answers during the tour.
Item {
    id: overlay

    // False until the tour is complete, its fades in place: it fades in the first time too.
    property bool made: false

    function shownOf(node: NodeProxy): bool {
        return made && node ? node.shown : false
    }

    readonly property NodeProxy brightArea: Bridge.node("Main/animatorBtnTutorialBrightArea")
    readonly property NodeProxy darkArea: Bridge.node("Main/animatorBtnTutorialDarkArea")
    readonly property NodeProxy iconPanel: Bridge.node("Main/animatorTutorialIcon")
    readonly property NodeProxy textPanel: Bridge.node("Main/animatorTutorialText")
    readonly property NodeProxy weiterPanel: Bridge.node("Main/animatorPnlWeiter")
    readonly property NodeProxy weiter: Bridge.node("Main/btnWeiter")

    Component.onCompleted: made = true

    // A dialog: while the tour shows, a screen reader reaches only its text and its continue button.
    Accessible.role: Accessible.Dialog
    Accessible.name: "Einführung"

    Rectangle {
        objectName: "Main/animatorBtnTutorialBrightArea"
        width: parent.width
        height: Theme.menuBarHeight
        color: "#ffffff"
        opacity: overlay.shownOf(overlay.brightArea) ? 0.15 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Theme.animationMs } }
        MouseArea { anchors.fill: parent }
    }
    Rectangle {
        objectName: "Main/animatorBtnTutorialDarkArea"
        y: Theme.menuBarHeight
        width: parent.width
        height: parent.height - Theme.menuBarHeight
        color: "#000000"
        opacity: overlay.shownOf(overlay.darkArea) ? 0.8 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Theme.animationMs } }
        MouseArea { anchors.fill: parent }
    }
    // A card of its own under the text, so the lists beneath never show through the letters.
    Rectangle {
        anchors.fill: page
        anchors.margins: -Theme.margin
        radius: 32
        color: Theme.ink
        visible: page.visible
    }
    Column {
        id: page
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.margin * 2
        y: Theme.menuBarHeight + Theme.margin * 3
        spacing: Theme.margin * 2
        visible: overlay.shownOf(overlay.darkArea)

        ModelImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            height: 260
            widgetId: "Main/imgTutorial"
            description: "Symbol der erklärten Schaltfläche"
            // The text below says which button it is; the picture adds nothing for a reader.
            Accessible.ignored: true
            opacity: overlay.shownOf(overlay.iconPanel) ? 1 : 0
            // A page without an icon gives its room to the text.
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: Theme.animationMs } }
        }
        ModelLabel {
            width: parent.width
            widgetId: "Main/txtTutorialText"
            color: Theme.paper
            font.pixelSize: Theme.fontSize + 8
            horizontalAlignment: Text.AlignHCenter
            opacity: overlay.shownOf(overlay.textPanel) ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: Theme.animationMs } }
        }
    }
    PlainButton {
        id: weiterButton
        objectName: "Main/btnWeiter"
        anchors.horizontalCenter: parent.horizontalCenter
        // Above the banner, or under the text where a long text on a short screen reaches further, and
        // never out of the window.
        y: Math.min(Math.max(page.y + page.height + Theme.margin * 2,
                             parent.height - Theme.bannerHeight - Theme.margin * 2 - height),
                    parent.height - height - Theme.margin)
        width: parent.width / 2
        height: Theme.touchHeight
        text: weiterLabel.text
        enabled: overlay.shownOf(overlay.weiterPanel)
        opacity: enabled ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Theme.animationMs } }
        onClicked: overlay.weiter.click()

        Rectangle {
            anchors.fill: parent
            radius: 32
            color: Theme.red
            opacity: weiterButton.down ? 0.8 : 1
        }
        ModelLabel {
            id: weiterLabel
            anchors.centerIn: parent
            widgetId: "Main/txtWeiter"
            color: Theme.paper
            Accessible.ignored: true
        }
    }
}
