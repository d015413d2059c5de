import QtQuick
import QtQuick.Layouts

// The menu bar of the main screen: help on the left, the app's name, profile and the menu on the right.
Rectangle {
    color: Theme.paper
    implicitHeight: Theme.menuBarHeight

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin / 2
        anchors.rightMargin: Theme.margin / 2
        spacing: 0
        MenuBarButton {
            widgetId: "Main/btnHelp"
            imageId: "Main/imgHelp"
            text: "Hilfe"
        }
        Text {
            text: "Kavelin"
            color: Theme.red
            font.pixelSize: Theme.titleFontSize
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            // The main page's own heading says it first; a reader does not hear the name twice.
            Accessible.ignored: true
        }
        MenuBarButton {
            widgetId: "Main/btnProfil"
            imageId: "Main/imgProfil"
            text: "Profil"
        }
        MenuBarButton {
            widgetId: "Main/btnMenu"
            imageId: "Main/imgMenuPoints"
            text: "Menü"
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 3
        color: Theme.shade
    }
}
