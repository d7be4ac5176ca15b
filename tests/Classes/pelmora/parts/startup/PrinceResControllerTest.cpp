// The prince resource table and the list of card files the player's cards lack.
#include <climits>
#include <list>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/parts/startup/PrinceResController.h"
#include "Classes/pelmora/parts/startup/ResourceDownloader.h"
#include "Classes/zelklib/platform/GameHooks.h"
#include "tests/Classes/pelmora/resource/ResourceTestSupport.h"
#include "tests/support/FixtureServer.h"
#include "tests/support/TestAccess.h"

namespace {

using restest::card;

class PrinceResControllerTest : public restest::ResourceTest {
protected:
    static PrinceResController* prc() { return PrinceResController::getInstance(); }
};

TEST_F(PrinceResControllerTest, TableEntries) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::pair<std::string, std::vector<std::string>>> entries;
    } cases[] = {
        {"size 0 skipped", "a.cpk:p/:1024|b.cpk:q/:0", {{"a.cpk", {"p/", "1024"}}}},
        {"empty pieces", "|a.cpk:p/:5||", {{"a.cpk", {"p/", "5"}}}},
        {"four fields", "a.cpk:p/:7:extra", {{"a.cpk", {"p/", "7"}}}},
        {"later wins in the shipped table", "a.cpk:p/:1|a.cpk:q/:2", {{"a.cpk", {"q/", "2"}}}},
        {"size text cut to its number", "a.cpk:p/:0012xyz", {{"a.cpk", {"p/", "12"}}}},
        {"too few fields", "a.cpk:p/", {}},
    };
    for (const Case& c : cases) {
        prc()->updatePrinceResConfig(c.text);
        EXPECT_EQ(testsupport::TestAccess::resConfigMapOf(*prc()).size(), c.entries.size()) << c.what;
        for (const auto& [file, value] : c.entries)
            EXPECT_EQ(testsupport::TestAccess::resConfigMapOf(*prc()).at(file), value) << c.what;
    }
    prc()->updatePrinceResConfigDyn("a.cpk:p/:1|a.cpk:q/:2");
    EXPECT_EQ(testsupport::TestAccess::resConfigDynMapOf(*prc()).at("a.cpk"),
              (std::vector<std::string>{"p/", "1"})); // first wins
}

TEST_F(PrinceResControllerTest, MissingFilesOfTheCheckedCardsGoToTheDownload) {
    card(12, 1, 0);    // style type 0: all three files
    card(15000, 1, 0); // style type 1: archive only
    card(35000, 1, 1); // style type 3, not voiced and no style row: archive only
    card(123456, 1, 0);
    restest::owned(1, 12);
    restest::owned(2, 15000);
    restest::owned(3, 35000);
    restest::owned(4, 123456);
    cardFile(123456, CardResourceManager::CPK);
    const std::list<std::string> names = prc()->getNeedDownloadPrinceResList(prc()->getCheckCardIdList());
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.end()),
              (std::vector<std::string>{"pri_00012.cpk", "pri_15000.cpk", "pri_35000.cpk", "pri_00012.acb",
                                        "pri_123456.acb", "pri_00012.awb", "pri_123456.awb"}));

    prc()->updatePrinceResConfig("pri_00012.cpk:old/:10|pri_15000.cpk:s/:20");
    prc()->downloadPrinceResConfigDynFinished("pri_00012.cpk:new/:11");
    const engine::ValueVector& targets = ResourceDownloader::getInstance()->getDownloadTargets();
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0].asValueMap().at("path").asString(), "new/");
    EXPECT_EQ(targets[0].asValueMap().at("size").asInt(), 11);
    EXPECT_EQ(targets[0].asValueMap().at("pri_res").asString(), "1");
    EXPECT_EQ(targets[1].asValueMap().at("file").asString(), "pri_15000.cpk");
}

// Sizes past the int range of a download entry are held at its top, never wrapped.
TEST_F(PrinceResControllerTest, SizesPastTheIntRangeAreHeldAtItsTop) {
    card(12, 1, 0);
    card(15000, 1, 0);
    card(16000, 1, 0);
    restest::owned(1, 12);
    restest::owned(2, 15000);
    restest::owned(3, 16000);
    prc()->updatePrinceResConfig("pri_00012.cpk:a/:5000000000|pri_15000.cpk:b/:2147483648|"
                                 "pri_16000.cpk:c/:2147483647");
    prc()->downloadPrinceResConfigDynFinished("");
    std::vector<std::pair<std::string, int>> sizes;
    for (const engine::Value& v : ResourceDownloader::getInstance()->getDownloadTargets())
        sizes.emplace_back(v.asValueMap().at("file").asString(), v.asValueMap().at("size").asInt());
    EXPECT_EQ(sizes,
              (std::vector<std::pair<std::string, int>>{
                  {"pri_00012.cpk", INT_MAX}, {"pri_15000.cpk", INT_MAX}, {"pri_16000.cpk", INT_MAX}}));
}

// The switch chooses between the player's cards (on, the default) and every master card.
TEST_F(PrinceResControllerTest, TheCheckSwitchChoosesOwnedOrAllMasterCards) {
    card(12, 1, 0);
    card(20, 1, 0);
    restest::owned(1, 12);
    restest::owned(2, 12);
    restest::owned(3, 999); // no master row: not checked
    const std::pair<const char*, std::vector<std::int64_t>> cases[] = {
        {nullptr, {12}}, {"1", {12}}, {"0", {12, 20}}, {"false", {12, 20}}};
    for (const auto& [value, ids] : cases) {
        restest::clearTable<MAppConfigDao>();
        if (value) {
            MAppConfig row;
            row.name = PelmoraAppConfig::getConfigKeyString(APP_CONFIG_CN_CHECK_PRINCE_RES_M);
            row.val = value;
            MAppConfigDao::updateEntity(row);
        }
        const std::list<std::int64_t> got = prc()->getCheckCardIdList();
        EXPECT_EQ(std::vector<std::int64_t>(got.begin(), got.end()), ids) << (value ? value : "(unset)");
    }
    restest::clearTable<MAppConfigDao>();

    // A shipped entry whose name the downloaded table holds is left to the downloaded one.
    prc()->updatePrinceResConfigDyn("a.cpk:new/:2");
    prc()->updatePrinceResConfig("a.cpk:old/:1|b.cpk:old/:3");
    EXPECT_EQ(testsupport::TestAccess::resConfigMapOf(*prc()).count("a.cpk"), 0u);
    EXPECT_EQ(testsupport::TestAccess::resConfigMapOf(*prc()).at("b.cpk"),
              (std::vector<std::string>{"old/", "3"}));
}

// The whole road: the shipped table (read once, while the map is empty), the downloaded one
// from the cache domain under a time stamp, and the shipped entry alone when the download
// fails.
TEST_F(PrinceResControllerTest, TheListTakesTheDownloadedTableElseTheShippedOne) {
    fixture::FixtureServer server;
    ASSERT_TRUE(server.start());
    GameHooks::get().cacheServerDomain = [url = server.baseUrl()] { return url; };
    const std::string shipped = "pelmora/data/appv6009/json_6009pri_android.txt";
    fltest::writeFile(path(shipped), "pri_00012.cpk:ship/:10");
    card(12, 1, 1); // style type 1: the archive only
    restest::owned(1, 12);
    const char* table = "/json/json_6009pri_android.txt";
    struct Case {
        const char* what;
        int status; // of the downloaded table
        const char* body;
        const char* path; // of the one entry asked for
    } cases[] = {
        {"downloaded", 200, "pri_00012.cpk:new/:11", "new/"},
        {"download failed", 404, "", "ship/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResourceDownloader::destroyInstance();
        server.clearRequests();
        server.setReply(table, c.body, c.status);
        prc()->makePrinceDownloadList();
        const engine::ValueVector& targets = ResourceDownloader::getInstance()->getDownloadTargets();
        ASSERT_TRUE(pumpUntil([&] { return !targets.empty(); }));
        ASSERT_EQ(targets.size(), 1u);
        EXPECT_EQ(targets[0].asValueMap().at("file").asString(), "pri_00012.cpk");
        EXPECT_EQ(targets[0].asValueMap().at("path").asString(), c.path);
        const auto asked = server.requests();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_TRUE(std::regex_match(asked[0].target, std::regex(std::string(table) + "\\?time=[0-9]{14}")))
            << asked[0].target;
        // The shipped table is read while the map is empty only.
        fltest::writeFile(path(shipped), "pri_00012.cpk:changed/:10");
    }
    GameHooks::get().cacheServerDomain = nullptr;
    server.stop();
}

} // namespace
