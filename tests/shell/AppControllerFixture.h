#pragma once

#include "contacts/ContactScreenFixture.h"
#include "screen/KavelinBanner.h"
#include "shell/AppController.h"

#include <memory>
#include <string>
#include <vector>

// The events start-up announces, in the order they came.
struct StartupEvents {
    std::vector<std::string> fired;

    void Offline() { fired.push_back("OfflineOrNoUpdate"); }
    void Regionen() { fired.push_back("DownloadRegionenFinished"); }
    void Inserenten() { fired.push_back("DownloadInserentenFinished"); }
    void Werbebanner(const Inserent& inserent) {
        fired.push_back("DownloadWerbebannerFinished " + inserent.Name);
    }
    void Profil(const Profil&) { fired.push_back("ProfileUpdated"); }
    void Krankheiten() { fired.push_back("KrankheitenUpdated"); }
    void Allergien() { fired.push_back("AllergienUpdated"); }
    void Medikamente() { fired.push_back("MedikamenteUpdated"); }
};

class AppControllerTest : public ContactScreenTest {
protected:
    AppControllerTest() {
        app.animatorPnlMain = &pnlMain;
        app.animatorPnlAds = &pnlAds;
        app.animatorPnlNutzungsbedinungen = &pnlNutzungsbedingungen;
        app.animatorImgList = &imgList;
        app.animatorPnlSlideContainer = &slideContainer;
        app.animatorTxtNotrufe = &txtNotrufe;
        app.animatorTxtAngehoerige = &txtAngehoerige;
        app.animatorTxtSonstige = &txtSonstige;
        app.angehoerigeHinzufuegenController = &angehoerigenHinzufuegen;
        app.sonstigerHinzufuegenController = &sonstigenHinzufuegen;
        app.spriteKavelin = std::make_shared<const Picture>(KavelinBanner());
        app.txtGespeicherteDatenBeschaedigt = &txtGespeicherteDatenBeschaedigt;

        EventController::OfflineOrNoUpdate.Subscribe(
            OfflineOrNoUpdateEventHandler(&events, &StartupEvents::Offline));
        EventController::DownloadRegionenFinished.Subscribe(
            DownloadRegionenFinishedEventHandler(&events, &StartupEvents::Regionen));
        EventController::DownloadInserentenFinished.Subscribe(
            DownloadInserentenFinishedEventHandler(&events, &StartupEvents::Inserenten));
        EventController::DownloadWerbebannerFinished.Subscribe(
            DownloadWerbebannerFinishedEventHandler(&events, &StartupEvents::Werbebanner));
        EventController::ProfileUpdated.Subscribe(ProfilUpdatedEventHandler(&events, &StartupEvents::Profil));
        EventController::KrankheitenUpdated.Subscribe(
            KrankheitenUpdatedEventHandler(&events, &StartupEvents::Krankheiten));
        EventController::AllergienUpdated.Subscribe(
            AllergienUpdatedEventHandler(&events, &StartupEvents::Allergien));
        EventController::MedikamenteUpdated.Subscribe(
            MedikamenteUpdatedEventHandler(&events, &StartupEvents::Medikamente));
    }

    void StartApp() {
        app.attach();
        app.activate();
    }

    // One frame with the first touch in `phase` at (x, y), after `seconds` of virtual time.
    void TouchFrame(double seconds, TouchPhase phase, float x, float y) {
        platform.clock.advance(seconds);
        platform.input.SetTouches({{phase, x, y}});
        app.tick();
        platform.input.EndFrame();
    }
    void Swipe(float x0, float y0, float x1, float y1, double seconds) {
        TouchFrame(0.5, TouchPhase::Began, x0, y0);
        TouchFrame(seconds, TouchPhase::Ended, x1, y1);
    }
    std::vector<std::string> InfoLines() const {
        std::vector<std::string> lines;
        for (const auto& line : platform.log.Lines())
            lines.push_back(line.text);
        return lines;
    }

    Panel pnlMain{"Main", PanelAnimators::ShowHide()};
    Panel pnlAds{"Ads", PanelAnimators::ShowHide()};
    Panel pnlNutzungsbedingungen{"Nutzungsbedingungen", PanelAnimators::ShowHide()};
    Panel imgList{"imgList", PanelAnimators::ListSlide()};
    Panel slideContainer{"pnlSlideContainer", PanelAnimators::ListSlide()};
    Panel txtNotrufe{"txtNotrufe", PanelAnimators::SelectUnselect(true)};
    Panel txtAngehoerige{"txtAngehoerige", PanelAnimators::SelectUnselect()};
    Panel txtSonstige{"txtSonstige", PanelAnimators::SelectUnselect()};
    TextLabel txtGespeicherteDatenBeschaedigt{"txtGespeicherteDatenBeschaedigt"};
    StartupEvents events;
    AppController app{view, settings};
};
