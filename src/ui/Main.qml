import QtQuick
import QtQuick.Window
import Kavelin.Bridge

// The app window: the canvas, of the window's shape, scaled to the window's width, every Panel of the
// screen on it, and the touches and the back key passed on to the model. The window's size is given by
// the app (`--window-size`); a window resized later shows the canvas whole, centred.
Window {
    id: window

    width: 450
    height: 800
    visible: true
    title: "Kavelin"
    color: "#000000"

    // The fields of the three medical lists, the Bezeichnung first: their add and edit panels' inputs
    // and their details panels' labels.
    readonly property var krankheitFields: [
        { part: "/txtBezeichnung", label: "Krankheit" },
        { part: "/txtSeit", label: "Seit" },
        { part: "/txtBehandlungsstatus", label: "Behandlungsstatus" }
    ]
    readonly property var krankheitDetailsFields: [
        { part: "/txtBezeichnung", label: "Krankheit" },
        { part: "/txtSeit", label: "Seit" },
        { part: "/txtBehandlungszustand", label: "Behandlungsstatus" }
    ]
    readonly property var allergieFields: [
        { part: "/txtBezeichnung", label: "Allergie" },
        { part: "/txtSymptome", label: "Symptome" },
        { part: "/txtReaktion", label: "Reaktion" },
        { part: "/txtIntensitaet", label: "Intensität" }
    ]
    readonly property var medikamentFields: [
        { part: "/txtBezeichnung", label: "Medikament" },
        { part: "/txtBeschreibung", label: "Beschreibung" },
        { part: "/txtEinnahmehaeufigkeit", label: "Einnahmehäufigkeit" }
    ]

    // The pages on the call path are made, hidden, once the first frame is out (after its swap, not
    // inside it), so the first tap on an emergency number does not wait for its page.
    Connections {
        id: firstFrame
        target: window
        function onFrameSwapped() {
            firstFrame.enabled = false;
            callPathPages.start();
        }
    }
    Timer {
        id: callPathPages
        interval: 0
        onTriggered: {
            notrufeDetails.createPage();
            angehoerigerDetails.createPage();
            sonstigeDetails.createPage();
        }
    }

    Shortcut {
        sequences: ["Esc", "Back"]
        onActivated: Bridge.back()
    }

    Item {
        id: canvas

        readonly property real fit: Theme.fit(window.width, window.height)

        width: Theme.canvasWidth
        height: Theme.canvasHeight
        x: (window.width - width * fit) / 2
        y: (window.height - height * fit) / 2
        scale: fit
        transformOrigin: Item.TopLeft
        clip: true

        // Passive: the controls underneath still get their presses; the model sees every touch.
        PointHandler {
            id: touch
            property point last
            onActiveChanged: {
                if (active) {
                    last = point.position;
                    Bridge.touchBegan(last.x, last.y);
                } else {
                    Bridge.touchEnded(last.x, last.y);
                }
            }
            onPointChanged: {
                if (active && point.position !== last) {
                    last = point.position;
                    Bridge.touchMoved(last.x, last.y);
                }
            }
        }

        ModelPanel { panelId: "Main"; page: "MainPage.qml" }
        ModelPanel { id: notrufeDetails; panelId: "NotrufeDetails"; page: "NotrufeDetailsPage.qml" }
        ModelPanel { panelId: "ErsteHilfe"; page: "ErsteHilfePage.qml" }
        ModelPanel { panelId: "ListeAuswaehlen"; page: "ListeAuswaehlenPage.qml" }
        ModelPanel {
            panelId: "AngehoerigenHinzufuegen"
            page: "ContactEditorPage.qml"
            pageProperties: ({ panel: "AngehoerigenHinzufuegen", title: "Angehörigen hinzufügen" })
        }
        ModelPanel {
            panelId: "AngehoerigenBearbeiten"
            page: "ContactEditorPage.qml"
            pageProperties: ({ panel: "AngehoerigenBearbeiten", title: "Angehörigen bearbeiten" })
        }
        ModelPanel {
            id: angehoerigerDetails
            panelId: "AngehoerigerDetails"
            page: "ContactDetailsPage.qml"
            pageProperties: ({ panel: "AngehoerigerDetails", title: "Angehöriger" })
        }
        ModelPanel {
            panelId: "SonstigenHinzufuegen"
            page: "ContactEditorPage.qml"
            pageProperties: ({
                panel: "SonstigenHinzufuegen",
                title: "Nummer hinzufügen",
                withTemplate: true,
                withWebsite: true
            })
        }
        ModelPanel {
            panelId: "SonstigenBearbeiten"
            page: "ContactEditorPage.qml"
            pageProperties: ({ panel: "SonstigenBearbeiten", title: "Nummer bearbeiten", withWebsite: true })
        }
        ModelPanel {
            id: sonstigeDetails
            panelId: "SonstigeDetails"
            page: "ContactDetailsPage.qml"
            pageProperties: ({
                panel: "SonstigeDetails",
                title: "Sonstige",
                withPicture: true,
                withWebsite: true
            })
        }
        ModelPanel { panelId: "Nutzungsbedingungen"; page: "NutzungsbedingungenPage.qml" }
        ModelPanel { panelId: "RegionAuswaehlen"; page: "RegionAuswaehlenPage.qml" }
        ModelPanel { panelId: "Werkseinstellungen"; page: "WerkseinstellungenPage.qml" }
        ModelPanel { panelId: "Ueber"; page: "UeberPage.qml" }
        ModelPanel { panelId: "Datenschutzrichtlinie"; page: "DatenschutzrichtliniePage.qml" }
        ModelPanel { panelId: "Profil"; page: "ProfilPage.qml" }
        ModelPanel { panelId: "ProfilBearbeiten"; page: "ProfilBearbeitenPage.qml" }
        ModelPanel {
            panelId: "KrankheitHinzufuegen"
            page: "MedicalEntryEditorPage.qml"
            pageProperties: ({ panel: "KrankheitHinzufuegen", title: "Krankheit hinzufügen", fields: window.krankheitFields, adding: true })
        }
        ModelPanel {
            panelId: "KrankheitBearbeiten"
            page: "MedicalEntryEditorPage.qml"
            pageProperties: ({ panel: "KrankheitBearbeiten", title: "Krankheit bearbeiten", fields: window.krankheitFields })
        }
        ModelPanel {
            panelId: "KrankheitDetails"
            page: "MedicalEntryDetailsPage.qml"
            pageProperties: ({ panel: "KrankheitDetails", title: "Krankheit", fields: window.krankheitDetailsFields })
        }
        ModelPanel {
            panelId: "AllergieHinzufuegen"
            page: "MedicalEntryEditorPage.qml"
            pageProperties: ({ panel: "AllergieHinzufuegen", title: "Allergie hinzufügen", fields: window.allergieFields, adding: true })
        }
        ModelPanel {
            panelId: "AllergieBearbeiten"
            page: "MedicalEntryEditorPage.qml"
            pageProperties: ({ panel: "AllergieBearbeiten", title: "Allergie bearbeiten", fields: window.allergieFields })
        }
        ModelPanel {
            panelId: "AllergieDetails"
            page: "MedicalEntryDetailsPage.qml"
            pageProperties: ({ panel: "AllergieDetails", title: "Allergie", fields: window.allergieFields })
        }
        ModelPanel {
            panelId: "MedikamentHinzufuegen"
            page: "MedicalEntryEditorPage.qml"
            pageProperties: ({ panel: "MedikamentHinzufuegen", title: "Medikament hinzufügen", fields: window.medikamentFields, adding: true })
        }
        ModelPanel {
            panelId: "MedikamentBearbeiten"
            page: "MedicalEntryEditorPage.qml"
            pageProperties: ({ panel: "MedikamentBearbeiten", title: "Medikament bearbeiten", fields: window.medikamentFields })
        }
        ModelPanel {
            panelId: "MedikamentDetails"
            page: "MedicalEntryDetailsPage.qml"
            pageProperties: ({ panel: "MedikamentDetails", title: "Medikament", fields: window.medikamentFields })
        }
        ModelPanel { panelId: "AdDetails"; page: "AdDetailsPage.qml" }
        ModelPanel { panelId: "AlleInserenten"; page: "AlleInserentenPage.qml" }
    }
}
