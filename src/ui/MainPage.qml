import QtQuick
import QtQuick.Layouts
import Kavelin.Bridge

// The main screen: menu, list titles, the three lists as high as the layout made them, and the banner
// bar in the rest of the canvas.
Rectangle {
    id: page

    readonly property NodeProxy listsRectangle: Bridge.node("Main/transformPnlNotrufe")

    color: Theme.paper

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        MainMenuBar {
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: 0
            Layout.fillWidth: true
            ListTitle {
                panelId: "Main/animatorTxtNotrufe"
                widgetId: "Main/btnNotrufe"
                text: "Notrufe"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
            ListTitle {
                panelId: "Main/animatorTxtAngehoerige"
                widgetId: "Main/btnAngehoerige"
                text: "Angehörige"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
            ListTitle {
                panelId: "Main/animatorTxtSonstige"
                widgetId: "Main/btnSonstige"
                text: "Sonstige"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
        // Shown only in the run that found the stored data damaged and kept it aside.
        ModelLabel {
            widgetId: "Main/txtGespeicherteDatenBeschaedigt"
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontSize - 8
            Layout.fillWidth: true
            Layout.margins: Theme.margin / 2
        }
        SlidingLists {
            Layout.fillWidth: true
            Layout.preferredHeight: page.listsRectangle ? page.listsRectangle.size.height : 0
        }
        BannerArea {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
