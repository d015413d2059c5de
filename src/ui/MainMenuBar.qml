import QtQuick
import QtQuick.Layouts

// The menu of the main screen: each entry opens its Panel.
Rectangle {
    color: Theme.paper
    implicitHeight: Theme.menuBarHeight

    RowLayout {
        anchors.fill: parent
        spacing: 0
        Repeater {
            model: [
                { id: "Main/btnHinzufuegen", text: "Hinzufügen", picture: "add_button" },
                { id: "Main/btnProfil", text: "Profil", picture: "profile_button" },
                { id: "Main/btnRegionAuswaehlen", text: "Region", picture: "region_button" },
                { id: "Main/btnUeber", text: "Über", picture: "help_button" },
                { id: "Main/btnWerkseinstellungen", text: "Zurücksetzen", picture: "menu_button" }
            ]
            delegate: MenuBarButton {
                required property var modelData
                widgetId: modelData.id
                text: modelData.text
                picture: modelData.picture
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }
}
