pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kavelin.Bridge

// Adding or editing an illness, allergy or medication; `panel` is the Panel's id and `fields` its
// inputs as { part: "/txtSeit", label: "Seit", english: "Since" }, the Bezeichnung first. The fields
// scroll in the content area, an edit panel's delete button at their foot; cancelling and the add or
// save button stay in the footer below it. Captions follow the profile's English
// view; what is typed stays as typed.
PageFrame {
    id: page

    required property string panel
    required property var fields
    property bool adding: false
    readonly property NodeProxy confirmLabel: Bridge.node(panel + (adding ? "/txtHinzufuegen" : "/txtSpeichern"))

    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: form.implicitHeight + 2 * Theme.margin
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: form
            y: Theme.margin
            width: parent.width
            spacing: Theme.margin
            ModelTextField {
                widgetId: page.panel + page.fields[0].part
                label: ProfilSprache.of(page.fields[0].label, page.fields[0].english)
                Layout.fillWidth: true
            }
            // Why the form cannot be stored as it is, under the Bezeichnung.
            ModelLabel {
                widgetId: page.panel + "/txtHinweis"
                color: Theme.red
                visible: node !== null && node.active && text !== ""
                Accessible.role: Accessible.AlertMessage
                Layout.fillWidth: true
            }
            Repeater {
                // Read by index: a delegate's modelData is untyped, so bindings on its members stay uncompiled.
                model: page.fields.slice(1)
                delegate: ModelTextField {
                    required property int index
                    widgetId: page.panel + page.fields[index + 1].part
                    label: ProfilSprache.of(page.fields[index + 1].label, page.fields[index + 1].english)
                    Layout.fillWidth: true
                }
            }
            ModelButton {
                widgetId: page.adding ? "" : page.panel + "/btnLoeschen"
                text: ProfilSprache.of("Löschen", "Delete")
                kind: "destructive"
                Layout.topMargin: 2 * Theme.margin
                Layout.preferredWidth: parent.width / 2
                Layout.alignment: Qt.AlignRight
            }
        }
    }
    ListScrollIndicator {
        list: scroller
        inMargin: true
    }

    footer: ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.margin / 2
        SaveFailureLabel {
            widgetId: page.panel + "/txtSpeicherFehler"
            Layout.fillWidth: true
        }
        // Every editor's order: cancelling on the left, the main action on the right; deleting set
        // apart at the foot of the form. The caption's colour is the model's, dimmed while the form
        // cannot be stored.
        RowLayout {
            spacing: Theme.margin
            Layout.fillWidth: true
            ModelButton {
                widgetId: page.panel + "/btnAbbrechen"
                text: ProfilSprache.of("Abbrechen", "Cancel")
                kind: "secondary"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
            ModelButton {
                widgetId: page.panel + (page.adding ? "/btnHinzfuegen" : "/btnSpeichern")
                captionId: page.panel + (page.adding ? "/txtHinzufuegen" : "/txtSpeichern")
                text: ProfilSprache.of(page.confirmLabel ? page.confirmLabel.text : "", page.adding ? "Add" : "Save")
                unavailableReason: ProfilSprache.of("Erst eine Bezeichnung eingeben, die noch nicht vergeben ist",
                                                    "First enter a name not yet in use")
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
    }
}
