import QtQuick
import QtQuick.Layouts

// The data sheet as a first aider reads it: who it is, blood group and Rhesus factor, the medical lists,
// then the remaining particulars, each value beside its caption.
PageFrame {
    id: page

    title: "Profil"

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.bottomMargin: edit.height + Theme.margin
        contentHeight: sheet.implicitHeight + 2 * Theme.margin
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: sheet
            y: Theme.margin
            width: scroller.width
            spacing: Theme.margin

            Text {
                text: vorname.text + " " + nachname.text
                color: Theme.ink
                font.pixelSize: Theme.titleFontSize * 1.2
                font.bold: true
                wrapMode: Text.Wrap
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
                Accessible.name: "Name: " + text
                ModelLabel { id: vorname; widgetId: "Profil/txtVorname"; visible: false }
                ModelLabel { id: nachname; widgetId: "Profil/txtNachname"; visible: false }
            }
            // How current the sheet is, for whoever reads it; a year after the last change, a quiet
            // line asks the owner to look it over.
            ModelLabel { widgetId: "Profil/txtZuletztAktualisiert"; font.pixelSize: Theme.captionFontSize; Layout.fillWidth: true }
            ModelLabel { widgetId: "Profil/txtPruefenHinweis"; font.pixelSize: Theme.captionFontSize; font.italic: true; Layout.fillWidth: true }
            Rectangle {
                color: Theme.shade
                radius: Theme.margin / 2
                implicitHeight: blood.implicitHeight + 2 * Theme.margin
                Layout.fillWidth: true
                ColumnLayout {
                    id: blood
                    x: Theme.margin
                    y: Theme.margin
                    width: parent.width - 2 * Theme.margin
                    spacing: Theme.margin / 2
                    ProfilValue { widgetId: "Profil/txtBlutgruppe"; caption: "Blutgruppe"; large: true; captionWidth: 460 - Theme.margin; Layout.fillWidth: true }
                    ProfilValue { widgetId: "Profil/txtRhesusfaktor"; caption: "Rhesusfaktor"; large: true; captionWidth: 460 - Theme.margin; Layout.fillWidth: true }
                    ProfilValue { widgetId: "Profil/txtOrganspender"; caption: "Organspender"; captionWidth: 460 - Theme.margin; Layout.fillWidth: true }
                    ProfilValue { widgetId: "Profil/txtSchwanger"; caption: "Schwanger"; captionWidth: 460 - Theme.margin; Layout.fillWidth: true }
                }
            }
            ProfilEntryList { title: "Krankheiten"; containerId: "Profil/transformKrankheitenContent"; Layout.fillWidth: true }
            ProfilEntryList { title: "Allergien"; containerId: "Profil/transformAllergienContent"; Layout.fillWidth: true }
            ProfilEntryList { title: "Medikamente"; containerId: "Profil/transformMedikamenteContent"; Layout.fillWidth: true }

            Text {
                text: "Persönliche Daten"
                color: Theme.red
                font.pixelSize: Theme.titleFontSize
                font.bold: true
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            ProfilValue { widgetId: "Profil/txtGeburtstag"; caption: "Geburtstag"; Layout.fillWidth: true }
            ProfilValue { widgetId: "Profil/txtGeschlecht"; caption: "Geschlecht"; Layout.fillWidth: true }
            ProfilValue { widgetId: "Profil/txtGroesse"; caption: "Größe (cm)"; Layout.fillWidth: true }
            ProfilValue { widgetId: "Profil/txtGewicht"; caption: "Gewicht (kg)"; Layout.fillWidth: true }
            ProfilValue { widgetId: "Profil/txtLetzteTetanusImpfung"; caption: "Letzte Tetanusimpfung"; Layout.fillWidth: true }
            ProfilValue { widgetId: "Profil/txtKrankenversicherungsnummer"; caption: "Versicherungsnummer"; Layout.fillWidth: true }
            ProfilValue { widgetId: "Profil/txtStrasse"; caption: "Straße"; Layout.fillWidth: true }
            ProfilValue { widgetId: "Profil/txtPostleitzahl"; caption: "Postleitzahl"; Layout.fillWidth: true }
            ProfilValue { widgetId: "Profil/txtOrt"; caption: "Ort"; Layout.fillWidth: true }
        }
    }
    ModelButton {
        id: edit
        widgetId: "Profil/btnBearbeiten"
        text: "Bearbeiten"
        tint: Theme.ink
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
