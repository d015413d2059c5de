/*
 * Starts the content server as a separate process and checks it from outside, through HTTP
 * answers, exit codes, its log and the files it leaves on disk. The fixture first runs the program
 * with --seed to fill a temporary folder, then starts it again to serve that folder, and reads the
 * chosen port from its first output line. Clients can be made only after that. The last two tests
 * start their own processes because they change the folder or the credentials before the server
 * runs.
 */
#include "TextFiles.h"
#include "contentserver/ServerProcess.h"
#include "platform/files/TemporaryFolder.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <httplib.h>
#include <memory>
#include <mutex>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

const std::string Password = "test-only-Zq8#uV";
// Has to stay below Password: namespace-scope objects of one file are initialised in order of
// definition, and this one copies Password.
const httplib::Params RightForm{{"username", "kavelin"}, {"password", Password}};

// The right credentials and one field more.
httplib::Params WithField(const char* name, std::string value) {
    // Works on a copy, so the shared form stays as it is. Params is a multimap, so adding a name
    // that is already there gives a second field and does not replace the first.
    auto form = RightForm;
    form.emplace(name, std::move(value));
    return form;
}

httplib::Params WithAction(std::string action) {
    return WithField("action", std::move(action));
}

// The records of a count list, in any order.
std::set<std::string> Records(const std::string& countList) {
    std::set<std::string> records;
    std::size_t start = 0;
    while (start < countList.size()) {
        // Without a further ';' find gives npos, which min turns into the text's size, so a last
        // record without a separator is still taken. "a,1;b,2;" gives {"a,1", "b,2"}; empty pieces
        // are dropped.
        const auto end = std::min(countList.find(';', start), countList.size());
        if (end > start)
            records.insert(countList.substr(start, end - start));
        start = end + 1;
    }
    return records;
}

// The whole line has to match. Anything else gives 0, which the tests treat as a server that did
// not start.
int PortOf(const std::string& firstLine) {
    std::smatch match;
    const std::regex listening(R"(listening on http://127\.0\.0\.1:(\d+))");
    return std::regex_match(firstLine, match, listening) ? std::stoi(match[1]) : 0;
}

// A demo content folder served by the real binary on a free loopback port.
class ContentServerBinaryTest : public testing::Test {
protected:
    void SetUp() override {
        // Seeding has to be finished before the server starts on the same folder, hence the Wait.
        // A failed ASSERT here makes googletest skip the test body.
        ServerProcess seeding({"--seed", root().string()}, {}, folder.Path() / "seed.log");
        ASSERT_EQ(seeding.Wait(), 0) << ReadText(folder.Path() / "seed.log");
        // Lies inside the served root but one level above kavelinapp, so a path that climbs out of
        // kavelinapp by one step would reach it.
        WriteText(root() / "secret.txt", "outside the content folder");

        // Port 0 lets the system pick a free port, so nothing depends on a fixed port being
        // unused.
        server = std::make_unique<ServerProcess>(
            std::vector<std::string>{"--root", root().string(), "--port", "0"},
            std::vector<std::string>{"KAVELIN_UPLOAD_PASSWORD=" + Password}, log());
        const auto line = server->FirstLine();
        port = PortOf(line);
        ASSERT_NE(port, 0) << "first line: " << line << "\n" << ReadText(log());
    }

    std::filesystem::path root() const { return folder.Path() / "root"; }
    std::filesystem::path log() const { return folder.Path() / "server.log"; }

    // Each call makes a new client for the current port, so the threads of the concurrent tests
    // each use their own. The timeouts turn a server that hangs into a failed request.
    httplib::Client Client() const {
        httplib::Client client("127.0.0.1", port);
        client.set_connection_timeout(10);
        client.set_read_timeout(10);
        // Targets go out exactly as written, escapes included.
        client.set_url_encode(false);
        return client;
    }

    // A request without any answer becomes -1, which equals no expected status, so a comparison
    // fails instead of reading an empty result.
    int Status(const httplib::Result& result) const { return result ? result->status : -1; }

    // Members are destroyed in reverse order, so the server object goes before the folder that it
    // serves.
    TemporaryFolder folder;
    std::unique_ptr<ServerProcess> server;
    int port = 0;
};

TEST_F(ContentServerBinaryTest, ChecksCredentialsOfUpdatesAndServesReadsWithout) {
    auto client = Client();
    // Reads by POST get the same answer with the right form and with an empty one.
    for (const auto& form : {RightForm, httplib::Params{}}) {
        const auto number = client.Post("/kavelinapp/updatenumber.txt", form);
        ASSERT_EQ(Status(number), 200);
        EXPECT_EQ(number->body, "1");
    }
    EXPECT_EQ(Status(client.Get("/kavelinapp/downloadamount.txt")), 200);
    // Sets the known state 1,2,3 that the refused requests below must leave alone.
    EXPECT_EQ(Status(client.Post("/kavelinapp/updatedownloadamount.php", WithAction("1,2,3"))), 200);

    // In turn: no fields, no password, a password one character too long, one a character too
    // short, and the right password under another name.
    const std::vector<httplib::Params> refused = {
        {},
        {{"username", "kavelin"}},
        {{"username", "kavelin"}, {"password", Password + "x"}},
        {{"username", "kavelin"}, {"password", Password.substr(1)}},
        {{"username", "admin"}, {"password", Password}},
    };
    // Taken by value because each row grows into two requests: one with a system field for the
    // increment, one with an action for the update.
    for (auto form : refused) {
        auto increment = form;
        increment.emplace("system", "Android 14");
        EXPECT_EQ(Status(client.Post("/kavelinapp/incrementdownloadamount.php", increment)), 401)
            << form.size();
        form.emplace("action", "9,9,9");
        EXPECT_EQ(Status(client.Post("/kavelinapp/updatedownloadamount.php", form)), 401) << form.size();
    }
    // Credentials in the query string do not count.
    EXPECT_EQ(Status(client.Post("/kavelinapp/updatedownloadamount.php?username=kavelin&password=" + Password,
                                 httplib::Params{{"action", "9,9,9"}})),
              401);
    // Shows that the refusals also stored nothing. An update let through would read 9,9,9, and an
    // increment for Android raises the first number, giving 2,2,3.
    EXPECT_EQ(client.Get("/kavelinapp/downloadamount.txt")->body, "1,2,3");

    // The log is read only after the server has ended, so that it is complete. Stopping on request
    // must also count as success, exit code 0.
    EXPECT_EQ(server->Stop(), 0);
    const auto logged = ReadText(log());
    EXPECT_NE(logged.find("POST /kavelinapp/updatedownloadamount.php 401"), std::string::npos) << logged;
    // The request with credentials in its query string is what makes this check matter: a log of
    // full request targets would contain them.
    EXPECT_EQ(logged.find(Password), std::string::npos) << "the log holds the password";
}

TEST_F(ContentServerBinaryTest, RefusesTraversalInAnyEncoding) {
    auto client = Client();
    // Plain dots, escaped dots and slashes in both letter cases, a backslash, a double escape
    // (%252e decodes to %2e, and only a second decoding gives a dot), the file's direct path, an
    // escaped absolute path and a NUL byte. They arrive in this form only because Client() turns
    // off URL encoding.
    for (const char* target :
         {"/kavelinapp/../secret.txt", "/kavelinapp/%2e%2e%2fsecret.txt", "/kavelinapp/%2E%2E/secret.txt",
          "/kavelinapp/..%5csecret.txt", "/kavelinapp/%252e%252e%252fsecret.txt", "/secret.txt",
          "/kavelinapp/%2F..%2F..%2Fsecret.txt", "/kavelinapp/%00secret.txt"}) {
        // The POST carries the right credentials, so being logged in must not open these paths
        // either.
        for (const auto& result : {client.Get(target), client.Post(target, RightForm)}) {
            const auto status = Status(result);
            // Either status is accepted as a refusal, but no answer at all (-1) is a failure.
            EXPECT_TRUE(status == 400 || status == 404) << target << " answered " << status;
            EXPECT_TRUE(!result || result->body.find("outside") == std::string::npos) << target;
        }
    }
    // The counterpart: a proper name with an escaped umlaut and space is decoded and served, so
    // escapes as such are not refused.
    const auto banner = client.Post("/kavelinapp/Musterb%C3%A4ckerei%20Salzburg.png", RightForm);
    ASSERT_EQ(Status(banner), 200);
    EXPECT_EQ(banner->get_header_value("Content-Type"), "image/png");
}

TEST_F(ContentServerBinaryTest, RefusesOversizedBodiesAndMalformedCounters) {
    auto client = Client();
    // A long count list, as a year of many advertisers' clicks makes, is well within the limit.
    std::string clicks;
    // 5000 records make 83,890 bytes before form encoding. The exact comparison below also shows
    // that nothing is cut off.
    for (int advertiser = 0; advertiser < 5000; ++advertiser)
        clicks += "Inserent " + std::to_string(advertiser) + ",12;";
    EXPECT_EQ(Status(client.Post("/kavelinapp/updateadclickedamounts.php", WithAction(clicks))), 200);
    EXPECT_EQ(client.Get("/kavelinapp/adclickedamounts.txt")->body, clicks);

    // 2 MiB has to stay above the server's default body limit, since the fixture passes no limit
    // of its own.
    const std::string big(2 * 1024 * 1024, 'x');
    EXPECT_EQ(Status(client.Post("/kavelinapp/updatenumber.txt", big, "application/octet-stream")), 413);
    EXPECT_EQ(Status(client.Post("/kavelinapp/updateadclickedamounts.php", WithAction("Optik,1;" + big))),
              413);

    // Two numbers where three are needed, a region without a count, and a name holding both
    // separators, which if stored as given would add a second record "Lungau,7".
    EXPECT_EQ(Status(client.Post("/kavelinapp/updatedownloadamount.php", WithAction("1,2"))), 400);
    EXPECT_EQ(Status(client.Post("/kavelinapp/updateregionamounts.php", WithAction("Pongau"))), 400);
    EXPECT_EQ(
        Status(client.Post("/kavelinapp/incrementregionamount.php", WithField("name", "Pongau;Lungau,7"))),
        400);
    // The files still hold their seeded contents, so the refused requests wrote nothing.
    EXPECT_EQ(client.Get("/kavelinapp/downloadamount.txt")->body, "0,0,0");
    EXPECT_EQ(client.Get("/kavelinapp/regionamounts.txt")->body, "");

    EXPECT_EQ(Status(client.Post("/kavelinapp/updatedownloadamount.php", WithAction("1200,310,4"))), 200);
    EXPECT_EQ(client.Get("/kavelinapp/downloadamount.txt")->body, "1200,310,4");
    EXPECT_EQ(Status(client.Delete("/kavelinapp/downloadamount.txt")), 405);
}

// Each read sees one complete posted text, never a mix of two or a half-written file.
TEST_F(ContentServerBinaryTest, ConcurrentCounterPostsAreReadWhole) {
    constexpr int Writers = 16;
    constexpr int PostsPerWriter = 20;
    constexpr int Readers = 4;
    constexpr int MaxReadsPerReader = 400;
    // Writer and post number are in every record: text(3, 7) begins "Inserent 3-0,7;Inserent
    // 3-1,7;". A mix of two texts, or a cut one, therefore equals none of the posted texts.
    const auto text = [](int writer, int post) {
        std::string list;
        for (int record = 0; record < 40; ++record)
            list += "Inserent " + std::to_string(writer) + "-" + std::to_string(record) + "," +
                    std::to_string(post) + ";";
        return list;
    };
    // Holds all 16 * 20 = 320 texts, and the empty one for reads that come before the first post.
    std::set<std::string> posted{""};
    for (int writer = 0; writer < Writers; ++writer)
        for (int post = 0; post < PostsPerWriter; ++post)
            posted.insert(text(writer, post));

    // The threads only count and collect; the checks run after the joins. The flag and the counter
    // are atomic because several threads use them at once.
    std::atomic<bool> writing = true;
    std::atomic<int> failedPosts = 0;
    std::mutex readLock;
    std::vector<std::string> bodiesRead;
    std::vector<std::thread> threads;
    for (int reader = 0; reader < Readers; ++reader) {
        threads.emplace_back([&] {
            auto client = Client();
            for (int read = 0; read < MaxReadsPerReader && writing; ++read) {
                const auto result = client.Get("/kavelinapp/adclickedamounts.txt");
                // Taken after the request has returned, so reads still overlap with each other and
                // with the posts; only the shared vector is guarded.
                const std::lock_guard lock(readLock);
                // "<failed>" is not among the posted texts, so a failed read fails the check at
                // the end.
                bodiesRead.push_back(result && result->status == 200 ? result->body : "<failed>");
            }
        });
    }
    std::vector<std::thread> writers;
    for (int writer = 0; writer < Writers; ++writer) {
        // The writer number is captured by value because the loop variable changes while the
        // thread runs. The rest is captured by reference and outlives the threads, which are
        // joined below.
        writers.emplace_back([&, writer] {
            auto client = Client();
            for (int post = 0; post < PostsPerWriter; ++post)
                if (Status(client.Post("/kavelinapp/updateadclickedamounts.php",
                                       WithAction(text(writer, post)))) != 200)
                    ++failedPosts;
        });
    }
    // The order matters: the writers finish first, then the flag ends the readers. Clearing it
    // earlier would let the last posts go unread.
    for (auto& thread : writers)
        thread.join();
    writing = false;
    for (auto& thread : threads)
        thread.join();

    EXPECT_EQ(failedPosts, 0);
    EXPECT_FALSE(bodiesRead.empty());
    for (const auto& body : bodiesRead)
        ASSERT_TRUE(posted.contains(body)) << "read a text never posted: " << body.substr(0, 80);
    // With all posts done, the empty text that was allowed during the run no longer is.
    const auto last = Client().Get("/kavelinapp/adclickedamounts.txt");
    ASSERT_EQ(Status(last), 200);
    EXPECT_TRUE(posted.contains(last->body) && !last->body.empty());
}

// Fifty phones counting at the same moment: every increment counts, in all three counter files, and no
// advertiser's record is lost to another's write.
TEST_F(ContentServerBinaryTest, ConcurrentIncrementsAllCount) {
    constexpr int Clients = 50;
    constexpr int IncrementsPerClient = 40;
    constexpr int Regions = 5;
    // Each client has an advertiser of its own, while ten clients share each region (client 7
    // counts for Region 2). So both new records and repeated changes to one record compete.
    const auto advertiser = [](int client) { return "Inserent " + std::to_string(client); };
    const auto region = [](int client) { return "Region " + std::to_string(client % Regions); };
    std::atomic<int> failed = 0;
    std::vector<std::thread> clients;
    for (int client = 0; client < Clients; ++client) {
        clients.emplace_back([&, client] {
            auto http = Client();
            for (int increment = 0; increment < IncrementsPerClient; ++increment) {
                // The comparison adds 1 for each request not answered with 200.
                failed += Status(http.Post("/kavelinapp/incrementdownloadamount.php",
                                           WithField("system", "Android 14"))) != 200;
                failed += Status(http.Post("/kavelinapp/incrementadclickedamount.php",
                                           WithField("name", advertiser(client)))) != 200;
                failed += Status(http.Post("/kavelinapp/incrementregionamount.php",
                                           WithField("name", region(client)))) != 200;
            }
        });
    }
    for (auto& thread : clients)
        thread.join();

    EXPECT_EQ(failed, 0);
    // Read from disk, not through the server. 50 clients with 40 increments each make "2000,0,0".
    EXPECT_EQ(ReadText(root() / "kavelinapp" / "downloadamount.txt"),
              std::to_string(Clients * IncrementsPerClient) + ",0,0");
    std::set<std::string> clicks;
    for (int client = 0; client < Clients; ++client)
        clicks.insert(advertiser(client) + "," + std::to_string(IncrementsPerClient));
    // Compared as sets, because the order of the records depends on which client came first.
    EXPECT_EQ(Records(ReadText(root() / "kavelinapp" / "adclickedamounts.txt")), clicks);
    std::set<std::string> regions;
    // 50 / 5 * 40 = 400 per region. The integer division is exact only while Clients is a multiple
    // of Regions.
    for (int index = 0; index < Regions; ++index)
        regions.insert(region(index) + "," + std::to_string(Clients / Regions * IncrementsPerClient));
    EXPECT_EQ(Records(ReadText(root() / "kavelinapp" / "regionamounts.txt")), regions);
}

TEST(ContentServerBinary, RemovesTemporaryFilesOfInterruptedUpdatesAtStart) {
    TemporaryFolder folder;
    const auto root = folder.Path() / "root";
    ServerProcess seeding({"--seed", root.string()}, {}, folder.Path() / "seed.log");
    ASSERT_EQ(seeding.Wait(), 0);
    // Has to be written between seeding and start: the seeding creates the folder, and the
    // clean-up under test happens at start.
    const auto stale = root / "kavelinapp" / ".downloadamount.txt.Qx81Za";
    WriteText(stale, "1,2");

    ServerProcess server({"--root", root.string(), "--port", "0"}, {"KAVELIN_UPLOAD_PASSWORD=" + Password},
                         folder.Path() / "server.log");
    // The clean-up must be done by the time the server reports its port, as the next check follows
    // directly.
    ASSERT_NE(PortOf(server.FirstLine()), 0) << ReadText(folder.Path() / "server.log");
    EXPECT_FALSE(std::filesystem::exists(stale));
    // The real counter file, whose name is part of the stale file's name, must survive.
    EXPECT_TRUE(std::filesystem::exists(root / "kavelinapp" / "downloadamount.txt"));
}

TEST(ContentServerBinary, StartsOnlyWithAConfiguredPassword) {
    TemporaryFolder folder;
    const auto root = (folder.Path() / "root").string();
    ServerProcess seeding({"--seed", root}, {}, folder.Path() / "seed.log");
    ASSERT_EQ(seeding.Wait(), 0);

    // Without a password the program has to end by itself, so this waits for the exit code and
    // asks for no port.
    ServerProcess withoutPassword({"--root", root, "--port", "0"}, {}, folder.Path() / "refused.log");
    EXPECT_EQ(withoutPassword.Wait(), 2);
    EXPECT_NE(ReadText(folder.Path() / "refused.log").find("no upload password"), std::string::npos);

    WriteText(folder.Path() / "credentials", "username=uploader\npassword=from-the-file\n");
    // Gets a password from both sources. The two requests below show that the file's one is
    // accepted and the environment's refused.
    ServerProcess fromFile(
        {"--root", root, "--port", "0", "--credentials", (folder.Path() / "credentials").string()},
        {"KAVELIN_UPLOAD_PASSWORD=from-the-environment"}, folder.Path() / "server.log");
    const int port = PortOf(fromFile.FirstLine());
    ASSERT_NE(port, 0) << ReadText(folder.Path() / "server.log");
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(10);
    client.set_read_timeout(10);
    const auto right = client.Post(
        "/kavelinapp/updatedownloadamount.php",
        httplib::Params{{"username", "uploader"}, {"password", "from-the-file"}, {"action", "1,0,0"}});
    EXPECT_EQ(right ? right->status : -1, 200);
    const auto environmentsPassword = client.Post(
        "/kavelinapp/updatedownloadamount.php",
        httplib::Params{{"username", "uploader"}, {"password", "from-the-environment"}, {"action", "2,0,0"}});
    EXPECT_EQ(environmentsPassword ? environmentsPassword->status : -1, 401);
    EXPECT_EQ(fromFile.Stop(), 0);
}

} // namespace
