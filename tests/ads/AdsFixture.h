#pragma once

#include "events/EventController.h"
#include "server/ServerProtocol.h"
#include "shell/MainScreenFixture.h"

#include <string>
#include <vector>

// The real main screen with advertisers of two regions stored and region "5" selected. Banner files
// are written on purpose; a missing one stays missing, since the device is offline unless a test says.
class AdsFixture : public MainScreenFixture {
protected:
    static constexpr const char* Banner = "Main/imgAd";
    static constexpr const char* Rows = "AlleInserenten/transformAlleInserentenContent";
    static constexpr const char* Placeholder = "Ersatzwerbebanner";

    AdsFixture() {
        StorageController::CreateRegionen("5,Gmunden;7,Kufstein");
        StorageController::SetRegion("5");
        StoreInserenten("1,5,Bäckerei,0662 1,https://baeckerei.example;"
                        "2,7,Fremd,0662 2,https://fremd.example;"
                        "3,5,Optik,0662 3,https://optik.example;"
                        "4,5,Tischlerei,0662 4,https://tischlerei.example");
    }

    // Replaces the stored advertisers; the banner files of the old ones go with them.
    static void StoreInserenten(const std::string& text) {
        StorageController::DeleteInserenten();
        StorageController::CreateInserenten(text);
    }
    // A small banner file of the advertiser's Name, as a finished download leaves it.
    void WriteBanner(const std::string& name) {
        const Picture picture{name, 2, 1, std::vector<std::uint8_t>(8, 200), {}};
        ASSERT_TRUE(
            platform.dataDirectory.WriteAtomically(name + ".png", platform.pictures.EncodePng(picture)));
    }
    void WriteBanners(const std::vector<std::string>& names) {
        for (const auto& name : names)
            WriteBanner(name);
    }
    // The first stored advertiser of that Name.
    static Inserent Named(const std::string& name) {
        for (const auto& inserent : StorageController::LoadInserenten())
            if (inserent.Name == name)
                return inserent;
        ADD_FAILURE() << "no advertiser " << name;
        return {};
    }
    // The banner file arrives, as a finished download announces it.
    void BannerArrives(const std::string& name) {
        WriteBanner(name);
        EventController::FireDownloadWerbebannerFinished(Named(name));
        platform.clock.RunDue();
    }
    void SetOnline() { platform.reachability.Set(Reachability::ReachableViaLocalAreaNetwork); }

    // Starts the app and lets what is due at once run: the first rotation step and the file reads.
    void StartAndSettle() {
        Start();
        platform.clock.RunDue();
    }
    // The banner shown at the first step and at each of the `steps` rotation steps after it.
    std::vector<std::string> BannersOverSteps(int steps) {
        std::vector<std::string> shown{PictureName(Banner)};
        for (int i = 0; i < steps; ++i) {
            platform.clock.advance(7);
            shown.push_back(PictureName(Banner));
        }
        return shown;
    }

    // The requests of one path, in order.
    std::vector<RecordedRequest> RequestsOf(std::string_view path) const {
        std::vector<RecordedRequest> found;
        for (const auto& request : platform.http.Requests())
            if (request.path == path)
                found.push_back(request);
        return found;
    }
    Form Credentials() const { return {{"username", "kavelin"}, {"password", "pw-from-settings"}}; }
    std::vector<std::string> RowNames() const { return ObjectNames(Rows); }
    std::vector<std::string> RowPictures() const {
        std::vector<std::string> pictures;
        for (const auto* row : Get(Rows).Children())
            pictures.push_back(dynamic_cast<const Button&>(*row).PictureName());
        return pictures;
    }
};
