pragma ComponentBehavior: Bound
import QtQuick
import Kavelin.Bridge

// The menu over the main screen, below the menu button; a tap on the shade beside it closes it.
Item {
    id: menu

    readonly property NodeProxy panel: Bridge.node("Main/animatorPnlMenu")
    readonly property NodeProxy shade: Bridge.node("Main/btnMenuSchliessen")
    // False until the menu is complete, its fade in place: it fades in the first time too.
    property bool made: false
    readonly property bool shown: made && panel ? panel.shown : false

    objectName: "Main/animatorPnlMenu"
    // A popup menu: while it shows, a screen reader reaches nothing of the page beneath it.
    Accessible.role: Accessible.PopupMenu
    Accessible.name: "Menü"
    enabled: shown
    opacity: shown ? 1 : 0
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: Theme.animationMs } }
    Component.onCompleted: made = true

    Rectangle {
        anchors.fill: parent
        color: "#000000"
        opacity: 0.35
        MouseArea {
            objectName: "Main/btnMenuSchliessen"
            anchors.fill: parent
            onClicked: menu.shade.click()
            Accessible.role: Accessible.Button
            Accessible.name: "Menü schließen"
            Accessible.focusable: true
            Accessible.onPressAction: menu.shade.click()
        }
    }
    Rectangle {
        id: card
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: Theme.menuBarHeight
        anchors.rightMargin: Theme.margin / 2
        width: parent.width * 0.7
        height: entries.implicitHeight
        color: Theme.paper
        border.color: Theme.frame
        border.width: 2
        // Taps on the card's own edges stay on it.
        MouseArea { anchors.fill: parent }
        Column {
            id: entries
            width: parent.width
            Repeater {
                model: ListModel {
                    ListElement { widgetId: "Main/btnNotrufSms"; caption: "Notruf-SMS" }
                    ListElement { widgetId: "Main/btnHinzufuegen"; caption: "Kontakt hinzufügen" }
                    ListElement { widgetId: "Main/btnRegionAuswaehlen"; caption: "Region auswählen" }
                    ListElement { widgetId: "Main/btnAlleInserenten"; caption: "Regionale Partner" }
                    ListElement { widgetId: "Main/btnUeber"; caption: "Über Kavelin" }
                    ListElement { widgetId: "Main/btnWerkseinstellungen"; caption: "Werkseinstellungen" }
                }
                delegate: MenuEntry {
                    required property string caption
                    width: entries.width
                    text: caption
                }
            }
            MenuSwitch {
                widgetId: "Main/togUebungsmodus"
                width: entries.width
                text: "Übungsmodus"
            }
            MenuEntry {
                widgetId: "Main/btnBeenden"
                width: entries.width
                text: "Beenden"
            }
        }
    }
}
