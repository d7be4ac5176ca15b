/*
 * Runs HttpClient against loopback servers in the same process, and checks the cookie file rules
 * on literal text. The fixture's send() queues a request whose callback copies the response into
 * replies, and waitReplies() runs director frames until enough copies are there, since callbacks
 * run inside the frame loop. Replies come in send order, so tests index replies by the order of
 * their send() calls. Server handlers run on other threads, so what they share with a test sits
 * behind a mutex, an atomic or the gate. TearDown opens the gate first, then destroys the client
 * and after it the director.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Scheduler.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpCookies.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/EngineShutdown.h"
#include "engine/scene/Scene.h"
#include "tests/engine/network/NetworkTestSupport.h"
#include "tests/support/TempDir.h"

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using namespace std::chrono_literals;

namespace {

// A copy of what one callback saw, so tests can look at it after the response is gone. The default
// code of -1 differs from the 0 the client reports when no status line arrived.
struct Reply {
    bool succeed = false;
    long code = -1;
    std::string body;
    std::string header;
    std::string error;
    std::string tag;
    void* userData = nullptr;
    // The thread the callback ran on, not the one that did the transfer.
    std::thread::id thread;
};

// Copies by range, so zero bytes in a body are kept and an empty vector gives an empty string. The
// pointer must not be null.
std::string text(const std::vector<char>* bytes) {
    return std::string(bytes->begin(), bytes->end());
}

// Folds header names and error messages, whose letter case the tests do not rely on. The lambda
// takes unsigned char because tolower is undefined for negative char values.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // TearDown destroys the director, so each test asks for it again before any frame is
        // pumped.
        engine::Director::getInstance();
        server.http().Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            {
                // The handler runs on a server thread while the test thread reads the list. The
                // remote port identifies the client's connection: equal ports mean the connection
                // was reused.
                std::lock_guard<std::mutex> lock(portsMutex);
                clientPorts.push_back(req.remote_port);
            }
            res.set_header("X-Reply-Digest", "abc123");
            res.set_content("POST ua=" + req.get_header_value("User-Agent") + " body=" + req.body,
                            "text/plain");
        });
        // Records no port, so clientPorts counts POST requests only.
        server.http().Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("GET body=" + req.body, "text/plain");
        });
        // The number in the path is both the delay and the answer: /slow/120 sleeps 120 ms and
        // then replies "120".
        server.http().Get(R"(/slow/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(req.matches[1])));
            res.set_content(req.matches[1], "text/plain");
        });
        server.http().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        server.http().Get("/login", [](const httplib::Request&, httplib::Response& res) {
            // httplib keeps repeated headers side by side, so the second call adds a cookie and
            // does not replace the first.
            res.set_header("Set-Cookie", "sid=abc; Path=/");
            res.set_header("Set-Cookie", "hid=xyz; Path=/; HttpOnly");
            res.set_content("ok", "text/plain");
        });
        // Replies with the Cookie header as received, which shows a test exactly what the client
        // sent.
        server.http().Get("/whoami", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Cookie"), "text/plain");
        });
        server.http().Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
            // Counted before the wait, so a test that sees the count rise knows the request is
            // inside the handler. The 10 s bound ends the handler even if the gate stays shut.
            ++hangStarted;
            release.wait(10s);
            res.set_content("late", "text/plain");
        });
        // An answer that never ends, and one whose announced length is large.
        server.http().Get("/endless", [this](const httplib::Request&, httplib::Response& res) {
            // The provider never calls sink.done(), so httplib keeps asking for the next 64 KiB
            // chunk until a write fails because the client has gone.
            res.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
                const std::string chunk(64 * 1024, 'x');
                endlessBytes += chunk.size();
                return sink.write(chunk.data(), chunk.size());
            });
        });
        // set_content sends a Content-Length, so the client knows the size before the first body
        // byte.
        server.http().Get(R"(/bytes/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.matches[1]), 'y'), "text/plain");
        });
        server.start();
    }

    void TearDown() override {
        // Frees a handler still parked in /hang, so that stopping the server need not sit out the
        // 10 s bound.
        release.open();
        HttpClient::destroyInstance();
        engine::Director::destroyInstance();
    }

    // Sends one request whose reply is recorded in replies.
    void send(const std::string& url, HttpRequest::Type type, const std::string& body = "",
              const std::string& tag = "", void* userData = nullptr, bool sendOnce = false,
              std::size_t bodyLimit = 0) {
        auto* request = new HttpRequest();
        request->setSendOnce(sendOnce);
        // A limit of 0 here means the request keeps its default limit.
        if (bodyLimit) request->setBodyLimit(bodyLimit);
        request->setUrl(url);
        request->setRequestType(type);
        // With an empty body setRequestData is not called at all.
        if (!body.empty()) request->setRequestData(body.data(), body.size());
        request->setHeaders({"User-Agent: Orvanel/1.2.3"});
        request->setTag(tag);
        request->setUserData(userData);
        // The callback holds a pointer to the fixture, so it must not run after the test.
        // Destroying the client in TearDown drops replies that were not delivered.
        request->setResponseCallback([this](HttpClient* client, HttpResponse* response) {
            EXPECT_EQ(client, HttpClient::getInstance());
            Reply r;
            r.succeed = response->isSucceed();
            r.code = response->getResponseCode();
            r.body = text(response->getResponseData());
            r.header = text(response->getResponseHeader());
            r.error = response->getErrorBuffer();
            r.tag = response->getHttpRequest()->getTag();
            r.userData = response->getHttpRequest()->getUserData();
            r.thread = std::this_thread::get_id();
            replies.push_back(r);
        });
        HttpClient::getInstance()->send(request);
        // Gives up the test's own reference straight after sending. The callback still reads the
        // tag and user data through the response, so the client has to hold the request until
        // then.
        request->release();
    }

    // Counts all replies since the test began or last cleared the list, not just new ones: after
    // two replies and three more sends, wait for 5.
    bool waitReplies(std::size_t n, std::chrono::milliseconds bound = 5000ms) {
        return nettest::pumpUntil([&] { return replies.size() >= n; }, bound);
    }

    nettest::LocalServer server;
    nettest::Gate release;
    std::atomic<int> hangStarted{0};
    std::atomic<std::size_t> endlessBytes{0};
    std::vector<Reply> replies;
    std::mutex portsMutex;
    std::vector<int> clientPorts;
};

TEST_F(HttpClientTest, DefaultsAndSettings) {
    HttpClient* client = HttpClient::getInstance();
    EXPECT_EQ(client->getTimeoutForConnect(), 15);
    EXPECT_EQ(client->getTimeoutForRead(), 50);
    EXPECT_EQ(client->getCookieFilename(), "");
    // Both settings get values other than their defaults, so the refused -1 below can be seen to
    // leave 60 in place and not fall back to 50.
    client->setTimeoutForRead(60);
    client->setTimeoutForConnect(5);
    client->setTimeoutForRead(-1); // refused, logged
    EXPECT_EQ(client->getTimeoutForRead(), 60);
    EXPECT_EQ(client->getTimeoutForConnect(), 5);
    client->enableCookies(nullptr);
    EXPECT_EQ(client->getCookieFilename(),
              engine::FileUtils::getInstance()->getWritablePath() + "cookieFile.txt");
}

TEST_F(HttpClientTest, PostAndGetCarryBodyHeadersTagAndUserData) {
    int marker = 0;
    // The escapes in the body and the reserved characters in the tag must come through unchanged.
    // The marker's address is only compared, to show that the pointer is passed on as it is.
    send(server.url("/echo"), HttpRequest::Type::POST, "param=%7b%7d&hash=00", "account/login&=%1", &marker);
    send(server.url("/echo"), HttpRequest::Type::GET);
    ASSERT_TRUE(waitReplies(2));

    const Reply& post = replies[0];
    EXPECT_TRUE(post.succeed) << post.error;
    EXPECT_EQ(post.code, 200);
    EXPECT_EQ(post.body, "POST ua=Orvanel/1.2.3 body=param=%7b%7d&hash=00");
    // rfind with position 0 matches only at the start, so the status line must come first in the
    // header block.
    EXPECT_EQ(post.header.rfind("HTTP/1.1 200", 0), 0u) << post.header;
    // The line breaks on both sides make this match one whole header line and not part of a longer
    // one.
    EXPECT_NE(lower(post.header).find("\r\nx-reply-digest: abc123\r\n"), std::string::npos) << post.header;
    EXPECT_EQ(post.tag, "account/login&=%1");
    EXPECT_EQ(post.userData, &marker);
    EXPECT_EQ(post.error, "");

    EXPECT_TRUE(replies[1].succeed);
    EXPECT_EQ(replies[1].body, "GET body=");

    // One connection serves request after request.
    for (int i = 0; i < 3; ++i)
        send(server.url("/echo"), HttpRequest::Type::POST, "x");
    ASSERT_TRUE(waitReplies(5));
    std::lock_guard<std::mutex> lock(portsMutex);
    // One POST from the first pair and three from the loop make 4; the GET leaves no port.
    // Stopping here on a wrong size also keeps clientPorts[0] valid below.
    ASSERT_EQ(clientPorts.size(), 4u);
    EXPECT_EQ(std::count(clientPorts.begin(), clientPorts.end(), clientPorts[0]), 4);
}

TEST_F(HttpClientTest, RepliesArriveOnTheMainThreadInRequestOrder) {
    // Earlier requests answer more slowly; the order of delivery must not change.
    const int delays[] = {120, 60, 0, 30, 0, 10};
    for (int i = 0; i < 6; ++i)
        send(server.url("/slow/" + std::to_string(delays[i])), HttpRequest::Type::GET, "", std::to_string(i));
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(replies.empty()) << "a reply ran outside the frame loop";
    ASSERT_TRUE(waitReplies(6));
    // Tag and body are checked together, so a reply cannot be paired with another request:
    // replies[1] must carry tag "1" and body "60".
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(replies[i].tag, std::to_string(i));
        EXPECT_EQ(replies[i].body, std::to_string(delays[i]));
        EXPECT_EQ(replies[i].thread, std::this_thread::get_id());
    }
}

// A reply body is checked against the request's limit as its bytes arrive: an endless one
// ends there (not at the read time-out), one announced past the limit brings nothing, and
// neither leaves a body. One at the limit is whole.
TEST_F(HttpClientTest, ABodyPastTheRequestsLimitEndsTheTransfer) {
    EXPECT_EQ(HttpRequest().getBodyLimit(), HttpRequest::kDefaultBodyLimit);
    // Set well above the 15 s checked below, so finishing earlier shows that the body limit ended
    // the transfers and not this time-out.
    HttpClient::getInstance()->setTimeoutForRead(30);
    const auto start = std::chrono::steady_clock::now();
    send(server.url("/endless"), HttpRequest::Type::GET, "", "endless", nullptr, false, 1 << 20);
    // The limit of 1 << 20 is 1048576 bytes: 2000000 is over it, while the next request asks for
    // exactly that many and must pass, so the limit is inclusive.
    send(server.url("/bytes/2000000"), HttpRequest::Type::GET, "", "announced", nullptr, false, 1 << 20);
    send(server.url("/bytes/1048576"), HttpRequest::Type::GET, "", "at the limit", nullptr, false, 1 << 20);
    ASSERT_TRUE(waitReplies(3, 20000ms));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 15s);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(replies[i].tag);
        EXPECT_FALSE(replies[i].succeed);
        EXPECT_TRUE(replies[i].body.empty());
        EXPECT_NE(replies[i].error.find("larger than its limit of 1048576 bytes"), std::string::npos)
            << replies[i].error;
    }
    // 16 MiB is 256 chunks, well over the 1 MiB limit, because the server can write ahead into
    // socket buffers before it notices that the client has stopped.
    EXPECT_LT(endlessBytes.load(), std::size_t{16} << 20); // the server was stopped early
    EXPECT_TRUE(replies[2].succeed);
    EXPECT_EQ(replies[2].body.size(), 1048576u);
}

// What a request's body reader makes of the body on the worker reaches the callback with the
// response, on the main thread, whatever the status.
TEST_F(HttpClientTest, TheBodyReaderRunsOnTheWorkerAndItsWorkComesWithTheReply) {
    const std::thread::id mainThread = std::this_thread::get_id();
    // Takes its own copy of the body and notes the reading thread, so the callback can compare
    // both later.
    struct Seen : engine::PreparedBody {
        std::string body;
        std::thread::id thread;
    };
    std::vector<std::string> delivered;
    for (const std::string path : {"/echo", "/missing"}) {
        auto* request = new HttpRequest();
        request->setUrl(server.url(path));
        request->setRequestType(HttpRequest::Type::GET);
        // Captures nothing, because it runs on the worker while the test thread goes on using its
        // locals.
        request->setBodyReader([](const std::vector<char>& body) -> std::unique_ptr<engine::PreparedBody> {
            auto seen = std::make_unique<Seen>();
            seen->body.assign(body.begin(), body.end());
            seen->thread = std::this_thread::get_id();
            return seen;
        });
        request->setResponseCallback([&](HttpClient*, HttpResponse* response) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            // Stored before the assertions, because a failed ASSERT leaves only this lambda. The
            // wait below then still ends and the test does not run into its time limit.
            delivered.push_back(text(response->getResponseData()));
            // The cast gives null both when no prepared body came and when it has another type, so
            // one check covers both.
            const auto* seen = dynamic_cast<const Seen*>(response->getPreparedBody());
            ASSERT_NE(seen, nullptr);
            EXPECT_NE(seen->thread, mainThread);
            EXPECT_EQ(seen->body, text(response->getResponseData()));
        });
        HttpClient::getInstance()->send(request);
        request->release();
    }
    ASSERT_TRUE(nettest::pumpUntil([&] { return delivered.size() >= 2; }, 5000ms));
    EXPECT_EQ(delivered[0], "GET body=");
    EXPECT_EQ(delivered[1], "no such page");
}

TEST_F(HttpClientTest, FailuresAreReportedAsFailures) {
    // Announces 100 bytes but sends 9 before closing, so the status arrives and the body is cut
    // short.
    nettest::RawServer truncated("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly part");
    nettest::RawServer hangUp("");
    int closedPort = 0;
    {
        // Takes a free port and gives it up at the end of the block, which leaves a port number
        // that nothing listens on.
        nettest::RawServer gone("");
        closedPort = gone.port();
    }
    // A code of 0 means no status line was received. The truncated reply keeps its 200 but loses
    // its partial body, while the 404 counts as a failure and still keeps its page.
    struct Case {
        const char* name;
        std::string url;
        long code;
        bool keepsBody;
    } cases[] = {
        {"404", server.url("/missing"), 404, true},
        {"truncated body", truncated.url("/"), 200, false},
        {"connection dropped", hangUp.url("/"), 0, false},
        {"connection refused", "http://127.0.0.1:" + std::to_string(closedPort) + "/", 0, false},
        {"no URL", "", 0, false},
        {"not http", "file:///etc/passwd", 0, false},
    };
    for (const Case& c : cases)
        send(c.url, HttpRequest::Type::GET, "", c.name);
    ASSERT_TRUE(waitReplies(std::size(cases)));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(replies[i].tag, cases[i].name);
        EXPECT_FALSE(replies[i].succeed);
        EXPECT_EQ(replies[i].code, cases[i].code);
        EXPECT_NE(replies[i].error, "");
        if (cases[i].keepsBody)
            EXPECT_EQ(replies[i].body, "no such page");
        else
            EXPECT_EQ(replies[i].body, "");
    }
}

// A kept-alive connection the server closed makes the transport send a request again on a
// fresh one; a send-once request goes out on a connection of its own and fails instead.
TEST_F(HttpClientTest, ASendOnceRequestIsNotSentAgainAfterTheServerHungUp) {
    // requestsSeen counts what reached the server: the first request, the second, and for the
    // plain case the second once more on a new connection, so 1 + 1 + 1 = 3 against 1 + 1 = 2.
    struct Case {
        const char* name;
        bool sendOnce;
        int requestsSeen;
    } cases[] = {
        {"plain: sent again by the transport", false, 3},
        {"send once: sent once", true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server for each case, so its request count starts at zero.
        nettest::HangUpAfterFirstServer hangUp;
        replies.clear();
        send(hangUp.url("/first"), HttpRequest::Type::POST, "a=1");
        ASSERT_TRUE(waitReplies(1));
        EXPECT_TRUE(replies[0].succeed);
        // Fails in both cases, since the server answers nothing after its first request, not even
        // on a fresh connection. Only the count tells the cases apart.
        send(hangUp.url("/pay"), HttpRequest::Type::POST, "a=2", "", nullptr, c.sendOnce);
        ASSERT_TRUE(waitReplies(2));
        EXPECT_FALSE(replies[1].succeed);
        EXPECT_EQ(hangUp.requests(), c.requestsSeen);
    }
}

TEST_F(HttpClientTest, ReadTimeOutEndsTheRequestAndIsTakenAtSend) {
    HttpClient* client = HttpClient::getInstance();
    client->setTimeoutForRead(1);
    send(server.url("/hang"), HttpRequest::Type::GET, "", "short");
    client->setTimeoutForRead(0); // no limit, for later requests only
    // The 1200 ms delay is longer than the 1 s limit of the request before it, so this one
    // succeeds only if it took the later setting.
    send(server.url("/slow/1200"), HttpRequest::Type::GET, "", "unlimited");
    auto begin = std::chrono::steady_clock::now();
    // The handler would hold its answer for up to 10 s, so a reply within this bound must come
    // from the client's own time-out. Had the later 0 applied to it, this wait would fail.
    ASSERT_TRUE(waitReplies(1, 4000ms));
    auto took = std::chrono::steady_clock::now() - begin;
    EXPECT_FALSE(replies[0].succeed);
    EXPECT_NE(lower(replies[0].error).find("timed out"), std::string::npos) << replies[0].error;
    EXPECT_LT(took, 1900ms);
    ASSERT_TRUE(waitReplies(2, 5000ms));
    EXPECT_TRUE(replies[1].succeed) << replies[1].error;
}

TEST_F(HttpClientTest, CookiesSetByTheServerAreSentBackAndListed) {
    testsupport::TempDir dir("pelmora-net");
    const std::string jar = dir.file("cookies.txt");
    HttpClient::getInstance()->enableCookies(jar.c_str());
    EXPECT_EQ(HttpClient::getInstance()->getCookieFilename(), jar);
    EXPECT_EQ(HttpClient::getInstance()->getCookiesForUrl(server.url("/")), "");

    // Both requests are queued without waiting in between, so the cookies of the first reply must
    // be in use by the time the second request goes out.
    send(server.url("/login"), HttpRequest::Type::GET);
    send(server.url("/whoami"), HttpRequest::Type::GET);
    ASSERT_TRUE(waitReplies(2));
    EXPECT_NE(replies[1].body.find("sid=abc"), std::string::npos) << replies[1].body;
    EXPECT_NE(replies[1].body.find("hid=xyz"), std::string::npos) << replies[1].body;

    // The file is current as soon as the reply is delivered.
    std::string listed = HttpClient::getInstance()->getCookiesForUrl(server.url("/any/page"));
    // Either order is accepted, but the separator must be a bare semicolon without a space.
    EXPECT_TRUE(listed == "sid=abc;hid=xyz" || listed == "hid=xyz;sid=abc") << listed;
    EXPECT_EQ(HttpClient::getInstance()->getCookiesForUrl("http://other.invalid/"), "");

    // A new client on the same file starts with the stored session.
    HttpClient::destroyInstance();
    // The list is emptied so that replies[0] is the new client's answer. That client can know the
    // session only from the file.
    replies.clear();
    HttpClient::getInstance()->enableCookies(jar.c_str());
    send(server.url("/whoami"), HttpRequest::Type::GET);
    ASSERT_TRUE(waitReplies(1));
    EXPECT_NE(replies[0].body.find("sid=abc"), std::string::npos) << replies[0].body;
}

TEST_F(HttpClientTest, WithoutCookiesNothingIsStoredOrSent) {
    // The server offers the same two cookies as in the test above, but enableCookies was never
    // called here.
    send(server.url("/login"), HttpRequest::Type::GET);
    send(server.url("/whoami"), HttpRequest::Type::GET);
    ASSERT_TRUE(waitReplies(2));
    EXPECT_EQ(replies[1].body, "");
    EXPECT_EQ(HttpClient::getInstance()->getCookiesForUrl(server.url("/")), "");
}

TEST_F(HttpClientTest, TlsIsVerifiedAgainstTheConfiguredCa) {
    // Declared before the server so that it outlives it. The CA file is deleted with this object
    // and has to exist while the client verifies against it.
    nettest::TestCertificates certs;
    auto tls = std::make_unique<httplib::SSLServer>(certs.serverCert(), certs.serverKey());
    ASSERT_TRUE(tls->is_valid());
    tls->Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("secure", "text/plain");
    });
    nettest::LocalServer secure(std::move(tls));
    secure.start();

    HttpClient* client = HttpClient::getInstance();
    // The three requests are queued back to back while the setting changes between them, so each
    // must use the setting in force when it was sent. The middle one succeeds and could leave a
    // live connection, which the third must not inherit.
    send(secure.url("/hello", "https"), HttpRequest::Type::GET, "", "system bundle");
    client->setSSLVerification(certs.caFile());
    send(secure.url("/hello", "https"), HttpRequest::Type::GET, "", "test CA");
    client->setSSLVerification("");
    send(secure.url("/hello", "https"), HttpRequest::Type::GET, "", "system bundle again");
    ASSERT_TRUE(waitReplies(3));

    EXPECT_FALSE(replies[0].succeed);
    EXPECT_NE(lower(replies[0].error).find("certificate"), std::string::npos) << replies[0].error;
    EXPECT_TRUE(replies[1].succeed) << replies[1].error;
    EXPECT_EQ(replies[1].body, "secure");
    EXPECT_FALSE(replies[2].succeed) << "a connection trusted under the test CA was reused";
    // Close the kept-alive connection before the server goes.
    HttpClient::destroyInstance();
}

TEST_F(HttpClientTest, DestroyAbortsTheTransferAndDropsUndeliveredReplies) {
    send(server.url("/echo"), HttpRequest::Type::GET, "", "answered");
    send(server.url("/hang"), HttpRequest::Type::GET, "", "in flight");
    send(server.url("/echo"), HttpRequest::Type::GET, "", "queued");
    // The first reply was delivered; destroy the client while the second hangs.
    ASSERT_TRUE(nettest::pumpUntil([&] { return replies.size() == 1 && hangStarted.load() == 1; }));
    // The handler could hold the transfer for 10 s and the default read time-out is 50 s, so
    // returning within 500 ms shows that the transfer was cut off.
    auto begin = std::chrono::steady_clock::now();
    HttpClient::destroyInstance();
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 500ms);
    nettest::pumpFor(50ms);
    EXPECT_EQ(replies.size(), 1u);

    // A reply already handed to the main thread is dropped as well.
    send(server.url("/echo"), HttpRequest::Type::GET, "", "posted");
    // Waits without running frames, so the reply is queued in the scheduler but its callback has
    // not run. This is the moment between worker and callback that the next destroy has to cover.
    ASSERT_TRUE(nettest::pumpUntil(
        [] { return engine::Director::getInstance()->getScheduler()->pendingMainThreadFunctions() > 0; },
        5000ms,
        /*runFrames=*/false));
    HttpClient::destroyInstance();
    nettest::pumpFor(20ms);
    EXPECT_EQ(replies.size(), 1u);

    // The next instance works as before.
    send(server.url("/echo"), HttpRequest::Type::GET, "", "after");
    ASSERT_TRUE(waitReplies(2));
    EXPECT_EQ(replies[1].tag, "after");
    EXPECT_TRUE(replies[1].succeed);
}

// A node that asks for something as it leaves, as a shop does when the director takes its
// transition down at exit.
class SendsOnExit : public engine::Node {
public:
    // May be left empty; onExit checks it first, because calling an empty std::function throws.
    std::function<void()> leaving;
    void onExit() override {
        engine::Node::onExit();
        if (leaving) leaving();
    }
};

TEST_F(HttpClientTest, AScreenTakenDownAtShutdownSendsNothing) {
    engine::Scene* scene = engine::Scene::create();
    auto* node = new SendsOnExit();
    node->init();
    // Posts to /echo because that handler records the client's port, so an empty clientPorts
    // proves that no request got through.
    node->leaving = [this] { send(server.url("/echo"), HttpRequest::Type::POST, "late", "leaving"); };
    scene->addChild(node);
    node->release();
    engine::Director::getInstance()->runWithScene(scene);
    engine::Director::getInstance()->mainLoop();

    engine::shutdownEngine();
    // Sent then, it would run on a worker that nothing joins before the statics go.
    EXPECT_EQ(HttpClient::getInstance()->getUnansweredCount(), 0u);
    // Gives a request that did slip out time to reach the server before the list is checked.
    std::this_thread::sleep_for(100ms);
    {
        std::lock_guard<std::mutex> lock(portsMutex);
        EXPECT_TRUE(clientPorts.empty());
    }

    // Once the engine is down the client sends again.
    send(server.url("/echo"), HttpRequest::Type::POST, "after", "after");
    ASSERT_TRUE(waitReplies(1));
    EXPECT_EQ(replies[0].tag, "after");
}

// The cookie file rules on their own, from file text: the host and the secure flag are
// looked at, the path and the expiry are not.
TEST(HttpCookiesTest, CookiesForUrl) {
    // Fields are separated by tabs: domain, subdomain flag, path, secure flag, expiry, name,
    // value. A "#HttpOnly_" prefix marks a real cookie, while "# " starts a comment. The last
    // three rows must never match: a domain that is only a text suffix of "example", an empty
    // domain, and a line with too few fields.
    const std::string file = "# Netscape HTTP Cookie File\n"
                             ".example\tTRUE\t/\tFALSE\t0\tsid\tabc\n"
                             "#HttpOnly_game.example\tFALSE\t/\tFALSE\t0\thid\txyz\n"
                             "# game.example\tFALSE\t/\tFALSE\t0\tcomment\tno\n"
                             "game.example\tFALSE\t/api\tFALSE\t0\tapi\t1\n"
                             "game.example\tFALSE\t/\tTRUE\t0\tsec\t2\n"
                             "game.example\tFALSE\t/\tFALSE\t1000\told\t3\n"
                             "game.example\tFALSE\t/\tFALSE\t0\tmark\t#HttpOnly_x\n"
                             "ample\tFALSE\t/\tFALSE\t0\tlookalike\t5\n"
                             "\tFALSE\t/\tFALSE\t0\tnodomain\t6\n"
                             "short\tline\n";
    // For game.example the "/api" row and the row that expired at 1000 are still listed, and "sec"
    // appears only under https. The subdomain sub.game.example gets just sid, because the
    // game.example rows have the subdomain flag FALSE. A scheme, port or path in the URL does not
    // affect the host match, and a URL without a scheme works as a plain host.
    struct Case {
        const char* url;
        const char* expected;
    } cases[] = {
        {"game.example", "sid=abc;hid=xyz;api=1;old=3;mark=#HttpOnly_x"},
        {"http://game.example/", "sid=abc;hid=xyz;api=1;old=3;mark=#HttpOnly_x"},
        {"https://game.example:8443/shop?y=1", "sid=abc;hid=xyz;api=1;sec=2;old=3;mark=#HttpOnly_x"},
        {"http://www.example/", "sid=abc"},
        {"http://sub.game.example/", "sid=abc"},
        {"http://game.example.evil.test/", ""},
        {"http://example.ample/", ""},
        {"other.invalid", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::cookiesForUrl(file, c.url), c.expected) << c.url;
}

} // namespace
