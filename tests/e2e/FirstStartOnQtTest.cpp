// The app's first start and a later update on the real Qt platform (QtCore and QtNetwork, no window)
// with the SQLite store, against kavelin-contentserver on a free loopback port.
#include "contentserver/ServerProcess.h"
#include "events/EventController.h"
#include "platform/TimerService.h"
#include "platform/files/FolderDataDirectory.h"
#include "platform/qt/QtEventLoop.h"
#include "platform/qt/QtHttpClient.h"
#include "platform/qt/QtReachability.h"
#include "platform/qt/QtTaskRunner.h"
#include "platform/sim/SimAppLifecycle.h"
#include "platform/sim/SimInput.h"
#include "platform/sim/SimLog.h"
#include "platform/sim/SimOperatingSystem.h"
#include "platform/sim/SimPictureCodec.h"
#include "platform/sim/SimRandom.h"
#include "platform/sim/SimUrlOpener.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "screen/MainScreen.h"
#include "storage/StorageController.h"
#include "storage/StoredKeys.h"

#include <QElapsedTimer>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

namespace {

const std::string Password = "e2e-upload-password";

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

class ElapsedFrameClock : public FrameClock {
public:
    ElapsedFrameClock() { elapsed_.start(); }
    double FrameTime() const override { return static_cast<double>(elapsed_.elapsed()) / 1000.0; }

private:
    QElapsedTimer elapsed_;
};

// One start of the app on the data folder: the Qt network, timers and event loop; the device parts
// that a start without a window needs from the simulator.
class AppOnQt {
public:
    AppOnQt(const std::filesystem::path& folder, const std::string& serverUrl)
        : dataDirectory_(tasks_, folder / "data")
        , store_((folder / "kavelin.sqlite").string(), log_) {
        settings_.contentServerBaseUrl = serverUrl;
        settings_.uploadCredentials.password = Password;
        operatingSystem_.SetDescription("Android 14");
        EventController::Reset();
        StorageController::Configure(store_, dataDirectory_, settings_);
        store_.SetInt(StoredKeys::Nutzungsbedingungen, 1);
        store_.Flush();
        screen_ = BuildMainScreen(platform_, settings_);
        screen_->Start();
        screen_->Tick();
    }
    ~AppOnQt() {
        screen_.reset();
        EventController::Reset();
        StorageController::Reset();
    }

    // Runs the event loop until the start's requests are answered and the banners stored.
    bool SettlesWith(const std::string& updateNumber, std::size_t bannerCount) {
        return DriveEventsUntil([&] {
            return store_.GetString(StoredKeys::UpdateNumber) == updateNumber &&
                   store_.GetInt(StoredKeys::IsDownloadVerified) == 1 &&
                   dataDirectory_.List().size() == bannerCount;
        });
    }

    KeyValueStore& Store() { return store_; }
    DataDirectory& Files() { return dataDirectory_; }
    const SimLog& Log() const { return log_; }

private:
    Settings settings_;
    QtTaskRunner tasks_;
    TimerService timers_{tasks_};
    QtHttpClient http_{settings_.requestTimeoutSeconds, settings_.maxResponseBytes,
                       settings_.requestDeadlineSeconds};
    QtReachability reachability_;
    SimLog log_;
    FolderDataDirectory dataDirectory_;
    SqliteKeyValueStore store_;
    SimOperatingSystem operatingSystem_;
    SimPictureCodec pictures_;
    SimUrlOpener urlOpener_;
    SimAppLifecycle lifecycle_;
    SimRandom random_;
    SimInput input_;
    ElapsedFrameClock frameClock_;
    Platform platform_{store_,           http_,      tasks_,     timers_,    dataDirectory_, reachability_,
                       operatingSystem_, pictures_,  urlOpener_, lifecycle_, random_,        log_,
                       input_,           frameClock_};
    std::unique_ptr<Screen> screen_;
};

class FirstStartOnQt : public testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("kavelin-e2e-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        ASSERT_EQ(ServerProcess({"--seed", (folder / "content").string()}, {}, folder / "seed.log").Wait(),
                  0);
        server = std::make_unique<ServerProcess>(
            std::vector<std::string>{"--root", (folder / "content").string(), "--port", "0"},
            std::vector<std::string>{"KAVELIN_UPLOAD_PASSWORD=" + Password}, folder / "server.log");
        const auto line = server->FirstLine();
        ASSERT_EQ(line.rfind("listening on ", 0), 0u) << line;
        serverUrl = line.substr(std::string("listening on ").size());
    }
    void TearDown() override {
        server.reset();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path Content(const std::string& file) const {
        return folder / "content" / "kavelinapp" / file;
    }

    std::filesystem::path folder;
    std::unique_ptr<ServerProcess> server;
    std::string serverUrl;
};

TEST_F(FirstStartOnQt, FetchesTheContentCountsTheInstallationAndTakesAnUpdate) {
    {
        AppOnQt app(folder / "app", serverUrl);
        // The selected region's four advertisers: the maker and three of the demo.
        ASSERT_TRUE(app.SettlesWith("1", 4)) << "the start did not settle";
        EXPECT_EQ(app.Store().GetString(StoredKeys::Regionen), ReadFile(Content("regionen.txt")));
        EXPECT_EQ(app.Store().GetString(StoredKeys::Inserenten), ReadFile(Content("inserenten.txt")));
        EXPECT_EQ(app.Store().GetString(StoredKeys::Region), "5");
        EXPECT_EQ(app.Files().List(),
                  (std::vector<std::string>{"Beispiel-Optik Gmunden.png", "Kavelin.png",
                                            "Musterbäckerei Gmunden.png", "Tischlerei Muster Gmunden.png"}));
        SimPictureCodec codec;
        EXPECT_TRUE(
            codec.DecodePng(ReadFile(folder / "app" / "data" / "Musterbäckerei Gmunden.png"), "banner"));
        EXPECT_EQ(ReadFile(Content("downloadamount.txt")), "1,0,0");
        for (const auto& line : app.Log().Lines())
            EXPECT_NE(line.level, "error") << line.text;
    }

    // The operator publishes a new advertiser list for the region and a new update number.
    WriteFile(Content("inserenten.txt"), "1,5,Kavelin,00442079460000,https://www.kavelin.example;"
                                         "30,5,Neu in Gmunden,00442079460030,https://www.example.org/neu;");
    std::filesystem::copy_file(Content("Kavelin.png"), Content("Neu in Gmunden.png"));
    WriteFile(Content("updatenumber.txt"), "2");
    {
        AppOnQt app(folder / "app", serverUrl);
        ASSERT_TRUE(app.SettlesWith("2", 2)) << "the update did not settle";
        EXPECT_EQ(app.Files().List(), (std::vector<std::string>{"Kavelin.png", "Neu in Gmunden.png"}));
        // Counted once: the second start leaves the server's count alone.
        EXPECT_EQ(ReadFile(Content("downloadamount.txt")), "1,0,0");
    }
}

} // namespace
