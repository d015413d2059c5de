import QtQuick
import Kavelin.Bridge

// The banner bar: the banner the model chose, in the middle of the height the main screen leaves it; a
// tap on it opens the advertiser's details. Two layers take turns: the one in view keeps its picture
// until the next one's is drawn, so the bar never shows an empty frame. The next banner comes in at
// once: a fade would draw frames for its whole length at every step of the rotation, which is what
// wakes an idle phone.
Rectangle {
    id: area

    readonly property NodeProxy panelNode: Bridge.node("Main/animatorPnlAds")
    readonly property NodeProxy buttonNode: Bridge.node("Main/btnAd")
    readonly property NodeProxy imageNode: Bridge.node("Main/imgAd")
    readonly property bool shown: panelNode ? panelNode.shown : false
    readonly property string pictureName: imageNode ? imageNode.picture : ""
    readonly property url bannerSource: Theme.pictureOf(imageNode)
    property bool firstInFront: true
    // The layer of the banner shown now.
    readonly property CanvasImage front: firstInFront ? first : second

    function showBanner() {
        firstInFront = !firstInFront;
        (firstInFront ? first : second).picture = bannerSource;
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

        // The layer of the banner before stays in view under the new one until that is drawn.
        CanvasImage {
            id: first
            anchors.fill: parent
            z: area.firstInFront ? 1 : 0
            visible: area.firstInFront || second.status !== Image.Ready
        }
        CanvasImage {
            id: second
            anchors.fill: parent
            z: area.firstInFront ? 0 : 1
            visible: !area.firstInFront || first.status !== Image.Ready
        }
    }
}
