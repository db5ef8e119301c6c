// The libcurl downloads against a test server on this machine: what each answer gives, the limits
// (size, time, scheme, redirects), and the ad setting stored from a real transfer. No outside
// network is used.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "app/CurlDownloads.h"
#include "app/Runtime.h"
#include "engine/core/World.h"
#include "engine/settings/Settings.h"
#include "game/shell/AdsFetch.h"

namespace {

using namespace std::chrono_literals;

// A small HTTP server on the loopback address, run in its own thread with one route for each kind
// of answer, is what most tests here download from. A test gets an id from `start`, moves the
// transfer on with `poll`, and receives the result from `take` once there is one; `finish` wraps
// the last two in a loop. The tests that need a server create it before the downloads, so the
// downloads are destroyed while it still runs. The last test drives the same client through a
// world's frames instead.
class TestServer {
public:
    TestServer() {
        server_.Get("/one", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("1", "text/plain");
        });
        server_.Get("/seven", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(" 7\n", "text/plain");
        });
        server_.Get("/empty", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("", "text/plain");
        });
        server_.Get("/huge", [](const httplib::Request&, httplib::Response& r) {
            // 1 << 20 is 1,048,576 bytes, 256 times the 4096 that `testLimits` allows, so this
            // answer has to end in an error.
            r.set_content(std::string(1 << 20, '1'), "text/plain");
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& r) {
            // Answers only once the test is over (or after 20 s), well past the client's timeout.
            for (int i = 0; i < 2000 && !stopping_; ++i) {
                std::this_thread::sleep_for(10ms);
            }
            r.set_content("1", "text/plain");
        });
        server_.Get("/moved",
                    [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/one"); });
        // Redirects to itself, so following it never reaches a body and a limit has to end the
        // transfer.
        server_.Get("/loop",
                    [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/loop"); });
        server_.Get("/error", [](const httplib::Request&, httplib::Response& r) {
            r.status = 500;
            // The body is the same as that of /one, so the empty text expected for this path shows
            // that a failed answer's body is not passed on.
            r.set_content("1", "text/plain");
        });
        // The system picks a free port, so suites running at once do not collide. Binding before
        // the thread starts means `port_` is set before `url` can be called.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) {
            std::this_thread::sleep_for(1ms);
        }
    }
    ~TestServer() {
        // Must come before the join: the handler of /slow checks this flag every 10 ms, and
        // without it a test could wait up to 20 s for that handler to return.
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    // Atomic because the test's thread sets it while a server thread reads it.
    std::atomic<bool> stopping_{false};
    int port_ = 0;
};

// Limits small enough to reach quickly: 1 s in total is far below the 20 s of /slow. Plain HTTP is
// allowed because the test server speaks nothing else.
game::DownloadLimits testLimits() {
    game::DownloadLimits l;
    l.connectSeconds = 2;
    l.totalSeconds = 1;
    l.maxBytes = 4096;
    l.maxRedirects = 3;
    l.allowPlainHttp = true;
    return l;
}

// Polls as a frame loop would, until the download ends (the guard only keeps a broken client from
// hanging the suite).
game::DownloadResult finish(vexa::CurlDownloads& d, game::Downloads::Id id) {
    // 3000 rounds of 5 ms give at least 15 s, well above the 1 s total limit, so a working client
    // ends first.
    for (int i = 0; i < 3000; ++i) {
        d.poll();
        if (auto r = d.take(id)) {
            return *r;
        }
        std::this_thread::sleep_for(5ms);
    }
    // The wording differs from the "timed out" that the timeout test looks for, so giving up here
    // does not pass for the client's own timeout.
    return {false, {}, "the test gave up waiting"};
}

} // namespace

TEST(CurlDownloads, EachAnswerGivesItsTextOrAnError) {
    TestServer server;
    vexa::CurlDownloads d(testLimits());
    struct Row {
        const char* path;
        bool ok;
        const char* text;
    };
    // One client serves all rows in turn, so a failed download must not disturb the next. An empty
    // body counts as success, while /missing has no route and gives a 404.
    for (const Row row :
         {Row{"/one", true, "1"}, Row{"/seven", true, " 7\n"}, Row{"/empty", true, ""},
          Row{"/moved", true, "1"}, Row{"/missing", false, ""}, Row{"/error", false, ""},
          Row{"/huge", false, ""}, Row{"/loop", false, ""}}) {
        SCOPED_TRACE(row.path);
        const auto r = finish(d, d.start(server.url(row.path)));
        EXPECT_EQ(r.ok, row.ok) << r.error;
        EXPECT_EQ(r.text, row.text);
        // Success and an error text exclude each other: a result has exactly one of them.
        EXPECT_EQ(r.ok, r.error.empty());
    }
}

TEST(CurlDownloads, ASlowServerEndsInATimeoutWithoutHoldingAFrame) {
    TestServer server;
    vexa::CurlDownloads d(testLimits());
    const auto id = d.start(server.url("/slow"));
    d.poll(); // returns at once: the transfer goes on
    EXPECT_EQ(d.running(), 1);
    EXPECT_FALSE(d.take(id).has_value());
    const auto r = finish(d, id);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("timed out"), std::string::npos) << r.error;
}

TEST(CurlDownloads, ARefusedConnectionIsAnError) {
    vexa::CurlDownloads d(testLimits());
    const auto r = finish(d, d.start("http://127.0.0.1:1/ads"));
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
}

TEST(CurlDownloads, OnlyWebAddressesAreFetchedAndTheShippedGameAsksForHttpsOnly) {
    TestServer server;
    vexa::CurlDownloads shipped; // the default limits
    // The first address works under `testLimits`, as the first test shows; here its plain HTTP is
    // enough to have it refused.
    for (const std::string& url : {server.url("/one"), std::string("file:///etc/hostname"),
                                   std::string("ftp://127.0.0.1/x"), std::string("")}) {
        SCOPED_TRACE(url);
        const auto id = shipped.start(url);
        const auto r = shipped.take(id); // refused at once, before any transfer
        ASSERT_TRUE(r.has_value());
        EXPECT_FALSE(r->ok);
    }
    vexa::CurlDownloads local(testLimits());
    // Allowing plain HTTP does not open other schemes: a file address still fails.
    EXPECT_FALSE(finish(local, local.start("file:///etc/hostname")).ok);
}

TEST(CurlDownloads, TheAdSettingIsStoredFromARealTransferAndKeptOnA404) {
    TestServer server;
    for (const auto& [path, stored] : {std::pair{"/one", 1}, std::pair{"/missing", 5}}) {
        SCOPED_TRACE(path);
        auto w = vexa::makeWorld({vexa::defaultAssetRoot(), 1, true, nullptr});
        w->log().setStderrEnabled(false);
        engine::LogCapture log(w->log());
        auto& curl = w->addService<vexa::CurlDownloads>(testLimits());
        w->exposeServiceAs<game::Downloads>(curl);
        // A starting value that no answer contains: 1 afterwards can only come from /one, and 5
        // means that the failed download left the setting alone.
        w->service<engine::Settings>().setInt("ads", 5);
        w->createObject("ServerAdsFetch").addComponent<game::ServerAdsFetch>().WichNetwork =
            server.url(path);
        // No transfer exists before the first frame, so `(i == 0)` lets that frame run: 0 + 1 > 0.
        // From i = 1 on the term is 0 and the loop lasts only while `running()` is above 0.
        for (int i = 0; i < 3000 && curl.running() + (i == 0) > 0; ++i) {
            w->frame(0.02);
            std::this_thread::sleep_for(2ms);
        }
        // One frame more after the transfer has ended, so that the component has a turn to take
        // the result.
        w->frame(0.02);
        EXPECT_EQ(w->service<engine::Settings>().getInt("ads"), stored);
        EXPECT_EQ(log.contains("No Wifi for Promo"), stored == 5);
    }
}
