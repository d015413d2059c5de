#pragma once

#include "ads/BannerDownloads.h"
#include "platform/HttpClient.h"
#include "platform/PictureCodec.h"
#include "platform/Platform.h"
#include "platform/RequestTask.h"
#include "platform/widgets/Controller.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widgets.h"
#include "records/Enums.h"
#include "records/Inserent.h"
#include "records/Region.h"
#include "settings/Settings.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

class AngehoerigenHinzufuegenController;
class SonstigenHinzufuegenController;

// The main screen's controller: the start-up sequence, the switch between the three lists by swipes
// and by the list buttons, and the exchange with the content server (AppControllerSync.cpp).
class AppController : public Controller, public BannerDownloads {
public:
    // A swipe switches lists only when it is longer, flatter and faster than these, in screen pixels.
    static constexpr float MinSwipeDistance = 300;
    static constexpr float MaxSwipeAngle = 20;
    static constexpr float MinSwipeSpeed = 1000;

    // The settings must outlive the controller.
    AppController(Platform& platform, const Settings& settings);

    void attach() override;
    void activate() override;
    void tick() override;
    void afterFirstFrame() override;

    // The exchange with the content server. The tasks run on after the call returns and end with the
    // controller.
    void LoadDefaultWerbebanner();
    void SetupUploadConnection();
    void VerifyInstallation();
    void SetupConnection();
    void CheckForUpdate();
    void DownloadWerbebanner();
    void DownloadSpecificWerbebanner(const Inserent& inserent) override;
    void EventController_RegionUpdated();

    void DetectSwipeGesture();
    void SetSlideTriggers(bool isNotrufeSelected, bool isAngehoerigeSelected, bool isSonstigeSelected);
    void SetNotrufeSlideTriggers(bool isSelected);
    void SetAngehoerigeSlideTriggers(bool isSelected);
    void SetSonstigeSlideTriggers(bool isSelected);
    void UpdateListState(Enums::ListStates newListState);
    void BtnNotrufeClicked();
    void BtnAngehoerigeClicked();
    void BtnSonstigeClicked();
    void LoadAngehoerige();
    void LoadSonstige();
    void LoadProfil();
    // The quiet line on the main screen that names the file a damaged store was kept as.
    void ShowDamagedStoreNotice();
    void EventController_TutorialStateChanged(bool isActive);
    bool IsInternetConnectionAvailable();

    // The list shown, read by the whole app; every main screen starts on the Notrufe.
    static inline Enums::ListStates listState = Enums::ListStates::NOTRUFE;
    Vector2 startPosition;
    float startTime = 0;
    bool isTutorialActive = false;
    Panel* animatorPnlMain = nullptr;
    Panel* animatorPnlAds = nullptr;
    Panel* animatorPnlNutzungsbedinungen = nullptr;
    Panel* animatorImgList = nullptr;
    Panel* animatorPnlSlideContainer = nullptr;
    Panel* animatorTxtNotrufe = nullptr;
    Panel* animatorTxtAngehoerige = nullptr;
    Panel* animatorTxtSonstige = nullptr;
    AngehoerigenHinzufuegenController* angehoerigeHinzufuegenController = nullptr;
    SonstigenHinzufuegenController* sonstigerHinzufuegenController = nullptr;
    // The maker's own banner as a PNG file, written on a first start as the banner of its entries.
    std::string_view kavelinBannerPng;
    TextLabel* txtGespeicherteDatenBeschaedigt = nullptr;
    // The banner request: the one banner download in flight, so banners come one after the other.
    std::shared_ptr<HttpRequest> download;
    // Built only when start-up finds a connection; banner requests go without fields until then.
    std::optional<Form> form;
    std::optional<Form> uploadForm;
    std::optional<Region> selectedRegion;

private:
    RequestTask CheckForUpdateTask();
    RequestTask DownloadSpecificWerbebannerTask(Inserent inserent);
    RequestTask VerifyInstallationTask();
    // The POST of a path with `form`, or without fields while there is none.
    std::shared_ptr<HttpRequest> PostWithForm(std::string_view path);
    std::string Url(std::string_view path) const;

    // Marks the title and brings the list into view by the list's own trigger, or takes both back.
    void SetListSlideTriggers(Panel& title, std::string_view listTrigger, bool isSelected);
    float FrameTime() const;

    Platform& platform_;
    const Settings& settings_;
    // The Names whose banner download is queued or in flight: the rotation, the advertiser list and the
    // content download may all ask for the same missing file at once, and one download serves them all.
    std::set<std::string, std::less<>> bannersInFlight_;
    // Last, so the tasks are gone before the fields they use.
    TaskScope tasks_{platform_.tasks};
};
