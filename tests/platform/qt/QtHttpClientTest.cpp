/*
 * Runs QtHttpClient against a server in the same process and checks delivered bodies, failures,
 * time limits, released requests and held ones. The routes answer on other threads while the test
 * thread drives the Qt event loop until a request is done, so the gate and the recorded posts,
 * which both sides touch, are guarded. A request is dropped by letting go of its last shared
 * pointer, which is why the tests take care who holds one.
 */
#include "platform/qt/QtHttpClient.h"

#include "platform/RequestTask.h"
#include "platform/qt/LocalHttpServer.h"
#include "platform/qt/QtEventLoop.h"
#include "platform/qt/QtTaskRunner.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// The size test spells this number out in the error text it expects, so the two change together.
constexpr std::size_t kSizeLimit = 1024;

// Holds the server's answers to "/stall" until opened.
class Gate {
public:
    void Pass() {
        // Counted before the wait, so a test can tell that a request has arrived while its answer
        // is still held back.
        ++arrivals_;
        std::unique_lock lock(mutex_);
        // Bounded, so a test that forgets to open it still ends.
        opened_.wait_for(lock, std::chrono::seconds(10), [this] { return open_; });
    }
    void Open() {
        {
            // Set under the mutex, so a waiter cannot find the gate closed and then miss the
            // notification before it sleeps. The lock is gone before the notification, so a woken
            // thread need not wait for it.
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }
    void Close() {
        std::lock_guard lock(mutex_);
        open_ = false;
    }
    int Arrivals() const { return arrivals_; }

private:
    // Atomic because the test thread reads it without the mutex. It is not reset by Close, so
    // tests compare it with an earlier count.
    std::atomic<int> arrivals_ = 0;
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

struct SeenPost {
    std::string contentType;
    Form form;
};

// The fields of an urlencoded body in the order they were sent.
Form DecodedForm(const std::string& body) {
    Form form;
    std::stringstream fields(body);
    // Splitting comes before decoding, since an encoded '&' or '=' in a name is no separator:
    // "a%26b%3Dc=" is cut at its last character and gives the name "a&b=c" with an empty value. A
    // field without '=' is all name. The `true` turns '+' into a blank.
    for (std::string field; std::getline(fields, field, '&');) {
        const auto equals = field.find('=');
        form.push_back(
            {httplib::detail::decode_url(field.substr(0, equals), true),
             equals == std::string::npos ? "" : httplib::detail::decode_url(field.substr(equals + 1), true)});
    }
    return form;
}

class QtHttpClientTest : public testing::Test {
protected:
    // This body runs before the members are destroyed, so a handler still waiting at the gate is
    // freed before the server goes, not up to ten seconds later.
    ~QtHttpClientTest() override { gate_.Open(); }

    void AddRoutes(httplib::Server& server) {
        server.Get("/text",
                   [](const auto&, auto& response) { response.set_content("Hallo Welt", "text/plain"); });
        // The bytes FC and DF are ü and ß in ISO-8859-1 but no valid UTF-8, so the body arrives as
        // "Grüß Gott" only if the client heeds the charset.
        server.Get("/latin1", [](const auto&, auto& response) {
            response.set_content("Gr\xFC\xDF Gott", "text/plain; charset=ISO-8859-1");
        });
        server.Get("/png",
                   [](const auto&, auto& response) { response.set_content(PngBytes(), "image/png"); });
        server.Get(R"(/size/(\d+))", [](const auto& request, auto& response) {
            response.set_content(std::string(std::stoul(request.matches[1]), 'x'),
                                 "application/octet-stream");
        });
        server.Get(R"(/status/(\d+))", [](const auto& request, auto& response) {
            response.status = std::stoi(request.matches[1]);
            response.set_content("refused", "text/plain");
        });
        server.Get("/stall", [this](const auto&, auto& response) {
            gate_.Pass();
            response.set_content("late", "text/plain");
        });
        // A byte every 50 ms: never silent for long, never done (ends after 10 s so a broken test ends).
        // Not text, so the server sends each byte as it comes instead of compressing them together.
        server.Get("/trickle", [](const auto&, auto& response) {
            response.set_chunked_content_provider(
                "application/octet-stream", [](std::size_t offset, httplib::DataSink& sink) {
                    // `offset` is the number of bytes sent so far, one for each call, so 200 calls
                    // of 50 ms make up the ten seconds.
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    if (offset >= 200)
                        sink.done();
                    else
                        sink.write("x", 1);
                    return true;
                });
        });
        server.Post("/form", [this](const httplib::Request& request, auto& response) {
            std::lock_guard lock(postsMutex_);
            posts_.push_back({request.get_header_value("Content-Type"), DecodedForm(request.body)});
            response.set_content("ok", "text/plain");
        });
    }

    // The length is given because the zero bytes would otherwise end the string at its eighth
    // byte. The last byte, FF, occurs in no UTF-8 text, so a body converted as text would not
    // compare equal.
    static std::string PngBytes() { return std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\xFF", 17); }

    // The reference keeps even a temporary request alive during the wait. One that is still not
    // done yields a failed response of its own, so the caller's checks go on without asking for a
    // missing result.
    HttpResponse Await(const std::shared_ptr<HttpRequest>& request) {
        EXPECT_TRUE(DriveEventsUntil([&] { return request->IsDone(); }));
        return request->IsDone() ? request->GetResult() : HttpResponse{true, "never completed", {}};
    }

    std::vector<SeenPost> Posts() {
        std::lock_guard lock(postsMutex_);
        return posts_;
    }

    Gate gate_;
    std::mutex postsMutex_;
    std::vector<SeenPost> posts_;
    // Declared after the gate and the posts, and so destroyed before them, because its handlers
    // use both.
    LocalHttpServer server_{[this](httplib::Server& server) { AddRoutes(server); }};
    // Seconds without data, bytes in a body, seconds for the whole request. The first and last are
    // generous here, so tests of a time limit make their own client.
    QtHttpClient client_{5, kSizeLimit, 30};
};

// Takes the request by value, so the coroutine itself holds it while suspended. `response` is a
// reference and is set only if the coroutine is resumed.
RequestTask StoreResponse(std::shared_ptr<HttpRequest> request, std::optional<HttpResponse>& response) {
    response = co_await request;
}

TEST_F(QtHttpClientTest, GetDeliversTheBodyOnTheUiThreadAsUtf8ForTextAndUnchangedOtherwise) {
    struct Case {
        const char* path;
        std::string expectedBody;
    };
    // The last body is exactly as long as the limit and still passes.
    const Case cases[] = {
        {"/text", "Hallo Welt"},
        {"/latin1", "Grüß Gott"},
        {"/png", PngBytes()},
        {"/size/1024", std::string(kSizeLimit, 'x')},
    };
    const auto uiThread = std::this_thread::get_id();
    for (const Case& c : cases) {
        auto request = client_.Get(server_.Url(c.path));
        // Starts as the id of no thread, so the comparison below also fails if the continuation
        // has not run.
        std::thread::id completedOn;
        request->SetContinuation([&] { completedOn = std::this_thread::get_id(); });

        const HttpResponse response = Await(request);
        EXPECT_FALSE(response.failed) << c.path << ": " << response.error;
        EXPECT_EQ(response.body, c.expectedBody) << c.path;
        EXPECT_EQ(completedOn, uiThread) << c.path;
    }
}

TEST_F(QtHttpClientTest, PostSendsTheFormUrlencodedWithItsFieldsInOrder) {
    // The values hold the characters that have a meaning in an urlencoded body. "%25" has to come
    // back as these three characters, not as '%', and the second "action" must neither replace the
    // first nor move next to it.
    const Form form = {
        {"username", "kavelin"}, {"password", "a+b&c=d %25"}, {"action", "Grüße aus Wien"},
        {"a&b=c", ""},           {"action", "zweites"},
    };
    const HttpResponse response = Await(client_.Post(server_.Url("/form"), form));

    EXPECT_FALSE(response.failed) << response.error;
    EXPECT_EQ(response.body, "ok");
    const auto posts = Posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(posts[0].form, form);
}

TEST_F(QtHttpClientTest, StatusesFromFourHundredAndTransportErrorsFailWithQtsText) {
    for (const char* path : {"/status/404", "/status/500"}) {
        const HttpResponse response = Await(client_.Get(server_.Url(path)));
        EXPECT_TRUE(response.failed) << path;
        // The server did send "refused" as the body; a failed response does not pass it on.
        EXPECT_TRUE(response.body.empty()) << path;
        EXPECT_THAT(response.error, testing::HasSubstr(server_.Url(path))) << path;
    }
    EXPECT_THAT(Await(client_.Get(server_.Url("/status/404"))).error, testing::HasSubstr("Not Found"));

    std::string closedPortUrl;
    {
        // Lives just long enough to be given a port. Once it is gone nothing listens there, so the
        // connection is refused.
        const LocalHttpServer closed([](httplib::Server&) {});
        closedPortUrl = closed.Url("/text");
    }
    const HttpResponse refused = Await(client_.Get(closedPortUrl));
    EXPECT_TRUE(refused.failed);
    EXPECT_THAT(refused.error, testing::HasSubstr("refused"));
}

TEST_F(QtHttpClientTest, ABodyBeyondTheSizeLimitFails) {
    // One byte too many, and 256 times the limit: both end in the same error without any part of
    // the body.
    for (const std::size_t size : {kSizeLimit + 1, std::size_t{256} * 1024}) {
        const HttpResponse response = Await(client_.Get(server_.Url("/size/" + std::to_string(size))));
        EXPECT_TRUE(response.failed) << size;
        EXPECT_TRUE(response.body.empty()) << size;
        EXPECT_EQ(response.error, "Response larger than 1024 bytes") << size;
    }
}

TEST_F(QtHttpClientTest, AServerThatNeverAnswersFailsAfterTheTransferTimeout) {
    // The 30 seconds for the whole request are far off, so only the 0.3 seconds of silence can end
    // it.
    QtHttpClient impatient(0.3, kSizeLimit, 30);
    const HttpResponse response = Await(impatient.Get(server_.Url("/stall")));
    EXPECT_TRUE(response.failed);
    EXPECT_EQ(response.error, "Transfer timed out: no data for 300 ms");
}

TEST_F(QtHttpClientTest, ATricklingAnswerFailsAtTheDeadlineThoughItIsNeverSilent) {
    // A byte every 50 ms stays well below 300 ms of silence, so only the 600 ms deadline can end
    // this, after about a dozen bytes, which are dropped.
    QtHttpClient patient(0.3, kSizeLimit, 0.6);
    const HttpResponse response = Await(patient.Get(server_.Url("/trickle")));
    EXPECT_TRUE(response.failed);
    EXPECT_TRUE(response.body.empty());
    EXPECT_EQ(response.error, "Request not complete within 600 ms");
}

TEST_F(QtHttpClientTest, ARequestReleasedBeforeItCompletesDeliversNothing) {
    QtTaskRunner runner;
    // Let go of once without waiting for the server to see it, and once while the server holds its
    // answer back.
    for (const bool reachedServer : {false, true}) {
        std::optional<HttpResponse> response;
        gate_.Close();
        {
            TaskScope scope(runner);
            const int arrivals = gate_.Arrivals();
            scope.Start(StoreResponse(client_.Get(server_.Url("/stall")), response));
            if (reachedServer) {
                ASSERT_TRUE(DriveEventsUntil([&] { return gate_.Arrivals() > arrivals; }));
            }
        } // the scope's task was the request's only holder
        // Let the server answer, then wait for a later request on the same server.
        gate_.Open();
        const HttpResponse later = Await(client_.Get(server_.Url("/text")));
        EXPECT_FALSE(later.failed) << later.error;
        EXPECT_FALSE(response.has_value()) << "reached the server: " << reachedServer;
    }
}

TEST_F(QtHttpClientTest, HeldRequestsGoOutOnlyWhenSentAndThoseLetGoOfNever) {
    QtHttpClient held(5, kSizeLimit, 30);
    // Far longer than the test runs, so only SendHeld can send them.
    held.Hold(std::chrono::minutes(10));
    const Form first = {{"n", "1"}};
    const Form second = {{"n", "2"}};
    auto firstPost = held.Post(server_.Url("/form"), first);
    // Nobody keeps the returned pointer, so this request is let go of at the end of the statement
    // and must not show up among the posts.
    held.Post(server_.Url("/form"), {{"n", "let go of"}});
    auto get = held.Get(server_.Url("/text"));
    auto secondPost = held.Post(server_.Url("/form"), second);

    // A request of another client on the same server completes while the held ones wait.
    EXPECT_FALSE(Await(client_.Get(server_.Url("/text"))).failed);
    EXPECT_TRUE(Posts().empty());
    EXPECT_FALSE(firstPost->IsDone());

    held.SendHeld();
    EXPECT_EQ(Await(firstPost).body, "ok");
    EXPECT_EQ(Await(get).body, "Hallo Welt");
    EXPECT_EQ(Await(secondPost).body, "ok");
    std::vector<Form> forms;
    for (const auto& post : Posts())
        forms.push_back(post.form);
    // The two posts may reach the server in either order.
    EXPECT_THAT(forms, testing::UnorderedElementsAre(first, second));

    // Once sent, the client no longer holds.
    EXPECT_EQ(Await(held.Get(server_.Url("/text"))).body, "Hallo Welt");
}

TEST_F(QtHttpClientTest, HeldRequestsGoOutOnTheirOwnWhenNoneSendsThemAndOnlyOnce) {
    QtHttpClient held(5, kSizeLimit, 30);
    held.Hold(std::chrono::milliseconds(20));
    auto post = held.Post(server_.Url("/form"), {{"n", "1"}});
    EXPECT_FALSE(post->IsDone());

    EXPECT_EQ(Await(post).body, "ok");
    // Sending them after the fact, as the first frame would, sends nothing again.
    held.SendHeld();
    // Gives a post sent twice the time to arrive before the posts are counted.
    EXPECT_EQ(Await(held.Get(server_.Url("/text"))).body, "Hallo Welt");
    EXPECT_EQ(Posts().size(), 1U);
}

TEST_F(QtHttpClientTest, ARequestTaskResumesWithTheResponseAndWaitsOnTheQtRunner) {
    QtTaskRunner runner;
    TaskScope scope(runner);
    std::optional<HttpResponse> response;
    bool waited = false;
    // The lambda captures nothing, because the coroutine outlives the lambda object: parameters
    // are kept in the coroutine's frame, captures would be gone after this statement. The URL is a
    // temporary and therefore passed by value.
    scope.Start([](HttpClient& client, std::string url, std::optional<HttpResponse>& out,
                   bool& afterWait) -> RequestTask {
        out = co_await client.Get(url);
        co_await Wait{0.01};
        afterWait = true;
    }(client_, server_.Url("/text"), response, waited));

    ASSERT_TRUE(DriveEventsUntil([&] { return waited; }));
    ASSERT_TRUE(response.has_value());
    EXPECT_FALSE(response->failed) << response->error;
    EXPECT_EQ(response->body, "Hallo Welt");
    // The resumption that sets `waited` also runs the task to its end, so none is left by the time
    // the loop returns.
    EXPECT_EQ(scope.RunningCount(), 0u);
}

} // namespace
