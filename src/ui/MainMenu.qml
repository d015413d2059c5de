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
                model: [
                    { id: "Main/btnHinzufuegen", text: "Kontakt hinzufügen" },
                    { id: "Main/btnRegionAuswaehlen", text: "Region auswählen" },
                    { id: "Main/btnAlleInserenten", text: "Regionale Partner" },
                    { id: "Main/btnUeber", text: "Über Kavelin" },
                    { id: "Main/btnWerkseinstellungen", text: "Werkseinstellungen" },
                    { id: "Main/btnBeenden", text: "Beenden" }
                ]
                delegate: MenuEntry {
                    required property var modelData
                    width: entries.width
                    widgetId: modelData.id
                    text: modelData.text
                }
            }
        }
    }
}
