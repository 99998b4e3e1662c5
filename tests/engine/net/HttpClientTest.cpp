/*
 * Runs the HTTP client against a server that the test starts on the loopback address, first
 * through the blocking Perform and then through Send, whose callback runs from the engine's
 * frames. Routes are added first, then the server starts, and only then is a URL built, since the
 * port is known after Start. The Send tests create the server before the engine, so it outlives
 * every request of that engine. They differ in the clock: on the wall clock a request goes out
 * while frames run, on the fixed clock it is held and settled between two frames.
 */
#include "engine/net/HttpClient.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/net/HttpLibraryPreload.h"
#include "engine/routine/MainThreadQueue.h"
#include "tests/engine/net/LocalHttpServer.h"
#include "tests/engine/net/NetTestSupport.h"

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

// The time-out is in milliseconds and is always set, since a request with 0 is refused. Two
// seconds is ample for a loopback answer; tests on a Hang route pass their own, such as 150 to
// reach the time-out soon.
HttpRequest Get(const std::string& url, long timeoutMs = 2000) {
    HttpRequest r;
    r.url = url;
    r.timeoutMs = timeoutMs;
    return r;
}

struct StatusCase {
    int status;
    // The two part ways at 301: a redirect has arrived but is no success, while 404 and above are
    // neither.
    bool succeeded, arrived;
};

TEST(HttpClient, StatusDecidesSuccessAndTheBodyComesWhole) {
    // The routes send no Location header, so the 301 has nowhere to lead and its status must come
    // back as it is.
    const StatusCase cases[] = {{200, true, true}, {204, true, true}, {301, false, true},
                                {404, false, false}, {500, false, false}, {503, false, false}};
    net_test::LocalHttpServer server;
    // A route answers with one fixed status, so each case gets a path of its own, from /s200 to
    // /s503.
    for (const auto& c : cases) server.Answer("/s" + std::to_string(c.status), c.status, "{\"n\":1}");
    server.Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        HttpResponse r = HttpClient::Perform(Get(server.Url("/s" + std::to_string(c.status))));
        // transportOk speaks of the exchange and not of the status: a 500 that came in whole still
        // has it true and leaves error empty.
        EXPECT_TRUE(r.transportOk);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.Succeeded(), c.succeeded);
        EXPECT_EQ(r.Arrived(), c.arrived);
        EXPECT_TRUE(r.error.empty()) << r.error;
        // HTTP gives a 204 reply no content, so the body handed to that route cannot be expected
        // back.
        if (c.status != 204) {
            EXPECT_EQ(r.body, "{\"n\":1}");
        }
    }
}

TEST(HttpClient, PostsTheBodyWithItsHeaders) {
    net_test::LocalHttpServer server;
    server.Answer("/api/game-ads", 200, "{}");
    server.Start();
    HttpRequest r = Get(server.Url("/api/game-ads"));
    r.method = "POST";
    r.body = R"({"package_name":"a.b"})";
    r.headers = {{"Content-Type", "application/json"}};
    r.keepAlive = false;
    // Perform returns after the reply, and the handler stores body and headers before it replies,
    // so the values read below belong to this request.
    EXPECT_TRUE(HttpClient::Perform(r).Succeeded());
    EXPECT_EQ(server.LastBody(), r.body);
    EXPECT_EQ(server.LastContentType(), "application/json");
    // This is the header the client sent, and so shows that keepAlive = false reached the wire.
    EXPECT_EQ(server.LastConnection(), "close");
}

TEST(HttpClient, ABodyOverTheCapFailsTheRequest) {
    net_test::LocalHttpServer server;
    // One body lies over the cap of 4096 and one exactly on it: 5000 must fail and 4096 must pass,
    // so the limit itself is still allowed.
    server.Answer("/big", 200, std::string(5000, 'x'));
    server.Answer("/fits", 200, std::string(4096, 'x'));
    server.Start();
    HttpRequest big = Get(server.Url("/big"));
    big.maxReplyBytes = 4096;
    HttpResponse r = HttpClient::Perform(big);
    // An oversized reply counts as a failed transport although the server said 200. No partial
    // body is handed out, and tooLarge tells this failure from the others.
    EXPECT_FALSE(r.transportOk);
    EXPECT_FALSE(r.Succeeded());
    EXPECT_TRUE(r.tooLarge);
    EXPECT_TRUE(r.body.empty());
    EXPECT_NE(r.error.find("larger than 4096"), std::string::npos) << r.error;

    HttpRequest fits = Get(server.Url("/fits"));
    fits.maxReplyBytes = 4096;
    EXPECT_EQ(HttpClient::Perform(fits).body.size(), 4096u);
}

TEST(HttpClient, AServerThatNeverAnswersEndsInTheTimeOut) {
    net_test::LocalHttpServer server;
    server.Hang("/hang");
    server.Start();
    // The handler waits until the server stops, so only the client's own 150 ms can end this call.
    // The server's destructor then releases the handler.
    HttpResponse r = HttpClient::Perform(Get(server.Url("/hang"), 150));
    EXPECT_FALSE(r.transportOk);
    EXPECT_TRUE(r.timedOut);
    EXPECT_FALSE(r.error.empty());
}

TEST(HttpClient, RefusesRequestsItCannotBoundOrShouldNotSpeak) {
    struct Case {
        std::string url;
        long timeoutMs;
        std::string method;
    };
    // Each row departs in one respect from a GET over HTTP with a positive time-out: the scheme,
    // the time-out, the method or an empty URL. The refusal comes back as an ordinary response
    // with a text in error.
    const Case cases[] = {{"file:///etc/passwd", 1000, "GET"},
                          {"ftp://127.0.0.1/x", 1000, "GET"},
                          {"gopher://127.0.0.1/", 1000, "GET"},
                          {"http://127.0.0.1:1/", 0, "GET"},
                          {"http://127.0.0.1:1/", 1000, "DELETE"},
                          {"", 1000, "GET"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        HttpRequest r = Get(c.url, c.timeoutMs);
        r.method = c.method;
        HttpResponse response = HttpClient::Perform(r);
        EXPECT_FALSE(response.transportOk);
        EXPECT_FALSE(response.error.empty());
    }
}

TEST(HttpClient, AClosedPortIsAFailure) {
    HttpResponse r = HttpClient::Perform(Get("http://127.0.0.1:" + std::to_string(net_test::ClosedPort()) + "/"));
    EXPECT_FALSE(r.transportOk);
    // A refused connection ends the request at once, so it must not be reported as a time-out.
    EXPECT_FALSE(r.timedOut);
    EXPECT_FALSE(r.error.empty());
}

TEST(HttpClient, AnUnverifiableCertificateIsRefused) {
    httplib::SSLServer tls(TEST_FIXTURES "/online/localhost-cert.pem", TEST_FIXTURES "/online/localhost-key.pem");
    // If the certificate or key did not load, the client would fail for another reason and the
    // test would prove nothing.
    ASSERT_TRUE(tls.is_valid());
    // The route has a body to give, so an empty r.body below shows that none of it got past the
    // failed handshake.
    tls.Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("secret", "text/plain"); });
    int port = tls.bind_to_any_port("127.0.0.1");
    std::thread loop([&] { tls.listen_after_bind(); });
    while (!tls.is_running()) std::this_thread::yield();
    HttpResponse r = HttpClient::Perform(Get("https://127.0.0.1:" + std::to_string(port) + "/"));
    tls.stop();
    // Destroying a std::thread that is still joinable ends the process, so the loop is stopped and
    // joined before the scope closes.
    loop.join();
    EXPECT_FALSE(r.transportOk);
    EXPECT_TRUE(r.body.empty());
    EXPECT_FALSE(r.error.empty());
}

TEST(HttpClient, SendAnswersOnTheMainThreadInALaterFrame) {
    net_test::LocalHttpServer server;
    server.Answer("/ok", 200, "hello");
    server.Start();
    engine::Engine engine;
    std::optional<HttpResponse> got;
    bool onMain = false;
    HttpRequest r = Get(server.Url("/ok"));
    r.debugLog = true;
    // Made before Send, so that the line logged for the outgoing request is captured too.
    engine::LogCapture log;
    HttpClient::Current().Send(r, [&](const HttpResponse& response) {
        got = response;
        // Both parts are needed: a callback run straight from Send would be on the main thread as
        // well, but outside a frame.
        onMain = engine.Queue().IsMainThread() && engine.InFrame();
    });
    EXPECT_FALSE(got.has_value());  // never inside the call
    // A request counts as in flight from Send until its answer is delivered, whether or not it has
    // gone out yet.
    EXPECT_EQ(HttpClient::Current().InFlight(), 1);
    ASSERT_TRUE(net_test::RunFramesUntil(engine, [&] { return got.has_value(); }));
    EXPECT_TRUE(onMain);
    EXPECT_EQ(got->body, "hello");
    EXPECT_EQ(HttpClient::Current().InFlight(), 0);
    EXPECT_TRUE(log.Contains("HTTP GET " + r.url));
    EXPECT_TRUE(log.Contains("HTTP 200 from " + r.url));
    EXPECT_FALSE(log.Contains("hello"));  // bodies stay out of the log
}

// In a window the exchange starts at once, so the engine's end has a transfer to abort.
// An engine on the wall clock, as in a window: requests start at once, not between frames.
engine::EngineConfig WindowedConfig() {
    engine::EngineConfig config;
    // With this clock Queue().Repeatable() is false, which the tests using this config assert
    // before they send.
    config.clock = std::make_unique<engine::WallClock>();
    return config;
}

TEST(HttpClient, EndingAWindowedEngineAbortsATransferStillWaiting) {
    net_test::LocalHttpServer server;
    server.Hang("/hang");
    server.Start();
    bool called = false;
    {
        engine::Engine engine(WindowedConfig());
        ASSERT_FALSE(engine.Queue().Repeatable());
        HttpClient::Current().Send(Get(server.Url("/hang"), 60000), [&](const HttpResponse&) { called = true; });
        // Hang counts the hit before it starts to wait, so one hit means the transfer is open when
        // the engine is destroyed.
        ASSERT_TRUE(net_test::RunFramesUntil(engine, [&] { return server.Hits() == 1; }));
    }  // must not wait for the minute-long time-out
    EXPECT_FALSE(called);
}

// In a window the HTTP library is opened only once a frame after the first begins (its load would
// hold up the first frame's drawing), so an engine ended by then neither sends nor waits for it.
TEST(HttpClient, AWindowedEngineEndedWithItsFirstFrameSendsNothing) {
    net_test::LocalHttpServer server;
    server.Hang("/hang");
    server.Start();
    // Zero frames ends the engine before its first frame, one ends it right after. Both passes
    // share the server, so its hit count covers them together.
    for (const int frames : {0, 1}) {
        SCOPED_TRACE(frames);
        bool called = false;
        {
            engine::Engine engine(WindowedConfig());
            ASSERT_FALSE(engine.Queue().Repeatable());
            HttpClient::Current().Send(Get(server.Url("/hang"), 60000), [&](const HttpResponse&) { called = true; });
            engine.RunFrames(frames);
            EXPECT_EQ(HttpClient::Current().InFlight(), 1);
        }
        EXPECT_FALSE(called);
        EXPECT_EQ(server.Hits(), 0);
    }
}

// Headless on the fixed clock, every answer is taken on the frame after the one that sent it,
// however long the worker took (up to the request's time-out), and answers keep their sending order.
TEST(HttpClient, ARepeatableRunTakesEveryAnswerOnTheFrameAfterItWasSent) {
    net_test::LocalHttpServer server;
    server.Answer("/ok", 200, "hello");
    server.Hang("/hang");
    server.Start();
    engine::Engine engine;
    ASSERT_TRUE(engine.Queue().Repeatable());
    std::vector<std::pair<std::string, long long>> answers;  // what, and on which frame
    auto record = [&](std::string what) {
        // The label is copied because record's parameter is gone when the answer comes; answers
        // and engine are held by reference and must outlive the callback.
        return [&answers, &engine, what](const HttpResponse& r) {
            answers.emplace_back(what + (r.timedOut ? " timed out" : r.Succeeded() ? " " + r.body : " failed"),
                                 engine.TimeData().frameCount);
        };
    };
    // Sending after two frames makes the expected frame 3, which a count starting at zero could
    // not be mistaken for.
    engine.RunFrames(2);
    // The slowest request goes first: it needs its full 300 ms while the next is answered at once,
    // so keeping the sending order cannot come from the order of arrival.
    HttpClient::Current().Send(Get(server.Url("/hang"), 300), record("hang"));
    HttpClient::Current().Send(Get(server.Url("/ok")), record("ok"));
    HttpClient::Current().Send(Get("http://127.0.0.1:" + std::to_string(net_test::ClosedPort()) + "/"),
                               record("closed"));
    EXPECT_EQ(server.Hits(), 0) << "held until the frame loop settles them";
    // This single frame takes at least as long as the hanging request's time-out, because all
    // three answers are settled before it goes on.
    engine.RunFrames(1);
    const std::vector<std::pair<std::string, long long>> expected{
        {"hang timed out", 3}, {"ok hello", 3}, {"closed failed", 3}};
    EXPECT_EQ(answers, expected);
    EXPECT_EQ(HttpClient::Current().InFlight(), 0);
    EXPECT_EQ(engine.Queue().Expected(), 0u);
}

// A run that ends before its next frame never sends what it asked for (nor loads the library).
TEST(HttpClient, ARepeatableRunThatEndsBeforeItsNextFrameSendsNothing) {
    net_test::LocalHttpServer server;
    server.Hang("/hang");
    server.Start();
    bool called = false;
    {
        engine::Engine engine;
        engine.RunFrames(1);
        HttpClient::Current().Send(Get(server.Url("/hang"), 60000), [&](const HttpResponse&) { called = true; });
        // The queue already expects the answer although nothing has been sent, which is why the
        // hit count below can still be zero.
        EXPECT_EQ(engine.Queue().Expected(), 1u);
    }
    EXPECT_FALSE(called);
    EXPECT_EQ(server.Hits(), 0);
}

}  // namespace

// Opened ahead, the library is loaded by the time the preload ends and nothing was sent; a repeatable
// run's request made while the load may still be going gets its answer on the frame after, as ever.
TEST(HttpLibraryPreload, LoadsTheLibraryWithoutSendingAndRequestsKeepTheirFrame) {
    net_test::LocalHttpServer server;
    server.Answer("/ok", 200, "hello");
    server.Start();
    { engine::HttpLibraryPreload alone; }
    // RTLD_NOLOAD yields a handle only if the library is already in the process, so the check
    // cannot load it itself. Either of the two libcurl names will do.
    void* loaded = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
    if (!loaded) loaded = dlopen("libcurl-gnutls.so.4", RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(loaded, nullptr) << "the library is not loaded";
    // A successful dlopen adds a reference even with RTLD_NOLOAD, and this gives it back.
    if (loaded) dlclose(loaded);
    EXPECT_EQ(server.Hits(), 0);

    engine::HttpLibraryPreload preload;
    engine::Engine engine;
    ASSERT_TRUE(engine.Queue().Repeatable());
    std::optional<std::pair<std::string, long long>> answer;
    engine.RunFrames(1);
    HttpClient::Current().Send(Get(server.Url("/ok")), [&](const HttpResponse& r) {
        answer.emplace(r.Succeeded() ? r.body : "failed", engine.TimeData().frameCount);
    });
    engine.RunFrames(1);
    ASSERT_TRUE(answer.has_value());
    // One frame ran before Send, so the answer is due on frame 2.
    EXPECT_EQ(*answer, std::make_pair(std::string("hello"), 2LL));
    EXPECT_EQ(server.Hits(), 1);
}
