import QtQuick
import Kavelin.Bridge

// The banner bar: the banner the model chose, in the middle of the height the main screen leaves it,
// faded over the one before; a tap on it opens the advertiser's details. Two layers take turns: the one on top keeps its picture while the next fades
// in over it, so no picture is ever loaded twice.
Rectangle {
    id: area

    readonly property NodeProxy panelNode: Bridge.node("Main/animatorPnlAds")
    readonly property NodeProxy buttonNode: Bridge.node("Main/btnAd")
    readonly property NodeProxy imageNode: Bridge.node("Main/imgAd")
    readonly property bool shown: panelNode ? panelNode.shown : false
    readonly property string pictureName: imageNode ? imageNode.picture : ""
    readonly property url bannerSource: Theme.pictureOf(imageNode)
    property CanvasImage front: first

    function showBanner() {
        const next = front === first ? second : first;
        next.picture = bannerSource;
        next.opacity = 0;
        next.z = 1;
        front.z = 0;
        front = next;
        fade.restart();
    }

    objectName: "Main/animatorPnlAds"
    color: Theme.shade
    implicitHeight: Theme.bannerHeight
    onBannerSourceChanged: showBanner()
    Component.onCompleted: first.picture = bannerSource

    PlainButton {
        objectName: "Main/btnAd"
        enabled: area.buttonNode ? area.buttonNode.interactable : false
        onClicked: area.buttonNode.click()
        text: area.pictureName === "Ersatzwerbebanner" || area.pictureName === ""
              ? "Werbefläche regionaler Partner" : "Werbung: " + area.pictureName
        // The bar's size from the start: filled in by the layout only after the picture was made, it
        // would be rendered twice.
        width: Theme.canvasWidth
        height: Theme.bannerHeight
        anchors.verticalCenter: parent.verticalCenter
        opacity: area.shown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Theme.animationMs } }

        // The layer fading in is transparent until its picture is drawn, so the one below stays in view.
        CanvasImage {
            id: first
            anchors.fill: parent
        }
        CanvasImage {
            id: second
            anchors.fill: parent
        }
        NumberAnimation {
            id: fade
            target: area.front
            property: "opacity"
            from: 0
            to: 1
            duration: 400
        }
    }
}
