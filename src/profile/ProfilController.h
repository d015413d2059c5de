#pragma once

#include "ads/AdController.h"
#include "platform/KeyValueStore.h"
#include "platform/widgets/Controller.h"
#include "platform/widgets/ListEntry.h"
#include "platform/widgets/Widgets.h"
#include "profile/ProfilRows.h"
#include "profile/ProfilSprache.h"
#include "records/Profil.h"

#include <optional>
#include <utility>
#include <vector>

// The read-only profile screen: the data sheet in fifteen labels and the three medical lists, whose rows
// open the entries' details. Driven by the events; it keeps only the sheet it shows, for the language
// switch, and no copy of the lists.
class ProfilController : public Controller {
public:
    void attach() override;
    // The English view as it was left at the last start.
    void activate() override;

    // Both profile screens rebuild their three lists from the store.
    void FireUpdate();

    void EventController_ProfileUpdated(const Profil& profil);
    void EventController_KrankheitenUpdated();
    void EventController_AllergienUpdated();
    void EventController_MedikamenteUpdated();
    // The day of the last change, and the reminder to check the data a year after it. Every event of
    // the sheet shows it, and so does opening the view, on which the day may have moved on.
    void ShowZuletztAktualisiert();

    // The English view: captions and choice values in the toggle's language; typed text as typed. The
    // choice is stored for the next start.
    void TogEnglischChanged();
    Sprache CurrentSprache() const;

    // The sheet's heading: the name as given, or the invitation to fill the sheet in.
    TextLabel* txtName = nullptr;
    TextLabel* txtVorname = nullptr;
    TextLabel* txtNachname = nullptr;
    TextLabel* txtStrasse = nullptr;
    TextLabel* txtPostleitzahl = nullptr;
    TextLabel* txtOrt = nullptr;
    TextLabel* txtGeschlecht = nullptr;
    TextLabel* txtGeburtstag = nullptr;
    TextLabel* txtGroesse = nullptr;
    TextLabel* txtGewicht = nullptr;
    TextLabel* txtKrankenversicherungsnummer = nullptr;
    TextLabel* txtBlutgruppe = nullptr;
    TextLabel* txtRhesusfaktor = nullptr;
    TextLabel* txtOrganspender = nullptr;
    TextLabel* txtSchwanger = nullptr;
    TextLabel* txtLetzteTetanusImpfung = nullptr;
    TextLabel* txtZuletztAktualisiert = nullptr;
    TextLabel* txtPruefenHinweis = nullptr;

    // Their rows lead from animatorPnlProfi to the details panels.
    ProfilList krankheiten;
    ProfilList allergien;
    ProfilList medikamente;
    const EntryTemplate* profilDetailsTemplate = nullptr;
    Panel* animatorPnlProfi = nullptr;
    AdController* adController = nullptr;

    Toggle* togEnglisch = nullptr;
    KeyValueStore* store = nullptr;
    // The labels that show a caption of the view, and which.
    std::vector<std::pair<TextLabel*, Beschriftung>> beschriftungen;

private:
    void ShowSheet();

    // The sheet last shown, to show it again in the other language.
    Profil shown_;
};
