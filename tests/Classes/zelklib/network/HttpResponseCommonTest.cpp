/*
 * Feeds fixed reply bodies to HttpResponseCommon and checks what its readers return, covering
 * defaults, ownership of the parsed document, NUL refusal and logging. Replies come from
 * responseOf or are built by hand, and no server or client is involved. A body can reach the
 * reader along two roads: parsed when the reader is built on the response, or parsed beforehand
 * and attached to it. Two tests run each case along both roads and expect equal results.
 */
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/zelklib/network/HttpResponseCommon.h"
#include "Classes/zelklib/platform/GameHooks.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/network/HttpResponse.h"

namespace {

// A reply of the HTTP client; onWorker: with what the request's body reader made of it.
engine::RefPtr<engine::HttpResponse> responseOf(const std::string& body, bool onWorker) {
    // The RefPtr takes its own reference, so the release on the next line gives up the one from
    // new and leaves the RefPtr as sole owner.
    engine::RefPtr<engine::HttpResponse> raw(new engine::HttpResponse(nullptr));
    raw->release();
    raw->setResponseData(std::vector<char>(body.begin(), body.end()));
    raw->setResponseCode(200);
    // Must follow setResponseData, since it parses the bytes stored there. No thread is started:
    // the parse runs here, and only its result is attached as a worker would leave it.
    if (onWorker) raw->setPreparedBody(HttpResponseCommon::parseBody(*raw->getResponseData()));
    return raw;
}

// One body with the value each reader must give for it.
struct Case {
    const char* body;
    int status, errorCode;
    bool retryAble, closeAble, loginAble;
    const char* errorMsg;
};

TEST(HttpResponseCommon, Readers) {
    // The fallback texts of getErrorMSG come from the game's language table.
    GameHooks saved = GameHooks::get();
    // Makes the fallback visible by its key: 10273 when the body gives no object (cut short, or an
    // array), 10272 when the object has no "result" object, 10271 when "result" is there but holds
    // no text "errorMsg".
    GameHooks::get().languageText = [](const std::string& key) { return "text " + key; };
    // Values of the wrong type count as missing: a text status "0" reads as the default 4, while
    // 2.0 reads as 2. loginAble turns false only for a real false together with a true closeAble;
    // a lone false would leave no way on, and reads true.
    const Case cases[] = {
        {R"({"status":"0"})", 4, -1, false, false, true, "text 10272"},
        {R"({"status":2.0,"result":{"errorCode":105,"errorMsg":"shown","retryAble":true}})", 2, 105, true,
         false, true, "shown"},
        {R"({"result":{"loginAble":false}})", 4, -1, false, false, true, "text 10271"},
        {R"({"result":{"loginAble":false,"closeAble":true}})", 4, -1, false, true, false, "text 10271"},
        {R"({"result":{"loginAble":true}})", 4, -1, false, false, true, "text 10271"},
        {R"({"result":{"loginAble":"no","closeAble":true}})", 4, -1, false, true, true, "text 10271"},
        {R"({"result":{"loginAble":null,"retryAble":true}})", 4, -1, true, false, true, "text 10271"},
        {R"({"result":{"loginAble":0,"closeAble":true}})", 4, -1, false, true, true, "text 10271"},
        {R"({"result":{"retryAble":1,"closeAble":"true","errorMsg":7}})", 4, -1, false, false, true,
         "text 10271"},
        {R"({"result":5})", 4, -1, false, false, true, "text 10272"},
        {R"({"status":0,"result":{}})", 0, -1, false, false, true, "text 10271"},
        {"", 4, -1, false, false, true, "text 10273"},
        {"{\"status\":0", 4, -1, false, false, true, "text 10273"},
        {"[1]", 4, -1, false, false, true, "text 10273"},
    };
    for (const auto& c : cases)
        for (bool onWorker : {false, true}) {
            SCOPED_TRACE(std::string(c.body) + (onWorker ? " (parsed on the worker)" : ""));
            engine::RefPtr<engine::HttpResponse> raw = responseOf(c.body, onWorker);
            HttpResponseCommon r(raw.get());
            EXPECT_EQ(r.getResultCode(), c.status);
            EXPECT_EQ(r.getErrorCode(), c.errorCode);
            EXPECT_EQ(r.getRetryAble(), c.retryAble);
            EXPECT_EQ(r.getCloseAble(), c.closeAble);
            EXPECT_EQ(r.getLoginAble(), c.loginAble);
            EXPECT_EQ(r.getErrorMSG(), c.errorMsg);
            EXPECT_EQ(r.getResponseCode(), 200);
        }
    // The hooks are global, so they are put back for the tests that follow. The EXPECT checks
    // above don't end the test, so a mismatch still gets here.
    GameHooks::get() = saved;
}

TEST(HttpResponseCommon, MovedDocumentIsTheCallersAndReadersFallBack) {
    engine::RefPtr<engine::HttpResponse> raw(new engine::HttpResponse(nullptr));
    raw->release();
    std::string body = R"({"status":0,"serverTime":"2025-12-10 15:06:26","n":1})";
    raw->setResponseData(std::vector<char>(body.begin(), body.end()));
    HttpResponseCommon r(raw.get());
    EXPECT_EQ(r.getStringObject("serverTime"), "2025-12-10 15:06:26");
    // A number is not converted: "n" holds 1, yet the text reader doesn't return "1".
    EXPECT_EQ(r.getStringObject("n"), "");
    // Ownership passes to the caller, who must free the document with cJSON_Delete. From here the
    // status reads 4 instead of the body's 0, as if nothing had been parsed.
    cJSON* doc = r.moveJsonObject();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(r.getResultCode(), 4);
    EXPECT_EQ(r.getStringObject("serverTime"), "");
    cJSON_Delete(doc);
    // A null response is accepted and gives the same defaults.
    HttpResponseCommon none(nullptr);
    EXPECT_EQ(none.getResultCode(), 4);
    EXPECT_TRUE(none.getLoginAble());
}

// A text that holds a NUL would be read cut short; the reply is refused whole and every
// reader gives its default, while a written-out backslash before "u0000" is only text.
TEST(HttpResponseCommon, ARepliedTextWithANulIsRefused) {
    using namespace std::string_literals;
    const struct {
        const char* what;
        // A std::string, because the raw NUL case needs its length kept; a plain C string would
        // end at that byte.
        std::string body;
        bool refused;
    } cases[] = {
        {"an escaped NUL in the order number", R"({"status":0,"result":{"orderNo":"O1\u0000X"}})", true},
        {"an escaped NUL at a text's end", R"({"status":0,"result":{"orderNo":"O1\u0000"}})", true},
        {"a raw NUL byte", "{\"status\":0,\"result\":{\"orderNo\":\"O1\0X\"}}"s, true},
        {"an escaped backslash, then u0000", R"({"status":0,"result":{"orderNo":"O1\\u0000"}})", false},
        {"another escape", R"({"status":0,"result":{"orderNo":"O\u00311"}})", false},
        {"a plain reply", R"({"status":0,"result":{"orderNo":"O1"}})", false},
    };
    for (const auto& c : cases)
        for (bool onWorker : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (onWorker ? " (parsed on the worker)" : ""));
            engine::RefPtr<engine::HttpResponse> raw = responseOf(c.body, onWorker);
            HttpResponseCommon r(raw.get());
            // Each body carries status 0, so a 4 shows that the whole document was dropped and not
            // just the bad text.
            EXPECT_EQ(r.isObject(), !c.refused);
            EXPECT_EQ(r.getResultCode(), c.refused ? 4 : 0);
        }
}

// The worker's document goes to the first reply built on the response; the worker wrote it
// to the log, secrets left out. A second reply parses the body again and logs it itself.
TEST(HttpResponseCommon, TheWorkersDocumentIsTakenOnceAndLoggedOnce) {
    const engine::LogLevel level = engine::getLogLevel();
    // Set before the reply is made, because the first log line is written during its parse.
    engine::setLogLevel(engine::LogLevel::Debug);
    std::vector<std::string> lines;
    // Keeps only lines showing the harmless member "n", so unrelated log output can't change the
    // counts.
    const int sink = engine::addLogSink([&](engine::LogLevel, const std::string& line) {
        if (line.find("\"n\":\"1\"") != std::string::npos) lines.push_back(line);
    });
    const std::string body = R"({"status":0,"requestTokenKey":"T","loginKey":"K","n":"1"})";
    engine::RefPtr<engine::HttpResponse> raw = responseOf(body, true);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].find("\"K\""), std::string::npos) << lines[0];
    HttpResponseCommon first(raw.get());
    first.writeToLog();
    EXPECT_EQ(lines.size(), 1u);
    HttpResponseCommon second(raw.get());
    second.writeToLog();
    // The sink refers to the local vector, so it is removed before that goes out of scope.
    engine::removeLogSink(sink);
    engine::setLogLevel(level);
    EXPECT_EQ(lines.size(), 2u);
    for (const HttpResponseCommon* r : {&first, &second}) {
        EXPECT_EQ(r->getResultCode(), 0);
        EXPECT_EQ(r->getStringObject("n"), "1");
    }
    // Separate documents, so neither reader depends on the other's.
    EXPECT_NE(first.getJsonObject(), second.getJsonObject());
}

} // namespace
