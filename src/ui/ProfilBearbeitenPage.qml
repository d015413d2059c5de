import QtQuick
import QtQuick.Layouts

// The data sheet's inputs and choices, and the medical lists with their add buttons; save and cancel
// stay in view below the scrolling page.
PageFrame {
    id: page

    title: "Profil bearbeiten"

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.bottomMargin: buttons.height + Theme.margin
        contentHeight: fields.implicitHeight + 2 * Theme.margin
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: fields
            y: Theme.margin
            width: scroller.width
            spacing: Theme.margin

            ModelTextField { widgetId: "ProfilBearbeiten/txtVorname"; label: "Vorname"; Layout.fillWidth: true }
            ModelTextField { widgetId: "ProfilBearbeiten/txtNachname"; label: "Nachname"; Layout.fillWidth: true }
            ModelTextField { widgetId: "ProfilBearbeiten/txtStrasse"; label: "Straße"; Layout.fillWidth: true }
            ModelTextField {
                widgetId: "ProfilBearbeiten/txtPostleitzahl"
                label: "Postleitzahl"
                inputMethodHints: Qt.ImhDigitsOnly
                Layout.fillWidth: true
            }
            ModelTextField { widgetId: "ProfilBearbeiten/txtOrt"; label: "Ort"; Layout.fillWidth: true }
            Choice { widgetId: "ProfilBearbeiten/txtGeschlecht"; label: "Geschlecht" }
            ModelTextField {
                widgetId: "ProfilBearbeiten/txtGeburtstag"
                label: "Geburtstag (TT.MM.JJJJ)"
                // The flags added: the QML compiler has no bitwise or.
                inputMethodHints: Qt.ImhDate + Qt.ImhPreferNumbers
                Layout.fillWidth: true
            }
            ModelTextField {
                widgetId: "ProfilBearbeiten/txtGroesse"
                label: "Größe in cm"
                inputMethodHints: Qt.ImhDigitsOnly
                Layout.fillWidth: true
            }
            ModelTextField {
                widgetId: "ProfilBearbeiten/txtGewicht"
                label: "Gewicht in kg"
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                Layout.fillWidth: true
            }
            ModelTextField {
                widgetId: "ProfilBearbeiten/txtKrankenversicherungsnummer"
                label: "Versicherungsnummer"
                inputMethodHints: Qt.ImhDigitsOnly
                Layout.fillWidth: true
            }
            Choice { widgetId: "ProfilBearbeiten/txtBlutgruppe"; label: "Blutgruppe" }
            Choice { widgetId: "ProfilBearbeiten/txtRhesusfaktor"; label: "Rhesusfaktor" }
            Choice { widgetId: "ProfilBearbeiten/txtOrganspender"; label: "Organspender" }
            Choice { widgetId: "ProfilBearbeiten/txtSchwanger"; label: "Schwanger" }
            ModelTextField {
                widgetId: "ProfilBearbeiten/txtLetzteTetanusImpfung"
                label: "Letzte Tetanusimpfung (TT.MM.JJJJ)"
                inputMethodHints: Qt.ImhDate + Qt.ImhPreferNumbers
                Layout.fillWidth: true
            }

            ProfilEntryList { title: "Krankheiten"; containerId: "ProfilBearbeiten/transformKrankheitenContent"; Layout.fillWidth: true }
            ModelButton {
                widgetId: "ProfilBearbeiten/btnKrankheitHinzufuegen"
                text: "Krankheit hinzufügen"
                tint: Theme.ink
                Layout.fillWidth: true
            }
            ProfilEntryList { title: "Allergien"; containerId: "ProfilBearbeiten/transformAllergienContent"; Layout.fillWidth: true }
            ModelButton {
                widgetId: "ProfilBearbeiten/btnAllergieHinzufuegen"
                text: "Allergie hinzufügen"
                tint: Theme.ink
                Layout.fillWidth: true
            }
            ProfilEntryList { title: "Medikamente"; containerId: "ProfilBearbeiten/transformMedikamenteContent"; Layout.fillWidth: true }
            ModelButton {
                widgetId: "ProfilBearbeiten/btnMedikamentHinzufuegen"
                text: "Medikament hinzufügen"
                tint: Theme.ink
                Layout.fillWidth: true
            }
        }
    }
    ColumnLayout {
        id: buttons
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: Theme.margin / 2
        // For a few seconds after an entry was deleted: the way back.
        ModelButton {
            widgetId: "ProfilBearbeiten/btnRueckgaengig"
            captionId: "ProfilBearbeiten/txtRueckgaengig"
            Layout.fillWidth: true
        }
        // Why the last save did not reach the store; the typed values stay above.
        ModelLabel {
            widgetId: "ProfilBearbeiten/txtSpeicherFehler"
            visible: text !== ""
            color: Theme.red
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: Theme.margin
            Layout.fillWidth: true
            ModelButton {
                widgetId: "ProfilBearbeiten/btnAbbrechen"
                text: "Abbrechen"
                tint: Theme.ink
                Layout.fillWidth: true
            }
            ModelButton {
                widgetId: "ProfilBearbeiten/btnSpeichern"
                text: "Speichern"
                Layout.fillWidth: true
            }
        }
    }

    // A drop-down under its caption, as the text fields have theirs.
    component Choice: ColumnLayout {
        id: choice
        required property string widgetId
        required property string label
        spacing: 0
        Layout.fillWidth: true
        Text {
            text: choice.label
            font.pixelSize: Theme.captionFontSize
            color: Theme.ink
            Accessible.ignored: true
        }
        ModelComboBox {
            widgetId: choice.widgetId
            label: choice.label
            Layout.fillWidth: true
        }
    }
}
