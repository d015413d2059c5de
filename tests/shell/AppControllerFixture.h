/*
 * Wires an AppController by hand to its panels, labels and two list controllers, on a simulated
 * platform with a real SQLite file in its data directory. A derived test runs StartApp or single
 * steps of app, then reads the outcome from store, platform.http, platform.log and events.fired.
 * The controllers hold plain pointers to members of the fixture, which owns all of them.
 * EventController and StorageController are static and shared by every test of the process, so
 * they are reset before and after each one.
 */
#pragma once

#include "ads/AdController.h"
#include "contacts/AngehoerigenHinzufuegenController.h"
#include "contacts/DetailsController.h"
#include "contacts/SonstigenHinzufuegenController.h"
#include "events/EventController.h"
#include "platform/sim/SimPlatform.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "screen/KavelinBanner.h"
#include "settings/Settings.h"
#include "shell/AppController.h"
#include "shell/StartupEvents.h"
#include "storage/StorageController.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The main screen's controller alone, for its exchange with the content server: the tests call its
// server steps one by one and start a second controller on the same store, and the screen hands out
// none of its controllers. The two lists it fills at start-up are just enough to take the stored records.
class AppControllerTest : public testing::Test {
protected:
    AppControllerTest() {
        EventController::Reset();
        StorageController::Configure(store, platform.dataDirectory, settings);
        for (auto* list : {&angehoerigeList, &sonstigeList}) {
            list->content = std::make_unique<Node>("content");
            list->txtKeine = std::make_unique<TextLabel>("txtKeine");
        }
        // Both list controllers share the panels, the entry template and the details controller.
        // Their content node and their label for an empty list are separate, so the entries of the
        // two lists stay apart.
        angehoerigenHinzufuegen.animatorPnlMain = &pnlMain;
        angehoerigenHinzufuegen.animatorPnlAngehoerigerDetails = &pnlDetails;
        angehoerigenHinzufuegen.listEntryTemplate = &listEntryTemplate;
        angehoerigenHinzufuegen.transformAngehoerigeContent = angehoerigeList.content.get();
        angehoerigenHinzufuegen.txtKeineAngehoerigen = angehoerigeList.txtKeine.get();
        angehoerigenHinzufuegen.detailsController = &detailsController;
        angehoerigenHinzufuegen.adController = &adController;
        sonstigenHinzufuegen.animatorPnlMain = &pnlMain;
        sonstigenHinzufuegen.animatorPnlSonstigerDetails = &pnlDetails;
        sonstigenHinzufuegen.listEntryTemplate = &listEntryTemplate;
        sonstigenHinzufuegen.transformSonstigeContent = sonstigeList.content.get();
        sonstigenHinzufuegen.txtKeineSonstigen = sonstigeList.txtKeine.get();
        sonstigenHinzufuegen.detailsController = &detailsController;
        sonstigenHinzufuegen.adController = &adController;

        app.animatorPnlMain = &pnlMain;
        app.animatorPnlAds = &pnlAds;
        app.animatorPnlNutzungsbedinungen = &pnlNutzungsbedingungen;
        app.angehoerigeHinzufuegenController = &angehoerigenHinzufuegen;
        app.sonstigerHinzufuegenController = &sonstigenHinzufuegen;
        app.kavelinBannerPng = KavelinBannerPng();
        app.txtGespeicherteDatenBeschaedigt = &txtGespeicherteDatenBeschaedigt;
        // Comes last, so events.fired records nothing from the wiring above.
        events.Subscribe();
    }
    ~AppControllerTest() override {
        // The body of the destructor runs while the members still exist, so the static controllers
        // let go of the store and the handlers before these are destroyed.
        EventController::Reset();
        StorageController::Reset();
    }

    // The whole start, as the screen runs it around its first frame.
    void StartApp() {
        // Tests that start a second controller call activate alone. The event handlers come with
        // attach, so a test that fires an event itself must have called it first.
        app.attach();
        app.activate();
        app.afterFirstFrame();
    }
    std::vector<std::string> InfoLines() const {
        std::vector<std::string> lines;
        // Takes the text of each line whatever its level, so error lines are in the result too.
        for (const auto& line : platform.log.Lines())
            lines.push_back(line.text);
        return lines;
    }

    // Owns the two widgets of one list; the list controllers receive them as plain pointers.
    struct List {
        std::unique_ptr<Node> content;
        std::unique_ptr<TextLabel> txtKeine;
    };

    // The order of the members matters: the store opens its file in the platform's data directory,
    // view is bound to the store, and the controllers below are built from view and settings.
    SimPlatform platform;
    SqliteKeyValueStore store{platform.dataDirectory.Path() + "/store.sqlite", platform.log};
    Platform view = platform.Bind(store);
    Settings settings;

    Panel pnlMain{"Main", PanelAnimators::ShowHide()};
    Panel pnlAds{"Ads", PanelAnimators::ShowHide()};
    Panel pnlNutzungsbedingungen{"Nutzungsbedingungen", PanelAnimators::ShowHide()};
    Panel pnlDetails{"Details", PanelAnimators::ShowHide()};
    TextLabel txtGespeicherteDatenBeschaedigt{"txtGespeicherteDatenBeschaedigt"};
    EntryTemplate listEntryTemplate;
    List angehoerigeList;
    List sonstigeList;
    AdController adController{view, settings};
    DetailsController detailsController;
    AngehoerigenHinzufuegenController angehoerigenHinzufuegen;
    SonstigenHinzufuegenController sonstigenHinzufuegen;
    StartupEvents events;
    // Declared last and so destroyed first, while the panels and controllers it points to are
    // still there.
    AppController app{view, settings};
};
