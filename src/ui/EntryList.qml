import QtQuick
import Kavelin.Bridge

// A list the user keeps: one entry per child of its container, and the label for an empty list.
Item {
    id: list

    required property string containerId
    required property string emptyLabelId
    readonly property NodeProxy container: Bridge.node(containerId)

    ListView {
        id: entries
        objectName: list.containerId
        anchors.fill: parent
        clip: true
        model: list.container ? list.container.children : null
        delegate: EntryButton {
            required property string nodeId
            widgetId: nodeId
            width: ListView.view.width
        }
        // One entry that comes is the one just saved: it is brought into view. A whole list rebuilt
        // at once stays where it is.
        Connections {
            target: entries.model
            function onRowsInserted(parent: var, first: int, last: int) {
                if (first === last)
                    entries.positionViewAtIndex(first, ListView.Contain);
            }
        }
    }
    ListScrollIndicator {
        list: entries
    }
    ModelLabel {
        widgetId: list.emptyLabelId
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        horizontalAlignment: Text.AlignHCenter
    }
}
