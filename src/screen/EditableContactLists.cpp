#include "ads/AdController.h"
#include "ads/ScreenTable.h"
#include "contacts/AngehoerigeDetailsController.h"
#include "contacts/AngehoerigenBearbeitenController.h"
#include "contacts/AngehoerigenHinzufuegenController.h"
#include "contacts/ContactEntries.h"
#include "contacts/LoeschenRueckgaengigController.h"
#include "contacts/SaveButtonState.h"
#include "contacts/SonstigeDetailsController.h"
#include "contacts/SonstigenBearbeitenController.h"
#include "contacts/SonstigenHinzufuegenController.h"
#include "screen/ScreenAreas.h"
#include "shell/AppController.h"
#include "storage/StorageController.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

// What differs between the two lists the user edits; BuildEditableContactList wires the shape they
// share: an add, an edit and a details panel.
struct AngehoerigeList {
    using Adder = AngehoerigenHinzufuegenController;
    using Shower = AngehoerigeDetailsController;
    using Editor = AngehoerigenBearbeitenController;
    static constexpr ScreenNumber AddScreen = ScreenNumber::AngehoerigenHinzufuegen;
    static constexpr ScreenNumber EditScreen = ScreenNumber::AngehoerigenBearbeiten;
    static constexpr ScreenNumber DetailsScreen = ScreenNumber::AngehoerigerDetails;
    static constexpr Enums::ListStates List = Enums::ListStates::ANGEHOERIGE;
    // A web address beside the number: its inputs and the web button of the details.
    static constexpr bool HasWebseite = false;
    // A drop-down of the default entries to start a new one from.
    static constexpr bool HasVorlagen = false;

    // The fields each list names in its own way.
    static constexpr auto AppAdder = &AppController::angehoerigeHinzufuegenController;
    static constexpr auto Content = &MainLists::angehoerigeContent;
    static constexpr auto EmptyLabel = &MainLists::txtKeineAngehoerigen;
    static constexpr auto AdderDetails = &Adder::animatorPnlAngehoerigerDetails;
    static constexpr auto AdderContent = &Adder::transformAngehoerigeContent;
    static constexpr auto AdderEmptyLabel = &Adder::txtKeineAngehoerigen;
    static constexpr auto ShowerContent = &Shower::angehoerigeContent;
    static constexpr auto ShowerEmptyLabel = &Shower::txtKeineAngehoerigen;
    static constexpr auto EditorContent = &Editor::angehoerigeContent;
    static constexpr auto OpenEditor = &Editor::AngehoerigenBearbeitenClicked;
    static constexpr auto AddLoaded = &Adder::AddNewAngehoeriger;

    // The details' labels after the name.
    static void AddDetailsLabels(PanelBuilder& details, Shower& shower) {
        shower.txtTelefonnummer = details.Add<TextLabel>("txtTelefonnummer");
    }
    static void SetPictures(const Pictures& pictures, Adder& adder, Shower&, Editor&) {
        adder.spriteAngehoeriger = pictures.spriteAngehoeriger;
    }
};

struct SonstigeList {
    using Adder = SonstigenHinzufuegenController;
    using Shower = SonstigeDetailsController;
    using Editor = SonstigenBearbeitenController;
    static constexpr ScreenNumber AddScreen = ScreenNumber::SonstigenHinzufuegen;
    static constexpr ScreenNumber EditScreen = ScreenNumber::SonstigenBearbeiten;
    static constexpr ScreenNumber DetailsScreen = ScreenNumber::SonstigeDetails;
    static constexpr Enums::ListStates List = Enums::ListStates::SONSTIGE;
    static constexpr bool HasWebseite = true;
    static constexpr bool HasVorlagen = true;

    static constexpr auto AppAdder = &AppController::sonstigerHinzufuegenController;
    static constexpr auto Content = &MainLists::sonstigeContent;
    static constexpr auto EmptyLabel = &MainLists::txtKeineSonstigen;
    static constexpr auto AdderDetails = &Adder::animatorPnlSonstigerDetails;
    static constexpr auto AdderContent = &Adder::transformSonstigeContent;
    static constexpr auto AdderEmptyLabel = &Adder::txtKeineSonstigen;
    static constexpr auto ShowerContent = &Shower::sonstigerContent;
    static constexpr auto ShowerEmptyLabel = &Shower::txtKeineSonstigen;
    static constexpr auto EditorContent = &Editor::sonstigeContent;
    static constexpr auto OpenEditor = &Editor::SonstigenBearbeitenClicked;
    static constexpr auto AddLoaded = &Adder::AddNewSonstiger;

    static void AddDetailsLabels(PanelBuilder& details, Shower& shower) {
        shower.txtTelefonnummerOderWebseite = details.Add<TextLabel>("txtTelefonnummerOderWebseite");
        shower.imgIcon = details.Add<Image>("imgIcon");
    }
    // The icons of the default Sonstige, which their entries and details show.
    static void SetPictures(const Pictures& pictures, Adder& adder, Shower& shower, Editor& editor) {
        adder.spriteSonstiger = pictures.spriteSonstiger;
        shower.spriteSonstiger = pictures.spriteSonstiger;
        editor.sonstiger_icon = pictures.spriteSonstiger;
        static_cast<SonstigePictureFields&>(adder) = pictures.sonstige;
        static_cast<SonstigePictureFields&>(shower) = pictures.sonstige;
        static_cast<SonstigePictureFields&>(editor) = pictures.sonstige;
    }
};

// The name, number and (with a web address) web inputs of an add or edit panel, and its save button
// that is enabled while the required inputs hold text.
template <typename List, typename Controller>
void AddInputs(PanelBuilder& panel, Node& content, Controller& controller) {
    controller.txtName = panel.Add<TextInput>(content, "txtName");
    controller.txtHinweis = panel.Add<TextLabel>(content, "txtHinweis");
    controller.txtTelefonnummer = panel.Add<TextInput>(content, "txtTelefonnummer");
    if constexpr (List::HasWebseite)
        controller.txtWebseite = panel.Add<TextInput>(content, "txtWebseite");
}
template <typename List, typename Controller>
void AddSpeichern(PanelBuilder& panel, Node& content, Controller& controller) {
    std::tie(controller.btnSpeichern, controller.txtSpeichern) =
        panel.AddButtonWithLabel(content, "btnSpeichern", "txtSpeichern", "Speichern");
    // Why the last save did not reach the store, under the save button.
    controller.txtSpeicherFehler = panel.Add<TextLabel>(content, "txtSpeicherFehler");
    const auto update = [updated = &controller] { updated->UpdateSpeichernState(); };
    if constexpr (List::HasWebseite)
        SaveButtonState::FollowInputs(
            {controller.txtName, controller.txtTelefonnummer, controller.txtWebseite}, update);
    else
        SaveButtonState::FollowInputs({controller.txtName, controller.txtTelefonnummer}, update);
}

// The content area of an add or edit panel, a layout rectangle named after its Panel.
Node* AddMainContent(PanelBuilder& panel) {
    return panel.Add<Node>("transform" + panel.name() + "MainContent");
}

// Brings a deleted contact back at its old place, in the store and in its list; nothing when its name
// was taken again in the meantime or the store refuses.
template <typename List, typename Record>
void Wiederherstellen(typename List::Adder& adder, Node& content, const Record& record,
                      std::size_t position) {
    if (!StorageController::SaveAt(&record, position))
        return;
    (adder.*List::AddLoaded)(record, true);
    ContactEntries::MoveNamedTo(content, record.Name, position);
}

template <typename List>
typename List::Adder& BuildEditableContactList(ScreenContext& context, const MainLists& lists,
                                               LoeschenRueckgaengigController& rueckgaengig,
                                               Button& btnRueckgaengig) {
    const auto& nav = context.nav;
    PanelBuilder& add = context.PanelOf(List::AddScreen);
    PanelBuilder& edit = context.PanelOf(List::EditScreen);
    PanelBuilder& details = context.PanelOf(List::DetailsScreen);

    auto* adder = context.AddController<typename List::Adder>();
    nav->app->*List::AppAdder = adder;
    adder->animatorPnlMain = nav->PanelOf(ScreenNumber::Main);
    adder->*List::AdderDetails = &details.panel();
    adder->listEntryTemplate = context.listEntryTemplate;
    auto* addContent = AddMainContent(add);
    if constexpr (List::HasVorlagen) {
        auto* vorlage = add.Add<DropDown>(*addContent, "dropDownVorlage");
        std::vector<std::string> options = {"Keine Vorlage"};
        for (const auto& sonstiger : StorageController::GetDefaultSonstige())
            options.push_back(sonstiger.Name);
        vorlage->SetOptions(std::move(options));
        vorlage->OnValueChanged().Add([adder](int value) { adder->VorlageOnValueChanged(value); });
        adder->dropDownVorlage = vorlage;
    }
    AddInputs<List>(add, *addContent, *adder);
    adder->*List::AdderContent = lists.*List::Content;
    adder->*List::AdderEmptyLabel = lists.*List::EmptyLabel;
    adder->detailsController = nav->detailsController;
    adder->adController = nav->adController;
    AddSpeichern<List>(add, *addContent, *adder);
    OnClick(adder->btnSpeichern, [nav, adder] {
        if (!adder->BtnSpeichernClicked())
            return;
        nav->Go(List::AddScreen, ScreenNumber::Main);
        nav->ShowList(List::List);
    });
    OnClick(add.Add<Button>(*addContent, "btnAbbrechen"),
            [nav] { nav->Go(List::AddScreen, ScreenNumber::ListeAuswaehlen); });

    auto* shower = context.AddController<typename List::Shower>(context.platform);
    shower->txtName = details.Add<TextLabel>("txtName");
    List::AddDetailsLabels(details, *shower);
    auto* anrufen = details.Add<Button>("btnAnrufen");
    OnClick(anrufen, [shower] { shower->Anrufen(); });
    if constexpr (List::HasWebseite) {
        // The details dim the call and web buttons when the entry has no number or web address.
        shower->btnAnrufen = anrufen;
        shower->btnWeb = details.Add<Button>("btnWeb");
        OnClick(shower->btnWeb, [shower] { shower->Browse(); });
    }
    shower->*List::ShowerContent = lists.*List::Content;
    shower->*List::ShowerEmptyLabel = lists.*List::EmptyLabel;
    shower->txtSpeicherFehler = details.Add<TextLabel>("txtSpeicherFehler");
    OnClick(details.Add<Button>("btnLoeschen"), [nav, shower, adder, rueckgaengig = &rueckgaengig,
                                                 button = &btnRueckgaengig, content = lists.*List::Content] {
        const auto position = shower->Loeschen();
        // A delete the disk did not take leaves the details open, saying why.
        if (!position && (StorageController::IsRestoring() ||
                          StorageController::LastFlushResult() != FlushResult::Committed)) {
            SaveButtonState::ShowSaveResult(*shower->txtSpeicherFehler, false, SaveButtonState::NotDeleted);
            return;
        }
        nav->Go(List::DetailsScreen, ScreenNumber::Main);
        if (!position)
            return;
        rueckgaengig->Anbieten(*button, [adder, content, record = *shower->Shown(), at = *position] {
            Wiederherstellen<List>(*adder, *content, record, at);
        });
    });
    OnClick(details.Add<Button>("btnSchliessen"),
            [nav] { nav->Go(List::DetailsScreen, ScreenNumber::Main); });

    auto* editor = context.AddController<typename List::Editor>();
    auto* editContent = AddMainContent(edit);
    AddInputs<List>(edit, *editContent, *editor);
    editor->*List::EditorContent = lists.*List::Content;
    AddSpeichern<List>(edit, *editContent, *editor);
    OnClick(details.Add<Button>("btnBearbeiten"), [nav, editor, shower] {
        (editor->*List::OpenEditor)(*shower->txtName);
        nav->Go(List::DetailsScreen, List::EditScreen);
    });
    OnClick(editor->btnSpeichern, [nav, editor] {
        if (!editor->SpeichernClicked())
            return;
        nav->Go(List::EditScreen, ScreenNumber::Main);
    });
    OnClick(edit.Add<Button>(*editContent, "btnAbbrechen"),
            [nav] { nav->Go(List::EditScreen, List::DetailsScreen); });

    List::SetPictures(context.pictures, *adder, *shower, *editor);
    return *adder;
}

} // namespace

ContactLists BuildEditableContactLists(ScreenContext& context, const MainLists& lists) {
    // The undo of a delete, on the main screen the delete returns to; one for both lists, and for the
    // medical entries, whose button is on the profile edit screen.
    auto& main = context.PanelOf(ScreenNumber::Main);
    auto* rueckgaengig = context.AddController<LoeschenRueckgaengigController>(context.platform.timers);
    auto* button =
        main.AddButtonWithLabel(main.panel(), "btnRueckgaengig", "txtRueckgaengig", "Gelöscht – Rückgängig")
            .first;
    rueckgaengig->buttons.push_back(button);
    OnClick(button, [rueckgaengig] { rueckgaengig->RueckgaengigClicked(); });

    BuildEditableContactList<AngehoerigeList>(context, lists, *rueckgaengig, *button);
    auto& sonstigeAdder = BuildEditableContactList<SonstigeList>(context, lists, *rueckgaengig, *button);
    return {rueckgaengig, &sonstigeAdder};
}
