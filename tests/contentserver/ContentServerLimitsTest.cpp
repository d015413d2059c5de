/*
 * Starts the server with small limits passed on its command line and checks how it answers or
 * drops clients that break them. ServedFolder seeds a folder, starts the server on it and offers
 * the port; each test asserts that the port is not 0 before going on. RawConnection sends the
 * exact bytes, including broken or unfinished requests, while ServedFolder::Get is an ordinary
 * client that shows whether the server still serves others.
 */
#include "TextFiles.h"
#include "contentserver/HttpLimits.h"
#include "contentserver/RawConnection.h"
#include "contentserver/ServerProcess.h"
#include "platform/files/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

const std::string Password = "test-only-Zq8#uV";

// The real binary over a demo folder, with the given limits.
class ServedFolder {
public:
    // googletest's ASSERT macros cannot be used in a constructor, so a failure shows as port()
    // staying 0, both when seeding fails and when the first line does not match.
    explicit ServedFolder(std::vector<std::string> limits) {
        ServerProcess seeding({"--seed", root().string()}, {}, folder_.Path() / "seed.log");
        if (seeding.Wait() != 0)
            return;
        std::vector<std::string> arguments{"--root", root().string(), "--port", "0"};
        // The limits follow the fixed arguments; with an empty list the server runs on its
        // defaults.
        arguments.insert(arguments.end(), limits.begin(), limits.end());
        server_ = std::make_unique<ServerProcess>(
            arguments, std::vector<std::string>{"KAVELIN_UPLOAD_PASSWORD=" + Password}, log());
        std::smatch match;
        const auto line = server_->FirstLine();
        if (std::regex_match(line, match, std::regex(R"(listening on http://127\.0\.0\.1:(\d+))")))
            port_ = std::stoi(match[1]);
    }

    int port() const { return port_; }
    std::filesystem::path root() const { return folder_.Path() / "root"; }
    std::filesystem::path log() const { return folder_.Path() / "server.log"; }

    // A request as an app sends it, with a generous bound.
    int Get(const std::string& path) const {
        httplib::Client client("127.0.0.1", port_);
        client.set_connection_timeout(10);
        client.set_read_timeout(10);
        const auto result = client.Get(path);
        return result ? result->status : -1;
    }

private:
    // Declared before server_, so it is destroyed after it and the folder outlives the server
    // object.
    TemporaryFolder folder_;
    std::unique_ptr<ServerProcess> server_;
    int port_ = 0;
};

// A response without a line end comes back whole, and an empty one stays empty, so a missing
// answer shows up as a mismatch.
std::string StatusLine(const std::string& response) {
    return response.substr(0, response.find("\r\n"));
}

std::string Fields(int count) {
    std::string fields;
    for (int i = 0; i < count; ++i)
        fields += "X-Field-" + std::to_string(i) + ": 1\r\n";
    return fields;
}

TEST(ContentServerLimits, RefusesEachBrokenLimitWithItsStatus) {
    // Low enough for short requests to cross them. Rows either stay below a limit or go over just
    // the one they name.
    const ServedFolder served(
        {"--max-header-bytes", "1024", "--max-header-fields", "10", "--max-body-bytes", "1000"});
    ASSERT_NE(served.port(), 0) << ReadText(served.log());
    const std::string get = "GET /kavelinapp/updatenumber.txt HTTP/1.1\r\nHost: a\r\nConnection: close\r\n";
    const std::string post = "POST /kavelinapp/updatenumber.txt HTTP/1.1\r\nHost: a\r\nConnection: close\r\n";
    // Writes one chunk of a chunked body: the size in hex, the data, a line end. chunk(600) starts
    // with "258", chunk(400) with "190".
    const auto chunk = [](std::size_t size) {
        char hex[32];
        std::snprintf(hex, sizeof hex, "%zx\r\n", size);
        return hex + std::string(size, 'x') + "\r\n";
    };
    struct Row {
        const char* what;
        std::string request;
        const char* statusLine;
    };
    // Fields(10) comes on top of Host and Connection, making 12 fields against a limit of 10. Two
    // chunks of 600 bytes each fit, but their sum of 1200 breaks the limit of 1000, so the server
    // has to add them up; 400 + 400 = 800 passes.
    const std::vector<Row> rows = {
        {"within every limit", get + "\r\n", "HTTP/1.1 200 OK"},
        {"a header over its size", get + "X-Long: " + std::string(2000, 'x') + "\r\n\r\n",
         "HTTP/1.1 431 Request Header Fields Too Large"},
        {"too many header fields", get + Fields(10) + "\r\n", "HTTP/1.1 431 Request Header Fields Too Large"},
        {"a negative length", post + "Content-Length: -5\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"a declared length over the limit", post + "Content-Length: 5000\r\n\r\n" + std::string(5000, 'x'),
         "HTTP/1.1 413 Payload Too Large"},
        {"chunks over the limit",
         post + "Transfer-Encoding: chunked\r\n\r\n" + chunk(600) + chunk(600) + "0\r\n\r\n",
         "HTTP/1.1 413 Payload Too Large"},
        {"chunks within the limit",
         post + "Transfer-Encoding: chunked\r\n\r\n" + chunk(400) + chunk(400) + "0\r\n\r\n",
         "HTTP/1.1 200 OK"},
        {"no request line", "HELLO\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"a malformed form",
         post + "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 12\r\n\r\nusername=%zz",
         "HTTP/1.1 400 Bad Request"},
        {"another method",
         "PUT /kavelinapp/updatenumber.txt HTTP/1.1\r\nHost: a\r\nConnection: close\r\nContent-Length: "
         "0\r\n\r\n",
         "HTTP/1.1 405 Method Not Allowed"},
    };
    // A new connection for each row, so that unread bytes of a refused request cannot spoil the
    // next. Reading ends when the server closes, which it must also do for "HELLO", where no
    // header asks for it.
    for (const auto& row : rows) {
        RawConnection connection(served.port());
        ASSERT_TRUE(connection.connected());
        connection.Send(row.request);
        EXPECT_EQ(StatusLine(connection.ReadUntilClosed()), row.statusLine) << row.what;
    }
    // After all the refusals, a normal request is still served.
    EXPECT_EQ(served.Get("/kavelinapp/updatenumber.txt"), 200);
}

TEST(ContentServerLimits, AnswersHeadAsGetWithoutTheBody) {
    const ServedFolder served({});
    ASSERT_NE(served.port(), 0) << ReadText(served.log());
    RawConnection connection(served.port());
    // Kept alive: a body after the HEAD answer would be read as the start of the next answer.
    connection.Send("HEAD /kavelinapp/updatenumber.txt HTTP/1.1\r\nHost: a\r\n\r\n"
                    "GET /kavelinapp/updatenumber.txt HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n");
    const auto received = connection.ReadUntilClosed();
    const std::string headers = "Content-Type: text/plain; charset=utf-8\r\nContent-Length: 1\r\n";
    // Compares every byte: the HEAD answer declares one byte but is followed at once by the next
    // status line, and only the GET answer ends in the body "1".
    EXPECT_EQ(received, "HTTP/1.1 200 OK\r\n" + headers + "\r\n" + "HTTP/1.1 200 OK\r\n" + headers +
                            "Connection: close\r\n\r\n1");
}

TEST(ContentServerLimits, ClosesConnectionsThatTakeTooLong) {
    // One second each, far below the 20 seconds that RawConnection waits, so a connection still
    // open at that bound means the limit did not work.
    const ServedFolder served({"--header-seconds", "1", "--body-seconds", "1", "--idle-seconds", "1"});
    ASSERT_NE(served.port(), 0) << ReadText(served.log());

    RawConnection slowHeader(served.port());
    // The header is left unfinished and a byte follows every tenth of a second. A limit that
    // started anew with each byte would never close this connection; it has to cover the whole
    // header.
    slowHeader.Send("GET /kavelinapp/updatenumber.txt HTTP/1.1\r\nHost: a\r\nX-Slow: ");
    EXPECT_TRUE(slowHeader.TrickleUntilClosed()) << "a header sent a byte at a time";

    RawConnection slowBody(served.port());
    // At ten bytes a second this body would take 10,000 seconds, so only the time limit can end it
    // in time.
    slowBody.Send("POST /kavelinapp/updatenumber.txt HTTP/1.1\r\nHost: a\r\nContent-Length: 100000\r\n\r\n");
    EXPECT_TRUE(slowBody.TrickleUntilClosed()) << "a body sent a byte at a time";

    RawConnection idle(served.port());
    idle.Send("GET /kavelinapp/updatenumber.txt HTTP/1.1\r\nHost: a\r\n\r\n");
    // ClosedByServer reads past the answer to the request and returns true only once the
    // connection ends.
    EXPECT_TRUE(idle.ClosedByServer()) << "kept alive without a next request";

    RawConnection silent(served.port());
    EXPECT_TRUE(silent.ClosedByServer()) << "connected without a request";
}

TEST(ContentServerLimits, RefusesConnectionsOverTheLimitsWithBusy) {
    const ServedFolder served({"--max-connections", "3", "--max-connections-per-address", "2"});
    ASSERT_NE(served.port(), 0) << ReadText(served.log());
    const std::string busy = "HTTP/1.1 503 Service Unavailable";
    std::vector<std::unique_ptr<RawConnection>> open;
    // Fills the total of three and also both places of 127.0.0.1.
    for (const char* source : {"127.0.0.1", "127.0.0.1", "127.0.0.2"}) {
        open.push_back(std::make_unique<RawConnection>(served.port(), source));
        ASSERT_TRUE(open.back()->connected());
    }
    RawConnection thirdFromOneAddress(served.port(), "127.0.0.1");
    EXPECT_EQ(StatusLine(thirdFromOneAddress.ReadUntilClosed()), busy);
    RawConnection overTheTotal(served.port(), "127.0.0.3");
    EXPECT_EQ(StatusLine(overTheTotal.ReadUntilClosed()), busy);

    // A place that is given back serves the next client.
    open.front().reset();
    RawConnection next(served.port(), "127.0.0.1");
    next.Send("GET /kavelinapp/updatenumber.txt HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n");
    auto answer = StatusLine(next.ReadUntilClosed());
    // The server may not have seen the close yet; then once more.
    for (int attempt = 0; answer == busy && attempt < 50; ++attempt) {
        RawConnection again(served.port(), "127.0.0.1");
        again.Send("GET /kavelinapp/updatenumber.txt HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n");
        answer = StatusLine(again.ReadUntilClosed());
    }
    EXPECT_EQ(answer, "HTTP/1.1 200 OK");
}

// A full server answers every refused client 503 and closes in order, also when the request had
// arrived before the server took the connection: closing over unread bytes would reset the
// connection, and a reset that overtakes the answer erases it on the client.
TEST(ContentServerLimits, EveryRefusedClientReadsBusy) {
    constexpr int Open = 4;
    // More than may be closing at once: the others are closed at once, after what came with them.
    constexpr int Refused = static_cast<int>(ClosingRefusals) + 50;
    const ServedFolder served(
        {"--max-connections", std::to_string(Open), "--max-connections-per-address", "1000"});
    ASSERT_NE(served.port(), 0) << ReadText(served.log());
    std::vector<std::unique_ptr<RawConnection>> open;
    for (int i = 0; i < Open; ++i) {
        open.push_back(std::make_unique<RawConnection>(served.port()));
        ASSERT_TRUE(open.back()->connected());
    }
    // All requests go out before any answer is read.
    std::vector<std::unique_ptr<RawConnection>> refused;
    for (int i = 0; i < Refused; ++i) {
        refused.push_back(std::make_unique<RawConnection>(served.port()));
        ASSERT_TRUE(refused.back()->connected());
        refused.back()->Send("POST /kavelinapp/incrementadclickedamount.php HTTP/1.1\r\nHost: a\r\n"
                             "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 11\r\n\r\n"
                             "name=Optik\n");
    }
    int busy = 0;
    int reset = 0;
    for (const auto& client : refused) {
        // ReadUntilClosed has to run before WasReset, because it sets the value that WasReset
        // returns.
        busy += StatusLine(client->ReadUntilClosed()) == "HTTP/1.1 503 Service Unavailable";
        reset += client->WasReset();
    }
    EXPECT_EQ(busy, Refused);
    EXPECT_EQ(reset, 0);
}

// Clients that connect and then send nothing, or a header a little at a time, hold no thread: a normal
// request is answered while two hundred of them wait.
TEST(ContentServerLimits, AnswersWhileManySlowClientsAreConnected) {
    // The 200 slow clients share one address with the normal request, so the limit per address has
    // to be well above 200.
    const ServedFolder served({"--max-connections-per-address", "1000"});
    ASSERT_NE(served.port(), 0) << ReadText(served.log());
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 200; ++i) {
        slow.push_back(std::make_unique<RawConnection>(served.port()));
        ASSERT_TRUE(slow.back()->connected());
        // Odd clients send a header without its end, even ones stay silent: a hundred of each.
        if (i % 2 == 1)
            slow.back()->Send("GET /kavelinapp/updatenumber.txt HTTP/1.1\r\nHost: a\r\nX-Slow: ");
    }
    for (int round = 0; round < 5; ++round) {
        // One more byte from each unfinished header keeps those clients active between the normal
        // requests.
        for (int i = 1; i < 200; i += 2)
            slow[static_cast<std::size_t>(i)]->Send("x");
        EXPECT_EQ(served.Get("/kavelinapp/updatenumber.txt"), 200) << "round " << round;
    }
}

} // namespace
