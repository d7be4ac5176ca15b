/*
 * Drives an in-process fixture server over real HTTP and checks both sides of each exchange: the
 * reply the client gets and the request the server recorded. Most tests share a fixture that
 * starts a fresh server on the "startup" scenario with a fixed clock, so replies can be compared
 * as whole strings; the later ones build their own server to try options, mounted folders,
 * numbered replies and layers. The record log and its numbering are state within a test, so the
 * loops clear it before each case, and the order of the calls matters wherever replies or faults
 * are counted.
 */
#include "tests/support/FixtureServer.h"
#include "tests/support/Scenario.h"
#include "tests/support/TempDir.h"
#include "tests/support/tests/HttpTestClient.h"

#include <cjson/cJSON.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <atomic>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <thread>

namespace fixture {
namespace {

using namespace std::chrono_literals;
using testing::formBody;
using testing::HttpCall;
using testing::HttpResult;
using testing::perform;

// The lower-case hex form of the digest: 16 bytes become 32 characters. Each snprintf also writes
// a closing zero, which the next pair overwrites, hence the one extra byte in the buffer.
std::string md5Hex(const std::string& data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(data.data(), data.size(), digest, &len, EVP_md5(), nullptr);
    char out[2 * EVP_MAX_MD_SIZE + 1];
    for (unsigned int i = 0; i < len; ++i)
        std::snprintf(out + 2 * i, 3, "%02x", digest[i]);
    return std::string(out, 2 * len);
}

// The member `key` of a JSON object text, printed; "" when absent or not JSON.
std::string member(const std::string& json, const char* key) {
    // Text that does not parse gives a null document, which the cJSON calls below accept, so the
    // result is "" without a separate check.
    cJSON* doc = cJSON_ParseWithLength(json.data(), json.size());
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(doc, key);
    std::string out;
    // A string comes back without its quotes and anything else as JSON text, so 0 and "0" both
    // read as "0". An object comes back as text that can be passed to member() again to go one
    // level deeper.
    if (cJSON_IsString(item)) {
        out = item->valuestring;
    } else if (item) {
        char* printed = cJSON_PrintUnformatted(item);
        out = printed;
        cJSON_free(printed);
    }
    cJSON_Delete(doc);
    return out;
}

// Tells only whether cJSON can parse a value from the start of the text; it does not insist that
// nothing follows that value.
bool isJson(const std::string& text) {
    cJSON* doc = cJSON_ParseWithLength(text.data(), text.size());
    cJSON_Delete(doc);
    return doc != nullptr;
}

// The empty accountId is there on purpose: a member that is present but empty must be told from
// one that is absent.
const char* kLoginParam =
    R"({"OSVersion":"14","accessKey":"tok","accountId":"","openId":"u1","requestTime":"20251210150626"})";

class FixtureServerTest : public ::testing::Test {
protected:
    // The fixed time makes every serverTime predictable. A failed start is a fatal failure here,
    // so GoogleTest does not go on to the test's body.
    void SetUp() override {
        FixtureServerOptions options;
        options.scenarioDir = Scenario::path("startup");
        options.serverTime = "2025-12-10 15:06:26";
        server = std::make_unique<FixtureServer>(options);
        ASSERT_TRUE(server->start());
    }

    // Sends to an API path as the client would, with the "pelmora/" prefix and a closing slash:
    // "top" becomes "<base>pelmora/top/". The base URL already ends in a slash.
    HttpResult post(const std::string& apiPath, const std::string& body,
                    std::vector<std::string> headers = {}) {
        HttpCall call;
        call.method = "POST";
        call.url = server->baseUrl() + "pelmora/" + apiPath + "/";
        call.body = body;
        call.headers = std::move(headers);
        return perform(call);
    }
    // Takes the path as it is, without the prefix, so it reaches plain files as well; a query may
    // follow.
    HttpResult get(const std::string& pathAndQuery) {
        HttpCall call;
        call.url = server->baseUrl() + pathAndQuery;
        return perform(call);
    }

    std::unique_ptr<FixtureServer> server;
};

TEST_F(FixtureServerTest, PostIsAnsweredFromTheScenarioAndRecorded) {
    // The hash holds "+", "/" and "=", which a form body must escape; an unescaped "+" would be
    // decoded as a space. "Content-Type:" with nothing after the colon is libcurl's way of leaving
    // that header out.
    HttpResult r =
        post("account/login", formBody(kLoginParam, "h+1/="), {"Content-Type:", "User-Agent: Orvanel/1.0.0"});
    ASSERT_EQ(r.code, CURLE_OK);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(member(r.body, "status"), "0");
    EXPECT_EQ(member(r.body, "serverTime"), "2025-12-10 15:06:26");
    // The inner call yields the whole "result" object as text, and the outer one parses it again.
    EXPECT_EQ(member(member(r.body, "result"), "accountId"), "100001");
    // The reply digest the client checks: MD5 of the salt and the body as received.
    EXPECT_EQ(r.header(kDefaultDigestHeader), md5Hex(std::string(kDefaultDigestSalt) + r.body));

    auto recorded = server->requests();
    // Fatal, because the next line indexes the list.
    ASSERT_EQ(recorded.size(), 1u);
    const RecordedRequest& rec = recorded[0];
    EXPECT_EQ(rec.seq, 1);
    EXPECT_EQ(rec.method, "POST");
    EXPECT_EQ(rec.path, "/pelmora/account/login/");
    EXPECT_EQ(rec.kind, RequestKind::Api);
    EXPECT_EQ(rec.apiPath, "account/login");
    EXPECT_EQ(rec.paramText, kLoginParam);
    ASSERT_NE(rec.param, nullptr);
    EXPECT_EQ(rec.paramValue("openId"), "u1");
    EXPECT_EQ(rec.paramValue("accountId"), "");
    // No value at all, unlike accountId above, which is there and empty.
    EXPECT_FALSE(rec.paramValue("loginKey"));
    EXPECT_EQ(rec.hash, "h+1/=");
    // Sent as "User-Agent" and found in lower case: the case of a header name does not matter.
    EXPECT_EQ(rec.header("user-agent"), "Orvanel/1.0.0");
    EXPECT_FALSE(rec.hasHeader("Content-Type"));
    EXPECT_FALSE(rec.hasHeader("REMOTE_ADDR"));
    EXPECT_EQ(rec.body, formBody(kLoginParam, "h+1/="));
    // The API path is the request path without "/pelmora/" and the closing slash.
    EXPECT_EQ(server->apiPaths(), std::vector<std::string>{"account/login"});
}

// A reader that keeps its place reads what came since it last looked; what every reader has
// had can be dropped, and later requests keep their places.
TEST_F(FixtureServerTest, RequestsAreReadFromAPlaceAndTheReadOnesForgotten) {
    for (const char* path : {"a/one", "a/two", "a/three"})
        ASSERT_EQ(post(path, formBody("{}", "h")).code, CURLE_OK);
    // Reduces a list of records to its sequence numbers, which are enough to tell which requests
    // are in it.
    const auto seqs = [](const std::vector<RecordedRequest>& list) {
        std::vector<int> out;
        for (const RecordedRequest& r : list)
            out.push_back(r.seq);
        return out;
    };
    // The argument is the number of the last request already seen, so 1 gives 2 and 3, and 3 gives
    // nothing.
    EXPECT_EQ(seqs(server->requestsFrom(1)), (std::vector<int>{2, 3}));
    EXPECT_TRUE(server->requestsFrom(3).empty());
    // Drops 1 and 2: the number given is itself forgotten, which matches what requestsFrom(2)
    // would skip.
    server->forgetRequestsBefore(2);
    EXPECT_EQ(seqs(server->requests()), (std::vector<int>{3}));
    EXPECT_EQ(seqs(server->requestsFrom(0)), (std::vector<int>{3}));
    EXPECT_EQ(seqs(server->requestsFrom(2)), (std::vector<int>{3}));
    server->forgetRequestsBefore(1); // already gone: nothing changes
    // Three requests have arrived though only one is still kept. The wait counts arrivals, so it
    // succeeds even with no time to wait.
    EXPECT_TRUE(server->waitForRequests(3, std::chrono::milliseconds(0)));
    ASSERT_EQ(post("a/four", formBody("{}", "h")).code, CURLE_OK);
    EXPECT_EQ(seqs(server->requestsFrom(3)), (std::vector<int>{4}));
    server->clearRequests(); // numbering starts again
    ASSERT_EQ(post("a/five", formBody("{}", "h")).code, CURLE_OK);
    EXPECT_EQ(seqs(server->requestsFrom(0)), (std::vector<int>{1}));
}

TEST_F(FixtureServerTest, FormIsParsedWhateverTheContentType) {
    // The value holds a space, "&", "=" and "%", each with a meaning of its own in a form body, so
    // a parser that splits or decodes wrongly shows here.
    const std::string param = R"({"a":"x y&z=%","n":1})";
    struct Case {
        const char* name;
        std::vector<std::string> headers;
        bool multipart;
    } cases[] = {
        {"none", {"Content-Type:"}, false},
        {"urlencoded", {"Content-Type: application/x-www-form-urlencoded"}, false},
        {"text", {"Content-Type: text/plain"}, false},
        {"json", {"Content-Type: application/json"}, false},
        {"multipart", {}, true},
    };
    for (const Case& c : cases) {
        // Each case then finds its own request alone at index 0.
        server->clearRequests();
        HttpCall call;
        call.method = "POST";
        call.url = server->baseUrl() + "pelmora/top/";
        call.headers = c.headers;
        // The multipart case sets no Content-Type, since the client has to make one with the
        // boundary it chose.
        if (c.multipart)
            call.multipart = {{"param", param}, {"hash", "abc"}};
        else
            call.body = formBody(param, "abc");
        HttpResult r = perform(call);
        EXPECT_EQ(r.status, 200) << c.name;
        auto recorded = server->requests();
        ASSERT_EQ(recorded.size(), 1u) << c.name;
        EXPECT_EQ(recorded[0].paramText, param) << c.name;
        EXPECT_EQ(recorded[0].paramValue("a"), "x y&z=%") << c.name;
        // The member is the number 1, and paramValue gives it as text.
        EXPECT_EQ(recorded[0].paramValue("n"), "1") << c.name;
        EXPECT_EQ(recorded[0].hash, "abc") << c.name;
    }
}

TEST_F(FixtureServerTest, LargeUrlencodedBodiesAreRead) {
    // The blob alone is 65,536 bytes of a letter that needs no escaping, so it is the size that is
    // being tried here.
    std::string param = R"({"blob":")" + std::string(64 * 1024, 'q') + R"("})";
    HttpResult r = post("top", formBody(param, "h"), {"Content-Type: application/x-www-form-urlencoded"});
    EXPECT_EQ(r.status, 200);
    ASSERT_EQ(server->requests().size(), 1u);
    EXPECT_EQ(server->requests()[0].paramText, param);
}

TEST_F(FixtureServerTest, NonJsonParamIsKeptAsText) {
    // Written out by hand rather than through formBody: "%20" has to arrive decoded as a space,
    // and the hash is present but empty.
    post("top", "param=not%20json&hash=");
    auto rec = server->requests().at(0);
    EXPECT_EQ(rec.paramText, "not json");
    // A null `param` with a filled `paramText` marks a parameter that was received but is not
    // JSON; looking up a member in it gives no value.
    EXPECT_EQ(rec.param, nullptr);
    EXPECT_FALSE(rec.paramValue("a"));
}

// The kind follows from the method and path even when the answer is 404: a POST under "pelmora/"
// is Api, a GET there is CacheRead, a POST elsewhere is Other and the remaining GETs are File. The
// encoded "%2e%2e" path is the exception, a GET under "pelmora/" that counts as File. The first
// two cases show that the closing slash makes no difference.
TEST_F(FixtureServerTest, ScenarioLookupAndNotFound) {
    struct Case {
        const char* method;
        const char* path;
        long status;
        RequestKind kind;
    } cases[] = {
        {"POST", "pelmora/load/data/user/card/", 200, RequestKind::Api},
        {"POST", "pelmora/load/data/user/card", 200, RequestKind::Api},
        {"GET", "pelmora/load/static/master/stable?t=20251210150626", 200, RequestKind::CacheRead},
        {"GET", "json/json_6009_uo.json?time=20251210150626&times=1", 200, RequestKind::File},
        {"GET", "network/network_6009_uo.json?time=20251210150626", 200, RequestKind::File},
        {"POST", "pelmora/no/such/path/", 404, RequestKind::Api},
        {"GET", "pelmora/no/such/path?t=1", 404, RequestKind::CacheRead},
        {"POST", "otherapp/account/login/", 404, RequestKind::Other},
        {"GET", "cdn/prince/cpk/pri_00001.cpk", 404, RequestKind::File},
        {"GET", "pelmora/%2e%2e/%2e%2e/etc/passwd", 404, RequestKind::File},
        {"GET", "files/network/network_6009_uo.json", 404, RequestKind::File},
        {"GET", "", 404, RequestKind::File},
    };
    for (const Case& c : cases) {
        server->clearRequests();
        HttpCall call;
        call.method = c.method;
        call.url = server->baseUrl() + c.path;
        HttpResult r = perform(call);
        // A 404 is a completed transfer for libcurl, so this holds for every case; it fails only
        // when no whole reply came.
        ASSERT_EQ(r.code, CURLE_OK) << c.path;
        EXPECT_EQ(r.status, c.status) << c.method << " " << c.path;
        if (c.status == 200) {
            EXPECT_TRUE(isJson(r.body)) << c.path;
        }
        ASSERT_EQ(server->requests().size(), 1u) << c.path;
        EXPECT_EQ(server->requests()[0].kind, c.kind) << c.path;
    }
}

// The client learns its servers from this list, so each address in it has to lead back to the
// fixture and not to a real host.
TEST_F(FixtureServerTest, NetworkConfigurationPointsAtThisServer) {
    HttpResult r = get("network/network_6009_uo.json?time=20251210150626");
    ASSERT_EQ(r.status, 200);
    cJSON* doc = cJSON_Parse(r.body.c_str());
    const cJSON* list = cJSON_GetObjectItemCaseSensitive(doc, "list");
    // Checked before the loop, which would pass without looking at anything if the list were empty
    // or missing.
    ASSERT_EQ(cJSON_GetArraySize(list), 3);
    const cJSON* line;
    cJSON_ArrayForEach(line, list) {
        EXPECT_EQ(std::string(cJSON_GetObjectItemCaseSensitive(line, "ser")->valuestring), server->baseUrl());
        EXPECT_EQ(std::string(cJSON_GetObjectItemCaseSensitive(line, "cdn")->valuestring),
                  server->baseUrl() + "cdn/");
        EXPECT_EQ(std::string(cJSON_GetObjectItemCaseSensitive(line, "app")->valuestring), "pelmora");
    }
    cJSON_Delete(doc);
    // Plain files get no serverTime and no digest.
    EXPECT_EQ(member(r.body, "serverTime"), "");
    // The digest belongs to API replies, so its absence here shows the file took the other way
    // through the server.
    EXPECT_FALSE(r.hasHeader(kDefaultDigestHeader));
}

// Peels the sources of a reply apart one at a time: a handler is asked first, then a reply set for
// the path, then the scenario's file. An exact target goes before "*", whichever was set first.
TEST_F(FixtureServerTest, OverridesHandlersAndTheirOrder) {
    server->setReply("top", R"({"status":0,"result":{"from":"override"}})");
    EXPECT_EQ(post("top", "").body, R"({"status":0,"result":{"from":"override"}})"); // exactly as given

    // The handler runs on the server's side while this thread waits in post(), hence the atomic.
    std::atomic<int> calls{0};
    server->setHandler("top", [&](const RecordedRequest& rec) -> std::optional<Reply> {
        ++calls;
        // An empty optional means the handler does not answer, and the lookup goes on as if it
        // were not set.
        if (rec.paramValue("pass") == "1") return std::nullopt; // let the override answer
        return Reply::json(R"({"status":0,"base":"${BASE_URL}"})", 201);
    });
    HttpResult handled = post("top", formBody(R"({"pass":"0"})", ""));
    EXPECT_EQ(handled.status, 201);
    // A handler's reply has ${BASE_URL} replaced by the server's address.
    EXPECT_EQ(member(handled.body, "base"), server->baseUrl());
    EXPECT_EQ(member(post("top", formBody(R"({"pass":"1"})", "")).body, "result"), R"({"from":"override"})");
    // The request the handler passed on counts as well, since it was asked both times.
    EXPECT_EQ(calls, 2);

    server->setHandler("top", nullptr);
    server->clearReply("top");
    EXPECT_EQ(member(post("top", "").body, "serverTime"), "2025-12-10 15:06:26"); // the file again

    // "*" answers whatever has nothing more exact, files included.
    server->setReply("*", Reply::json("{\"status\":0,\"any\":1}"));
    // A file is named by its path with a leading slash, an API path without one. The query is not
    // part of the name, so "?times=2" below still matches.
    server->setReply("/json/json_6009_uo.json", R"({"assetslist":[{"file":"a"}]})");
    EXPECT_EQ(member(post("account/login", "").body, "any"), "1");
    EXPECT_EQ(member(get("cdn/x.bin").body, "any"), "1");
    EXPECT_EQ(get("json/json_6009_uo.json?times=2").body, R"({"assetslist":[{"file":"a"}]})");

    server->reset();
    EXPECT_TRUE(server->requests().empty());
    // Were the "*" reply still in place after the reset, this would be answered with 200.
    EXPECT_EQ(post("no/such", "").status, 404);
}

TEST_F(FixtureServerTest, ScenarioCanBeSwitched) {
    // Walks down result, user, TAccount and records, parsing again at each step. A missing level
    // gives "", which matches neither expectation.
    auto registerStatus = [&] {
        std::string result = member(post("load/data/user/account", "").body, "result");
        return member(member(member(result, "user"), "TAccount"), "records");
    };
    EXPECT_EQ(registerStatus(), R"([["100001","1",26,100,"fx"]])");
    // Switched while the server runs; the next request already reads the new scenario.
    server->setScenario(Scenario::path("startup-new"));
    EXPECT_EQ(registerStatus(), R"([["100001","0",0,100,"fx"]])");
    EXPECT_EQ(post("account/login", "").status, 200); // from the base scenario
}

// Every case sets one fault on the same path, compares the transfer result, status and body, then
// asks once more to see the fault gone. With the seven cases and the plain request at the start, 1
// + 2 * 7 = 15 requests must have been recorded.
TEST_F(FixtureServerTest, FaultModes) {
    struct Case {
        const char* name;
        Fault fault;
        CURLcode code;
        long status;
        std::function<void(const HttpResult&)> check;
    };
    // Only the HTTP status changes here; the body stays the normal one.
    Fault status500;
    status500.httpStatus = 500;
    Fault maintenance;
    // replyStatus changes the "status" inside the JSON, while the HTTP status stays 200.
    maintenance.replyStatus = 1;
    maintenance.result = R"({"maintenance_title":"t","maintenance_msg":"m","maintenance_site_url":"u"})";
    Fault update;
    update.replyStatus = 7;
    Fault malformed;
    malformed.kind = FaultKind::Malformed;
    Fault truncated;
    truncated.kind = FaultKind::TruncatedBody;
    Fault cutOff;
    cutOff.kind = FaultKind::CutOff;
    Fault drop;
    drop.kind = FaultKind::Drop;
    // Taken before any fault is set, as the measure for the later replies. It can be compared byte
    // for byte because the server's time is fixed.
    const std::string full = post("top", "").body;
    Case cases[] = {
        {"http 500", status500, CURLE_OK, 500, [&](const HttpResult& r) { EXPECT_EQ(r.body, full); }},
        {"status 1", maintenance, CURLE_OK, 200,
         [&](const HttpResult& r) {
             EXPECT_EQ(member(r.body, "status"), "1");
             EXPECT_EQ(member(member(r.body, "result"), "maintenance_msg"), "m");
             EXPECT_EQ(member(r.body, "serverTime"), "2025-12-10 15:06:26");
         }},
        {"status 7", update, CURLE_OK, 200,
         [&](const HttpResult& r) {
             // With no `result` given, the reply has none: just the status and the time.
             EXPECT_EQ(r.body, R"({"status":7,"serverTime":"2025-12-10 15:06:26"})");
         }},
        {"malformed", malformed, CURLE_OK, 200,
         [&](const HttpResult& r) {
             EXPECT_FALSE(r.body.empty());
             EXPECT_FALSE(isJson(r.body));
             // The digest matches the broken body, so a client gets past its digest check and
             // fails only at the parsing.
             EXPECT_EQ(r.header(kDefaultDigestHeader), md5Hex(std::string(kDefaultDigestSalt) + r.body));
         }},
        {"truncated body", truncated, CURLE_OK, 200,
         [&](const HttpResult& r) {
             // The same half body as in the "cut off" case, but here the transfer ends normally.
             // There libcurl reports a partial file, as fewer bytes came than were announced.
             EXPECT_EQ(r.body, full.substr(0, full.size() / 2));
             EXPECT_FALSE(isJson(r.body));
         }},
        {"cut off", cutOff, CURLE_PARTIAL_FILE, 200,
         [&](const HttpResult& r) { EXPECT_EQ(r.body, full.substr(0, full.size() / 2)); }},
        {"dropped", drop, CURLE_GOT_NOTHING, 0, [&](const HttpResult& r) { EXPECT_TRUE(r.body.empty()); }},
    };
    for (Case& c : cases) {
        c.fault.count = 1;
        server->setFault("top", c.fault);
        HttpResult r = post("top", "");
        EXPECT_EQ(r.code, c.code) << c.name << ": " << curl_easy_strerror(r.code);
        // 0 stands for no status line received, as when the connection is dropped.
        EXPECT_EQ(r.status, c.status) << c.name;
        c.check(r);
        // A fault with a count ends: the next reply is the normal one.
        HttpResult after = post("top", "");
        EXPECT_EQ(after.code, CURLE_OK) << c.name;
        EXPECT_EQ(after.body, full) << c.name;
    }
    // Every faulted request was recorded too.
    EXPECT_EQ(server->requests().size(), 1u + 2u * (sizeof cases / sizeof cases[0]));
}

TEST_F(FixtureServerTest, FaultTargetsAndCounts) {
    Fault drop;
    drop.kind = FaultKind::Drop;
    // Two drops for "*": account/login uses the first and the network file the second, so the next
    // account/login is answered. The json request in between has a fault of its own and uses up
    // neither.
    drop.count = 2;
    server->setFault("*", drop);
    Fault status;
    status.replyStatus = 2;
    server->setFault("/json/json_6009_uo.json", status);
    EXPECT_EQ(post("account/login", "").code, CURLE_GOT_NOTHING);
    EXPECT_EQ(member(get("json/json_6009_uo.json").body, "status"), "2"); // exact target first
    EXPECT_EQ(get("network/network_6009_uo.json").code, CURLE_GOT_NOTHING);
    EXPECT_EQ(post("account/login", "").status, 200);                     // "*" used up
    EXPECT_EQ(member(get("json/json_6009_uo.json").body, "status"), "2"); // no count: stays
    server->clearFault("/json/json_6009_uo.json");
    // With its own fault cleared and the "*" one spent, the file's normal content is back.
    EXPECT_EQ(member(get("json/json_6009_uo.json").body, "assetslist"), "[]");
}

TEST_F(FixtureServerTest, DelayHoldsTheReply) {
    Fault slow;
    slow.delay = 300ms;
    server->setFault("top", slow);
    // Read before the request is sent, so the time measured at the end includes the whole delay.
    auto begin = std::chrono::steady_clock::now();
    // Written by the client thread and read by this one.
    std::atomic<bool> answered{false};
    std::thread client([&] {
        EXPECT_EQ(post("top", "").status, 200);
        answered = true;
    });
    // The request is recorded as soon as it arrives, before the reply.
    EXPECT_TRUE(server->waitForRequests(1, 5s));
    EXPECT_FALSE(answered);
    // The reply has arrived once the thread ends; only then does the elapsed time say anything
    // about the delay.
    client.join();
    EXPECT_GE(std::chrono::steady_clock::now() - begin, 300ms);
}

TEST_F(FixtureServerTest, RecordsAreThreadSafe) {
    constexpr int kClients = 6, kEach = 5;
    std::vector<std::thread> clients;
    std::atomic<int> ok{0};
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            for (int i = 0; i < kEach; ++i) {
                // Each pair of client and index gives a different text, so 30 requests must leave
                // 30 different records.
                std::string param = "{\"c\":" + std::to_string(c) + ",\"i\":" + std::to_string(i) + "}";
                if (post("top", formBody(param, "")).status == 200) ++ok;
                server->requests(); // read while others write
            }
        });
    }
    // Returns when the last request has arrived, which may be before its reply; `ok` is final only
    // after the joins.
    EXPECT_TRUE(server->waitForRequests(kClients * kEach, 10s));
    for (auto& t : clients)
        t.join();
    EXPECT_EQ(ok, kClients * kEach);
    auto recorded = server->requests();
    ASSERT_EQ(recorded.size(), static_cast<size_t>(kClients * kEach));
    std::set<std::string> params;
    for (size_t i = 0; i < recorded.size(); ++i) {
        // The list is in order of arrival with numbers from 1 to 30, no gap and no repeat,
        // whichever client came first.
        EXPECT_EQ(recorded[i].seq, static_cast<int>(i) + 1);
        params.insert(recorded[i].paramText);
    }
    // A record lost, doubled or mixed with another's parameter would make the set smaller than the
    // list.
    EXPECT_EQ(params.size(), recorded.size());

    server->clearRequests();
    // Clearing also starts the count of arrivals again; otherwise the 30 earlier requests would
    // satisfy this at once.
    EXPECT_FALSE(server->waitForRequests(1, 20ms));
    post("top", "");
    EXPECT_EQ(server->requests().at(0).seq, 1);
}

TEST_F(FixtureServerTest, StopIsPromptAndRestartKeepsThePort) {
    const int port = server->port();
    EXPECT_GT(port, 0);
    Fault slow;
    // Ten times the 3 seconds allowed below, so stop() passes only if it does not sit out a held
    // reply.
    slow.delay = 30s;
    server->setFault("top", slow);
    HttpResult pending;
    std::thread client([&] { pending = post("top", ""); });
    // Makes sure that the request is being held when stop() is called.
    ASSERT_TRUE(server->waitForRequests(1, 5s));
    auto begin = std::chrono::steady_clock::now();
    server->stop();
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 3s);
    // `pending` is written by the thread, so the thread has to end before that variable goes away.
    client.join();
    EXPECT_FALSE(server->isRunning());
    // The held reply is woken by the stop: it may still go out before its connection
    // closes, so the pending request's outcome is not checked.
    // Nobody of ours listens. (Another test may bind the freed port meanwhile, so
    // what counts is that this server did not see the request.)
    std::size_t seen = server->requests().size();
    post("top", "");
    EXPECT_EQ(server->requests().size(), seen);

    // The fault has no count and would hold the request after the restart for 30 seconds as well.
    server->clearFault("top");
    ASSERT_TRUE(server->start());
    // The same port again, so a client that kept the old base URL can go on using it.
    EXPECT_EQ(server->port(), port);
    EXPECT_EQ(post("top", "").status, 200);
    server->stop();
    server->stop(); // twice is harmless
}

TEST_F(FixtureServerTest, StopDoesNotWaitForIdleKeepAliveConnections) {
    // A client that keeps its connection open, as the engine's HTTP client does.
    CURL* curl = curl_easy_init();
    std::string url = server->baseUrl() + "pelmora/top?t=1";
    std::string sink;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, testing::appendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // libcurl keeps the connection open in the handle after the transfer, so stop() meets a
    // connection with no request on it.
    ASSERT_EQ(curl_easy_perform(curl), CURLE_OK);
    auto begin = std::chrono::steady_clock::now();
    server->stop();
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 2s);
    // Cleaned up only after the measurement: doing so earlier would close the connection and leave
    // nothing to test.
    curl_easy_cleanup(curl);
}

TEST(FixtureServerOptionsTest, DigestAndServerTimeSettings) {
    FixtureServerOptions options;
    options.scenarioDir = Scenario::path("startup");
    // Without the added time, the body is the scenario file byte for byte, as compared below.
    options.injectServerTime = false;
    options.digestHeader = "X-Other";
    options.digestSalt = "salt";
    FixtureServer server(options);
    ASSERT_TRUE(server.start());
    HttpCall call;
    call.method = "POST";
    call.url = server.baseUrl() + "pelmora/top/";
    HttpResult r = perform(call);
    EXPECT_EQ(r.body, *Scenario::readFile(Scenario::path("startup") + "/api/top.json"));
    // The salt goes before the body, and the digest is taken over what was received.
    EXPECT_EQ(r.header("X-Other"), md5Hex("salt" + r.body));
    EXPECT_FALSE(r.hasHeader(kDefaultDigestHeader));

    // A digest header given with the reply is sent as it is (a wrong one, say).
    server.setReply("top", Reply{200, "{\"status\":0}", "application/json", {{"x-other", "00"}}});
    // The reply gives the header as "x-other" and the option as "X-Other"; they count as the same
    // one, so no digest is computed over it.
    EXPECT_EQ(perform(call).header("X-Other"), "00");
}

// The time in use can be asked for without starting the server. The scenario's own time is taken
// when the options have none, and the option wins when both are set.
TEST(FixtureServerOptionsTest, AScenarioWithItsOwnClockKeepsItUnlessTheOptionsSetOne) {
    testsupport::TempDir dir("pelmora-clock");
    dir.write("s/scenario.json", R"({"serverTime": "2026-06-15 12:00:00"})");
    FixtureServerOptions options;
    options.scenarioDir = dir.path() + "/s";
    EXPECT_EQ(FixtureServer(options).serverTimeText(), "2026-06-15 12:00:00");
    options.serverTime = "2025-12-10 15:06:26";
    EXPECT_EQ(FixtureServer(options).serverTimeText(), "2025-12-10 15:06:26");
}

TEST(FixtureServerOptionsTest, ServerTimeIsTheLocalTimeByDefault) {
    FixtureServerOptions options;
    options.scenarioDir = Scenario::path("startup");
    FixtureServer server(options);
    std::string text = server.serverTimeText();
    // The length of "2025-12-10 15:06:26".
    ASSERT_EQ(text.size(), 19u);
    std::tm tm{};
    ASSERT_NE(strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &tm), nullptr);
    // The text does not say whether summer time is in force; -1 has mktime work it out, as a wrong
    // guess would be an hour off.
    tm.tm_isdst = -1;
    // The clock moves on between the two readings, so a few seconds of difference are allowed.
    EXPECT_LE(std::abs(std::difftime(std::mktime(&tm), std::time(nullptr))), 5.0);
}

TEST(FixtureServerFilesTest, MountedFolderServesFilesByteForByte) {
    testsupport::TempDir folder("pelmora-mount");
    const std::string& pattern = folder.path();
    // The length has to be given, as the first byte is zero and would end the string. The 15 are
    // two bytes, the 11 of ${BASE_URL}, \xff and the literal's own closing zero. The placeholder
    // must come back as it is, unlike in a handler's reply.
    std::string bytes("\x00\x01${BASE_URL}\xff", 15);
    std::filesystem::create_directories(pattern + "/maincn");
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the server reads it.
    std::ofstream(pattern + "/maincn/a.cpk", std::ios::binary) << bytes;
    FixtureServer server;
    // The prefix is replaced by the folder: "cdn/maincn/a.cpk" is read from maincn/a.cpk in it.
    server.mountFiles("/cdn/", pattern);
    ASSERT_TRUE(server.start());
    HttpCall call;
    call.url = server.baseUrl() + "cdn/maincn/a.cpk";
    HttpResult r = perform(call);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, bytes);
    EXPECT_EQ(r.header("Content-Type"), "application/octet-stream");
    // Besides an absent file, a directory is not served, and "cdnx/" does not count as the mounted
    // "cdn/".
    for (const char* missing : {"cdn/maincn/b.cpk", "cdn/maincn", "cdn/../etc/passwd", "cdnx/maincn/a.cpk"}) {
        call.url = server.baseUrl() + missing;
        EXPECT_EQ(perform(call).status, 404) << missing;
    }
    server.stop();
}

// The n-th request of a path reads "api/<path>.<n>.json" when there is one, else the plain
// file; a second server on the same counts file (the app started again) goes on counting.
TEST(FixtureServerTurnsTest, RepliesInTurnContinueInASecondServer) {
    testsupport::TempDir folder("pelmora-turns");
    folder.write("scenario/api/a/list.json", R"({"status":0,"result":"plain"})");
    folder.write("scenario/api/a/list.2.json", R"({"status":0,"result":"second"})");
    folder.write("scenario/api/a/list.4.json", R"({"status":0,"result":"fourth"})");
    folder.write("scenario/api/b/other.json", R"({"status":0,"result":"other"})");
    FixtureServerOptions options;
    options.scenarioDir = folder / "scenario";
    options.countsFile = folder / "data/counts.json";
    std::filesystem::create_directories(folder / "data");
    // Asks for an API path as a POST, or as a GET with a query for a cache read, and returns only
    // the reply's "result".
    auto call = [](FixtureServer& server, const char* path, bool cacheRead = false) {
        HttpCall c;
        c.method = cacheRead ? "GET" : "POST";
        c.url = server.baseUrl() + "pelmora/" + path + (cacheRead ? "?t=1" : "/");
        if (!cacheRead) c.body = formBody("{}", "h");
        return member(perform(c).body, "result");
    };
    {
        FixtureServer first(options);
        ASSERT_TRUE(first.start());
        // Requests 1 to 3 of a/list come from the first server: 1 and 3 have no numbered file and
        // read the plain one, 2 reads list.2.json.
        EXPECT_EQ(call(first, "a/list"), "plain");
        EXPECT_EQ(call(first, "b/other"), "other");       // each path counts on its own
        EXPECT_EQ(call(first, "a/list", true), "second"); // a cache read is a request of the path too
        EXPECT_EQ(call(first, "a/list"), "plain");
        first.stop();
    }
    FixtureServer second(options);
    ASSERT_TRUE(second.start());
    // The fourth request of a/list over both servers, so list.4.json answers; the fifth is plain
    // again.
    EXPECT_EQ(call(second, "a/list"), "fourth");
    EXPECT_EQ(call(second, "a/list"), "plain");
    // This run's own log holds only its requests.
    EXPECT_EQ(second.apiPaths(), (std::vector<std::string>{"a/list", "a/list"}));
    // A reset starts the counts again, in the file too.
    second.reset();
    EXPECT_EQ(call(second, "a/list"), "plain");
    EXPECT_EQ(call(second, "a/list"), "second");
    second.stop();

    // A counts file that is not one is logged and counting starts at zero.
    folder.write("data/counts.json", "not json");
    FixtureServer third(options);
    ASSERT_TRUE(third.start());
    EXPECT_EQ(call(third, "a/list"), "plain");
    // "second" on the second request shows that the count began at zero and not where the earlier
    // servers left off.
    EXPECT_EQ(call(third, "a/list"), "second");
    third.stop();
}

// A layer answers before the scenario wherever it has a reply or file, its replies in turn
// counted from the switch; the scenario answers again once it is off, its own count going on.
TEST(FixtureServerLayerTest, ALayerAnswersFirstForItsStretch) {
    testsupport::TempDir folder("pelmora-layer");
    folder.write("scenario/api/top.json", R"({"status":0,"result":"home"})");
    folder.write("scenario/api/top.2.json", R"({"status":0,"result":"home second"})");
    folder.write("scenario/api/account.json", R"({"status":0,"result":"tour account"})");
    folder.write("scenario/files/banner.txt", "tour banner");
    folder.write("scenario/layers/gift/api/top.json", R"({"status":0,"result":"gift home"})");
    folder.write("scenario/layers/gift/api/top.1.json", R"({"status":0,"result":"gift first"})");
    folder.write("scenario/layers/gift/files/banner.txt", "gift banner");
    // Gives the layer a folder but no replies, so that it can be switched on and yet answers
    // nothing.
    folder.write("scenario/layers/empty/.keep", "");
    FixtureServerOptions options;
    options.scenarioDir = folder / "scenario";
    FixtureServer server(options);
    ASSERT_TRUE(server.start());
    auto call = [&server](const char* path) {
        HttpCall c;
        c.method = "POST";
        c.url = server.baseUrl() + "pelmora/" + path + "/";
        c.body = formBody("{}", "h");
        return member(perform(c).body, "result");
    };
    auto file = [&server](const char* path) {
        HttpCall c;
        c.url = server.baseUrl() + path;
        return perform(c).body;
    };
    // Request 1 of the scenario's own count, which goes on under the layers: the next three are 2
    // to 4, so top.2.json is never read here.
    EXPECT_EQ(call("top"), "home");
    ASSERT_TRUE(server.setLayer("gift"));
    EXPECT_EQ(call("top"), "gift first"); // the second top of the run, the layer's first
    // The layer's second request, for which it has no numbered file: its own plain reply goes
    // before the scenario's top.2.json.
    EXPECT_EQ(call("top"), "gift home");
    EXPECT_EQ(call("account"), "tour account"); // what the layer lacks, the scenario answers
    EXPECT_EQ(file("banner.txt"), "gift banner");
    ASSERT_TRUE(server.setLayer("gift"));
    EXPECT_EQ(call("top"), "gift first"); // switched on again: counted afresh
    ASSERT_TRUE(server.setLayer(""));
    // The fifth request by the scenario's count. Had that count stood still under the layer, this
    // would be the second and read "home second".
    EXPECT_EQ(call("top"), "home");
    EXPECT_EQ(file("banner.txt"), "tour banner");
    ASSERT_TRUE(server.setLayer("empty"));
    EXPECT_EQ(call("top"), "home");
    // A layer there is not, or a name that climbs out, changes nothing.
    ASSERT_TRUE(server.setLayer("gift"));
    for (const char* bad : {"nosuch", "..", "../scenario", "gift/api", "/tmp"})
        EXPECT_FALSE(server.setLayer(bad)) << bad;
    // Still the layer's first reply: the refused names neither switched it off nor used up a turn.
    EXPECT_EQ(call("top"), "gift first");
    // A reset goes back to the scenario alone.
    server.reset();
    EXPECT_EQ(call("top"), "home");
    server.stop();
}

} // namespace
} // namespace fixture
