// AppController's exchange with the content server: the update check with the content download, the
// banner downloads, the default banner and the installation count.
#include "events/EventController.h"
#include "server/ServerProtocol.h"
#include "shell/AppController.h"
#include "storage/StorageController.h"
#include "storage/StoredKeys.h"

#include <string>

namespace {

constexpr std::string_view BannerError = "Error at downloading Werbebanner";

// Banners are waited for in steps of this many seconds while another one is in flight.
constexpr double BannerPollSeconds = 0.1;

} // namespace

void AppController::SetupConnection() {
    form = ServerProtocol::CredentialsForm(settings_.uploadCredentials);
}

void AppController::SetupUploadConnection() {
    uploadForm = ServerProtocol::CredentialsForm(settings_.uploadCredentials);
}

void AppController::CheckForUpdate() {
    tasks_.Start(CheckForUpdateTask());
}

void AppController::VerifyInstallation() {
    tasks_.Start(VerifyInstallationTask());
}

void AppController::DownloadSpecificWerbebanner(const Inserent& inserent) {
    if (bannersInFlight_.insert(inserent.Name).second)
        tasks_.Start(DownloadSpecificWerbebannerTask(inserent));
}

void AppController::EventController_RegionUpdated() {
    DownloadWerbebanner();
}

void AppController::LoadDefaultWerbebanner() {
    // Named like the maker's advertiser entries, whose banner it is.
    const std::string fileName = "Kavelin.png";
    if (kavelinBannerPng.empty() || !platform_.dataDirectory.WriteAtomically(fileName, kavelinBannerPng))
        platform_.log.Error("Error at writing " + fileName);
}

RequestTask AppController::CheckForUpdateTask() {
    auto& store = platform_.store;
    const HttpResponse updateNumber = co_await PostWithForm(ServerProtocol::UpdateNumberPath);
    // Compared as text: any difference, a line end too, is new content.
    if (updateNumber.failed || updateNumber.body == store.GetString(StoredKeys::UpdateNumber, "0")) {
        EventController::FireOfflineOrNoUpdate();
        co_return;
    }

    const HttpResponse regionen = co_await PostWithForm(ServerProtocol::RegionenPath);
    selectedRegion.reset();
    // A list without a single region would leave nothing to choose: the stored one stays.
    const bool holdsRegion = !regionen.failed && !StorageController::RegionenFromText(regionen.body).empty();
    if (holdsRegion) {
        StorageController::DeleteRegionen();
        StorageController::CreateRegionen(regionen.body);
        selectedRegion = StorageController::LoadRegion();
        // The stored region may be gone from the new list: the first one takes its place.
        if (const auto all = StorageController::LoadRegionen(); !selectedRegion && !all.empty()) {
            StorageController::SetRegion(all.front().Id);
            selectedRegion = StorageController::LoadRegion();
        }
    } else {
        platform_.log.Error("Error at downloading Regionen" +
                            (regionen.failed ? regionen.error : "No region"));
    }
    // The region list is filled from the stored regions either way, the built-in ones on a first start.
    EventController::FireDownloadRegionenFinished();

    const HttpResponse inserenten = co_await PostWithForm(ServerProtocol::InserentenPath);
    if (!inserenten.failed) {
        StorageController::DeleteInserenten();
        StorageController::CreateInserenten(inserenten.body);
        EventController::FireDownloadInserentenFinished();
    } else {
        platform_.log.Error("Error at downloading Inserenten" + inserenten.error);
    }

    DownloadWerbebanner();
    // Flushed with the next change, or when the app quits or goes to the background.
    store.SetString(StoredKeys::UpdateNumber, updateNumber.body);
}

void AppController::DownloadWerbebanner() {
    selectedRegion = StorageController::LoadRegion();
    if (!selectedRegion)
        return;
    for (const auto& inserent : StorageController::LoadInserenten())
        if (inserent.IdRegion == selectedRegion->Id)
            DownloadSpecificWerbebanner(inserent);
}

RequestTask AppController::DownloadSpecificWerbebannerTask(Inserent inserent) {
    // However the task ends, the next request for this Name downloads again.
    struct LeaveInFlight {
        std::set<std::string, std::less<>>& inFlight;
        std::string name;
        ~LeaveInFlight() { inFlight.erase(name); }
    } leave{bannersInFlight_, inserent.Name};
    const auto fileName = BannerFileName(inserent);
    if (!fileName)
        co_return;
    while (download && !download->IsDone())
        co_await Wait{BannerPollSeconds};

    auto request = PostWithForm(ServerProtocol::BannerPath(inserent.Name));
    download = request;
    const HttpResponse response = co_await request;
    if (response.failed) {
        platform_.log.Error(std::string(BannerError) + response.error);
        co_return;
    }
    // Stored only as a picture this app wrote itself; anything else keeps the file that was there.
    const auto picture = platform_.pictures.DecodePng(response.body, inserent.Name);
    if (!picture) {
        platform_.log.Error(std::string(BannerError) + "Not a readable picture");
        co_return;
    }
    const auto bytes = platform_.pictures.EncodePng(*picture);
    if (bytes.empty() || !platform_.dataDirectory.WriteAtomically(*fileName, bytes)) {
        platform_.log.Error(std::string(BannerError) + "Could not store " + *fileName);
        co_return;
    }
    EventController::FireDownloadWerbebannerFinished(inserent);
}

RequestTask AppController::VerifyInstallationTask() {
    // One request: the server raises the system's count under its own lock, so installations counted
    // at the same moment all count, and answers with the new installation count text.
    const auto system = platform_.operatingSystem.Description();
    const HttpResponse response = co_await platform_.http.Post(
        Url(ServerProtocol::IncrementDownloadAmountPath),
        ServerProtocol::WithField(uploadForm.value_or(Form{}), ServerProtocol::SystemField, system));
    if (response.failed) {
        platform_.log.Info("There was an error saving data: " + response.error);
        co_return;
    }
    if (!response.body.empty())
        platform_.log.Info("DOWNLOADS" + response.body);
    if (ServerProtocol::RaiseInstallationCount({0, 0, 0}, system)[0] == 1)
        platform_.log.Info("VERIFY 1");
    platform_.store.SetInt(StoredKeys::IsDownloadVerified, 1);
    platform_.store.Flush();
}

std::shared_ptr<HttpRequest> AppController::PostWithForm(std::string_view path) {
    return platform_.http.Post(Url(path), form.value_or(Form{}));
}

std::string AppController::Url(std::string_view path) const {
    return ServerProtocol::Url(settings_.contentServerBaseUrl, path);
}
