/*
 * Checks the recorders that sit between the app and its platform, noting calls and passing them on
 * to the device behind. The network recorder can also be switched offline; it then answers
 * requests itself with a failure and still notes them. Answers arrive through the device's clock,
 * so a test has to advance it before it reads a result.
 */
#include "automation/PlatformRecorders.h"

#include "platform/sim/SimPlatform.h"

#include <gtest/gtest.h>

namespace {

// The simulated platform stands in for the real one behind the recorders.
class PlatformRecordersTest : public testing::Test {
protected:
    // Declared first because the recorders are built from its members.
    SimPlatform device;
    PlatformRecorders recorders{RecordingLog(device.log), RecordingUrlOpener(device.urlOpener),
                                RecordingAppLifecycle(device.lifecycle),
                                RecordingNetwork(device.http, device.reachability, device.clock)};
};

TEST_F(PlatformRecordersTest, KeepWhatTheyPassOn) {
    recorders.log.Info("Internet:True");
    recorders.log.Error("kaputt");
    recorders.urlOpener.OpenUrl("tel://144");
    recorders.lifecycle.MoveToBackground();
    recorders.lifecycle.Quit();

    const std::vector<LogLine> lines{{"info", "Internet:True"}, {"error", "kaputt"}};
    EXPECT_EQ(recorders.log.Lines(), lines);
    EXPECT_EQ(device.log.Lines(), lines);
    EXPECT_EQ(recorders.urlOpener.OpenedUrls(), device.urlOpener.OpenedUrls());
    EXPECT_EQ(recorders.lifecycle.BackgroundCount(), 1);
    EXPECT_TRUE(recorders.lifecycle.HasQuit());
    EXPECT_TRUE(device.lifecycle.HasQuit());
}

TEST_F(PlatformRecordersTest, OfflineRequestsFailLaterWithoutReachingTheNetwork) {
    device.http.Answer("/kavelinapp/updatenumber.txt", "7");
    auto online =
        recorders.network.Post("http://server/kavelinapp/updatenumber.txt?x=1", {{"username", "u"}});
    // The post above was made while online and keeps its answer; only requests made from here on
    // fail.
    recorders.network.SetOnline(false);
    EXPECT_EQ(recorders.network.Current(), Reachability::NotReachable);
    auto offline = recorders.network.Get("http://server/kavelinapp/regionen.txt");
    EXPECT_FALSE(offline->IsDone()) << "answers never arrive inside Get";

    // Zero seconds are enough: both answers are already due and wait only for the clock to run.
    device.clock.advance(0);
    EXPECT_EQ(online->GetResult().body, "7");
    EXPECT_TRUE(offline->GetResult().failed);
    EXPECT_EQ(offline->GetResult().error, NetworkUnreachableError);
    // Only the post reached the device, yet the recorder lists both requests, with host and query
    // cut from the path.
    EXPECT_EQ(device.http.Requests().size(), 1u);
    const std::vector<RecordedRequest> recorded{{"POST", "/kavelinapp/updatenumber.txt", {{"username", "u"}}},
                                                {"GET", "/kavelinapp/regionen.txt", {}}};
    EXPECT_EQ(recorders.network.Requests(), recorded);

    recorders.network.SetOnline(true);
    EXPECT_EQ(recorders.network.Current(), device.reachability.Current());
}

} // namespace
