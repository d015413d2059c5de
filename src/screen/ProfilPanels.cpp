/*
 * Assembles the profile screens: a view with captions in two languages, an edit form, and the add,
 * edit and details panels of three lists, with their clicks bound to controllers and screen
 * changes. The work per list is written once as templates, and a Family type supplies names,
 * fields and screen numbers. BuildProfil keeps the order: the view and the edit form come first
 * because they make the list sections, then the panels of the lists, and then LeadRows joins rows
 * to panels. The lists share one row template and one undo button.
 */
#include "ads/AdController.h"
#include "ads/ScreenTable.h"
#include "contacts/LoeschenRueckgaengigController.h"
#include "profile/EntryBearbeitenController.h"
#include "profile/EntryDetailsController.h"
#include "profile/EntryHinzufuegenController.h"
#include "profile/NotfallkarteController.h"
#include "profile/ProfilBearbeitenController.h"
#include "profile/ProfilController.h"
#include "profile/ProfilFamilies.h"
#include "profile/ZuletztAktualisiert.h"
#include "screen/ScreenAreas.h"

#include <array>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Joins a widget name around the family's ListName: for a ListName "Abc", the prefix "transform"
// and the suffix "Content" give "transformAbcContent".
template <typename Family> std::string ListField(std::string_view prefix, std::string_view suffix = {}) {
    return std::string(prefix) + std::string(Family::ListName) + std::string(suffix);
}

// A list's section on a profile screen: the section rectangle and, inside it, the rows' container,
// which is also the container's rectangle.
template <typename Family> ProfilList AddSection(ScreenContext& context, PanelBuilder& panel, Node& parent) {
    // Only the nodes are set here. LeadRows adds the row targets later, so assigning a fresh
    // section to a list after that would lose them.
    ProfilList list;
    list.rectTranformPnl = panel.Add<Node>(parent, ListField<Family>("rectTranformPnl"));
    list.transformContent = panel.Add<Node>(*list.rectTranformPnl, ListField<Family>("transform", "Content"));
    list.rectTransformContent = list.transformContent;
    // One node serves under two names; without the alias the second name would not lead to it.
    context.screen.AddAlias(*list.transformContent, ListField<Family>("rectTransform", "Content"));
    return list;
}

// Input i belongs to Fields[i], so the controller's inputs need room for as many entries as the
// family has fields.
template <typename Family, typename Controller>
void AddInputs(PanelBuilder& panel, Node& content, Controller& controller) {
    // The hint says why a filled form cannot be stored, under the Bezeichnung.
    for (std::size_t i = 0; i < Family::Fields.size(); ++i) {
        controller.inputs[i] = panel.Add<TextInput>(content, std::string(Family::Fields[i].input));
        // Made in the first round so that it follows the first input. A family without fields
        // would get no hint.
        if (i == 0)
            controller.txtHinweis = panel.Add<TextLabel>(content, "txtHinweis");
    }
}

// The inputs keep their button current, as the contact forms do.
template <typename Controller, typename Update> void FollowInputs(Controller& controller, Update update) {
    // Needs the inputs in place, so it runs after AddInputs. The handlers refer to the controller,
    // which must outlive the inputs' events; update is a pointer to its member function and is
    // copied into each handler.
    for (auto* input : controller.inputs)
        input->OnValueChanged().Add([&controller, update](const std::string&) { (controller.*update)(); });
}

// The controllers of one family's add, edit and details panels.
template <typename Family> struct EntryControllers {
    // Held by its base type, since each family has its own adder class. The pointers own nothing;
    // they carry the controllers from BuildEntryPanels to LeadRows.
    EntryHinzufuegenController<Family>* adder = nullptr;
    EntryBearbeitenController<Family>* editor = nullptr;
    EntryDetailsController<Family>* shower = nullptr;
};

// The add, edit and details panels of one family and their transitions. Add and edit lead back to the
// edit screen, the details to the view; the back key does the same (AdController::GoBack).
template <typename Adder, typename Family>
EntryControllers<Family> BuildEntryPanels(ScreenContext& context, const EntryTemplate& profilDetailsTemplate,
                                          LoeschenRueckgaengigController& rueckgaengig,
                                          Button& btnRueckgaengig) {
    // Adder and Family cannot be deduced from the arguments, so callers name both. The three
    // panels are found through the family's screen numbers.
    const auto& nav = context.nav;
    PanelBuilder& add = context.PanelOf(Family::AddScreen);
    PanelBuilder& edit = context.PanelOf(Family::EditScreen);
    PanelBuilder& details = context.PanelOf(Family::DetailsScreen);

    auto* editor = context.AddController<EntryBearbeitenController<Family>>();
    auto* editContent = edit.Add<Node>("transformPnl" + edit.name());
    AddInputs<Family>(edit, *editContent, *editor);
    // Button and label are set before FollowInputs attaches the handlers that keep them current.
    std::tie(editor->btnSpeichern, editor->txtSpeichern) =
        edit.AddButtonWithLabel(*editContent, "btnSpeichern", "txtSpeichern", "Speichern");
    editor->txtSpeicherFehler = edit.Add<TextLabel>(*editContent, "txtSpeicherFehler");
    FollowInputs(*editor, &EntryBearbeitenController<Family>::UpdateSpeichernState);
    // A save that reports failure leaves the user on the form with the input intact on screen and
    // txtSpeicherFehler beside it.
    OnClick(editor->btnSpeichern, [nav, editor] {
        if (editor->SpeichernClicked())
            nav->Go(Family::EditScreen, ScreenNumber::ProfilBearbeiten);
    });
    // A deleted entry can be brought back at its place for a few seconds, from the edit screen.
    OnClick(edit.Add<Button>(*editContent, "btnLoeschen"),
            [nav, editor, rueckgaengig = &rueckgaengig, button = &btnRueckgaengig] {
                // Without a position the handler stops: no change of screen and no offer to undo.
                const auto position = editor->DeleteClicked();
                if (!position)
                    return;
                nav->Go(Family::EditScreen, ScreenNumber::ProfilBearbeiten);
                // The undo action keeps its own copy of the entry and its position, so it does not
                // depend on what the editor holds by the time the user taps. An entry deleted at
                // position 1 goes back to SaveAt with 1 rather than to the end of the list.
                rueckgaengig->Anbieten(*button, [entry = *editor->Edited(), at = *position] {
                    // The update is fired only if the entry was stored again.
                    if (Family::SaveAt(entry, at))
                        Family::FireUpdated();
                });
            });
    // Leaves without telling the editor, unlike the add panel, whose cancel first calls its
    // controller.
    OnClick(edit.Add<Button>(*editContent, "btnAbbrechen"),
            [nav] { nav->Go(Family::EditScreen, ScreenNumber::ProfilBearbeiten); });

    // Created as the family's own class; the shared code below uses what it has in common with the
    // other adders.
    auto* adder = context.AddController<Adder>();
    auto* addContent = add.Add<Node>("transformPnl" + add.name());
    AddInputs<Family>(add, *addContent, *adder);
    std::tie(adder->btnHinzfuegen, adder->txtHinzufuegen) =
        add.AddButtonWithLabel(*addContent, "btnHinzfuegen", "txtHinzufuegen", "Hinzufügen");
    adder->txtSpeicherFehler = add.Add<TextLabel>(*addContent, "txtSpeicherFehler");
    FollowInputs(*adder, &EntryHinzufuegenController<Family>::UpdateHinzufuegenState);
    // The adder makes a row itself after adding, so it gets the row template. The address stays
    // good because the screen keeps the template. Its list is still missing here and comes from
    // LeadRows.
    adder->profilDetailsTemplate = &profilDetailsTemplate;
    adder->animatorPnlProfilBearbeiten = nav->PanelOf(ScreenNumber::ProfilBearbeiten);
    adder->adController = nav->adController;
    // As on the edit panel, the screen changes only when the controller reports success.
    OnClick(adder->btnHinzfuegen, [nav, adder] {
        if (adder->BtnHinzufuegenClicked())
            nav->Go(Family::AddScreen, ScreenNumber::ProfilBearbeiten);
    });
    OnClick(add.Add<Button>(*addContent, "btnAbbrechen"), [nav, adder] {
        adder->BtnAbbrechenClicked();
        nav->Go(Family::AddScreen, ScreenNumber::ProfilBearbeiten);
    });

    auto* shower = context.AddController<EntryDetailsController<Family>>();
    auto* detailsContent = details.Add<Node>("transformPnl" + details.name());
    // Label i shows Fields[i], the same index the inputs of the add and edit panels use.
    for (std::size_t i = 0; i < Family::Fields.size(); ++i)
        shower->labels[i] =
            details.Add<TextLabel>(*detailsContent, std::string(Family::Fields[i].detailsLabel));
    OnClick(details.Add<Button>(*detailsContent, "btnSchliessen"),
            [nav] { nav->Go(Family::DetailsScreen, ScreenNumber::Profil); });

    return {adder, editor, shower};
}

// Where a row of each profile screen leads.
template <typename Family>
void LeadRows(const Navigation& nav, ProfilList& viewList, ProfilList& editList,
              const EntryControllers<Family>& entry) {
    // Rows of the view open the details, which can only be closed again; rows of the edit screen
    // open the editor. Each list needs panel, screen number and controller of the same target, or
    // a tap would fill one panel and show another.
    viewList.animatorEntry = nav.PanelOf(Family::DetailsScreen);
    viewList.entryScreen = Family::DetailsScreen;
    viewList.entryController = entry.shower;
    // These three are set before the list is handed to the adder at the end, so that a newly added
    // row opens the editor too.
    editList.animatorEntry = nav.PanelOf(Family::EditScreen);
    editList.entryScreen = Family::EditScreen;
    editList.entryController = entry.editor;
    // The add panel makes its row in the edit screen's list, leading where that list's rows lead.
    entry.adder->list = editList;
}

void BuildProfilView(ScreenContext& context, ProfilController& view) {
    auto& profil = context.PanelOf(ScreenNumber::Profil);
    // The nodes are nested from the inside out: the innermost call makes the outer node, and
    // content is the last one made.
    auto* content =
        profil.Add<Node>(*profil.Add<Node>(*profil.Add<Node>("transformPnlProfil"), "transformSvProfil"),
                         "transformPnlProfilMainContent");
    using C = ProfilController;
    // Takes a pointer to the controller's field, so that creating a label and storing it stay one
    // step. Field and name are separate arguments and must be kept in step by hand.
    const auto label = [&](TextLabel* C::*field, const char* name) {
        view.*field = profil.Add<TextLabel>(*content, name);
    };
    label(&C::txtName, "txtName");
    label(&C::txtVorname, "txtVorname");
    label(&C::txtNachname, "txtNachname");
    label(&C::txtStrasse, "txtStrasse");
    label(&C::txtPostleitzahl, "txtPostleitzahl");
    label(&C::txtOrt, "txtOrt");
    label(&C::txtGeschlecht, "txtGeschlecht");
    label(&C::txtGeburtstag, "txtGeburtstag");
    label(&C::txtGroesse, "txtGroesse");
    label(&C::txtGewicht, "txtGewicht");
    label(&C::txtKrankenversicherungsnummer, "txtKrankenversicherungsnummer");
    label(&C::txtBlutgruppe, "txtBlutgruppe");
    label(&C::txtRhesusfaktor, "txtRhesusfaktor");
    label(&C::txtOrganspender, "txtOrganspender");
    label(&C::txtSchwanger, "txtSchwanger");
    label(&C::txtLetzteTetanusImpfung, "txtLetzteTetanusImpfung");
    label(&C::txtZuletztAktualisiert, "txtZuletztAktualisiert");
    view.txtPruefenHinweis = profil.Add<TextLabel>(
        *content, "txtPruefenHinweis", std::string(Caption(Beschriftung::PruefenHinweis, Sprache::Deutsch)));
    // Built hidden; the controller has to switch it on when it applies.
    view.txtPruefenHinweis->SetActive(false);
    // A text listed here with its key can be captioned again when the language changes. A caption
    // left out would stay German.
    view.beschriftungen.emplace_back(view.txtPruefenHinweis, Beschriftung::PruefenHinweis);
    view.krankheiten = AddSection<KrankheitFamily>(context, profil, *content);
    view.allergien = AddSection<AllergieFamily>(context, profil, *content);
    view.medikamente = AddSection<MedikamentFamily>(context, profil, *content);
    view.animatorPnlProfi = &profil.panel();
    view.adController = context.nav->adController;

    // The captions that switch language with the English view.
    const auto caption = [&](const char* name, Beschriftung beschriftung) {
        // The added prefix keeps a caption apart from the value beside it: "Blutgruppe" becomes
        // "txtBeschriftungBlutgruppe", while the value is "txtBlutgruppe".
        auto* text = profil.Add<TextLabel>(*content, std::string("txtBeschriftung") + name,
                                           std::string(Caption(beschriftung, Sprache::Deutsch)));
        view.beschriftungen.emplace_back(text, beschriftung);
    };
    caption("Blutgruppe", Beschriftung::Blutgruppe);
    caption("Rhesusfaktor", Beschriftung::Rhesusfaktor);
    caption("Organspender", Beschriftung::Organspender);
    caption("Schwanger", Beschriftung::Schwanger);
    caption("Krankheiten", Beschriftung::Krankheiten);
    caption("Allergien", Beschriftung::Allergien);
    caption("Medikamente", Beschriftung::Medikamente);
    caption("KeineEintraege", Beschriftung::KeineEintraege);
    caption("PersoenlicheDaten", Beschriftung::PersoenlicheDaten);
    caption("Geburtstag", Beschriftung::Geburtstag);
    caption("Geschlecht", Beschriftung::Geschlecht);
    caption("Groesse", Beschriftung::Groesse);
    caption("Gewicht", Beschriftung::Gewicht);
    caption("LetzteTetanusImpfung", Beschriftung::LetzteTetanusImpfung);
    caption("Krankenversicherungsnummer", Beschriftung::Krankenversicherungsnummer);
    caption("Strasse", Beschriftung::Strasse);
    caption("Postleitzahl", Beschriftung::Postleitzahl);
    caption("Ort", Beschriftung::Ort);
    view.togEnglisch = profil.Add<Toggle>("togEnglisch");
    // Points into the platform, which must outlive the view. It is set before the toggle's handler
    // is attached.
    view.store = &context.platform.store;
    view.togEnglisch->OnValueChanged().Add([&view](bool) { view.TogEnglischChanged(); });
}

// The card button under the sheet, and the hint that says where the card went.
void BuildNotfallkarte(ScreenContext& context, ProfilController& view) {
    auto& profil = context.PanelOf(ScreenNumber::Profil);
    auto* card = context.AddController<NotfallkarteController>();
    // The card works from the view's controller and has no profile data handed to it here.
    card->profilController = &view;
    card->cardPrinter = &context.platform.cardPrinter;
    const auto [button, label] = profil.AddButtonWithLabel(
        profil.panel(), "btnNotfallkarte", "txtNotfallkarte",
        std::string(Caption(Beschriftung::NotfallkarteErstellen, Sprache::Deutsch)));
    // Joins the view's captions, so the button's text follows the language switch as well.
    view.beschriftungen.emplace_back(label, Beschriftung::NotfallkarteErstellen);
    card->txtNotfallkarteHinweis = profil.Add<TextLabel>("txtNotfallkarteHinweis");
    OnClick(button, [card] { card->BtnNotfallkarteClicked(); });
}

void BuildProfilEdit(ScreenContext& context, ProfilBearbeitenController& editor) {
    auto& edit = context.PanelOf(ScreenNumber::ProfilBearbeiten);
    auto* mainContent = edit.Add<Node>("transformPnlProfilBearbeitenMainContent");
    // Inputs, choices and list sections go into this inner node. The error text and the two
    // buttons hang on mainContent, outside it.
    auto* fields = edit.Add<Node>(*edit.Add<Node>(*mainContent, "transformPnlProfilBearbeiten"),
                                  "transformSvProfilBearbeiten");
    using C = ProfilBearbeitenController;
    // An input left empty is stored as "k.A.", which it shows as its placeholder (ShowIn).
    const auto input = [&](TextInput* C::*field, const char* name) {
        editor.*field = edit.Add<TextInput>(*fields, name);
    };
    // The fields set through this helper bear the prefix "txt" like the inputs, but they are
    // DropDown pointers, so input would not accept them.
    const auto choice = [&](DropDown* C::*field, const char* name) {
        editor.*field = edit.Add<DropDown>(*fields, name);
    };
    input(&C::txtVorname, "txtVorname");
    input(&C::txtNachname, "txtNachname");
    input(&C::txtStrasse, "txtStrasse");
    input(&C::txtPostleitzahl, "txtPostleitzahl");
    input(&C::txtOrt, "txtOrt");
    choice(&C::txtGeschlecht, "txtGeschlecht");
    input(&C::txtGeburtstag, "txtGeburtstag");
    input(&C::txtGroesse, "txtGroesse");
    input(&C::txtGewicht, "txtGewicht");
    input(&C::txtKrankenversicherungsnummer, "txtKrankenversicherungsnummer");
    choice(&C::txtBlutgruppe, "txtBlutgruppe");
    choice(&C::txtRhesusfaktor, "txtRhesusfaktor");
    choice(&C::txtOrganspender, "txtOrganspender");
    choice(&C::txtSchwanger, "txtSchwanger");
    input(&C::txtLetzteTetanusImpfung, "txtLetzteTetanusImpfung");
    // Comes after the inputs and choices, whose placeholders and options it sets. German matches
    // the captions the view starts with.
    editor.ShowIn(Sprache::Deutsch);
    editor.krankheiten = AddSection<KrankheitFamily>(context, edit, *fields);
    editor.allergien = AddSection<AllergieFamily>(context, edit, *fields);
    editor.medikamente = AddSection<MedikamentFamily>(context, edit, *fields);
    editor.animatorPnlProfilBearbeiten = &edit.panel();
    editor.adController = context.nav->adController;

    const auto& nav = context.nav;
    editor.txtSpeicherFehler = edit.Add<TextLabel>(*mainContent, "txtSpeicherFehler");
    // Keeps a pointer to the controller. The view is shown again only if saving succeeded.
    OnClick(edit.Add<Button>(*mainContent, "btnSpeichern"), [nav, controller = &editor] {
        if (controller->BtnSpeichernClicked())
            nav->Go(ScreenNumber::ProfilBearbeiten, ScreenNumber::Profil);
    });
    // The controller is told of the cancel before the screen changes.
    OnClick(edit.Add<Button>(*mainContent, "btnAbbrechen"), [nav, controller = &editor] {
        controller->BtnAbbrechenClicked();
        nav->Go(ScreenNumber::ProfilBearbeiten, ScreenNumber::Profil);
    });
}

// Each section of the edit screen opens its list's add panel.
template <typename Family> void AddOpensAddPanel(ScreenContext& context, const ProfilList& editList) {
    const auto& nav = context.nav;
    auto& edit = context.PanelOf(ScreenNumber::ProfilBearbeiten);
    // The button is named after the panel it opens: a panelName "PnlAbc" gives "btnPnlAbc".
    const std::string field = "btn" + std::string(ScreenRowOf(Family::AddScreen).panelName);
    // Sits in the section beside the rows' container, not among the rows. The section must
    // therefore exist already.
    OnClick(edit.Add<Button>(*editList.rectTranformPnl, field),
            [nav] { nav->Go(ScreenNumber::ProfilBearbeiten, Family::AddScreen); });
}

} // namespace

// The personal data sheet: its view, its edit screen, and the add, edit and details panels of its
// three medical lists.
void BuildProfil(ScreenContext& context, Button& btnProfil, LoeschenRueckgaengigController& rueckgaengig) {
    const auto& nav = context.nav;
    // The screen keeps the one template; the view, the edit screen and the three adders point to
    // it.
    const auto* profilDetailsTemplate = context.screen.AddTemplate(EntryTemplate(ProfilRows::MakeRow));

    auto* view = context.AddController<ProfilController>();
    auto* editor = context.AddController<ProfilBearbeitenController>();
    view->profilDetailsTemplate = profilDetailsTemplate;
    editor->profilDetailsTemplate = profilDetailsTemplate;
    // The view goes first: it creates togEnglisch, which the language handler below binds, and the
    // captions list that the card button joins.
    BuildProfilView(context, *view);
    BuildNotfallkarte(context, *view);
    BuildProfilEdit(context, *editor);
    // The edit screen's choices follow the view's language switch.
    view->togEnglisch->OnValueChanged().Add([view, editor](bool) { editor->ShowIn(view->CurrentSprache()); });

    auto& edit = context.PanelOf(ScreenNumber::ProfilBearbeiten);
    auto* undo =
        edit.AddButtonWithLabel(edit.panel(), "btnRueckgaengig", "txtRueckgaengig", "Gelöscht – Rückgängig")
            .first;
    // One button serves the three lists. It sits on the edit screen's panel, where a deletion
    // leads, and is passed to the entry panels so that their delete handlers can offer it.
    rueckgaengig.buttons.push_back(undo);
    OnClick(undo, [controller = &rueckgaengig] { controller->RueckgaengigClicked(); });
    const auto krankheiten = BuildEntryPanels<KrankheitHinzufuegenController, KrankheitFamily>(
        context, *profilDetailsTemplate, rueckgaengig, *undo);
    const auto allergien = BuildEntryPanels<AllergieHinzufuegenController, AllergieFamily>(
        context, *profilDetailsTemplate, rueckgaengig, *undo);
    const auto medikamente = BuildEntryPanels<MedikamentHinzufuegenController, MedikamentFamily>(
        context, *profilDetailsTemplate, rueckgaengig, *undo);
    // Needs both the sections, made with the view and the edit screen, and the entry panels just
    // built.
    LeadRows(*nav, view->krankheiten, editor->krankheiten, krankheiten);
    LeadRows(*nav, view->allergien, editor->allergien, allergien);
    LeadRows(*nav, view->medikamente, editor->medikamente, medikamente);
    AddOpensAddPanel<KrankheitFamily>(context, editor->krankheiten);
    AddOpensAddPanel<AllergieFamily>(context, editor->allergien);
    AddOpensAddPanel<MedikamentFamily>(context, editor->medikamente);

    // Editing starts from the stored lists: opening the edit screen rebuilds both screens' lists.
    auto& profil = context.PanelOf(ScreenNumber::Profil);
    // Going to the profile is bound where the menu bar is built; this handler only brings the note
    // of the last update up to date.
    OnClick(&btnProfil, [view] { view->ShowZuletztAktualisiert(); });
    const auto [bearbeiten, bearbeitenText] =
        profil.AddButtonWithLabel(profil.panel(), "btnBearbeiten", "txtBearbeiten",
                                  std::string(Caption(Beschriftung::Bearbeiten, Sprache::Deutsch)));
    view->beschriftungen.emplace_back(bearbeitenText, Beschriftung::Bearbeiten);
    // The update is fired before the change of screen, so the edit screen does not come up with
    // lists from before it.
    OnClick(bearbeiten, [nav, view] {
        view->FireUpdate();
        nav->Go(ScreenNumber::Profil, ScreenNumber::ProfilBearbeiten);
    });
}
