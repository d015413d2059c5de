import QtQuick
import Kavelin.Bridge

// Every advertiser of the region as its banner; a tap opens its details.
PageFrame {
    id: page

    readonly property NodeProxy rows: Bridge.node("AlleInserenten/transformAlleInserentenContent")

    title: "Regionale Partner"

    ListView {
        id: list
        objectName: "AlleInserenten/transformAlleInserentenContent"
        anchors.fill: parent
        clip: true
        spacing: Theme.margin / 2
        model: page.rows ? page.rows.children : null
        delegate: PlainButton {
            id: row

            required property string nodeId
            readonly property NodeProxy node: Bridge.node(nodeId)

            objectName: nodeId
            width: ListView.view.width
            height: width / 4 + caption.height
            enabled: node ? node.interactable : false
            text: "Werbung: " + (node ? node.name : "")
            onClicked: node.click()

            Rectangle {
                anchors.fill: parent
                color: row.down ? Theme.shade : Theme.paper
            }
            // Drawn only while the page is in view: once it is gone, its fifty banners are not held.
            ModelImage {
                id: banner
                widgetId: row.nodeId
                description: row.text
                width: parent.width
                height: parent.width / 4
                picture: visible ? Theme.pictureOf(node) : ""
            }
            // The banners are the advertisers' own pictures: the name says whose each one is.
            Text {
                id: caption
                anchors.top: banner.bottom
                width: parent.width
                text: row.node ? row.node.name : ""
                color: Theme.ink
                font.pixelSize: Theme.captionFontSize
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                Accessible.ignored: true
            }
        }
    }
    ListScrollIndicator {
        list: list
    }
}
