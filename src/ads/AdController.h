#pragma once

#include "ads/BannerDownloads.h"
#include "ads/ScreenNumber.h"
#include "platform/PictureCodec.h"
#include "platform/Platform.h"
#include "platform/RequestTask.h"
#include "platform/widgets/Controller.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widgets.h"
#include "records/Inserent.h"
#include "settings/Settings.h"

#include <cstddef>
#include <optional>
#include <vector>

// The controller of the banner area: every 7 seconds the banner bar shows the next advertiser of the
// selected region, starting at a random one; a tap opens that advertiser's details. It also keeps the
// screen register: the screen number of the Panel in front, reported through UpdateState, from which
// the back key steps back.
class AdController : public Controller {
public:
    static constexpr double NextAdPeriodSeconds = 7;

    // The settings must outlive the controller.
    AdController(Platform& platform, const Settings& settings)
        : platform_(platform)
        , settings_(settings) {}
    // Its scheduled steps call into it: they go with it.
    ~AdController() override { platform_.timers.cancelAll(this); }

    void attach() override;
    void tick() override;

    void SetVisible();
    // The banner bar's tap: the Panel in front goes, the details of the advertiser shown come, and its
    // click is counted. The screen number stays as it is; the control that calls this reports it.
    void AdClicked();
    // Shows the banner at adIndex and moves on; called by the timer service as "NextAd".
    void NextAd();
    // Starts the rotation afresh for the selected region.
    void LoadWerbebanner();
    void EventController_DownloadInserentenFinished();
    void EventController_RegionUpdated();
    void EventController_OfflineOrNoUpdate();
    void EventController_DownloadWerbebannerFinished(const Inserent& inserent);

    // The Panel fields by screen number are listed in ads/ScreenTable.h.
    using PanelField = Panel* AdController::*;

    // The Panel with this screen number is now in front; only the numbers of KAVELIN_SCREENS are taken.
    void UpdateState(int newState);

    // Screen number of the Panel in front.
    int state = 0;
    std::vector<Panel*> lstAnimator;

    // The Panels by screen number: animMain, animListeAuswaehlen, … animDatenschutzrichtlinie.
#define KAVELIN_PANEL_FIELD(name) Panel* anim##name = nullptr;
    KAVELIN_SCREENS(KAVELIN_PANEL_FIELD)
#undef KAVELIN_PANEL_FIELD
    // The menu lies over the main screen without a screen number of its own: the back key closes it.
    Panel* animatorPnlMenu = nullptr;
    // The emergency SMS opens from the main screen's menu and from the Notrufe details: the back key
    // returns to the one it came from.
    ScreenNumber notrufSmsZurueck = ScreenNumber::Main;

    // The banner rotation.
    Image* imgAd = nullptr;
    // Named "Ersatzwerbebanner": it stands in for every banner not yet read.
    PictureRef defaultSprite;
    // One picture per advertiser of lstInserenten, at the same positions.
    std::vector<PictureRef> lstAds;
    std::vector<Inserent> lstInserenten;
    // The position the next NextAd shows.
    std::size_t adIndex = 0;
    Panel* animatorPnlAds = nullptr;
    // The app's controller, which fetches a banner the data folder lacks.
    BannerDownloads* appController = nullptr;

private:
    // Rebuilds the rotation; the steps of the one before are cancelled first.
    void RestartRotation();
    // imgAd shows the picture: the banner of that advertiser, or the placeholder for none.
    void ShowBanner(PictureRef picture, std::optional<Inserent> inserent);
    void UpdateWerbebanner(const Inserent& inserent);
    RequestTask UpdateWerbebannerTask(Inserent inserent);
    void GoBack();
    void HideCurrent();
    // The Panel field of that screen; lstAnimator holds the same Panels once attached.
    Panel* PanelOf(ScreenNumber number);

    // The advertiser whose banner imgAd shows; none while it shows the placeholder.
    std::optional<Inserent> shownInserent_;
    Platform& platform_;
    const Settings& settings_;
    // Last, so the tasks are gone before the fields they use.
    TaskScope tasks_{platform_.tasks};
};
