#pragma once

#include "ads/AdController.h"
#include "platform/widgets/Controller.h"
#include "platform/widgets/ListEntry.h"
#include "platform/widgets/Widgets.h"
#include "profile/ProfilRows.h"
#include "profile/ProfilSprache.h"
#include "records/Profil.h"

// The profile edit screen: ten inputs and five drop-downs for the data sheet, save and cancel, and the
// three medical lists, whose rows open the entries' edit panels. Driven by the events; it keeps no copy.
class ProfilBearbeitenController : public Controller {
public:
    void attach() override;

    // Fills the controls: "k.A." as an empty input that shows it as its placeholder, and a choice as
    // the option it names, or "k.A." when it names none, so a save stores what the screen shows.
    void EventController_ProfileUpdated(const Profil& profil);
    // Stores the sheet as entered, an empty input as "k.A.", and announces it as stored. False when the
    // store could not keep it: the screen keeps what was typed and says why, and nothing is announced.
    bool BtnSpeichernClicked();
    // The drop-downs' options and the inputs' "k.A." in the view's language, each choice keeping its
    // selection; a save stores the German option at the selected place, whatever the language.
    void ShowIn(Sprache sprache);
    // Back to the stored sheet; the lists and the view stay as they are.
    void BtnAbbrechenClicked();
    void EventController_KrankheitenUpdated();
    void EventController_AllergienUpdated();
    void EventController_MedikamenteUpdated();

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
    // Says why the last save did not reach the store; empty after one that did.
    TextLabel* txtSpeicherFehler = nullptr;

    // Their rows lead from animatorPnlProfilBearbeiten to the entries' edit panels.
    ProfilList krankheiten;
    ProfilList allergien;
    ProfilList medikamente;
    const EntryTemplate* profilDetailsTemplate = nullptr;
    Panel* animatorPnlProfilBearbeiten = nullptr;
    AdController* adController = nullptr;
};
