import QtQuick

// The menu bar of the main screen: help on the left, the app's name, profile and the menu on the right.
Rectangle {
    color: Theme.paper
    implicitHeight: Theme.menuBarHeight

    // Placed by anchors, in the order a screen reader reads them: the name fills the middle.
    MenuBarButton {
        id: help
        anchors.left: parent.left
        anchors.leftMargin: Theme.margin / 2
        anchors.verticalCenter: parent.verticalCenter
        widgetId: "Main/btnHelp"
        imageId: "Main/imgHelp"
        text: "Hilfe"
    }
    Text {
        anchors.left: help.right
        anchors.right: profile.left
        anchors.verticalCenter: parent.verticalCenter
        text: "Kavelin"
        color: Theme.red
        font.pixelSize: Theme.titleFontSize
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        // The main page's own heading says it first; a reader does not hear the name twice.
        Accessible.ignored: true
    }
    MenuBarButton {
        id: profile
        anchors.right: menuButton.left
        anchors.verticalCenter: parent.verticalCenter
        widgetId: "Main/btnProfil"
        imageId: "Main/imgProfil"
        text: "Profil"
    }
    MenuBarButton {
        id: menuButton
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin / 2
        anchors.verticalCenter: parent.verticalCenter
        widgetId: "Main/btnMenu"
        imageId: "Main/imgMenuPoints"
        text: "Menü"
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 3
        color: Theme.shade
    }
}
