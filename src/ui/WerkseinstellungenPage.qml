import QtQuick
import QtQuick.Layouts
import Kavelin.Bridge

// The factory reset asks before it acts: what goes, what stays, and the two answers.
PageFrame {
    id: page

    readonly property NodeProxy zuruecksetzenLabel: Bridge.node("Werkseinstellungen/txtZuruecksetzen")
    readonly property NodeProxy abbrechenLabel: Bridge.node("Werkseinstellungen/txtAbbrechen")

    title: "Werkseinstellungen"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.margin

        Flickable {
            id: questionView
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: question.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            ModelLabel {
                id: question
                width: parent.width
                widgetId: "Werkseinstellungen/txtWerkseinstellungen"
            }
        }
        SaveFailureLabel {
            widgetId: "Werkseinstellungen/txtSpeicherFehler"
            Layout.fillWidth: true
        }
        ModelButton {
            widgetId: "Werkseinstellungen/btnZuruecksetzen"
            text: page.zuruecksetzenLabel ? page.zuruecksetzenLabel.text : ""
            kind: "destructive"
            Layout.fillWidth: true
        }
        ModelButton {
            widgetId: "Werkseinstellungen/btnAbbrechen"
            text: page.abbrechenLabel ? page.abbrechenLabel.text : ""
            kind: "secondary"
            Layout.fillWidth: true
        }
    }
    ListScrollIndicator {
        list: questionView
        inMargin: true
    }
}
