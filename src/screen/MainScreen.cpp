#include "screen/MainScreen.h"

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
#include "layout/LayoutController.h"
#include "onboarding/NutzungsbedingungenController.h"
#include "onboarding/RegionAuswaehlenController.h"
#include "screen/NutzungsbedingungenText.h"
#include "screen/Pictures.h"
#include "screen/ScreenBuilder.h"
#include "shell/AppController.h"
#include "storage/StorageController.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Register order of the Panels (their screen numbers).
constexpr std::array<const char*, AdController::ScreenCount> PanelNames = {"Main",
                                                                           "ListeAuswaehlen",
                                                                           "Werkseinstellungen",
                                                                           "NotrufeDetails",
                                                                           "AngehoerigenHinzufuegen",
                                                                           "AngehoerigenBearbeiten",
                                                                           "AngehoerigerDetails",
                                                                           "SonstigenHinzufuegen",
                                                                           "SonstigenBearbeiten",
                                                                           "SonstigeDetails",
                                                                           "RegionAuswaehlen",
                                                                           "Ueber",
                                                                           "Profil",
                                                                           "ProfilBearbeiten",
                                                                           "KrankheitHinzufuegen",
                                                                           "KrankheitBearbeiten",
                                                                           "KrankheitDetails",
                                                                           "AllergieHinzufuegen",
                                                                           "AllergieBearbeiten",
                                                                           "AllergieDetails",
                                                                           "MedikamentHinzufuegen",
                                                                           "MedikamentBearbeiten",
                                                                           "MedikamentDetails",
                                                                           "Nutzungsbedingungen",
                                                                           "ErsteHilfe",
                                                                           "AdDetails",
                                                                           "AlleInserenten",
                                                                           "Datenschutzrichtlinie"};

// The Panel of each layout rectangle that no other field of the screen names.
const std::map<std::string_view, std::size_t, std::less<>> RectanglePanels = {
    {"transformListeAuswaehlenMainContent", 1},
    {"transformSonstigenBearbeiten", 8},
    {"transformSvSonstigenBearbeiten", 8},
    {"transformPnlNotrufeDetails", 3},
    {"transformPnlAngehoerigeDetails", 6},
    {"transformPnlSonstigeDetails", 9},
    {"transformPnlProfilMainContent", 12},
    {"transformPnlProfil", 12},
    {"transformSvProfil", 12},
    {"transformPnlProfilBearbeitenMainContent", 13},
    {"transformPnlProfilBearbeiten", 13},
    {"transformSvProfilBearbeiten", 13},
    {"transformPnlKrankheitHinzufuegen", 14},
    {"transformPnlAllergieHinzufuegen", 17},
    {"transformPnlMedikamentHinzufuegen", 20},
    {"transformPnlKrankheitBearbeiten", 15},
    {"transformPnlAllergieBearbeiten", 18},
    {"transformPnlMedikamentBearbeiten", 21},
    {"transformPnlKrankheitDetails", 16},
    {"transformPnlAllergieDetails", 19},
    {"transformPnlMedikamentDetails", 22},
    {"transformPnlErsteHilfe", 24},
    {"transformPnlSvErsteHilfe", 24},
    {"transformPnlDatenschutzrichtlinieMainContent", 27},
    {"transformSvDatenschutzrichtlinie", 27},
    {"transformPnlNutzungsbedingungen", 23},
    {"transformPnlDatenschutzrichtlinieMainContent2", 23},
    {"transformSvDatenschutzrichtlinie2", 23},
    {"transformPnlDatenschutzrichtlinie2", 23},
    {"transformPnlRegionAuswaehlen", 10},
    {"transformPnlWerkseinstellungen", 2},
    {"transformPnlAlleInserentenMainContent", 26},
    {"transformPnlAlleInserenten", 26},
    {"transformSvAlleInserenten", 26},
    {"transformPnlAdDetails", 25},
    {"transformBtnTutorialDarkArea", 0},
    {"transformPnlUeberMainContent", 11},
    {"transformPnlUeber", 11},
    {"transformPnlSvUeber", 11},
};

// Layout rectangles that are buttons of the details panels, named by their own fields too.
const std::map<std::string_view, std::string_view, std::less<>> RectangleButtons = {
    {"transformBtnAnrufenSonstige", "SonstigeDetails/btnAnrufen"},
    {"tranformBtnWebSonstige", "SonstigeDetails/btnWeb"},
    {"transformBtnEditSonstige", "SonstigeDetails/btnBearbeiten"},
    {"transformBtnDeleteSonstige", "SonstigeDetails/btnLoeschen"},
    {"transformBtnAnrufenAngehoerige", "AngehoerigerDetails/btnAnrufen"},
    {"transformBtnEditAngehoerige", "AngehoerigerDetails/btnBearbeiten"},
    {"transformBtnDeleteAngehoerige", "AngehoerigerDetails/btnLoeschen"},
};

enum ScreenNumber {
    MainScreenNumber = 0,
    ListeAuswaehlenNumber = 1,
    NotrufeDetailsNumber = 3,
    AngehoerigenHinzufuegenNumber = 4,
    AngehoerigenBearbeitenNumber = 5,
    AngehoerigerDetailsNumber = 6,
    SonstigenHinzufuegenNumber = 7,
    SonstigenBearbeitenNumber = 8,
    SonstigeDetailsNumber = 9,
    RegionAuswaehlenNumber = 10,
    NutzungsbedingungenNumber = 23,
    ErsteHilfeNumber = 24,
};

void OnClick(Button* button, std::function<void()> action) {
    button->OnClick().Add(std::move(action));
}

// What the bindings of the controls need: they outlive the builder, so they share this with it.
struct Navigation {
    std::array<Panel*, AdController::ScreenCount> panels{};
    AdController* adController = nullptr;
    AppController* app = nullptr;
    DetailsController* detailsController = nullptr;

    Panel* PanelNumber(int screenNumber) const { return panels[static_cast<std::size_t>(screenNumber)]; }
    // Brings a Panel to the front from another one and reports it to the screen register.
    void Move(Panel* from, Panel* to, int screenNumber) const {
        from->Hide();
        to->Show();
        adController->UpdateState(screenNumber);
    }
    // What a list button does: selects the list and slides it into view.
    void ShowList(Enums::ListStates list) const {
        switch (list) {
        case Enums::ListStates::NOTRUFE:
            app->BtnNotrufeClicked();
            break;
        case Enums::ListStates::ANGEHOERIGE:
            app->BtnAngehoerigeClicked();
            break;
        case Enums::ListStates::SONSTIGE:
            app->BtnSonstigeClicked();
            break;
        }
        app->SetSlideTriggers(list == Enums::ListStates::NOTRUFE, list == Enums::ListStates::ANGEHOERIGE,
                              list == Enums::ListStates::SONSTIGE);
    }
};

class MainScreenBuilder {
public:
    MainScreenBuilder(Platform& platform, const Settings& settings)
        : platform_(platform)
        , settings_(settings)
        , screen_(std::make_unique<Screen>()) {}

    std::unique_ptr<Screen> Build();

private:
    void BuildMain(PanelBuilder& main);
    void BuildNotrufeDetails(PanelBuilder& panel);
    void BuildListeAuswaehlen(PanelBuilder& panel);
    void BuildAngehoerige(PanelBuilder& add, PanelBuilder& edit, PanelBuilder& details);
    void BuildSonstige(PanelBuilder& add, PanelBuilder& edit, PanelBuilder& details);
    void BuildNutzungsbedingungen(PanelBuilder& terms);
    void BuildRegionAuswaehlen(PanelBuilder& chooser);
    void BuildMenu(PanelBuilder& main);
    void BuildLayout(const std::vector<std::unique_ptr<PanelBuilder>>& builders);

    Platform& platform_;
    const Settings& settings_;
    std::unique_ptr<Screen> screen_;
    Pictures pictures_;
    EntryTemplate* listEntryTemplate_ = nullptr;
    // The bindings capture a shared copy of it (`nav` in each Build function).
    std::shared_ptr<Navigation> nav_ = std::make_shared<Navigation>();
    Node* angehoerigeContent_ = nullptr;
    TextLabel* txtKeineAngehoerigen_ = nullptr;
    Node* sonstigeContent_ = nullptr;
    TextLabel* txtKeineSonstigen_ = nullptr;
    RegionAuswaehlenController* regionAuswaehlen_ = nullptr;
};

std::unique_ptr<Screen> MainScreenBuilder::Build() {
    const auto& nav = nav_;
    nav->adController = screen_->AddController(std::make_unique<AdController>(platform_));
    nav->detailsController = screen_->AddController(std::make_unique<DetailsController>());
    nav->app = screen_->AddController(std::make_unique<AppController>(platform_, settings_));
    listEntryTemplate_ = screen_->AddTemplate(EntryTemplate());

    std::vector<std::unique_ptr<PanelBuilder>> builders;
    for (std::size_t number = 0; number < PanelNames.size(); ++number) {
        // The main screen is brought in by start-up; every other Panel starts hidden too.
        builders.push_back(std::make_unique<PanelBuilder>(*screen_, screen_->Root(), PanelNames[number],
                                                          PanelAnimators::ShowHide()));
        nav->panels[number] = &builders.back()->panel();
    }
    for (std::size_t number = 0; number < nav->panels.size(); ++number)
        nav->adController->*AdController::RegisterFields()[number] = nav->panels[number];
    nav->app->animatorPnlMain = nav->PanelNumber(MainScreenNumber);
    nav->app->animatorPnlNutzungsbedinungen = nav->PanelNumber(NutzungsbedingungenNumber);
    nav->app->spriteKavelin = pictures_.spriteKavelin;

    BuildMain(*builders[MainScreenNumber]);
    BuildNotrufeDetails(*builders[NotrufeDetailsNumber]);
    BuildListeAuswaehlen(*builders[ListeAuswaehlenNumber]);
    BuildAngehoerige(*builders[AngehoerigenHinzufuegenNumber], *builders[AngehoerigenBearbeitenNumber],
                     *builders[AngehoerigerDetailsNumber]);
    BuildSonstige(*builders[SonstigenHinzufuegenNumber], *builders[SonstigenBearbeitenNumber],
                  *builders[SonstigeDetailsNumber]);
    BuildNutzungsbedingungen(*builders[NutzungsbedingungenNumber]);
    BuildRegionAuswaehlen(*builders[RegionAuswaehlenNumber]);
    BuildMenu(*builders[MainScreenNumber]);
    BuildLayout(builders);
    return std::move(screen_);
}

void MainScreenBuilder::BuildMain(PanelBuilder& main) {
    const auto& nav = nav_;
    auto& panel = main.panel();
    auto* content = main.Add<Node>("transformMainContent");
    nav->app->txtGespeicherteDatenBeschaedigt = main.Add<TextLabel>("txtGespeicherteDatenBeschaedigt");
    auto* slide = main.AddPanel(*content, "animatorPnlSlideContainer", PanelAnimators::ListSlide());
    nav->app->animatorPnlSlideContainer = slide;
    nav->app->animatorImgList = main.AddPanel(panel, "animatorImgList", PanelAnimators::ListSlide());

    // The Notrufe list: four fixed entries and the first-aid entry.
    auto* pnlNotrufe = main.Add<Node>(*slide, "transformPnlNotrufe");
    auto* notrufeContent =
        main.Add<Node>(*main.Add<Node>(*pnlNotrufe, "transformSvNotrufe"), "transformNotrufeContent");
    const std::array<std::pair<const char*, PictureRef>, 4> notrufe = {
        {{"btnEuronotruf", pictures_.euronotruf_icon},
         {"btnFeuerwehr", pictures_.feuerwehr_icon},
         {"btnPolizei", pictures_.polizei_icon},
         {"btnRettung", pictures_.rettung_icon}}};
    const auto records = StorageController::LoadNotrufe();
    for (std::size_t i = 0; i < notrufe.size(); ++i) {
        auto* entry =
            main.AddListEntry(*notrufeContent, notrufe[i].first, records[i].Name, notrufe[i].second);
        OnClick(entry, [nav, entry] {
            nav->Move(nav->PanelNumber(MainScreenNumber), nav->PanelNumber(NotrufeDetailsNumber),
                      NotrufeDetailsNumber);
            nav->detailsController->ShowDetails(*entry);
        });
    }
    auto* ersteHilfe =
        main.AddListEntry(*notrufeContent, "btnErsteHilfe", "Erste Hilfe", pictures_.erstehilfe_icon);
    OnClick(ersteHilfe, [nav, ersteHilfe] {
        nav->Move(nav->PanelNumber(MainScreenNumber), nav->PanelNumber(ErsteHilfeNumber), ErsteHilfeNumber);
        nav->detailsController->ShowDetails(*ersteHilfe);
    });

    // The two lists the user keeps; their entries are built from the store at start-up.
    auto* pnlAngehoerige = main.Add<Node>(*slide, "transformPnlAngehoerige");
    angehoerigeContent_ = main.Add<Node>(*main.Add<Node>(*pnlAngehoerige, "transformSvAngehoerige"),
                                         "transformAngehoerigeContent");
    txtKeineAngehoerigen_ =
        main.Add<TextLabel>(*pnlAngehoerige, "txtKeineAngehoerigen", "Noch keine Angehörigen gespeichert");
    auto* pnlSonstige = main.Add<Node>(*slide, "transformPnlSonstige");
    sonstigeContent_ =
        main.Add<Node>(*main.Add<Node>(*pnlSonstige, "transformSvSonstige"), "transformSonstigeContent");
    txtKeineSonstigen_ =
        main.Add<TextLabel>(*pnlSonstige, "txtKeineSonstigen", "Noch keine Nummern gespeichert");

    // The list titles; the one of the list shown is selected, and each is the button of its list.
    nav->app->animatorTxtNotrufe =
        main.AddPanel(panel, "animatorTxtNotrufe", PanelAnimators::SelectUnselect(true));
    nav->app->animatorTxtAngehoerige =
        main.AddPanel(panel, "animatorTxtAngehoerige", PanelAnimators::SelectUnselect());
    nav->app->animatorTxtSonstige =
        main.AddPanel(panel, "animatorTxtSonstige", PanelAnimators::SelectUnselect());
    OnClick(main.Add<Button>(*nav->app->animatorTxtNotrufe, "btnNotrufe"),
            [nav] { nav->ShowList(Enums::ListStates::NOTRUFE); });
    OnClick(main.Add<Button>(*nav->app->animatorTxtAngehoerige, "btnAngehoerige"),
            [nav] { nav->ShowList(Enums::ListStates::ANGEHOERIGE); });
    OnClick(main.Add<Button>(*nav->app->animatorTxtSonstige, "btnSonstige"),
            [nav] { nav->ShowList(Enums::ListStates::SONSTIGE); });

    auto* ads = main.AddPanel(panel, "animatorPnlAds", PanelAnimators::ShowHide());
    nav->app->animatorPnlAds = ads;
    main.Add<Image>(*ads, "imgAd", pictures_.ersatzwerbebanner);
}

void MainScreenBuilder::BuildNotrufeDetails(PanelBuilder& details) {
    const auto& nav = nav_;
    auto* controller = screen_->AddController(std::make_unique<NotrufeDetailsController>(platform_));
    controller->txtName = details.Add<TextLabel>("txtName");
    controller->imgIcon = details.Add<Image>("imgIcon");
    controller->euronotruf_icon = pictures_.euronotruf_icon;
    controller->feuerwehr_icon = pictures_.feuerwehr_icon;
    controller->polizei_icon = pictures_.polizei_icon;
    controller->rettung_icon = pictures_.rettung_icon;
    OnClick(details.Add<Button>("btnAnrufen"), [controller] { controller->Anrufen(); });
    OnClick(details.Add<Button>("btnSchliessen"), [nav] {
        nav->Move(nav->PanelNumber(NotrufeDetailsNumber), nav->PanelNumber(MainScreenNumber),
                  MainScreenNumber);
    });
}

void MainScreenBuilder::BuildListeAuswaehlen(PanelBuilder& chooser) {
    const auto& nav = nav_;
    auto* controller = screen_->AddController(std::make_unique<ListAuswaehlenController>());
    controller->togBtnAngehoerige = chooser.Add<Toggle>("togBtnAngehoerige", true);
    controller->togBtnSonstige = chooser.Add<Toggle>("togBtnSonstige", false);
    controller->animatorAngehoerigenHinzufuegen = nav->PanelNumber(AngehoerigenHinzufuegenNumber);
    controller->animatorSonstigenHinzufuegen = nav->PanelNumber(SonstigenHinzufuegenNumber);
    controller->adController = nav->adController;
    // The two toggles choose one list: switching one on switches the other off.
    controller->togBtnAngehoerige->OnValueChanged().Add(
        [controller](bool isOn) { controller->togBtnSonstige->SetIsOn(!isOn); });
    controller->togBtnSonstige->OnValueChanged().Add(
        [controller](bool isOn) { controller->togBtnAngehoerige->SetIsOn(!isOn); });
    OnClick(chooser.Add<Button>("btnWeiter"), [nav, controller] {
        nav->PanelNumber(ListeAuswaehlenNumber)->Hide();
        controller->BtnWeiterClicked();
    });
    OnClick(chooser.Add<Button>("btnAbbrechen"), [nav] {
        nav->Move(nav->PanelNumber(ListeAuswaehlenNumber), nav->PanelNumber(MainScreenNumber),
                  MainScreenNumber);
    });
}

void MainScreenBuilder::BuildAngehoerige(PanelBuilder& add, PanelBuilder& edit, PanelBuilder& details) {
    const auto& nav = nav_;
    Panel* main = nav->PanelNumber(MainScreenNumber);
    Panel* chooser = nav->PanelNumber(ListeAuswaehlenNumber);

    auto* adder = screen_->AddController(std::make_unique<AngehoerigenHinzufuegenController>());
    nav->app->angehoerigeHinzufuegenController = adder;
    adder->animatorPnlMain = main;
    adder->animatorPnlAngehoerigerDetails = &details.panel();
    adder->listEntryTemplate = listEntryTemplate_;
    auto* addContent = add.Add<Node>("transformAngehoerigenHinzufuegenMainContent");
    adder->txtName = add.Add<TextInput>(*addContent, "txtName");
    adder->txtHinweis = add.Add<TextLabel>(*addContent, "txtHinweis");
    adder->txtTelefonnummer = add.Add<TextInput>(*addContent, "txtTelefonnummer");
    adder->spriteAngehoeriger = pictures_.spriteAngehoeriger;
    adder->transformAngehoerigeContent = angehoerigeContent_;
    adder->txtKeineAngehoerigen = txtKeineAngehoerigen_;
    adder->detailsController = nav->detailsController;
    adder->adController = nav->adController;
    std::tie(adder->btnSpeichern, adder->txtSpeichern) =
        add.AddButtonWithLabel(*addContent, "btnSpeichern", "txtSpeichern", "Speichern");
    adder->txtSpeicherFehler = add.Add<TextLabel>(*addContent, "txtSpeicherFehler");
    SaveButtonState::FollowInputs({adder->txtName, adder->txtTelefonnummer},
                                  [adder] { adder->UpdateSpeichernState(); });
    OnClick(adder->btnSpeichern, [nav, adder, main] {
        if (!adder->BtnSpeichernClicked())
            return;
        nav->Move(nav->PanelNumber(AngehoerigenHinzufuegenNumber), main, MainScreenNumber);
        nav->ShowList(Enums::ListStates::ANGEHOERIGE);
    });
    OnClick(add.Add<Button>(*addContent, "btnAbbrechen"), [nav, chooser] {
        nav->Move(nav->PanelNumber(AngehoerigenHinzufuegenNumber), chooser, ListeAuswaehlenNumber);
    });

    auto* shower = screen_->AddController(std::make_unique<AngehoerigeDetailsController>(platform_));
    shower->txtName = details.Add<TextLabel>("txtName");
    shower->txtTelefonnummer = details.Add<TextLabel>("txtTelefonnummer");
    shower->angehoerigeContent = angehoerigeContent_;
    shower->txtKeineAngehoerigen = txtKeineAngehoerigen_;
    OnClick(details.Add<Button>("btnAnrufen"), [shower] { shower->Anrufen(); });
    OnClick(details.Add<Button>("btnLoeschen"), [nav, shower, main] {
        shower->Loeschen();
        nav->Move(nav->PanelNumber(AngehoerigerDetailsNumber), main, MainScreenNumber);
    });
    OnClick(details.Add<Button>("btnSchliessen"),
            [nav, main] { nav->Move(nav->PanelNumber(AngehoerigerDetailsNumber), main, MainScreenNumber); });

    auto* editor = screen_->AddController(std::make_unique<AngehoerigenBearbeitenController>());
    auto* editContent = edit.Add<Node>("transformAngehoerigenBearbeitenMainContent");
    editor->txtName = edit.Add<TextInput>(*editContent, "txtName");
    editor->txtHinweis = edit.Add<TextLabel>(*editContent, "txtHinweis");
    editor->txtTelefonnummer = edit.Add<TextInput>(*editContent, "txtTelefonnummer");
    editor->angehoerigeContent = angehoerigeContent_;
    std::tie(editor->btnSpeichern, editor->txtSpeichern) =
        edit.AddButtonWithLabel(*editContent, "btnSpeichern", "txtSpeichern", "Speichern");
    editor->txtSpeicherFehler = edit.Add<TextLabel>(*editContent, "txtSpeicherFehler");
    SaveButtonState::FollowInputs({editor->txtName, editor->txtTelefonnummer},
                                  [editor] { editor->UpdateSpeichernState(); });
    OnClick(details.Add<Button>("btnBearbeiten"), [nav, editor, shower] {
        editor->AngehoerigenBearbeitenClicked(*shower->txtName);
        nav->Move(nav->PanelNumber(AngehoerigerDetailsNumber), nav->PanelNumber(AngehoerigenBearbeitenNumber),
                  AngehoerigenBearbeitenNumber);
    });
    OnClick(editor->btnSpeichern, [nav, editor, main] {
        if (!editor->SpeichernClicked())
            return;
        nav->Move(nav->PanelNumber(AngehoerigenBearbeitenNumber), main, MainScreenNumber);
    });
    OnClick(edit.Add<Button>(*editContent, "btnAbbrechen"), [nav, details = &details.panel()] {
        nav->Move(nav->PanelNumber(AngehoerigenBearbeitenNumber), details, AngehoerigerDetailsNumber);
    });
}

void MainScreenBuilder::BuildSonstige(PanelBuilder& add, PanelBuilder& edit, PanelBuilder& details) {
    const auto& nav = nav_;
    Panel* main = nav->PanelNumber(MainScreenNumber);
    Panel* chooser = nav->PanelNumber(ListeAuswaehlenNumber);

    auto* adder = screen_->AddController(std::make_unique<SonstigenHinzufuegenController>());
    nav->app->sonstigerHinzufuegenController = adder;
    adder->animatorPnlMain = main;
    adder->animatorPnlSonstigerDetails = &details.panel();
    adder->listEntryTemplate = listEntryTemplate_;
    auto* addContent = add.Add<Node>("transformSonstigenHinzufuegenMainContent");
    auto* vorlage = add.Add<DropDown>(*addContent, "dropDownVorlage");
    std::vector<std::string> options = {"Keine Vorlage"};
    for (const auto& sonstiger : StorageController::GetDefaultSonstige())
        options.push_back(sonstiger.Name);
    vorlage->SetOptions(std::move(options));
    adder->txtName = add.Add<TextInput>(*addContent, "txtName");
    adder->txtHinweis = add.Add<TextLabel>(*addContent, "txtHinweis");
    adder->txtTelefonnummer = add.Add<TextInput>(*addContent, "txtTelefonnummer");
    adder->txtWebseite = add.Add<TextInput>(*addContent, "txtWebseite");
    adder->spriteSonstiger = pictures_.spriteSonstiger;
    static_cast<SonstigePictureFields&>(*adder) = pictures_.sonstige;
    adder->transformSonstigeContent = sonstigeContent_;
    adder->txtKeineSonstigen = txtKeineSonstigen_;
    adder->detailsController = nav->detailsController;
    adder->adController = nav->adController;
    std::tie(adder->btnSpeichern, adder->txtSpeichern) =
        add.AddButtonWithLabel(*addContent, "btnSpeichern", "txtSpeichern", "Speichern");
    adder->txtSpeicherFehler = add.Add<TextLabel>(*addContent, "txtSpeicherFehler");
    vorlage->OnValueChanged().Add([adder](int value) { adder->VorlageOnValueChanged(value); });
    SaveButtonState::FollowInputs({adder->txtName, adder->txtTelefonnummer, adder->txtWebseite},
                                  [adder] { adder->UpdateSpeichernState(); });
    OnClick(adder->btnSpeichern, [nav, adder, main] {
        if (!adder->BtnSpeichernClicked())
            return;
        nav->Move(nav->PanelNumber(SonstigenHinzufuegenNumber), main, MainScreenNumber);
        nav->ShowList(Enums::ListStates::SONSTIGE);
    });
    OnClick(add.Add<Button>(*addContent, "btnAbbrechen"), [nav, chooser] {
        nav->Move(nav->PanelNumber(SonstigenHinzufuegenNumber), chooser, ListeAuswaehlenNumber);
    });

    auto* shower = screen_->AddController(std::make_unique<SonstigeDetailsController>(platform_));
    shower->txtName = details.Add<TextLabel>("txtName");
    shower->txtTelefonnummerOderWebseite = details.Add<TextLabel>("txtTelefonnummerOderWebseite");
    shower->imgIcon = details.Add<Image>("imgIcon");
    shower->btnAnrufen = details.Add<Button>("btnAnrufen");
    shower->btnWeb = details.Add<Button>("btnWeb");
    shower->spriteSonstiger = pictures_.spriteSonstiger;
    static_cast<SonstigePictureFields&>(*shower) = pictures_.sonstige;
    shower->sonstigerContent = sonstigeContent_;
    shower->txtKeineSonstigen = txtKeineSonstigen_;
    OnClick(shower->btnAnrufen, [shower] { shower->Anrufen(); });
    OnClick(shower->btnWeb, [shower] { shower->Browse(); });
    OnClick(details.Add<Button>("btnLoeschen"), [nav, shower, main] {
        shower->Loeschen();
        nav->Move(nav->PanelNumber(SonstigeDetailsNumber), main, MainScreenNumber);
    });
    OnClick(details.Add<Button>("btnSchliessen"),
            [nav, main] { nav->Move(nav->PanelNumber(SonstigeDetailsNumber), main, MainScreenNumber); });

    auto* editor = screen_->AddController(std::make_unique<SonstigenBearbeitenController>());
    auto* editContent = edit.Add<Node>("transformSonstigenBearbeitenMainContent");
    editor->txtName = edit.Add<TextInput>(*editContent, "txtName");
    editor->txtHinweis = edit.Add<TextLabel>(*editContent, "txtHinweis");
    editor->txtTelefonnummer = edit.Add<TextInput>(*editContent, "txtTelefonnummer");
    editor->txtWebseite = edit.Add<TextInput>(*editContent, "txtWebseite");
    editor->sonstigeContent = sonstigeContent_;
    editor->sonstiger_icon = pictures_.spriteSonstiger;
    static_cast<SonstigePictureFields&>(*editor) = pictures_.sonstige;
    std::tie(editor->btnSpeichern, editor->txtSpeichern) =
        edit.AddButtonWithLabel(*editContent, "btnSpeichern", "txtSpeichern", "Speichern");
    editor->txtSpeicherFehler = edit.Add<TextLabel>(*editContent, "txtSpeicherFehler");
    SaveButtonState::FollowInputs({editor->txtName, editor->txtTelefonnummer, editor->txtWebseite},
                                  [editor] { editor->UpdateSpeichernState(); });
    OnClick(details.Add<Button>("btnBearbeiten"), [nav, editor, shower] {
        editor->SonstigenBearbeitenClicked(*shower->txtName);
        nav->Move(nav->PanelNumber(SonstigeDetailsNumber), nav->PanelNumber(SonstigenBearbeitenNumber),
                  SonstigenBearbeitenNumber);
    });
    OnClick(editor->btnSpeichern, [nav, editor, main] {
        if (!editor->SpeichernClicked())
            return;
        nav->Move(nav->PanelNumber(SonstigenBearbeitenNumber), main, MainScreenNumber);
    });
    OnClick(edit.Add<Button>(*editContent, "btnAbbrechen"), [nav, details = &details.panel()] {
        nav->Move(nav->PanelNumber(SonstigenBearbeitenNumber), details, SonstigeDetailsNumber);
    });
}

void MainScreenBuilder::BuildNutzungsbedingungen(PanelBuilder& terms) {
    const auto& nav = nav_;
    auto* controller = screen_->AddController(std::make_unique<NutzungsbedingungenController>(platform_));
    controller->animatorPnlRegionAuswaehlen = nav->PanelNumber(RegionAuswaehlenNumber);
    controller->animatorPnlNutzungsbedingungen = &terms.panel();
    auto* content = terms.Add<Node>("transformPnlNutzungsbedingungen");
    // The text scrolls in the layout rectangles kept for it.
    auto* text =
        terms.Add<Node>(*terms.Add<Node>(*terms.Add<Node>(*content, "transformPnlDatenschutzrichtlinie2"),
                                         "transformSvDatenschutzrichtlinie2"),
                        "transformPnlDatenschutzrichtlinieMainContent2");
    terms.Add<TextLabel>(*text, "txtNutzungsbedingungen", std::string(NutzungsbedingungenText));
    auto* accept = terms.Add<Toggle>(*content, "togAkzeptieren", false);
    std::tie(controller->btnFortfahren, controller->txtFortfahren) =
        terms.AddButtonWithLabel(*content, "btnFortfahren", "txtFortfahren", "Fortfahren");
    accept->OnValueChanged().Add([controller](bool value) { controller->AcceptOnValueChanged(value); });
    // Continue starts as the toggle does: off.
    controller->AcceptOnValueChanged(accept->IsOn());
    OnClick(controller->btnFortfahren, [nav, controller] {
        controller->BtnFortfahrenClicked();
        // The banner area comes in with the main screen, whichever way the user gets there.
        nav->app->animatorPnlAds->Show();
        nav->adController->UpdateState(RegionAuswaehlenNumber);
    });
    OnClick(terms.Add<Button>(*content, "btnAbbrechen"), [controller] { controller->BtnAbbrechenClicked(); });
}

void MainScreenBuilder::BuildRegionAuswaehlen(PanelBuilder& chooser) {
    const auto& nav = nav_;
    regionAuswaehlen_ =
        screen_->AddController(std::make_unique<RegionAuswaehlenController>(platform_, settings_));
    auto* controller = regionAuswaehlen_;
    auto* content = chooser.Add<Node>("transformPnlRegionAuswaehlen");
    controller->dropDownRegionen = chooser.Add<DropDown>(*content, "dropDownRegionen");
    controller->dropDownRegionen->OnValueChanged().Add(
        [controller](int value) { controller->RegionOnValueChanged(value); });
    OnClick(chooser.Add<Button>(*content, "btnSpeichern"), [nav, controller] {
        controller->BtnSpeichernClicked();
        nav->Move(nav->PanelNumber(RegionAuswaehlenNumber), nav->PanelNumber(MainScreenNumber),
                  MainScreenNumber);
    });
}

void MainScreenBuilder::BuildLayout(const std::vector<std::unique_ptr<PanelBuilder>>& builders) {
    auto* layout = screen_->AddController(std::make_unique<LayoutController>());
    auto& canvas = screen_->Root();
    canvas.SetSize({LayoutController::REFERENCE_WIDTH, LayoutController::REFERENCE_HEIGHT});
    const auto widgets = screen_->Widgets();
    for (const auto& [name, field] : LayoutController::RectangleFields()) {
        Node* rectangle = nullptr;
        if (name == "transformCanvas") {
            rectangle = &canvas;
        } else if (const auto button = RectangleButtons.find(name); button != RectangleButtons.end()) {
            rectangle = screen_->Find(button->second);
            screen_->AddAlias(*rectangle, std::string(name));
        } else if (const auto found =
                       std::find_if(widgets.begin(), widgets.end(),
                                    [name = name](const Node* widget) { return widget->Name() == name; });
                   found != widgets.end()) {
            rectangle = *found;
        } else {
            rectangle = builders.at(RectanglePanels.at(name))->Add<Node>(std::string(name));
        }
        layout->*field = rectangle;
    }
}

void MainScreenBuilder::BuildMenu(PanelBuilder& main) {
    const auto& nav = nav_;
    // The menu entries open their Panels over the main screen.
    const std::array<std::pair<const char*, int>, 5> entries = {
        {{"btnHinzufuegen", ListeAuswaehlenNumber},
         {"btnWerkseinstellungen", 2},
         {"btnRegionAuswaehlen", RegionAuswaehlenNumber},
         {"btnUeber", 11},
         {"btnProfil", 12}}};
    for (const auto& [field, number] : entries)
        OnClick(main.Add<Button>(field), [nav, number = number, region = regionAuswaehlen_] {
            nav->Move(nav->PanelNumber(MainScreenNumber), nav->PanelNumber(number), number);
            // The stored region is the one in view when the user comes to change it.
            if (number == RegionAuswaehlenNumber)
                region->SetRegion();
        });
}

} // namespace

std::unique_ptr<Screen> BuildMainScreen(Platform& platform, const Settings& settings) {
    return MainScreenBuilder(platform, settings).Build();
}
