/*
 * Runs the main screen: it picks the first panel at start, starts the installation and update
 * checks, loads the user's stored lists and turns swipes into list changes. `listState` holds the
 * list in view and is shared by the swipe detection and the button handlers, so a swipe always
 * steps from the list chosen last, by tap or by swipe. The tutorial's events set
 * `isTutorialActive`, which keeps tick from looking for swipes. Stored entries are handed to the
 * controllers of the lists, and the data sheet is announced by events.
 */
#include "shell/AppController.h"

#include "contacts/AngehoerigenHinzufuegenController.h"
#include "contacts/SonstigenHinzufuegenController.h"
#include "events/EventController.h"
#include "shell/DecimalText.h"
#include "storage/StorageController.h"
#include "storage/StoredKeys.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace {

// 180 divided by pi; std::atan returns radians, while MaxSwipeAngle is compared with degrees.
constexpr float DegreesPerRadian = 57.295776F;

} // namespace

AppController::AppController(Platform& platform, const Settings& settings)
    : platform_(platform)
    , settings_(settings) {
    listState = Enums::ListStates::NOTRUFE;
}

void AppController::attach() {
    EventController::RegionUpdated.Subscribe(
        RegionUpdatedEventHandler(this, &AppController::EventController_RegionUpdated));
}

void AppController::activate() {
    auto& store = platform_.store;
    // The default 0 makes a store without this key count as terms not yet accepted.
    if (store.GetInt(StoredKeys::Nutzungsbedingungen, 0) != 0) {
        animatorPnlMain->SetTrigger("ShowFastTrigger");
        animatorPnlAds->SetTrigger("ShowTrigger");
    } else {
        // The terms panel leads on to the main screen once they are accepted.
        animatorPnlNutzungsbedinungen->Show();
    }
    // Here the default is 1, so a store without the key counts as a first start.
    if (store.GetInt(StoredKeys::IsFirstStart, 1) == 1)
        LoadDefaultWerbebanner();
    // Read first: a counted installation never asks for the network here.
    if (store.GetInt(StoredKeys::IsDownloadVerified, 0) == 0 && IsInternetConnectionAvailable()) {
        SetupUploadConnection();
        VerifyInstallation();
    }
    StorageController::SetupFirstStartIfNeccessary();
    EventController::TutorialStateChanged.Subscribe(
        TutorialStateChangedEventHandler(this, &AppController::EventController_TutorialStateChanged));
    // Reachability is asked again, since the check above is skipped for an installation already
    // counted.
    if (IsInternetConnectionAvailable()) {
        SetupConnection();
        CheckForUpdate();
    } else {
        // Offline, CheckForUpdate does not run, so the event is fired from here.
        EventController::FireOfflineOrNoUpdate();
    }
    ShowDamagedStoreNotice();
}

void AppController::afterFirstFrame() {
    // The start shows the Notrufe: the user's lists and data sheet, however long, wait for its frame.
    LoadAngehoerige();
    LoadSonstige();
    LoadProfil();
}

void AppController::ShowDamagedStoreNotice() {
    // Only the run that moved the file aside mentions it; the next one opens a sound store.
    const auto keptAs = platform_.store.MovedAsideAs();
    // Set in both cases, so the notice is also hidden when no file was moved aside.
    txtGespeicherteDatenBeschaedigt->SetActive(!keptAs.empty());
    if (!keptAs.empty())
        txtGespeicherteDatenBeschaedigt->SetText(
            "Gespeicherte Daten waren beschädigt und wurden gesichert: " + keptAs);
}

void AppController::tick() {
    if (!isTutorialActive)
        DetectSwipeGesture();
}

void AppController::DetectSwipeGesture() {
    const auto touches = platform_.input.Touches();
    if (touches.empty())
        return;
    // Only the first touch is followed; further fingers have no effect.
    const Touch& touch = touches.front();
    // The test for a changed x also protects the division by x below. A tap or an exactly vertical
    // move ends here.
    if (touch.phase == TouchPhase::Ended && touch.x != startPosition.x) {
        const float x = touch.x - startPosition.x;
        const float y = touch.y - startPosition.y;
        const float distance = std::sqrt(x * x + y * y);
        // The absolute value folds all directions into 0 to 90 degrees from the horizontal: x =
        // -100 and y = 20 give about 11 degrees, as does the same move to the right.
        const float angle = std::abs(std::atan(y / x)) * DegreesPerRadian;
        const float speed = distance / (FrameTime() - startTime);
        platform_.log.Info("Distance: " + DecimalText(distance) + " Angle: " + DecimalText(angle) +
                           " Speed: " + DecimalText(speed));
        // All three limits must be passed, so short, steep or slow moves leave the list as it is.
        if (distance > MinSwipeDistance && angle < MaxSwipeAngle && speed > MinSwipeSpeed) {
            // Left is one step forward through Notrufe, Angehörige, Sonstige; right one back; no wrap.
            const int step = touch.x < startPosition.x ? 1 : -1;
            const int next = static_cast<int>(listState) + step;
            // Right from NOTRUFE gives -1 and is ignored, as is left from SONSTIGE. The enum
            // values must stay 0, 1 and 2 in the order of the three flags below, because `next` is
            // compared with those numbers.
            if (next >= 0 && next <= static_cast<int>(Enums::ListStates::SONSTIGE)) {
                SetSlideTriggers(next == 0, next == 1, next == 2);
                listState = static_cast<Enums::ListStates>(next);
            }
        }
    }
    if (touch.phase == TouchPhase::Began) {
        // Kept across ticks until the touch ends, when distance and speed are measured from here.
        startPosition = {touch.x, touch.y};
        startTime = FrameTime();
    }
}

void AppController::SetSlideTriggers(bool isNotrufeSelected, bool isAngehoerigeSelected,
                                     bool isSonstigeSelected) {
    // The lists that go take back their triggers before the one that comes sets its own: a trigger
    // latched by a tap on the list already in view would otherwise follow at once and slide it back.
    const std::array<std::pair<void (AppController::*)(bool), bool>, 3> lists = {{
        {&AppController::SetNotrufeSlideTriggers, isNotrufeSelected},
        {&AppController::SetAngehoerigeSlideTriggers, isAngehoerigeSelected},
        {&AppController::SetSonstigeSlideTriggers, isSonstigeSelected},
    }};
    // Two passes over the same table: first the lists that go, then the one that comes. For a
    // swipe from Notrufe to Angehörige, Notrufe and Sonstige are handled first and Angehörige
    // last.
    for (const bool selected : {false, true})
        for (const auto& [setTriggers, isSelected] : lists)
            if (isSelected == selected)
                (this->*setTriggers)(isSelected);
}

void AppController::SetNotrufeSlideTriggers(bool isSelected) {
    SetListSlideTriggers(*animatorTxtNotrufe, "BtnNotrufeClickedTrigger", isSelected);
}

void AppController::SetAngehoerigeSlideTriggers(bool isSelected) {
    SetListSlideTriggers(*animatorTxtAngehoerige, "BtnAngehoerigeClickedTrigger", isSelected);
}

void AppController::SetSonstigeSlideTriggers(bool isSelected) {
    SetListSlideTriggers(*animatorTxtSonstige, "BtnSonstigeClickedTrigger", isSelected);
}

// The list image and the slide container share one trigger per list, while each title has its own
// select and unselect pair.
void AppController::SetListSlideTriggers(Panel& title, std::string_view listTrigger, bool isSelected) {
    if (isSelected) {
        // Takes back the opposite trigger first, so that one still pending cannot undo the
        // selection.
        title.ResetTrigger("UnselectTrigger");
        animatorImgList->SetTrigger(listTrigger);
        animatorPnlSlideContainer->SetTrigger(listTrigger);
        title.SetTrigger("SelectTrigger");
    } else {
        animatorImgList->ResetTrigger(listTrigger);
        animatorPnlSlideContainer->ResetTrigger(listTrigger);
        title.ResetTrigger("SelectTrigger");
        // Also set for a title that was not selected before, since both lists that are not chosen
        // come through here.
        title.SetTrigger("UnselectTrigger");
    }
}

void AppController::UpdateListState(Enums::ListStates newListState) {
    // Records the state alone and sets no triggers.
    listState = newListState;
}

void AppController::BtnNotrufeClicked() {
    // Sets no triggers either; it keeps `listState` in step with the tap, so the next swipe starts
    // from this list. The two handlers below do the same.
    listState = Enums::ListStates::NOTRUFE;
}

void AppController::BtnAngehoerigeClicked() {
    listState = Enums::ListStates::ANGEHOERIGE;
}

void AppController::BtnSonstigeClicked() {
    listState = Enums::ListStates::SONSTIGE;
}

void AppController::LoadAngehoerige() {
    // No stored list and an empty one both add nothing. Entries are added in their stored order.
    if (const auto angehoerige = StorageController::LoadAngehoerige())
        for (const auto& angehoeriger : *angehoerige)
            angehoerigeHinzufuegenController->AddNewAngehoeriger(angehoeriger, true);
}

void AppController::LoadSonstige() {
    if (const auto sonstige = StorageController::LoadSonstige())
        for (const auto& sonstiger : *sonstige)
            sonstigerHinzufuegenController->AddNewSonstiger(sonstiger, true);
}

void AppController::LoadProfil() {
    // The profile travels inside its event; the three events after it carry no data.
    EventController::FireProfilUpdated(StorageController::LoadProfile());
    EventController::FireKrankheitenUpdated();
    EventController::FireAllergienUpdated();
    EventController::FireMedikamenteUpdated();
}

void AppController::EventController_TutorialStateChanged(bool isActive) {
    isTutorialActive = isActive;
}

bool AppController::IsInternetConnectionAvailable() {
    // Every state but NotReachable counts as online. Each call writes a log line, so one start can
    // log it twice.
    const bool isAvailable = platform_.reachability.Current() != Reachability::NotReachable;
    platform_.log.Info(std::string("Internet:") + (isAvailable ? "True" : "False"));
    return isAvailable;
}

float AppController::FrameTime() const {
    // DetectSwipeGesture takes both the start and the end of a swipe from here, so their
    // difference is measured on one clock.
    return static_cast<float>(platform_.frameClock.FrameTime());
}
