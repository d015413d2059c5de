#pragma once

#include "ads/AdController.h"
#include "contacts/AngehoerigeDetailsController.h"
#include "contacts/AngehoerigenBearbeitenController.h"
#include "contacts/AngehoerigenHinzufuegenController.h"
#include "contacts/DetailsController.h"
#include "contacts/ListAuswaehlenController.h"
#include "contacts/NotrufeDetailsController.h"
#include "contacts/SaveButtonState.h"
#include "contacts/SonstigeDetailsController.h"
#include "contacts/SonstigenBearbeitenController.h"
#include "contacts/SonstigenHinzufuegenController.h"
#include "events/EventController.h"
#include "platform/sim/SimPlatform.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "settings/Settings.h"
#include "storage/StorageController.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

inline PictureRef MakePicture(std::string name) {
    return std::make_shared<const Picture>(Picture{std::move(name), 0, 0, {}});
}

// The inputs and the save button of one add or edit panel.
struct ContactForm {
    TextInput txtName{"txtName"};
    TextInput txtTelefonnummer{"txtTelefonnummer"};
    TextInput txtWebseite{"txtWebseite"};
    Button btnSpeichern{"btnSpeichern"};
    TextLabel txtSpeichern{"txtSpeichern"};
    TextLabel txtHinweis{"txtHinweis"};
    TextLabel txtSpeicherFehler{"txtSpeicherFehler"};

    template <typename FormController> void WireTo(FormController& controller) {
        controller.txtName = &txtName;
        controller.txtTelefonnummer = &txtTelefonnummer;
        if constexpr (requires { controller.txtWebseite; })
            controller.txtWebseite = &txtWebseite;
        controller.btnSpeichern = &btnSpeichern;
        controller.txtSpeichern = &txtSpeichern;
        controller.txtHinweis = &txtHinweis;
        controller.txtSpeicherFehler = &txtSpeicherFehler;
        // What the screen definition does for every form.
        SaveButtonState::FollowInputs({&txtName, &txtTelefonnummer, &txtWebseite},
                                      [&controller] { controller.UpdateSpeichernState(); });
    }
    void Type(std::string name, std::string telefonnummer, std::string webseite = "") {
        txtName.SetText(std::move(name));
        txtTelefonnummer.SetText(std::move(telefonnummer));
        txtWebseite.SetText(std::move(webseite));
    }
    bool IsSaveEnabled() const {
        const bool enabled = btnSpeichern.IsInteractable();
        EXPECT_EQ(txtSpeichern.TextColor(),
                  enabled ? SaveButtonState::SpeichernEnabled : SaveButtonState::SpeichernDimmed);
        return enabled;
    }
};

// The eight pictures of the Sonstige table, shared by the three controllers that choose among them.
// ARBÖ and ÖAMTC share a picture name, so tests tell the pictures apart by identity.
struct SonstigePictureSet {
    PictureRef defaultPicture = MakePicture("default_icon");
    PictureRef apotheke = MakePicture("apotheke_icon");
    PictureRef aerztenotdienst = MakePicture("aerztenotdienst_icon");
    PictureRef bergrettung = MakePicture("bergrettung_icon");
    PictureRef arboe = MakePicture("pannendienst_icon");
    PictureRef oeamtc = MakePicture("pannendienst_icon");
    PictureRef gasnotruf = MakePicture("gasnotruf_icon");
    PictureRef vergiftungszentrale = MakePicture("vergiftungszentrale_icon");
    PictureRef rataufdraht = MakePicture("rataufdraht_icon");

    template <typename PictureController> void WireTo(PictureController& controller) const {
        if constexpr (requires { controller.spriteSonstiger; })
            controller.spriteSonstiger = defaultPicture;
        else
            controller.sonstiger_icon = defaultPicture;
        controller.apotheke_icon = apotheke;
        controller.aerztenotdienst_icon = aerztenotdienst;
        controller.bergrettung_icon = bergrettung;
        controller.arboe_icon = arboe;
        controller.oeamtc_icon = oeamtc;
        controller.gasnotruf_icon = gasnotruf;
        controller.vergiftungszentrale_icon = vergiftungszentrale;
        controller.rataufdraht_icon = rataufdraht;
    }
};

// The contact screens on a fresh store: every Panel, widget and controller they use, wired as the
// screen definition wires them, attached and activated.
class ContactScreenTest : public testing::Test {
protected:
    ContactScreenTest() {
        EventController::Reset();
        StorageController::Configure(store, platform.dataDirectory, settings);

        auto& add = angehoerigenHinzufuegen;
        add.animatorPnlMain = &main;
        add.animatorPnlAngehoerigerDetails = &angehoerigerDetails;
        add.listEntryTemplate = &listEntryTemplate;
        add.spriteAngehoeriger = spriteAngehoeriger;
        add.transformAngehoerigeContent = &angehoerigeContent;
        add.txtKeineAngehoerigen = &txtKeineAngehoerigen;
        add.detailsController = &detailsController;
        add.adController = &adController;
        angehoerigeAdd.WireTo(add);

        angehoerigeDetails.txtName = &angehoerigerName;
        angehoerigeDetails.txtTelefonnummer = &angehoerigerTelefonnummer;
        angehoerigeDetails.angehoerigeContent = &angehoerigeContent;
        angehoerigeDetails.txtKeineAngehoerigen = &txtKeineAngehoerigen;

        angehoerigenBearbeiten.angehoerigeContent = &angehoerigeContent;
        angehoerigeEdit.WireTo(angehoerigenBearbeiten);

        listAuswaehlen.togBtnAngehoerige = &togBtnAngehoerige;
        listAuswaehlen.togBtnSonstige = &togBtnSonstige;
        listAuswaehlen.animatorAngehoerigenHinzufuegen = &angehoerigenHinzufuegenPanel;
        listAuswaehlen.animatorSonstigenHinzufuegen = &sonstigenHinzufuegenPanel;
        listAuswaehlen.adController = &adController;

        auto& addSonstiger = sonstigenHinzufuegen;
        addSonstiger.animatorPnlMain = &main;
        addSonstiger.animatorPnlSonstigerDetails = &sonstigerDetails;
        addSonstiger.listEntryTemplate = &listEntryTemplate;
        addSonstiger.transformSonstigeContent = &sonstigeContent;
        addSonstiger.txtKeineSonstigen = &txtKeineSonstigen;
        addSonstiger.detailsController = &detailsController;
        addSonstiger.adController = &adController;
        pictures.WireTo(addSonstiger);
        sonstigeAdd.WireTo(addSonstiger);

        sonstigeDetails.txtName = &sonstigerName;
        sonstigeDetails.txtTelefonnummerOderWebseite = &sonstigerTelefonnummerOderWebseite;
        sonstigeDetails.imgIcon = &sonstigerIcon;
        sonstigeDetails.btnAnrufen = &btnAnrufen;
        sonstigeDetails.btnWeb = &btnWeb;
        sonstigeDetails.sonstigerContent = &sonstigeContent;
        sonstigeDetails.txtKeineSonstigen = &txtKeineSonstigen;
        pictures.WireTo(sonstigeDetails);

        sonstigenBearbeiten.sonstigeContent = &sonstigeContent;
        pictures.WireTo(sonstigenBearbeiten);
        sonstigeEdit.WireTo(sonstigenBearbeiten);

        notrufeDetails.txtName = &notrufName;
        notrufeDetails.imgIcon = &notrufIcon;
        notrufeDetails.euronotruf_icon = euronotruf_icon;
        notrufeDetails.feuerwehr_icon = feuerwehr_icon;
        notrufeDetails.polizei_icon = polizei_icon;
        notrufeDetails.rettung_icon = rettung_icon;

        // The controls' bindings, as the screen definition makes them.
        angehoerigeAdd.btnSpeichern.OnClick().Add([this] { angehoerigenHinzufuegen.BtnSpeichernClicked(); });
        angehoerigeEdit.btnSpeichern.OnClick().Add([this] { angehoerigenBearbeiten.SpeichernClicked(); });
        sonstigeAdd.btnSpeichern.OnClick().Add([this] { sonstigenHinzufuegen.BtnSpeichernClicked(); });
        sonstigeEdit.btnSpeichern.OnClick().Add([this] { sonstigenBearbeiten.SpeichernClicked(); });

        for (Controller* controller : Controllers())
            controller->attach();
        for (Controller* controller : Controllers())
            controller->activate();
    }
    ~ContactScreenTest() override {
        EventController::Reset();
        StorageController::Reset();
    }

    std::vector<Controller*> Controllers() {
        return {&detailsController,    &notrufeDetails,         &angehoerigenHinzufuegen,
                &angehoerigeDetails,   &angehoerigenBearbeiten, &listAuswaehlen,
                &sonstigenHinzufuegen, &sonstigeDetails,        &sonstigenBearbeiten};
    }

    // What start-up does with the stored lists.
    void BuildListsFromStore() {
        if (const auto angehoerige = StorageController::LoadAngehoerige())
            for (const auto& angehoeriger : *angehoerige)
                angehoerigenHinzufuegen.AddNewAngehoeriger(angehoeriger, true);
        if (const auto sonstige = StorageController::LoadSonstige())
            for (const auto& sonstiger : *sonstige)
                sonstigenHinzufuegen.AddNewSonstiger(sonstiger, true);
    }

    static std::vector<std::string> Labels(const Node& content) {
        std::vector<std::string> labels;
        for (const auto* entry : content.Children())
            labels.push_back(ListEntryLabel(*entry)->Text());
        return labels;
    }
    static std::vector<std::string> ObjectNames(const Node& content) {
        std::vector<std::string> names;
        for (const auto* entry : content.Children())
            names.push_back(entry->Name());
        return names;
    }
    static Button& Entry(const Node& content, std::size_t index) {
        return dynamic_cast<Button&>(*content.ChildAt(index));
    }
    std::vector<std::string> OpenedUrls() const { return platform.urlOpener.OpenedUrls(); }

    SimPlatform platform;
    SqliteKeyValueStore store{platform.dataDirectory.Path() + "/store.sqlite", platform.log};
    Platform view = platform.Bind(store);
    Settings settings;

    PictureRef spriteAngehoeriger = MakePicture("angehoeriger_icon");
    PictureRef euronotruf_icon = MakePicture("euronotruf_icon");
    PictureRef feuerwehr_icon = MakePicture("feuerwehr_icon");
    PictureRef polizei_icon = MakePicture("polizei_icon");
    PictureRef rettung_icon = MakePicture("rettung_icon");
    SonstigePictureSet pictures;

    Panel main{"Main", PanelAnimators::ShowHide(true)};
    Panel angehoerigerDetails{"AngehoerigerDetails", PanelAnimators::ShowHide()};
    Panel sonstigerDetails{"SonstigeDetails", PanelAnimators::ShowHide()};
    Panel angehoerigenHinzufuegenPanel{"AngehoerigenHinzufuegen", PanelAnimators::ShowHide()};
    Panel sonstigenHinzufuegenPanel{"SonstigenHinzufuegen", PanelAnimators::ShowHide()};
    EntryTemplate listEntryTemplate;
    Node angehoerigeContent{"transformAngehoerigeContent"};
    Node sonstigeContent{"transformSonstigeContent"};
    TextLabel txtKeineAngehoerigen{"txtKeineAngehoerigen", "Keine Angehörigen"};
    TextLabel txtKeineSonstigen{"txtKeineSonstigen", "Keine Sonstigen"};

    ContactForm angehoerigeAdd;
    ContactForm angehoerigeEdit;
    ContactForm sonstigeAdd;
    ContactForm sonstigeEdit;
    TextLabel angehoerigerName{"txtName"};
    TextLabel angehoerigerTelefonnummer{"txtTelefonnummer"};
    TextLabel sonstigerName{"txtName"};
    TextLabel sonstigerTelefonnummerOderWebseite{"txtTelefonnummerOderWebseite"};
    Image sonstigerIcon{"imgIcon"};
    Button btnAnrufen{"btnAnrufen"};
    Button btnWeb{"btnWeb"};
    TextLabel notrufName{"txtName"};
    Image notrufIcon{"imgIcon"};
    Toggle togBtnAngehoerige{"togBtnAngehoerige", true};
    Toggle togBtnSonstige{"togBtnSonstige"};

    AdController adController{view};
    DetailsController detailsController;
    NotrufeDetailsController notrufeDetails{view};
    AngehoerigenHinzufuegenController angehoerigenHinzufuegen;
    AngehoerigeDetailsController angehoerigeDetails{view};
    AngehoerigenBearbeitenController angehoerigenBearbeiten;
    ListAuswaehlenController listAuswaehlen;
    SonstigenHinzufuegenController sonstigenHinzufuegen;
    SonstigeDetailsController sonstigeDetails{view};
    SonstigenBearbeitenController sonstigenBearbeiten;
};
