#pragma once

#include "ads/AdController.h"
#include "platform/widgets/Controller.h"
#include "platform/widgets/ListEntry.h"
#include "platform/widgets/Widgets.h"
#include "profile/ProfilFamilies.h"
#include "profile/ProfilRows.h"

#include <array>

// The add panel of one medical list. Its add button is usable while the Bezeichnung holds text and the
// store would take the entry; a refused entry is never sent, and the inputs keep what was typed until it
// is stored.
template <typename Family> class EntryHinzufuegenController : public Controller {
public:
    using Record = typename Family::Record;

    void activate() override;

    // Bound to every change of any input.
    void UpdateHinzufuegenState();
    // True when the entry was stored.
    bool BtnHinzufuegenClicked();
    // Empties the inputs, which dims the add button.
    void BtnAbbrechenClicked();

    // In the order of the family's fields; txtBezeichnung first.
    std::array<TextInput*, Family::Fields.size()> inputs{};
    Button* btnHinzfuegen = nullptr;
    TextLabel* txtHinzufuegen = nullptr;
    // Says why a filled form cannot be added.
    TextLabel* txtHinweis = nullptr;
    // Says why the last add did not reach the store; empty after one that did.
    TextLabel* txtSpeicherFehler = nullptr;
    // The list of the edit screen; the rows made here lead from animatorPnlProfilBearbeiten to the edit
    // panel, as the edit screen's own rows do.
    ProfilList list;
    const EntryTemplate* profilDetailsTemplate = nullptr;
    Panel* animatorPnlProfilBearbeiten = nullptr;
    AdController* adController = nullptr;

protected:
    // Stores the entry and, when stored, makes its row on the edit screen until the list's rebuild.
    bool AddNew(const Record& entry);

private:
    void ClearInputs();
};

// The add panels by the names of their families.
class KrankheitHinzufuegenController : public EntryHinzufuegenController<KrankheitFamily> {
public:
    bool AddNewKrankheit(const Krankheit& krankheit) { return AddNew(krankheit); }
};
class AllergieHinzufuegenController : public EntryHinzufuegenController<AllergieFamily> {
public:
    bool AddNewAllergie(const Allergie& allergie) { return AddNew(allergie); }
};
class MedikamentHinzufuegenController : public EntryHinzufuegenController<MedikamentFamily> {
public:
    bool AddNewKrankheit(const Medikament& medikament) { return AddNew(medikament); }
};

extern template class EntryHinzufuegenController<KrankheitFamily>;
extern template class EntryHinzufuegenController<AllergieFamily>;
extern template class EntryHinzufuegenController<MedikamentFamily>;
