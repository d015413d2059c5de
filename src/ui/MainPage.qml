import QtQuick
import Kavelin.Bridge

// The main screen: the menu bar, the list titles, the three lists as high as the layout made them,
// and the banner bar in the rest of the canvas. Declared in the order a screen reader reads it: the
// list titles and the list in view first, the menu and the banner after them.
Rectangle {
    id: page

    readonly property NodeProxy listsRectangle: Bridge.node("Main/transformPnlNotrufe")

    color: Theme.paper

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
        font.pixelSize: Theme.fontSize - 8
    }
    SlidingLists {
        id: lists
        y: damaged.visible && damaged.text !== "" ? damaged.y + damaged.height + Theme.margin / 2
                                                  : titles.y + titles.height
        width: parent.width
        height: page.listsRectangle ? page.listsRectangle.size.height : 0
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
}
