pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic

// The basic steps of first aid.
PageFrame {
    title: "Erste Hilfe"

    Flickable {
        anchors.fill: parent
        contentHeight: steps.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        Column {
            id: steps
            width: parent.width
            spacing: Theme.margin
            Repeater {
                model: [
                    { title: "1. Ruhe bewahren, auf Gefahren achten",
                      text: "Sichern Sie die Unfallstelle ab und bringen Sie sich nicht selbst in Gefahr." },
                    { title: "2. Bewusstsein prüfen",
                      text: "Sprechen Sie die Person laut an und berühren Sie sie an den Schultern. Reagiert sie nicht, rufen Sie laut um Hilfe." },
                    { title: "3. Atmung prüfen",
                      text: "Kopf nackenwärts überstrecken, Kinn anheben. Bis zu 10 Sekunden sehen, hören und fühlen, ob die Person normal atmet." },
                    { title: "4. Notruf 144 wählen (oder 112)",
                      text: "Sagen Sie: Wo ist es passiert? Was ist geschehen? Wie viele Verletzte? Legen Sie nicht auf, bevor die Leitstelle das Gespräch beendet. Schalten Sie das Telefon auf Lautsprecher." },
                    { title: "5. Atmet die Person normal: stabile Seitenlage",
                      text: "Drehen Sie die Person in die stabile Seitenlage, halten Sie sie warm und prüfen Sie die Atmung laufend, bis der Rettungsdienst eintrifft." },
                    { title: "6. Atmet sie nicht normal: Herzdruckmassage",
                      text: "Drücken Sie in der Mitte des Brustkorbs fest und schnell, 5 bis 6 cm tief, 100- bis 120-mal pro Minute. Nach 30 Drücken 2-mal beatmen (30:2). Wenn Sie nicht beatmen können oder wollen: ohne Pause nur drücken." },
                    { title: "7. Defibrillator (AED) verwenden",
                      text: "Lassen Sie einen Defi holen und schalten Sie ihn ein, sobald er da ist. Folgen Sie den Sprachanweisungen und drücken Sie weiter, bis das Gerät Sie zur Pause auffordert." },
                    { title: "8. Nicht aufhören",
                      text: "Machen Sie weiter, bis der Rettungsdienst übernimmt oder die Person wieder normal atmet." }
                ]
                delegate: Column {
                    id: step
                    required property var modelData
                    width: steps.width
                    spacing: 12
                    Label {
                        width: parent.width
                        text: step.modelData.title
                        font.pixelSize: Theme.fontSize
                        font.bold: true
                        color: Theme.red
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Label {
                        width: parent.width
                        text: step.modelData.text
                        font.pixelSize: Theme.fontSize - 8
                        color: Theme.ink
                        wrapMode: Text.Wrap
                        Accessible.name: text
                    }
                }
            }
        }
    }
}
