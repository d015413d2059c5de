pragma ComponentBehavior: Bound
import QtQuick

// The basic steps of first aid, each a heading and its text from the model, over a bar with the call
// to the rescue service that stays in view while the steps scroll (through the CPR steps too).
PageFrame {
    title: "Erste Hilfe"

    Flickable {
        id: firstAid
        width: parent.width
        height: parent.height - callBar.height - Theme.margin
        contentHeight: steps.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: steps
            width: parent.width
            spacing: Theme.margin

            StandortCard { panel: "ErsteHilfe"; width: steps.width }
            Repeater {
                model: [
                    ["ErsteHilfe/txtSchritt1Titel", "ErsteHilfe/txtSchritt1Text"],
                    ["ErsteHilfe/txtSchritt2Titel", "ErsteHilfe/txtSchritt2Text"],
                    ["ErsteHilfe/txtSchritt3Titel", "ErsteHilfe/txtSchritt3Text"],
                    ["ErsteHilfe/txtSchritt4Titel", "ErsteHilfe/txtSchritt4Text"],
                    ["ErsteHilfe/txtSchritt5Titel", "ErsteHilfe/txtSchritt5Text"],
                    ["ErsteHilfe/txtSchritt6Titel", "ErsteHilfe/txtSchritt6Text"],
                    ["ErsteHilfe/txtSchritt7Titel", "ErsteHilfe/txtSchritt7Text"],
                    ["ErsteHilfe/txtSchritt8Titel", "ErsteHilfe/txtSchritt8Text"]
                ]
                delegate: Column {
                    id: step
                    required property var modelData
                    width: steps.width
                    spacing: 12
                    ModelLabel {
                        width: parent.width
                        widgetId: step.modelData[0]
                        font.bold: true
                        color: Theme.red
                        Accessible.role: Accessible.Heading
                    }
                    ModelLabel {
                        width: parent.width
                        widgetId: step.modelData[1]
                        font.pixelSize: Theme.fontSize
                    }
                }
            }
        }
    }
    ListScrollIndicator {
        list: firstAid
    }
    ModelButton {
        id: callBar
        widgetId: "ErsteHilfe/btnRettungAnrufen"
        text: "Rettung 144 anrufen"
        kind: "call"
        tint: Theme.callGreen
        width: parent.width
        anchors.bottom: parent.bottom
    }
}
