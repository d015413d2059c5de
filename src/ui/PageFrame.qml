import QtQuick
import QtQuick.Controls.Basic
import Kavelin.Bridge

// A page over the main screen: a title bar with a back button (the back key) and its content below.
Rectangle {
    id: frame

    required property string title
    default property alias content: body.data

    color: Theme.paper

    Rectangle {
        id: titleBar
        width: parent.width
        height: Theme.titleBarHeight
        color: Theme.red

        ToolButton {
            id: back
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.titleBarHeight
            height: Theme.titleBarHeight
            text: "‹"
            font.pixelSize: 120
            palette.buttonText: Theme.paper
            Accessible.name: "Zurück"
            onClicked: Bridge.back()
        }
        Label {
            anchors.left: back.right
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            text: frame.title
            color: Theme.paper
            font.pixelSize: Theme.titleFontSize
            font.bold: true
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }
    Item {
        id: body
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
    }
}
