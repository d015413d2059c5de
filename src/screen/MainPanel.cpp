/*
 * Builds the widgets of the main screen and hands pointers to them to the app and ad controllers,
 * which work on these same nodes afterwards. The controllers and the Panels must therefore exist
 * before the call. The tap handlers run later and capture nav by value, not the local reference.
 * The returned MainLists passes the content nodes and empty-list labels on to the builders of the
 * editable lists, so those have to run after this one.
 */
#include "ads/AdController.h"
#include "contacts/DetailsController.h"
#include "screen/ScreenAreas.h"
#include "shell/AppController.h"
#include "storage/StorageController.h"

#include <array>
#include <utility>

// The main screen: the three lists in a sliding container, the list titles and the banner area.
MainLists BuildMainPanel(ScreenContext& context) {
    const auto& nav = context.nav;
    const auto& pictures = context.pictures;
    auto& main = context.PanelOf(ScreenNumber::Main);
    auto& panel = main.panel();
    auto* content = main.Add<Node>("transformMainContent");
    nav->app->txtGespeicherteDatenBeschaedigt = main.Add<TextLabel>("txtGespeicherteDatenBeschaedigt");
    // All three lists are children of this one panel, so they move together when it slides.
    auto* slide = main.AddPanel(*content, "animatorPnlSlideContainer", PanelAnimators::ListSlide());
    nav->app->animatorPnlSlideContainer = slide;
    nav->app->animatorImgList = main.AddPanel(panel, "animatorImgList", PanelAnimators::ListSlide());

    // The Notrufe list: four fixed entries and the first-aid entry.
    auto* pnlNotrufe = main.Add<Node>(*slide, "transformPnlNotrufe");
    auto* notrufeContent =
        main.Add<Node>(*main.Add<Node>(*pnlNotrufe, "transformSvNotrufe"), "transformNotrufeContent");
    const std::array<std::pair<const char*, PictureRef>, 4> notrufe = {
        {{"btnEuronotruf", pictures.euronotruf_icon},
         {"btnFeuerwehr", pictures.feuerwehr_icon},
         {"btnPolizei", pictures.polizei_icon},
         {"btnRettung", pictures.rettung_icon}}};
    // Records and buttons are paired by index alone: i = 1 puts the name of records[1] on
    // btnFeuerwehr with its icon. The store must therefore deliver at least four records, in the
    // order of the array above.
    const auto records = StorageController::LoadNotrufe();
    for (std::size_t i = 0; i < notrufe.size(); ++i) {
        auto* entry =
            main.AddListEntry(*notrufeContent, notrufe[i].first, records[i].Name, notrufe[i].second);
        // Captures the entry pointer by value, because the loop variable is gone by the time of
        // the tap; the details controller learns from it which entry was chosen.
        OnClick(entry, [nav, entry] {
            nav->Go(ScreenNumber::Main, ScreenNumber::NotrufeDetails);
            nav->detailsController->ShowDetails(*entry);
        });
    }
    // Stands outside the loop because its name is a literal rather than a stored record and it
    // opens a different panel.
    auto* ersteHilfe =
        main.AddListEntry(*notrufeContent, "btnErsteHilfe", "Erste Hilfe", pictures.erstehilfe_icon);
    OnClick(ersteHilfe, [nav, ersteHilfe] {
        nav->Go(ScreenNumber::Main, ScreenNumber::ErsteHilfe);
        nav->detailsController->ShowDetails(*ersteHilfe);
    });

    // The two lists the user keeps; their entries are built from the store at start-up.
    auto* pnlAngehoerige = main.Add<Node>(*slide, "transformPnlAngehoerige");
    MainLists lists{};
    lists.angehoerigeContent = main.Add<Node>(*main.Add<Node>(*pnlAngehoerige, "transformSvAngehoerige"),
                                              "transformAngehoerigeContent");
    // Hangs beside the scroll node, not inside the content node, so it does not take up a position
    // among the entries, which a restored contact is moved back to by position.
    lists.txtKeineAngehoerigen =
        main.Add<TextLabel>(*pnlAngehoerige, "txtKeineAngehoerigen", "Noch keine Angehörigen gespeichert");
    auto* pnlSonstige = main.Add<Node>(*slide, "transformPnlSonstige");
    lists.sonstigeContent =
        main.Add<Node>(*main.Add<Node>(*pnlSonstige, "transformSvSonstige"), "transformSonstigeContent");
    lists.txtKeineSonstigen =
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
    // Both controllers hold this same panel, so a state change made through one also applies to
    // the other.
    nav->app->animatorPnlAds = ads;
    nav->adController->animatorPnlAds = ads;
    // The banner is a tap control of its own; the details it opens are screen number 25.
    auto* btnAd = main.Add<Button>(*ads, "btnAd");
    // Starts with the picture that BuildAdPanels also sets as the default sprite, so the banner
    // area has an image from the beginning.
    nav->adController->imgAd = main.Add<Image>(*btnAd, "imgAd", pictures.ersatzwerbebanner);
    // Unlike the list entries, this tap does not go through nav->Go: the ad controller handles the
    // click first and is then given the new screen as an integer.
    OnClick(btnAd, [nav] {
        nav->adController->AdClicked();
        nav->adController->UpdateState(ToInt(ScreenNumber::AdDetails));
    });
    return lists;
}
