import QtQuick
import Kavelin.Bridge

// The practice mode over every page: a band at the top that lets every tap through, and, after a call
// or an SMS that was not handed over, a note of what it would have been until it is put away.
Item {
    id: uebung

    readonly property NodeProxy band: Bridge.node("Uebung")
    readonly property NodeProxy uebergabe: Bridge.node("Uebung/txtUebergabe")
    readonly property bool noted: uebergabe ? uebergabe.text !== "" : false

    objectName: "Uebung"
    visible: band ? band.active : false

    Rectangle {
        id: strip
        width: parent.width
        height: Theme.uebungBandHeight
        color: Theme.uebungYellow
        ModelLabel {
            widgetId: "Uebung/txtUebung"
            anchors.fill: parent
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            color: Theme.black
            font.pixelSize: Theme.captionFontSize
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            Accessible.role: Accessible.Heading
        }
    }

    // The note takes the taps beside it: the page under it waits until it is put away.
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: strip.height
        visible: uebung.noted
        color: "#99000000"
        MouseArea { anchors.fill: parent }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            height: note.implicitHeight + 2 * Theme.margin
            color: Theme.paper
            border.color: Theme.uebungYellow
            border.width: 12
            Column {
                id: note
                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * Theme.margin
                spacing: Theme.margin
                // Announced as it appears: the call or SMS did not go out.
                ModelLabel {
                    widgetId: "Uebung/txtUebergabe"
                    width: parent.width
                    Accessible.role: Accessible.AlertMessage
                }
                ModelButton {
                    widgetId: "Uebung/btnUebergabeSchliessen"
                    text: "OK"
                    kind: "secondary"
                    width: parent.width
                }
            }
        }
    }
}
