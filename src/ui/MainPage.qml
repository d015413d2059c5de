import QtQuick
import Kavelin.Bridge

// The main screen: the menu bar, the list titles, the three lists as high as the layout made them,
// and the banner bar in the rest of the canvas. Declared in the order a screen reader reads it: the
// list titles and the list in view first, the menu and the banner after them.
Rectangle {
    id: page

    readonly property NodeProxy listsRectangle: Bridge.node("Main/transformPnlNotrufe")
    readonly property NodeProxy menuPanel: Bridge.node("Main/animatorPnlMenu")
    readonly property NodeProxy tutorialArea: Bridge.node("Main/animatorBtnTutorialDarkArea")

    color: Theme.paper
    // The page as one node, so that its menu and its tour can keep a screen reader to themselves.
    Accessible.role: Accessible.Pane

    Item {
        width: 1
        height: 1
        Accessible.role: Accessible.Heading
        Accessible.name: "Kavelin"
    }
    Row {
        id: titles
        y: Theme.menuBarHeight
        width: parent.width
        Accessible.role: Accessible.PageTabList
        Accessible.name: "Listen"
        ListTitle {
            panelId: "Main/animatorTxtNotrufe"
            widgetId: "Main/btnNotrufe"
            text: "Notrufe"
            width: titles.width / 3
        }
        ListTitle {
            panelId: "Main/animatorTxtAngehoerige"
            widgetId: "Main/btnAngehoerige"
            text: "Angehörige"
            width: titles.width / 3
        }
        ListTitle {
            panelId: "Main/animatorTxtSonstige"
            widgetId: "Main/btnSonstige"
            text: "Sonstige"
            width: titles.width / 3
        }
    }
    // Shown only in the run that found the stored data damaged and kept it aside.
    ModelLabel {
        id: damaged
        widgetId: "Main/txtGespeicherteDatenBeschaedigt"
        x: Theme.margin / 2
        y: titles.y + titles.height + Theme.margin / 2
        width: parent.width - Theme.margin
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontSize
    }
    SlidingLists {
        id: lists
        y: damaged.visible && damaged.text !== "" ? damaged.y + damaged.height + Theme.margin / 2
                                                  : titles.y + titles.height
        width: parent.width
        height: page.listsRectangle ? page.listsRectangle.size.height : 0
    }
    // For a few seconds after a delete: the way back, over the foot of the lists, in an alert, which a
    // screen reader announces as it appears.
    Item {
        visible: undo.node ? undo.node.active : false
        x: Theme.margin
        y: lists.y + lists.height - height - Theme.margin
        width: parent.width - 2 * Theme.margin
        height: Theme.touchHeight
        Accessible.role: Accessible.AlertMessage
        PlainButton {
            id: undo
            readonly property NodeProxy node: Bridge.node("Main/btnRueckgaengig")
            readonly property NodeProxy label: Bridge.node("Main/txtRueckgaengig")
            objectName: "Main/btnRueckgaengig"
            text: label ? label.text : ""
            anchors.fill: parent
            onClicked: node.click()

            Rectangle {
                anchors.fill: parent
                radius: 32
                color: undo.down ? Theme.black : Theme.ink
            }
            Text {
                anchors.centerIn: parent
                text: undo.text
                font.pixelSize: Theme.fontSize
                font.bold: true
                color: Theme.captionOn(Theme.ink)
                Accessible.ignored: true
            }
        }
    }
    MainMenuBar {
        width: parent.width
        height: Theme.menuBarHeight
    }
    BannerArea {
        y: lists.y + lists.height
        width: parent.width
        height: page.height - y
    }
    MadeOnceShown {
        anchors.fill: parent
        shown: page.menuPanel ? page.menuPanel.shown : false
        sourceComponent: MainMenu {}
    }
    MadeOnceShown {
        anchors.fill: parent
        shown: page.tutorialArea ? page.tutorialArea.shown : false
        sourceComponent: TutorialOverlay {}
    }
}
