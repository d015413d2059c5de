import QtQuick
import QtQuick.Layouts

// The data sheet's inputs and choices, and the medical lists with their add buttons; save and cancel
// stay in view below the scrolling page. Captions follow the profile's English view, and so do the
// choices' options, which the model gives in the view's language.
PageFrame {
    id: page

    title: "Profil bearbeiten"
    englishTitle: "Edit profile"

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

            ModelTextField { widgetId: "ProfilBearbeiten/txtVorname"; label: ProfilSprache.of("Vorname", "First name"); Layout.fillWidth: true }
            ModelTextField { widgetId: "ProfilBearbeiten/txtNachname"; label: ProfilSprache.of("Nachname", "Last name"); Layout.fillWidth: true }
            ModelTextField { widgetId: "ProfilBearbeiten/txtStrasse"; label: ProfilSprache.of("Straße", "Street"); Layout.fillWidth: true }
            ModelTextField {
                widgetId: "ProfilBearbeiten/txtPostleitzahl"
                label: ProfilSprache.of("Postleitzahl", "Postcode")
                inputMethodHints: Qt.ImhDigitsOnly
                Layout.fillWidth: true
            }
            ModelTextField { widgetId: "ProfilBearbeiten/txtOrt"; label: ProfilSprache.of("Ort", "Town"); Layout.fillWidth: true }
            Choice { widgetId: "ProfilBearbeiten/txtGeschlecht"; label: ProfilSprache.of("Geschlecht", "Sex") }
            ModelTextField {
                widgetId: "ProfilBearbeiten/txtGeburtstag"
                label: ProfilSprache.of("Geburtstag (TT.MM.JJJJ)", "Date of birth (DD.MM.YYYY)")
                // The flags added: the QML compiler has no bitwise or.
                inputMethodHints: Qt.ImhDate + Qt.ImhPreferNumbers
                Layout.fillWidth: true
            }
            ModelTextField {
                widgetId: "ProfilBearbeiten/txtGroesse"
                label: ProfilSprache.of("Größe in cm", "Height in cm")
                inputMethodHints: Qt.ImhDigitsOnly
                Layout.fillWidth: true
            }
            ModelTextField {
                widgetId: "ProfilBearbeiten/txtGewicht"
                label: ProfilSprache.of("Gewicht in kg", "Weight in kg")
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                Layout.fillWidth: true
            }
            ModelTextField {
                widgetId: "ProfilBearbeiten/txtKrankenversicherungsnummer"
                label: ProfilSprache.of("Versicherungsnummer", "Health insurance number")
                inputMethodHints: Qt.ImhDigitsOnly
                Layout.fillWidth: true
            }
            Choice { widgetId: "ProfilBearbeiten/txtBlutgruppe"; label: ProfilSprache.of("Blutgruppe", "Blood group") }
            Choice { widgetId: "ProfilBearbeiten/txtRhesusfaktor"; label: ProfilSprache.of("Rhesusfaktor", "Rhesus factor") }
            Choice { widgetId: "ProfilBearbeiten/txtOrganspender"; label: ProfilSprache.of("Organspender", "Organ donor") }
            Choice { widgetId: "ProfilBearbeiten/txtSchwanger"; label: ProfilSprache.of("Schwanger", "Pregnant") }
            ModelTextField {
                widgetId: "ProfilBearbeiten/txtLetzteTetanusImpfung"
                label: ProfilSprache.of("Letzte Tetanusimpfung (TT.MM.JJJJ)", "Last tetanus shot (DD.MM.YYYY)")
                inputMethodHints: Qt.ImhDate + Qt.ImhPreferNumbers
                Layout.fillWidth: true
            }

            ProfilEntryList { title: ProfilSprache.of("Krankheiten", "Illnesses"); containerId: "ProfilBearbeiten/transformKrankheitenContent"; Layout.fillWidth: true }
            ModelButton {
                widgetId: "ProfilBearbeiten/btnKrankheitHinzufuegen"
                text: ProfilSprache.of("Krankheit hinzufügen", "Add illness")
                kind: "secondary"
                Layout.fillWidth: true
            }
            ProfilEntryList { title: ProfilSprache.of("Allergien", "Allergies"); containerId: "ProfilBearbeiten/transformAllergienContent"; Layout.fillWidth: true }
            ModelButton {
                widgetId: "ProfilBearbeiten/btnAllergieHinzufuegen"
                text: ProfilSprache.of("Allergie hinzufügen", "Add allergy")
                kind: "secondary"
                Layout.fillWidth: true
            }
            ProfilEntryList { title: ProfilSprache.of("Medikamente", "Medications"); containerId: "ProfilBearbeiten/transformMedikamenteContent"; Layout.fillWidth: true }
            ModelButton {
                widgetId: "ProfilBearbeiten/btnMedikamentHinzufuegen"
                text: ProfilSprache.of("Medikament hinzufügen", "Add medication")
                kind: "secondary"
                Layout.fillWidth: true
            }
        }
    }
    ListScrollIndicator {
        list: scroller
        inMargin: true
    }
    ColumnLayout {
        id: buttons
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: Theme.margin / 2
        // For a few seconds after an entry was deleted: the way back, in an alert, which a screen reader
        // announces as it appears.
        Item {
            visible: undo.node ? undo.node.active : false
            implicitHeight: undo.implicitHeight
            Layout.fillWidth: true
            Accessible.role: Accessible.AlertMessage
            ModelButton {
                id: undo
                widgetId: "ProfilBearbeiten/btnRueckgaengig"
                captionId: "ProfilBearbeiten/txtRueckgaengig"
                width: parent.width
            }
        }
        SaveFailureLabel {
            widgetId: "ProfilBearbeiten/txtSpeicherFehler"
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: Theme.margin
            Layout.fillWidth: true
            ModelButton {
                widgetId: "ProfilBearbeiten/btnAbbrechen"
                text: ProfilSprache.of("Abbrechen", "Cancel")
                kind: "secondary"
                Layout.fillWidth: true
            }
            ModelButton {
                widgetId: "ProfilBearbeiten/btnSpeichern"
                text: ProfilSprache.of("Speichern", "Save")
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
