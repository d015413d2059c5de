import QtQuick
import QtQuick.Layouts

// A page's content as a column: as high as the page gives it when it fits, scrolling when it does not
// (a short screen), so nothing is ever drawn over the page's footer; the indicator then shows that it
// goes on. A child that fills the height takes only the room that is left.
Item {
    id: area

    default property alias content: column.data
    property alias spacing: column.spacing

    anchors.fill: parent

    Flickable {
        id: scroller
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            width: scroller.width
            height: Math.max(scroller.height, implicitHeight)
        }
    }
    ListScrollIndicator {
        list: scroller
        inMargin: true
    }
}
