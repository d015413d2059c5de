#pragma once

#include "contacts/AngehoerigenHinzufuegenController.h"
#include "contacts/SonstigenHinzufuegenController.h"
#include "platform/PictureCodec.h"
#include "platform/Platform.h"
#include "platform/widgets/Controller.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/Panel.h"
#include "records/Enums.h"

// The main screen's controller: the start-up sequence, and the switch between the three lists by
// swipes and by the list buttons.
class AppController : public Controller {
public:
    // A swipe switches lists only when it is longer, flatter and faster than these, in screen pixels.
    static constexpr float MinSwipeDistance = 300;
    static constexpr float MaxSwipeAngle = 20;
    static constexpr float MinSwipeSpeed = 1000;

    explicit AppController(Platform& platform);

    void activate() override;
    void tick() override;

    // The server operations that start-up calls; the update check and the installation count fill them.
    void LoadDefaultWerbebanner();
    void SetupUploadConnection();
    void VerifyInstallation();
    void SetupConnection();
    void CheckForUpdate();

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
    PictureRef spriteKavelin;

private:
    // Marks the title and brings the list into view by the list's own trigger, or takes both back.
    void SetListSlideTriggers(Panel& title, std::string_view listTrigger, bool isSelected);
    float FrameTime() const;

    Platform& platform_;
};
