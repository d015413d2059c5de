/*
 * Records start-up events as text so that a test can compare their order with a plain list of
 * strings. Subscribe ties one member function to each event of EventController, and each of them
 * appends its event's name to the shared list. It has to be called before the screen starts, or
 * the events fired until then are missing.
 */
#pragma once

#include "events/EventController.h"

#include <string>
#include <vector>

// The events start-up announces, in the order they came.
struct StartupEvents {
    std::vector<std::string> fired;

    void Offline() { fired.push_back("OfflineOrNoUpdate"); }
    void Regionen() { fired.push_back("DownloadRegionenFinished"); }
    void Inserenten() { fired.push_back("DownloadInserentenFinished"); }
    // The advertiser's name is appended, so the entries of several banners can be told apart.
    void Werbebanner(const Inserent& inserent) {
        fired.push_back("DownloadWerbebannerFinished " + inserent.Name);
    }
    void Profil(const Profil&) { fired.push_back("ProfileUpdated"); }
    void Krankheiten() { fired.push_back("KrankheitenUpdated"); }
    void Allergien() { fired.push_back("AllergienUpdated"); }
    void Medikamente() { fired.push_back("MedikamenteUpdated"); }

    // Records every start-up event from now on.
    void Subscribe() {
        // Every handler keeps `this`, so the object must stay at its address while events can
        // still fire; a copy would not receive them.
        EventController::OfflineOrNoUpdate.Subscribe(
            OfflineOrNoUpdateEventHandler(this, &StartupEvents::Offline));
        EventController::DownloadRegionenFinished.Subscribe(
            DownloadRegionenFinishedEventHandler(this, &StartupEvents::Regionen));
        EventController::DownloadInserentenFinished.Subscribe(
            DownloadInserentenFinishedEventHandler(this, &StartupEvents::Inserenten));
        EventController::DownloadWerbebannerFinished.Subscribe(
            DownloadWerbebannerFinishedEventHandler(this, &StartupEvents::Werbebanner));
        EventController::ProfileUpdated.Subscribe(ProfilUpdatedEventHandler(this, &StartupEvents::Profil));
        EventController::KrankheitenUpdated.Subscribe(
            KrankheitenUpdatedEventHandler(this, &StartupEvents::Krankheiten));
        EventController::AllergienUpdated.Subscribe(
            AllergienUpdatedEventHandler(this, &StartupEvents::Allergien));
        EventController::MedikamenteUpdated.Subscribe(
            MedikamenteUpdatedEventHandler(this, &StartupEvents::Medikamente));
    }
};
