import QtQuick
import QtQuick.Layouts
import Kavelin.Bridge

// The data sheet as a first aider reads it: who it is, blood group and Rhesus factor, the medical lists,
// then the remaining particulars, each value beside its caption. The switch at the top shows the captions
// and the fixed choices in English for a helper from abroad; the buttons at the foot edit the sheet and
// save the emergency card.
PageFrame {
    id: page

    title: "Profil"
    englishTitle: "Profile"

    readonly property NodeProxy bearbeitenText: Bridge.node("Profil/txtBearbeiten")
    readonly property NodeProxy notfallkarteText: Bridge.node("Profil/txtNotfallkarte")

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.bottomMargin: foot.height + Theme.margin
        contentHeight: sheet.implicitHeight + 2 * Theme.margin
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: sheet
            y: Theme.margin
            width: scroller.width
            spacing: Theme.margin

            ModelSwitch {
                widgetId: "Profil/togEnglisch"
                text: "English"
                Layout.fillWidth: true
            }
            ModelLabel {
                widgetId: "Profil/txtName"
                color: Theme.ink
                font.pixelSize: Theme.titleFontSize * 1.2
                font.bold: true
                wrapMode: Text.Wrap
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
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
                    ProfilValue { widgetId: "Profil/txtBlutgruppe"; captionId: "Profil/txtBeschriftungBlutgruppe"; large: true; captionWidth: 460 - Theme.margin; Layout.fillWidth: true }
                    ProfilValue { widgetId: "Profil/txtRhesusfaktor"; captionId: "Profil/txtBeschriftungRhesusfaktor"; large: true; captionWidth: 460 - Theme.margin; Layout.fillWidth: true }
                    ProfilValue { widgetId: "Profil/txtOrganspender"; captionId: "Profil/txtBeschriftungOrganspender"; captionWidth: 460 - Theme.margin; Layout.fillWidth: true }
                    ProfilValue { widgetId: "Profil/txtSchwanger"; captionId: "Profil/txtBeschriftungSchwanger"; captionWidth: 460 - Theme.margin; Layout.fillWidth: true }
                }
            }
            ProfilEntryList { titleId: "Profil/txtBeschriftungKrankheiten"; emptyId: "Profil/txtBeschriftungKeineEintraege"; containerId: "Profil/transformKrankheitenContent"; Layout.fillWidth: true }
            ProfilEntryList { titleId: "Profil/txtBeschriftungAllergien"; emptyId: "Profil/txtBeschriftungKeineEintraege"; containerId: "Profil/transformAllergienContent"; Layout.fillWidth: true }
            ProfilEntryList { titleId: "Profil/txtBeschriftungMedikamente"; emptyId: "Profil/txtBeschriftungKeineEintraege"; containerId: "Profil/transformMedikamenteContent"; Layout.fillWidth: true }

            ModelLabel {
                widgetId: "Profil/txtBeschriftungPersoenlicheDaten"
                color: Theme.red
                font.pixelSize: Theme.titleFontSize
                font.bold: true
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            ProfilValue { widgetId: "Profil/txtGeburtstag"; captionId: "Profil/txtBeschriftungGeburtstag"; Layout.fillWidth: true }
            ProfilValue { widgetId: "Profil/txtGeschlecht"; captionId: "Profil/txtBeschriftungGeschlecht"; Layout.fillWidth: true }
            ProfilValue { widgetId: "Profil/txtGroesse"; captionId: "Profil/txtBeschriftungGroesse"; Layout.fillWidth: true }
            ProfilValue { widgetId: "Profil/txtGewicht"; captionId: "Profil/txtBeschriftungGewicht"; Layout.fillWidth: true }
            ProfilValue { widgetId: "Profil/txtLetzteTetanusImpfung"; captionId: "Profil/txtBeschriftungLetzteTetanusImpfung"; Layout.fillWidth: true }
            ProfilValue { widgetId: "Profil/txtKrankenversicherungsnummer"; captionId: "Profil/txtBeschriftungKrankenversicherungsnummer"; Layout.fillWidth: true }
            ProfilValue { widgetId: "Profil/txtStrasse"; captionId: "Profil/txtBeschriftungStrasse"; Layout.fillWidth: true }
            ProfilValue { widgetId: "Profil/txtPostleitzahl"; captionId: "Profil/txtBeschriftungPostleitzahl"; Layout.fillWidth: true }
            ProfilValue { widgetId: "Profil/txtOrt"; captionId: "Profil/txtBeschriftungOrt"; Layout.fillWidth: true }
        }
    }
    ListScrollIndicator {
        list: scroller
        inMargin: true
    }
    ColumnLayout {
        id: foot
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: Theme.margin / 2

        ModelLabel {
            widgetId: "Profil/txtNotfallkarteHinweis"
            visible: text !== ""
            wrapMode: Text.WrapAnywhere
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: Theme.margin
            Layout.fillWidth: true
            ModelButton {
                widgetId: "Profil/btnBearbeiten"
                text: page.bearbeitenText ? page.bearbeitenText.text : ""
                kind: "secondary"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
            ModelButton {
                widgetId: "Profil/btnNotfallkarte"
                text: page.notfallkarteText ? page.notfallkarteText.text : ""
                // "Make emergency card" at large text on a narrow phone.
                captionLines: 3
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
    }
}
