// Which listed files the downloader takes, and what a download records, against the
// fixture server's asset list and files.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/startup/ResourceDownloader.h"
#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "file-magic-pro/FileInstaller.h"
#include "file-magic-pro/MD5.h"
#include "file-magic-pro/VireDarodAraCommon.h"
#include "tests/support/CoreTestSupport.h"
#include "tests/support/FakeJava.h"
#include "tests/support/FixtureServer.h"
#include "tests/support/FramePump.h"
#include "tests/support/Scenario.h"

namespace {

using namespace std::chrono_literals;

// Runs resource checks and downloads against a local server whose list, files and faults each test
// arranges. The helpers write files for the server or the device and build the list document;
// check() then requests the list and runs frames until the downloader settles. From there a test
// reads the chosen targets, or starts the download and waits for its end. The downloader, the MD5
// records and the server settings are shared singletons, so setup and teardown reset them around
// each test.
std::string md5Of(const std::string& bytes) {
    unsigned char digest[16];
    MD5_EX_CTX ctx;
    MD5_EX_Init(&ctx);
    MD5_EX_Update(&ctx, bytes.data(), static_cast<unsigned long>(bytes.size()));
    MD5_EX_Final(digest, &ctx);
    return PlatformUtils::hextostr(digest);
}

class ResourceDownloaderTest : public coretest::CoreTest {
public:
    // The server has to start first, because the settings and the asset address are built from its
    // base URL. The downloader is dropped last, so the next getInstance() creates one under these
    // settings.
    void SetUp() override {
        CoreTest::SetUp();
        fixture::FixtureServerOptions options;
        options.scenarioDir = fixture::Scenario::path("startup");
        server = std::make_unique<fixture::FixtureServer>(options);
        ASSERT_TRUE(server->start());
        ConfigEnvironment::getInstance()->setSettings(
            {server->baseUrl(), "pelmora", server->baseUrl(), server->baseUrl() + "cdn/", ""});
        VireDarodAraCommon::setCachePath(PlatformUtils::getDownloadResourcePath().c_str());
        VireDarodAraCommon::setAssetsServerUrl(server->baseUrl() + "cdn/");
        std::filesystem::create_directories(dir + "pelmora/main");
        std::filesystem::create_directories(dir + "cdn");
        server->mountFiles("/cdn/", dir + "cdn");
        // The app version that the targetAppVer entries are measured against: 6.1.9 itself is
        // taken, 6.2 is skipped.
        java.answer("com/kolvex/zelklib/BuildInfo", "getVersionName", "()Ljava/lang/String;",
                    engine::JniValue("6.1.9"));
        // 1 << 30 is 1073741824 bytes, far more than the few bytes listed here, so storage only
        // matters in the cases that lower it.
        freeStorage(1LL << 30);
        ResourceDownloader::destroyInstance();
    }
    // Waits up to five seconds for the request queue to empty before the server and the HTTP
    // client go away. The failure table also calls this in the middle of a test, so it must leave
    // a state on which SetUp() can run again.
    void TearDown() override {
        pump([] { return HttpRequestCommon::getInstance()->queueSize() == 0; }, 5s);
        ResourceDownloader::destroyInstance();
        server->stop();
        engine::HttpClient::destroyInstance();
        ConfigAllFileData::destroyInstance();
        VireDarodAraCommon::destroyInstance();
        engine::Director::destroyInstance();
        CoreTest::TearDown();
    }
    void freeStorage(long long bytes) {
        java.answer("com/kolvex/zelklib/Storage", "getFreeStorageSize", "()J",
                    engine::JniValue(int64_t{bytes}));
    }
    // Frames until done() holds, at most as many as `bound` of the app's clock holds.
    bool pump(const std::function<bool()>& done, std::chrono::milliseconds bound) {
        // Dividing by 1000.0 keeps the fraction: a bound of 300 ms becomes 0.3 seconds, where an
        // integer division would give 0.
        return testsupport::runFramesUntil(done, testsupport::framesIn(bound.count() / 1000.0));
    }
    ResourceDownloader* downloader() { return ResourceDownloader::getInstance(); }
    // The states in which a check has ended. DOWNLOADING is not among them, and LIST_READY is, so
    // this cannot be used to wait for the end of a download.
    bool settled() {
        const int s = downloader()->getState();
        return s == ResourceDownloader::LIST_READY || s == ResourceDownloader::FINISHED ||
               s == ResourceDownloader::FAILED;
    }
    // A file on the asset server (the list's "path" is "m/").
    std::string serve(const std::string& file, const std::string& bytes) {
        // Returns the MD5 of the bytes just written, so an entry built from it matches the served
        // file. A caller that wants a mismatch ignores the result and lists another digest.
        std::filesystem::create_directories(dir + "cdn/m");
        std::ofstream(dir + "cdn/m/" + file, std::ios::binary) << bytes;
        return md5Of(bytes);
    }
    // A file already on the device, with the MD5 recorded when it was fetched.
    void local(const std::string& file, const std::string& recordedMd5) {
        // The content is the same three letters whatever digest is recorded. The check therefore
        // goes by the record: a file recorded as aaaa counts as current although its bytes hash to
        // something else.
        std::ofstream(dir + "pelmora/main/" + file, std::ios::binary) << "old";
        if (!recordedMd5.empty())
            ConfigAllFileData::getInstance()->downLoadFinishOneFile(file, "m/" + file, recordedMd5);
    }
    static std::string entry(const std::string& file, const std::string& md5, int size,
                             const std::string& extra = "") {
        // The extra text lands right after the path value, so it must bring its own leading comma.
        // Names and digests are inserted without JSON escaping, so they must not contain quotes or
        // backslashes.
        return R"({"file":")" + file + R"(","md5":")" + md5 + R"(","size":)" + std::to_string(size) +
               R"(,"path":"m/")" + extra + "}";
    }
    // Replaces the whole list document, so a later call in the same test takes the place of the
    // earlier list. A comma goes before each entry except the first.
    void list(const std::vector<std::string>& entries) {
        std::string text = R"({"assetslist":[)";
        for (std::size_t i = 0; i < entries.size(); ++i)
            text += (i ? "," : "") + entries[i];
        server->setReply("/json/json_6009_uo.json", text + "]}");
    }
    // Keeps the downloader's own order, and the tests compare that order too.
    std::vector<std::string> targets() {
        std::vector<std::string> out;
        for (const engine::Value& v : downloader()->getDownloadTargets())
            out.push_back(v.asValueMap().at("file").asString());
        return out;
    }
    // The request's outcome comes while frames run, so this pumps until the state settles. A
    // failed assertion here leaves only this helper and the test body goes on, which is why
    // callers check the state themselves.
    void check(ResourceDownloader::DownloadMode mode = ResourceDownloader::NORMAL) {
        downloader()->requestResoruceList(ResourceDownloader::ALL, mode);
        ASSERT_TRUE(pump([&] { return settled(); }, 10s));
    }
    bool exists(const std::string& file) { return std::filesystem::exists(dir + "pelmora/main/" + file); }

    testsupport::FakeJava java;
    std::unique_ptr<fixture::FixtureServer> server;
};

TEST_F(ResourceDownloaderTest, DecisionTable) {
    local("same.cpk", "aaaa");
    local("changed.cpk", "bbbb");
    local("unrecorded.cpk", "");
    local("pri_00001.cpk", "");
    // Nothing is fetched in this test, so the digests and sizes need not describe real content.
    list({entry("missing.cpk", "cccc", 10), entry("same.cpk", "aaaa", 10), entry("changed.cpk", "BBBB", 10),
          entry("unrecorded.cpk", "dddd", 10), entry("newer.cpk", "eeee", 10, R"(,"targetAppVer":"6.2")"),
          entry("exact.cpk", "ffff", 10, R"(,"targetAppVer":"6.1.9")"),
          entry("pri_00001.cpk", "", 10, R"(,"pri_res":"1")"),
          R"({"file":"nopath.cpk","md5":"abab","size":10})",
          R"({"file":"nosize.cpk","md5":"abab","path":"m/"})"});
    check();
    EXPECT_EQ(downloader()->getState(), ResourceDownloader::LIST_READY);
    // Missing, MD5 differing (case counts), unrecorded and the app's own version; the newer
    // app's file is skipped; a prince file without an MD5 is taken only when missing; an entry
    // without a path or a size is not taken.
    EXPECT_EQ(targets(),
              (std::vector<std::string>{"missing.cpk", "changed.cpk", "unrecorded.cpk", "exact.cpk"}));
    // Outdated copies are gone before the player agrees; up-to-date ones stay.
    EXPECT_FALSE(exists("changed.cpk"));
    EXPECT_TRUE(exists("same.cpk"));
    EXPECT_TRUE(exists("pri_00001.cpk"));
    EXPECT_TRUE(PlatformUtils::isDetectedUnmatchVersionResource());
    // The next check asks for every version.
    server->clearRequests();
    check();
    for (const fixture::RecordedRequest& r : server->requests())
        if (r.apiPath == "download/assets") {
            // An absent parameter reads as a question mark, so it is not mistaken for one that was
            // sent empty.
            EXPECT_EQ(r.paramValue("minResourceVersion").value_or("?"), "");
        }
}

TEST_F(ResourceDownloaderTest, EverythingCurrentFinishesAndForceTakesAll) {
    local("a.cpk", "aaaa");
    list({entry("a.cpk", "aaaa", 10)});
    check();
    // With nothing to fetch, the check itself ends in FINISHED and no download has to be
    // requested.
    EXPECT_EQ(downloader()->getState(), ResourceDownloader::FINISHED);
    EXPECT_TRUE(targets().empty());
    // FORCE lists the file again although its recorded MD5 equals the listed one.
    check(ResourceDownloader::FORCE);
    EXPECT_EQ(targets(), std::vector<std::string>{"a.cpk"});
}

// A check started again while the first one's document is still on its way takes the second
// document only: the first one's late outcome is dropped.
TEST_F(ResourceDownloaderTest, ACheckStartedAgainDropsTheEarlierDocument) {
    list({entry("old.cpk", "aaaa", 10)});
    fixture::Fault slow;
    slow.delay = std::chrono::milliseconds(800);
    // Limits the delay to one request, so the second check gets its document without it.
    slow.count = 1;
    server->setFault("/json/json_6009_uo.json", slow);
    downloader()->requestResoruceList(ResourceDownloader::ALL, ResourceDownloader::NORMAL);
    // Waits until the server has seen the first request. Otherwise the second check could start
    // before there was an earlier document to drop.
    ASSERT_TRUE(pump(
        [&] {
            for (const fixture::RecordedRequest& r : server->requests())
                if (r.path == "/json/json_6009_uo.json") return true;
            return false;
        },
        5s));
    list({entry("new.cpk", "bbbb", 10)});
    check();
    EXPECT_EQ(targets(), std::vector<std::string>{"new.cpk"});
    // The first document arrives late and changes nothing.
    pump([] { return false; }, 2s);
    // The pump above has a condition that never holds, so it runs to its two second bound, well
    // past the 800 ms delay of the first document.
    EXPECT_EQ(downloader()->getState(), ResourceDownloader::LIST_READY);
    EXPECT_EQ(targets(), std::vector<std::string>{"new.cpk"});
}

// The downloader dropped while its files are on their way: the completions that come after
// record nothing (and touch no freed downloader).
TEST_F(ResourceDownloaderTest, ADownloaderDroppedMidDownloadIsNotCalledBack) {
    const std::string m1 = serve("one.cpk", "first file");
    const std::string m2 = serve("two.cpk", "second");
    list({entry("one.cpk", m1, 10), entry("two.cpk", m2, 6)});
    fixture::Fault slow;
    // The delay keeps both files unfinished while the downloader is destroyed right after the
    // request.
    slow.delay = 300ms;
    server->setFault("/cdn/m/one.cpk", slow);
    server->setFault("/cdn/m/two.cpk", slow);
    check();
    ASSERT_EQ(targets().size(), 2u);
    downloader()->requestDownloadResource();
    ASSERT_EQ(downloader()->getState(), ResourceDownloader::DOWNLOADING);
    ResourceDownloader::destroyInstance();
    // The installer outlives the downloader and is still working, so completions are yet to come
    // when the owner is gone.
    EXPECT_TRUE(FileInstaller::getInstance()->isBusy());
    ASSERT_TRUE(pump([] { return !FileInstaller::getInstance()->isBusy(); }, 10s));
    // A few more frames after the installer falls idle give late completions a chance to run
    // before the records are read.
    testsupport::runFrames(5);
    EXPECT_EQ(ConfigAllFileData::getInstance()->getMD5ValueWithFileName("one.cpk"), "");
    EXPECT_EQ(ConfigAllFileData::getInstance()->getMD5ValueWithFileName("two.cpk"), "");
}

TEST_F(ResourceDownloaderTest, DownloadsRecordTheListsMd5AndTheVersion) {
    const std::string m1 = serve("one.cpk", "first file");
    const std::string m2 = serve("two.cpk", "second");
    const std::string m3 = serve("terms_html.cpk", "<p>terms</p>");
    list({entry("one.cpk", m1, 10), entry("two.cpk", m2, 6), entry("terms_html.cpk", m3, 12)});
    // Agreement is given first, so the false read at the end has to come from downloading the
    // terms file.
    PelmoraOptionManager::getInstance()->setCNUserAgreement(true, true);
    check();
    ASSERT_EQ(targets().size(), 3u);
    downloader()->requestDownloadResource();
    ASSERT_TRUE(pump(
        [&] {
            // settled() would return at once here, because LIST_READY counts as settled. This
            // waits for FINISHED or FAILED instead.
            return downloader()->getState() != ResourceDownloader::DOWNLOADING &&
                   downloader()->getState() != ResourceDownloader::LIST_READY;
        },
        10s));
    EXPECT_EQ(downloader()->getState(), ResourceDownloader::FINISHED);
    EXPECT_FLOAT_EQ(downloader()->getTotalProgress(), 1.f);
    EXPECT_EQ(ConfigAllFileData::getInstance()->getMD5ValueWithFileName("one.cpk"), m1);
    EXPECT_EQ(ConfigAllFileData::getInstance()->getMD5ValueWithFileName("two.cpk"), m2);
    EXPECT_EQ(PlatformUtils::getResourceVersion(), "1");
    EXPECT_FALSE(PelmoraOptionManager::getInstance()->getCNUserAgreement())
        << "new terms pages: the player agrees again";
    // The stored list is a JSON object that a fresh reader takes back.
    ConfigAllFileData::destroyInstance();
    ConfigAllFileData::getInstance()->loadResListJson();
    EXPECT_EQ(ConfigAllFileData::getInstance()->getMD5ValueWithFileName("two.cpk"), m2);
}

TEST_F(ResourceDownloaderTest, FailuresAndTheirCodes) {
    struct Case {
        const char* what;
        // Each function is handed the fixture rather than capturing it, and it runs after the
        // fixture has been set up afresh for its case.
        std::function<void(ResourceDownloaderTest&)> arrange;
        bool download; // the failure comes after the go-ahead
        int error;
        // Null for the cases that fail during the check, where there is no download to look for.
        const char* notRecorded;
    } cases[] = {
        {"download/assets fails",
         [](ResourceDownloaderTest& t) {
             fixture::Fault f;
             f.replyStatus = 2;
             t.server->setFault("download/assets", f);
         },
         false, ResourceDownloader::ERROR_REQUEST, nullptr},
        // A special status answers no list: the check fails, and the screen tells it.
        {"download/assets under maintenance",
         [](ResourceDownloaderTest& t) { t.server->setReply("download/assets", R"({"status":1})"); }, false,
         ResourceDownloader::ERROR_REQUEST, nullptr},
        {"download/assets asks for an update",
         [](ResourceDownloaderTest& t) { t.server->setReply("download/assets", R"({"status":5})"); }, false,
         ResourceDownloader::ERROR_REQUEST, nullptr},
        {"list is not an object",
         [](ResourceDownloaderTest& t) { t.server->setReply("/json/json_6009_uo.json", "[]"); }, false,
         ResourceDownloader::ERROR_LIST_NOT_OBJECT, nullptr},
        // A document without its list compares nothing, so no local copy is dropped.
        {"list without assetslist",
         [](ResourceDownloaderTest& t) {
             t.local("kept.cpk", "aaaa");
             t.server->setReply("/json/json_6009_uo.json", R"({"assets":[]})");
         },
         false, ResourceDownloader::ERROR_LIST_NOT_OBJECT, nullptr},
        {"list not downloaded",
         [](ResourceDownloaderTest& t) {
             fixture::Fault f;
             f.httpStatus = 500;
             t.server->setFault("/json/json_6009_uo.json", f);
         },
         false, ResourceDownloader::ERROR_LIST_DOWNLOAD, nullptr},
        {"storage exactly the total",
         [](ResourceDownloaderTest& t) {
             // Ten bytes are needed and ten are free, and this still fails: the free space has to
             // be larger than the total.
             t.list({entry("a.cpk", t.serve("a.cpk", "0123456789"), 10)});
             t.freeStorage(10);
         },
         true, ResourceDownloader::ERROR_STORAGE, "a.cpk"},
        {"a negative size makes no room",
         [](ResourceDownloaderTest& t) {
             // Were -100 added in, the total would be 10 - 100 = -90 and would fit. The expected
             // storage error shows that the total is not lowered, so 10 still meets 10 free bytes.
             t.list({entry("a.cpk", t.serve("a.cpk", "0123456789"), 10),
                     entry("b.cpk", t.serve("b.cpk", "b"), -100)});
             t.freeStorage(10);
         },
         true, ResourceDownloader::ERROR_STORAGE, "a.cpk"},
        {"file missing on the server",
         [](ResourceDownloaderTest& t) { t.list({entry("gone.cpk", "abcd", 4)}); }, true,
         ResourceDownloader::ERROR_FILE_DOWNLOAD, "gone.cpk"},
        {"file does not match its MD5",
         [](ResourceDownloaderTest& t) {
             // Both texts are nine bytes long, so the size agrees and only the MD5 can reject the
             // file.
             t.serve("bad.cpk", "tampered!");
             t.list({entry("bad.cpk", md5Of("original!"), 9)});
         },
         true, ResourceDownloader::ERROR_FILE_DOWNLOAD, "bad.cpk"},
        {"name leaves the folder",
         [](ResourceDownloaderTest& t) { t.list({entry("../escape.cpk", md5Of("x"), 1)}); }, true,
         ResourceDownloader::ERROR_FILE_DOWNLOAD, "../escape.cpk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp() once before the body and runs TearDown() once
        // after it, so tearing down first keeps the calls paired for each row.
        TearDown();
        SetUp();
        c.arrange(*this);
        check();
        if (c.download) {
            // Rows with a download must pass the check first. A failure this early would mean the
            // row stopped in the wrong phase.
            ASSERT_EQ(downloader()->getState(), ResourceDownloader::LIST_READY);
            downloader()->requestDownloadResource();
            ASSERT_TRUE(pump([&] { return downloader()->getState() == ResourceDownloader::FAILED; }, 10s));
        }
        EXPECT_EQ(downloader()->getState(), ResourceDownloader::FAILED);
        EXPECT_EQ(downloader()->getErrorCode(), c.error);
        if (c.notRecorded) {
            EXPECT_EQ(ConfigAllFileData::getInstance()->getMD5ValueWithFileName(c.notRecorded), "nil");
            EXPECT_FALSE(exists(c.notRecorded));
        }
        // From pelmora/main/, the name ../escape.cpk resolves to this path, one folder above where
        // downloads belong.
        EXPECT_FALSE(std::filesystem::exists(dir + "pelmora/escape.cpk"));
        // The row is recognised by its text, so renaming it in the table would silently switch
        // this check off.
        if (std::string(c.what) == "list without assetslist") {
            EXPECT_TRUE(exists("kept.cpk"));
        }
    }
}

TEST_F(ResourceDownloaderTest, SizeMessageAndDigests) {
    list({entry("a.cpk", "aaaa", 1000)});
    check();
    EXPECT_EQ(downloader()->getDownloadMainResourceTotalSize(), 1000);
    // Below a hundredth of a megabyte the message still says 0.01.
    std::filesystem::create_directories(dir + "lang/pelmora/data/appv6009");
    // 1000 bytes are about 0.00095 MB, which this format alone would print as 0.00.
    std::ofstream(dir + "lang/pelmora/data/appv6009/language_cn.ini") << "01440=Download %.2f MB?\n";
    engine::FileUtils::getInstance()->addSearchPath(dir + "lang/", true);
    // Drops the parser so that the message is read with the new language file in place. It is
    // dropped again after the check so this text does not stay behind for other tests.
    CCINIParserManager::destroyInstance();
    EXPECT_EQ(downloader()->getDownloadResourceMessage(), "Download 0.01 MB?");
    CCINIParserManager::destroyInstance();
    std::ofstream(dir + "digest.bin", std::ios::binary) << "abc";
    // The published MD5 of abc, so the result is held against a value that this file's own digest
    // helper did not compute.
    EXPECT_EQ(ResourceDownloader::getMD5(dir + "digest.bin"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ResourceDownloader::getMD5(dir + "none.bin"), "");
    // Starts with a marker text, so an empty result proves that the callback ran.
    std::string missing = "unset";
    ResourceDownloader::getMD5Async(dir + "none.bin", [&](const std::string& d) { missing = d; });
    EXPECT_EQ(missing, ""); // before it returns
    std::string found;
    ResourceDownloader::getMD5Async(dir + "digest.bin", [&](const std::string& d) { found = d; });
    // With a readable file the digest may come later, so frames run until it does. The callback
    // writes to a local variable, which has to outlive it.
    ASSERT_TRUE(pump([&] { return !found.empty(); }, 5s));
    EXPECT_EQ(found, "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace
