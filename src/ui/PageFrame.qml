import QtQuick
import QtQuick.Layouts
import Kavelin.Bridge

// A page over the main screen: a title bar with a back button (the back key), its content below and
// its footer under that. A page of the data sheet gives its `englishTitle`, and then follows the
// profile's English view, title and back button alike. A page with a footer gives its content all the
// room the footer's controls leave; without one, with `contentRectangle`, the content is as high as the
// layout made that rectangle, and otherwise it fills the page.
Rectangle {
    id: frame

    required property string title
    property string englishTitle: ""
    readonly property bool followsProfilSprache: englishTitle !== ""
    readonly property string shownTitle: followsProfilSprache ? ProfilSprache.of(title, englishTitle) : title
    property string contentRectangle: ""
    property bool withBack: true
    default property alias content: body.data
    property alias footer: footerArea.data
    readonly property NodeProxy rectangle: Bridge.node(contentRectangle)
    readonly property real available: height - titleBar.height
    // A footer keeps only the room its controls need and the content takes the rest: the layout's
    // rectangle would leave a short canvas an empty footer under a content that has to scroll.
    readonly property real footerHeight: footerArea.implicitHeight > 0 ? footerArea.implicitHeight + Theme.margin : 0
    readonly property real contentHeight: footerHeight > 0 ? available - footerHeight
                                          : rectangle ? Math.min(rectangle.size.height, available) : available

    color: Theme.paper

    Rectangle {
        id: titleBar
        width: parent.width
        height: Theme.titleBarHeight
        color: Theme.red

        // The title first: a screen reader starts a page with its heading.
        Text {
            anchors.left: frame.withBack ? back.right : parent.left
            anchors.leftMargin: frame.withBack ? 0 : Theme.margin
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            text: frame.shownTitle
            color: Theme.paper
            font.pixelSize: Theme.titleFontSize
            font.bold: true
            // A long title at large text gets smaller down to the body's size before it is cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontSize
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        PlainButton {
            id: back
            visible: frame.withBack
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.titleBarHeight
            height: Theme.titleBarHeight
            text: frame.followsProfilSprache ? ProfilSprache.of("Zurück", "Back") : "Zurück"
            onClicked: Bridge.back()
            // Marked only while pressed: a phone has no hover.
            Rectangle {
                anchors.fill: parent
                color: Theme.black
                opacity: back.down ? 0.15 : 0
            }
            Text {
                anchors.centerIn: parent
                text: "‹"
                color: Theme.paper
                font.pixelSize: 120
                Accessible.ignored: true
            }
        }
    }
    Item {
        id: body
        x: Theme.margin
        y: titleBar.height + Theme.margin
        width: parent.width - 2 * Theme.margin
        height: frame.contentHeight - 2 * Theme.margin
    }
    ColumnLayout {
        id: footerArea
        x: Theme.margin
        y: titleBar.height + frame.contentHeight
        width: parent.width - 2 * Theme.margin
        height: frame.available - frame.contentHeight - Theme.margin
    }
}
