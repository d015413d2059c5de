#pragma once

#include "events/Event.h"
#include "records/Inserent.h"
#include "records/Kontakt.h"
#include "records/Profil.h"

using ShowAdDetailsEventHandler = EventHandler<const Inserent&>;
using ShowNotrufeDetailsEventHandler = EventHandler<const NotrufKontakt&>;
using ShowAngehoerigeDetailsEventHandler = EventHandler<const AngehoerigerKontakt&>;
using ShowSonstigeDetailsEventHandler = EventHandler<const SonstigerKontakt&>;
using ProfilUpdatedEventHandler = EventHandler<const Profil&>;
using KrankheitenUpdatedEventHandler = EventHandler<>;
using AllergienUpdatedEventHandler = EventHandler<>;
using MedikamenteUpdatedEventHandler = EventHandler<>;
using RegionUpdatedEventHandler = EventHandler<>;
using DownloadWerbebannerFinishedEventHandler = EventHandler<const Inserent&>;
using DownloadRegionenFinishedEventHandler = EventHandler<>;
using DownloadInserentenFinishedEventHandler = EventHandler<>;
using OfflineOrNoUpdateEventHandler = EventHandler<>;
using TutorialStateChangedEventHandler = EventHandler<bool>;

// The events by which the controllers of the main screen tell each other of changes without holding
// references to each other. Everything runs on the UI thread, so there is no locking. The records
// passed along are the firer's; handlers may keep a reference to them.
class EventController {
public:
    EventController() = delete;

    static inline Event<const Inserent&> ShowAdDetails;
    static inline Event<const NotrufKontakt&> ShowNotrufeDetails;
    static inline Event<const AngehoerigerKontakt&> ShowAngehehoerigeDetails;
    static inline Event<const SonstigerKontakt&> ShowSonstigeDetails;
    static inline Event<const Profil&> ProfileUpdated;
    static inline Event<> KrankheitenUpdated;
    static inline Event<> AllergienUpdated;
    static inline Event<> MedikamenteUpdated;
    static inline Event<> RegionUpdated;
    static inline Event<const Inserent&> DownloadWerbebannerFinished;
    static inline Event<> DownloadRegionenFinished;
    static inline Event<> DownloadInserentenFinished;
    static inline Event<> OfflineOrNoUpdate;
    static inline Event<bool> TutorialStateChanged;

    static void FireShowAdDetails(const Inserent& inserent);
    static void FireShowNotrufeDetails(const NotrufKontakt& notruf);
    static void FireShowAngehoerigeDetails(const AngehoerigerKontakt& angehoeriger);
    static void FireShowSonstigeDetails(const SonstigerKontakt& sonstiger);
    static void FireProfilUpdated(const Profil& profil);
    static void FireKrankheitenUpdated();
    static void FireAllergienUpdated();
    static void FireMedikamenteUpdated();
    static void FireRegionUpdated();
    static void FireDownloadWerbebannerFinished(const Inserent& inserent);
    static void FireDownloadRegionenFinished();
    static void FireDownloadInserentenFinished();
    static void FireOfflineOrNoUpdate();
    static void FireTutorialStateChanged(bool isActive);

    // Removes every subscription. The lists are shared by the whole app, so tests start from here.
    static void Reset();
};
