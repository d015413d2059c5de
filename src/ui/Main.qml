pragma ComponentBehavior: Bound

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
    // and their details panels' labels, with the captions of the profile's English view.
    readonly property var krankheitFields: [
        { part: "/txtBezeichnung", label: "Krankheit", english: "Illness" },
        { part: "/txtSeit", label: "Seit", english: "Since" },
        { part: "/txtBehandlungsstatus", label: "Behandlungsstatus", english: "Treatment" }
    ]
    readonly property var krankheitDetailsFields: [
        { part: "/txtBezeichnung", label: "Krankheit", english: "Illness" },
        { part: "/txtSeit", label: "Seit", english: "Since" },
        { part: "/txtBehandlungszustand", label: "Behandlungsstatus", english: "Treatment" }
    ]
    readonly property var allergieFields: [
        { part: "/txtBezeichnung", label: "Allergie", english: "Allergy" },
        { part: "/txtSymptome", label: "Symptome", english: "Symptoms" },
        { part: "/txtReaktion", label: "Reaktion", english: "Reaction" },
        { part: "/txtIntensitaet", label: "Intensität", english: "Severity" }
    ]
    readonly property var medikamentFields: [
        { part: "/txtBezeichnung", label: "Medikament", english: "Medication" },
        { part: "/txtBeschreibung", label: "Beschreibung", english: "Description" },
        { part: "/txtEinnahmehaeufigkeit", label: "Einnahmehäufigkeit", english: "How often taken" }
    ]

    // The Panels that share a page, with what each tells it besides its name; every other Panel shows
    // the page named after it, `<Panel>Page.qml`.
    readonly property var sharedPages: ({
        AngehoerigenHinzufuegen: {
            page: "ContactEditorPage.qml",
            properties: { title: "Angehörigen hinzufügen" }
        },
        AngehoerigenBearbeiten: {
            page: "ContactEditorPage.qml",
            properties: { title: "Angehörigen bearbeiten" }
        },
        AngehoerigerDetails: {
            page: "ContactDetailsPage.qml",
            properties: { title: "Angehöriger" }
        },
        SonstigenHinzufuegen: {
            page: "ContactEditorPage.qml",
            properties: { title: "Nummer hinzufügen", withTemplate: true, withWebsite: true }
        },
        SonstigenBearbeiten: {
            page: "ContactEditorPage.qml",
            properties: { title: "Nummer bearbeiten", withWebsite: true }
        },
        SonstigeDetails: {
            page: "ContactDetailsPage.qml",
            properties: { title: "Sonstige", withPicture: true, withWebsite: true }
        },
        KrankheitHinzufuegen: {
            page: "MedicalEntryEditorPage.qml",
            properties: { title: "Krankheit hinzufügen", englishTitle: "Add illness", fields: window.krankheitFields, adding: true }
        },
        KrankheitBearbeiten: {
            page: "MedicalEntryEditorPage.qml",
            properties: { title: "Krankheit bearbeiten", englishTitle: "Edit illness", fields: window.krankheitFields }
        },
        KrankheitDetails: {
            page: "MedicalEntryDetailsPage.qml",
            properties: { title: "Krankheit", englishTitle: "Illness", fields: window.krankheitDetailsFields }
        },
        AllergieHinzufuegen: {
            page: "MedicalEntryEditorPage.qml",
            properties: { title: "Allergie hinzufügen", englishTitle: "Add allergy", fields: window.allergieFields, adding: true }
        },
        AllergieBearbeiten: {
            page: "MedicalEntryEditorPage.qml",
            properties: { title: "Allergie bearbeiten", englishTitle: "Edit allergy", fields: window.allergieFields }
        },
        AllergieDetails: {
            page: "MedicalEntryDetailsPage.qml",
            properties: { title: "Allergie", englishTitle: "Allergy", fields: window.allergieFields }
        },
        MedikamentHinzufuegen: {
            page: "MedicalEntryEditorPage.qml",
            properties: { title: "Medikament hinzufügen", englishTitle: "Add medication", fields: window.medikamentFields, adding: true }
        },
        MedikamentBearbeiten: {
            page: "MedicalEntryEditorPage.qml",
            properties: { title: "Medikament bearbeiten", englishTitle: "Edit medication", fields: window.medikamentFields }
        },
        MedikamentDetails: {
            page: "MedicalEntryDetailsPage.qml",
            properties: { title: "Medikament", englishTitle: "Medication", fields: window.medikamentFields }
        }
    })

    // A screen's page: its own, named after its Panel, or a shared one of the table above.
    function pageOf(panelId: string): string {
        const shared = window.sharedPages[panelId];
        return shared ? shared.page : panelId + "Page.qml";
    }
    function pagePropertiesOf(panelId: string): var {
        const shared = window.sharedPages[panelId];
        return shared ? Object.assign({ panel: panelId }, shared.properties) : {};
    }
    function createPageOf(panelId: string) {
        // A function-scoped loop variable: this Qt's compiler takes no block-scoped one.
        for (var number = 0; number < panels.count; ++number)
            if ((panels.itemAt(number) as ModelPanel).panelId === panelId)
                (panels.itemAt(number) as ModelPanel).createPage();
    }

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
            window.createPageOf("NotrufeDetails");
            window.createPageOf("AngehoerigerDetails");
            window.createPageOf("SonstigeDetails");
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

        // The pages size what a finger or an eye needs in device-independent pixels of this window.
        Binding {
            target: Theme
            property: "unitsPerDp"
            value: 1 / canvas.fit
        }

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

        // First for a screen reader, drawn over every page.
        UebungBand {
            z: 1
            width: canvas.width
            height: canvas.height
        }

        // Drawn in the order of the screen numbers: a later Panel is over an earlier one while both fade.
        Repeater {
            id: panels
            model: Bridge.screens
            ModelPanel {
                required property string modelData

                panelId: modelData
                page: window.pageOf(modelData)
                pageProperties: window.pagePropertiesOf(modelData)
            }
        }
    }
}
