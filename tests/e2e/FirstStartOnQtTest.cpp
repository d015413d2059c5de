// The app's first start and a later update: the window app exactly as `kavelin` runs it (offscreen),
// against kavelin-contentserver on a free loopback port.
#include "WindowApp.h"
#include "contentserver/ServerProcess.h"
#include "events/EventController.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/qt/QtEventLoop.h"
#include "platform/qt/QtOperatingSystem.h"
#include "platform/qt/bridge/NodePictureProvider.h"
#include "platform/sim/SimLog.h"
#include "platform/sim/SimPictureCodec.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "server/ServerProtocol.h"
#include "storage/StoredKeys.h"

#include <QLoggingCategory>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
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

// The app's errors, as it logs them to Qt: warnings of its "kavelin" category.
QStringList appErrors;

void CollectAppErrors(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && context.category && std::string_view(context.category) == "kavelin")
        appErrors.append(message);
}

QQuickItem* FindItem(QQuickItem* item, const QString& objectName) {
    if (item->objectName() == objectName)
        return item;
    for (auto* child : item->childItems())
        if (auto* found = FindItem(child, objectName))
            return found;
    return nullptr;
}

// One start of the app on the data folder, with its terms of use accepted before and the content
// server's upload password in the folder's settings file.
class AppOnQt {
public:
    AppOnQt(const std::filesystem::path& folder, const std::string& serverUrl) {
        std::filesystem::create_directories(folder);
        {
            SimLog log;
            SqliteKeyValueStore store((folder / "kavelin.sqlite").string(), log);
            store.SetInt(StoredKeys::Nutzungsbedingungen, 1);
            store.Flush();
        }
        WriteFile(folder / "settings.ini", "upload_password = " + Password + "\n");
        appErrors.clear();
        previousHandler_ = qInstallMessageHandler(CollectAppErrors);
        EventController::Reset();
        AppOptions options;
        options.dataDirectory = folder.string();
        options.serverUrl = serverUrl;
        app_ = std::make_unique<WindowApp>(options, folder);
        started_ = app_->Start();
    }
    ~AppOnQt() {
        app_.reset();
        EventController::Reset();
        qInstallMessageHandler(previousHandler_);
    }

    bool Started() const { return started_; }
    // Runs the event loop until the start's requests are answered and the banners stored.
    bool SettlesWith(const std::string& updateNumber, std::size_t bannerCount) {
        return DriveEventsUntil([&] {
            return Store().GetString(StoredKeys::UpdateNumber) == updateNumber &&
                   Store().GetInt(StoredKeys::IsDownloadVerified) == 1 &&
                   Files().List().size() == bannerCount;
        });
    }

    KeyValueStore& Store() { return app_->Store(); }
    DataDirectory& Files() { return app_->Files(); }
    // The window's item of that widget id, among the items drawn; none when the window has none.
    QQuickItem* Item(const QString& id) const {
        return app_->Window() ? FindItem(app_->Window()->contentItem(), id) : nullptr;
    }

private:
    QtMessageHandler previousHandler_ = nullptr;
    std::unique_ptr<WindowApp> app_;
    bool started_ = false;
};

// The installation counts after this machine's installation was counted once.
std::string CountedOnce() {
    return ServerProtocol::FormatInstallationCount(
        ServerProtocol::RaiseInstallationCount({0, 0, 0}, QtOperatingSystem().Description()));
}

class FirstStartOnQt : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(ServerProcess({"--seed", (folder / "content").string()}, {}, folder / "seed.log").Wait(),
                  0);
        server = std::make_unique<ServerProcess>(
            std::vector<std::string>{"--root", (folder / "content").string(), "--port", "0"},
            std::vector<std::string>{"KAVELIN_UPLOAD_PASSWORD=" + Password}, folder / "server.log");
        const auto line = server->FirstLine();
        ASSERT_EQ(line.rfind("listening on ", 0), 0u) << line;
        serverUrl = line.substr(std::string("listening on ").size());
    }
    void TearDown() override { server.reset(); }

    std::filesystem::path Content(const std::string& file) const {
        return folder / "content" / "kavelinapp" / file;
    }

    TemporaryFolder temporary;
    std::filesystem::path folder = temporary.Path();
    std::unique_ptr<ServerProcess> server;
    std::string serverUrl;
};

TEST_F(FirstStartOnQt, FetchesTheContentCountsTheInstallationAndTakesAnUpdate) {
    {
        AppOnQt app(folder / "app", serverUrl);
        ASSERT_TRUE(app.Started());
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
        EXPECT_EQ(ReadFile(Content("downloadamount.txt")), CountedOnce());
        EXPECT_TRUE(appErrors.isEmpty()) << appErrors.join("\n").toStdString();
    }

    // The operator publishes a new advertiser list for the region and a new update number.
    WriteFile(Content("inserenten.txt"), "1,5,Kavelin,00442079460000,https://www.kavelin.example;"
                                         "30,5,Neu in Gmunden,00442079460030,https://www.example.org/neu;");
    std::filesystem::copy_file(Content("Kavelin.png"), Content("Neu in Gmunden.png"));
    WriteFile(Content("updatenumber.txt"), "2");
    {
        AppOnQt app(folder / "app", serverUrl);
        ASSERT_TRUE(app.Started());
        ASSERT_TRUE(app.SettlesWith("2", 2)) << "the update did not settle";
        EXPECT_EQ(app.Files().List(), (std::vector<std::string>{"Kavelin.png", "Neu in Gmunden.png"}));
        // Counted once: the second start leaves the server's count alone.
        EXPECT_EQ(ReadFile(Content("downloadamount.txt")), CountedOnce());
    }
}

TEST_F(FirstStartOnQt, TheBannerShowsADownloadedPictureAndATapOnItIsCountedOnTheServer) {
    AppOnQt app(folder / "app", serverUrl);
    ASSERT_TRUE(app.Started());
    ASSERT_TRUE(app.SettlesWith("1", 4)) << "the start did not settle";
    auto* bar = app.Item("Main/animatorPnlAds");
    auto* banner = app.Item("Main/btnAd");
    ASSERT_TRUE(bar && banner);

    // A picture with pixels comes from the image provider: a banner file the start downloaded.
    const auto shownFromFile = [bar] {
        const auto* front = bar->property("front").value<QQuickItem*>();
        constexpr int ready = 1; // QQuickImage::Ready
        return front && front->property("source").toUrl().host() == NodePictureProvider::Name &&
               front->property("status").toInt() == ready;
    };
    ASSERT_TRUE(DriveEventsUntil(shownFromFile)) << "the bar shows no downloaded banner";
    const auto name = banner->property("text").toString().remove("Werbung: ").toStdString();

    ASSERT_TRUE(QMetaObject::invokeMethod(banner, "clicked"));
    const auto expected = name + ",1";
    EXPECT_TRUE(DriveEventsUntil([&] { return ReadFile(Content("adclickedamounts.txt")) == expected; }))
        << ReadFile(Content("adclickedamounts.txt")) << " instead of " << expected;
    EXPECT_TRUE(app.Item("AdDetails")->property("shown").toBool());
    EXPECT_TRUE(appErrors.isEmpty()) << appErrors.join("\n").toStdString();
}

} // namespace
