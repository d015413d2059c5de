#pragma once

#include "ads/AdController.h"
#include "platform/widgets/Controller.h"
#include "platform/widgets/ListEntry.h"
#include "platform/widgets/Widgets.h"
#include "profile/ProfilRows.h"
#include "records/Profil.h"

// The profile edit screen: ten inputs and five drop-downs for the data sheet, save and cancel, and the
// three medical lists, whose rows open the entries' edit panels. Driven by the events; it keeps no copy.
class ProfilBearbeitenController : public Controller {
public:
    void attach() override;

    void EventController_ProfileUpdated(const Profil& profil);
    // Stores the sheet as entered and announces it as entered.
    void BtnSpeichernClicked();
    // Back to the stored sheet; the lists and the view stay as they are.
    void BtnAbbrechenClicked();
    void EventController_KrankheitenUpdated();
    void EventController_AllergienUpdated();
    void EventController_MedikamenteUpdated();

    // The option a drop-down shows for a stored text: the first option equal to it, testing every option
    // but the last; the last option for any other text.
    static int OptionIndex(const std::vector<std::string>& options, const std::string& text);

    TextInput* txtVorname = nullptr;
    TextInput* txtNachname = nullptr;
    TextInput* txtStrasse = nullptr;
    TextInput* txtPostleitzahl = nullptr;
    TextInput* txtOrt = nullptr;
    DropDown* txtGeschlecht = nullptr;
    TextInput* txtGeburtstag = nullptr;
    TextInput* txtGroesse = nullptr;
    TextInput* txtGewicht = nullptr;
    TextInput* txtKrankenversicherungsnummer = nullptr;
    DropDown* txtBlutgruppe = nullptr;
    DropDown* txtRhesusfaktor = nullptr;
    DropDown* txtOrganspender = nullptr;
    DropDown* txtSchwanger = nullptr;
    TextInput* txtLetzteTetanusImpfung = nullptr;

    // Their rows lead from animatorPnlProfilBearbeiten to the entries' edit panels.
    ProfilList krankheiten;
    ProfilList allergien;
    ProfilList medikamente;
    const EntryTemplate* profilDetailsTemplate = nullptr;
    Panel* animatorPnlProfilBearbeiten = nullptr;
    AdController* adController = nullptr;
};
