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
        ModelPanel { panelId: "NotrufeDetails"; page: "NotrufeDetailsPage.qml" }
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

        // The Panels whose pages are still to come.
        Repeater {
            model: [
                { id: "Werkseinstellungen", title: "Werkseinstellungen" },
                { id: "Ueber", title: "Über" },
                { id: "Profil", title: "Profil" },
                { id: "ProfilBearbeiten", title: "Profil bearbeiten" },
                { id: "KrankheitHinzufuegen", title: "Krankheit hinzufügen" },
                { id: "KrankheitBearbeiten", title: "Krankheit bearbeiten" },
                { id: "KrankheitDetails", title: "Krankheit" },
                { id: "AllergieHinzufuegen", title: "Allergie hinzufügen" },
                { id: "AllergieBearbeiten", title: "Allergie bearbeiten" },
                { id: "AllergieDetails", title: "Allergie" },
                { id: "MedikamentHinzufuegen", title: "Medikament hinzufügen" },
                { id: "MedikamentBearbeiten", title: "Medikament bearbeiten" },
                { id: "MedikamentDetails", title: "Medikament" },
                { id: "AdDetails", title: "Inserent" },
                { id: "AlleInserenten", title: "Alle Inserenten" },
                { id: "Datenschutzrichtlinie", title: "Datenschutzrichtlinie" }
            ]
            delegate: ModelPanel {
                required property var modelData
                panelId: modelData.id
                page: "PageFrame.qml"
                pageProperties: ({ title: modelData.title })
            }
        }
    }
}
