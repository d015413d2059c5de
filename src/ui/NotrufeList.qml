pragma ComponentBehavior: Bound
import QtQuick

// The fixed list: the four emergency services and first aid; on a short screen its indicator says
// that it goes on below.
Item {
    Flickable {
        id: services
        anchors.fill: parent
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: parent.width
            Repeater {
                model: ["Main/btnEuronotruf", "Main/btnFeuerwehr", "Main/btnPolizei", "Main/btnRettung",
                    "Main/btnErsteHilfe"]
                delegate: EntryButton {
                    required property string modelData
                    widgetId: modelData
                    width: column.width
                }
            }
        }
    }
    ListScrollIndicator {
        list: services
    }
}
