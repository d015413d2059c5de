pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kavelin.Bridge

// A medical list of the data sheet: its heading and one row per child of its container, at the height
// the model gives the container; a tapped row opens its entry. The heading and the empty list's line
// come from the model's labels `titleId` and `emptyId` where given.
ColumnLayout {
    id: list

    property string title: ""
    property string titleId: ""
    property string emptyId: ""
    readonly property NodeProxy titleNode: titleId !== "" ? Bridge.node(titleId) : null
    readonly property NodeProxy emptyNode: emptyId !== "" ? Bridge.node(emptyId) : null
    readonly property string shownTitle: titleNode ? titleNode.text : title
    required property string containerId
    readonly property NodeProxy container: Bridge.node(containerId)
    readonly property int rowCount: rows.count

    spacing: 0

    Text {
        text: list.shownTitle
        color: Theme.red
        font.pixelSize: Theme.titleFontSize
        font.bold: true
        Layout.fillWidth: true
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Text {
        visible: list.rowCount === 0
        text: list.emptyNode ? list.emptyNode.text : ProfilSprache.of("Keine Einträge", "No entries")
        color: Theme.ink
        font.pixelSize: Theme.fontSize
        Layout.fillWidth: true
        Accessible.name: list.shownTitle + ": " + text
    }
    Item {
        implicitHeight: list.container ? list.container.size.height : 0
        Layout.fillWidth: true
        Column {
            anchors.fill: parent
            Repeater {
                id: rows
                model: list.container ? list.container.children : null
                delegate: PlainButton {
                    id: row
                    required property string nodeId
                    readonly property NodeProxy node: Bridge.node(nodeId)
                    readonly property NodeProxy label: Bridge.node(nodeId + "/Text")

                    objectName: nodeId
                    width: parent ? parent.width : 0
                    height: list.rowCount > 0 ? list.container.size.height / list.rowCount : 0
                    text: label ? label.text : ""
                    Accessible.role: Accessible.ListItem
                    Accessible.name: list.shownTitle + ": " + text
                    onClicked: node.click()

                    Rectangle {
                        anchors.fill: parent
                        color: row.down ? Theme.shade : Theme.paper
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 3
                            color: Theme.shade
                        }
                    }
                    Text {
                        anchors.left: parent.left
                        anchors.right: chevron.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.text
                        color: Theme.ink
                        font.pixelSize: Theme.titleFontSize
                        font.bold: true
                        elide: Text.ElideRight
                    }
                    Text {
                        id: chevron
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: "›"
                        color: Theme.frame
                        font.pixelSize: Theme.titleFontSize
                    }
                }
            }
        }
    }
}
