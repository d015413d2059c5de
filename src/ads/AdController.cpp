#include "ads/AdController.h"

#include "ads/AdClickCount.h"
#include "ads/Banners.h"
#include "ads/ScreenTable.h"
#include "events/EventController.h"
#include "storage/StorageController.h"

namespace {

constexpr std::string_view NextAdName = "NextAd";

} // namespace

void AdController::attach() {
    lstAnimator.clear();
    for (const auto& screen : ScreenTable)
        lstAnimator.push_back(this->*screen.field);
    state = ToInt(ScreenNumber::Main);

    lstAds.clear();
    EventController::DownloadInserentenFinished.Subscribe(DownloadInserentenFinishedEventHandler(
        this, &AdController::EventController_DownloadInserentenFinished));
    EventController::RegionUpdated.Subscribe(
        RegionUpdatedEventHandler(this, &AdController::EventController_RegionUpdated));
    EventController::OfflineOrNoUpdate.Subscribe(
        OfflineOrNoUpdateEventHandler(this, &AdController::EventController_OfflineOrNoUpdate));
    EventController::DownloadWerbebannerFinished.Subscribe(DownloadWerbebannerFinishedEventHandler(
        this, &AdController::EventController_DownloadWerbebannerFinished));
}

void AdController::SetVisible() {
    animatorPnlAds->SetTrigger("ShowTrigger");
}

void AdController::AdClicked() {
    HideCurrent();
    animAdDetails->Show();
    // The details are those of the advertiser whose banner is shown, not of another one of the same
    // name. The placeholder stands for no advertiser: it leads to the app maker's own details and
    // counts no click.
    if (!shownInserent_) {
        const auto region = StorageController::LoadRegion();
        EventController::FireShowAdDetails(StorageController::MakerInserent(region ? region->Id : ""));
        return;
    }
    tasks_.Start(UpdateAdClickedAmount(platform_.http, settings_, *shownInserent_));
    EventController::FireShowAdDetails(*shownInserent_);
}

void AdController::NextAd() {
    if (adIndex == lstAds.size())
        adIndex = 0;
    if (lstAds.empty())
        return;
    // A banner still missing is asked for again each time its placeholder comes on screen online.
    const bool isMissing = lstAds.at(adIndex)->name == defaultSprite->name;
    if (isMissing && platform_.reachability.Current() != Reachability::NotReachable)
        UpdateWerbebanner(lstInserenten.at(adIndex));
    ShowBanner(lstAds.at(adIndex), isMissing ? std::nullopt : std::optional(lstInserenten.at(adIndex)));
    ++adIndex;
}

void AdController::ShowBanner(PictureRef picture, std::optional<Inserent> inserent) {
    imgAd->SetPicture(std::move(picture));
    shownInserent_ = std::move(inserent);
}

void AdController::LoadWerbebanner() {
    lstAds.clear();
    if (!StorageController::LoadRegion())
        return;
    lstInserenten = Banners::InserentenOfSelectedRegion();
    // A region without advertisers shows none: not the banner of the region before, to be tapped.
    if (lstInserenten.empty())
        ShowBanner(defaultSprite, std::nullopt);
    const int count = static_cast<int>(lstInserenten.size());
    adIndex = count > 0 ? static_cast<std::size_t>(platform_.random.Range(0, count)) : 0;
    lstAds.assign(lstInserenten.size(), defaultSprite);
    platform_.timers.scheduleRepeating(this, std::string(NextAdName), 0, NextAdPeriodSeconds,
                                       [this] { NextAd(); });
    for (const auto& inserent : lstInserenten)
        UpdateWerbebanner(inserent);
}

void AdController::RestartRotation() {
    platform_.timers.cancelScheduled(this, NextAdName);
    LoadWerbebanner();
}

void AdController::EventController_DownloadInserentenFinished() {
    RestartRotation();
}

void AdController::EventController_RegionUpdated() {
    RestartRotation();
}

void AdController::EventController_OfflineOrNoUpdate() {
    RestartRotation();
}

void AdController::EventController_DownloadWerbebannerFinished(const Inserent& inserent) {
    UpdateWerbebanner(inserent);
}

void AdController::UpdateWerbebanner(const Inserent& inserent) {
    tasks_.Start(UpdateWerbebannerTask(inserent));
}

RequestTask AdController::UpdateWerbebannerTask(Inserent inserent) {
    if (!Banners::PositionOf(lstInserenten, inserent))
        co_return;
    auto bytes = co_await Banners::ReadFile(platform_.dataDirectory, inserent);
    auto picture = Banners::PictureOf(platform_.pictures, std::move(bytes), inserent);
    if (!picture) {
        // A file that is missing or no picture is fetched again; once stored, this task runs again.
        appController->DownloadSpecificWerbebanner(inserent);
        co_return;
    }
    // The rotation may have been rebuilt meanwhile: the picture goes where its advertiser is now.
    const auto position = Banners::PositionOf(lstInserenten, inserent);
    if (!position || *position >= lstAds.size())
        co_return;
    lstAds[*position] = picture;
    // The placeholder on screen for this advertiser gives way at once.
    if (adIndex == *position + 1)
        ShowBanner(std::move(picture), lstInserenten[*position]);
}

void AdController::tick() {
    if (platform_.input.BackKeyPressed())
        GoBack();
}

void AdController::UpdateState(int newState) {
    if (newState >= 0 && newState < ScreenCount)
        state = newState;
}

Panel* AdController::PanelOf(ScreenNumber number) {
    return this->*ScreenRowOf(number).field;
}

void AdController::HideCurrent() {
    if (auto* current = lstAnimator.at(static_cast<std::size_t>(state)))
        current->Hide();
}

void AdController::GoBack() {
    // Where the back key leads from each screen: one step back along the path that led there.
    const auto showThenHide = [this](ScreenNumber target) {
        PanelOf(target)->Show();
        HideCurrent();
        state = ToInt(target);
    };
    const auto hideThenShow = [this](ScreenNumber target) {
        HideCurrent();
        PanelOf(target)->Show();
        state = ToInt(target);
    };
    using enum ScreenNumber;
    switch (static_cast<ScreenNumber>(state)) {
    case Main:
        if (animatorPnlMenu && animatorPnlMenu->State() != "Hidden")
            return animatorPnlMenu->Hide();
        platform_.lifecycle.MoveToBackground();
        return;
    case Nutzungsbedingungen:
        platform_.lifecycle.MoveToBackground();
        return;
    case AngehoerigenHinzufuegen:
    case SonstigenHinzufuegen:
        return showThenHide(ListeAuswaehlen);
    case AngehoerigenBearbeiten:
        return showThenHide(AngehoerigerDetails);
    case SonstigenBearbeiten:
        return showThenHide(SonstigeDetails);
    case ProfilBearbeiten:
        return showThenHide(Profil);
    case KrankheitHinzufuegen:
    case KrankheitBearbeiten:
    case AllergieHinzufuegen:
    case AllergieBearbeiten:
    case MedikamentHinzufuegen:
    case MedikamentBearbeiten:
        return hideThenShow(ProfilBearbeiten);
    case KrankheitDetails:
    case AllergieDetails:
    case MedikamentDetails:
        return hideThenShow(Profil);
    case Datenschutzrichtlinie:
        return hideThenShow(Ueber);
    case NotrufSms:
        return showThenHide(notrufSmsZurueck);
    default:
        return showThenHide(Main);
    }
}
