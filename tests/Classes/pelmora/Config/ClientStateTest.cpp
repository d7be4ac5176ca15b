/*
 * Checks four pieces of client state against small hand-written inputs: the tips file, the game
 * state, the download status list and the card-resource log. The tips tests write a JSON file,
 * drop the ConfigTips singleton so that the next getInstance() loads that file, and pick the
 * player's level through an account row. The state and status tests hand values to the objects and
 * compare what putBack() returns. The log tests watch the shared request queue for a log with no
 * entries, and a test server for one that has some.
 */
#include <climits>
#include <string>

#include "Classes/pelmora/Config/ConfigCardResource.h"
#include "Classes/pelmora/Config/ConfigGameState.h"
#include "Classes/pelmora/Config/ConfigResourceDownloadStatus.h"
#include "Classes/pelmora/Config/ConfigTips.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "tests/support/CoreTestSupport.h"
#include "tests/support/GameRequestFixture.h"

namespace {

class TipsTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Must be written before the singleton is dropped below. The lists holding "z" have names
        // that match no level, so a "z" in any result would mean such a name was accepted.
        writeFile(
            "pelmora/data/appTips.json",
            R"({"tipsList":{"battle_rank1":["r1"],"battle_rank10":["r10a","r10b"],"battle_rank05":["z"],)"
            R"("battle_rankx":["z"],"senario":["s"],)"
            R"("game_over":["g"]},"other":1})");
        ConfigTips::destroyInstance();
        // The level is looked up through this account, so the text has to name the same id as the
        // row setLevel() writes.
        PlatformUtils::set64AccoutId("100001");
    }
    void TearDown() override {
        ConfigTips::destroyInstance();
        // The account DAO is a singleton that outlasts the fixture, so its rows are reset rather
        // than left at the last level set here.
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        CoreTest::TearDown();
    }
    void setLevel(int lv) {
        TAccount a;
        a.accountId = 100001;
        a.lv = lv;
        TAccountDao::updateEntity(a);
    }
    // Gives an empty list its own marker, so it can't be confused with a list whose first tip is
    // an empty text, and v[0] is not read on an empty vector.
    static std::string first(const engine::ValueVector& v) { return v.empty() ? "<none>" : v[0].asString(); }
};

// With lists for levels 1 and 10, level 15 takes 10 and level 9 takes 1. Levels 0 and -3 have no
// list at or below them and still get the lowest one, "r1".
TEST_F(TipsTest, BattleTipsFollowTheHighestListAtOrBelowThePlayersLevel) {
    const std::pair<int, const char*> cases[] = {
        {15, "r10a"},
        {10, "r10a"},
        {9, "r1"},
        {0, "r1"},
        {-3, "r1"},
        // A damaged row's level answers at once; a list name not written as "%d" writes
        // the level ("05") is no level's list.
        {INT_MAX, "r10a"},
        {5, "r1"}};
    for (auto [lv, expected] : cases) {
        // The level changes between lookups while the ConfigTips instance stays, so this also
        // holds the lookup to the current level and not the one at load time.
        setLevel(lv);
        EXPECT_EQ(first(ConfigTips::getInstance()->getTipsStringList(ConfigTips::CATEGORY_BATTLE)), expected)
            << lv;
    }
}

TEST_F(TipsTest, CategoryNamesWithoutFallback) {
    auto* tips = ConfigTips::getInstance();
    EXPECT_EQ(first(tips->getTipsStringList(ConfigTips::CATEGORY_SCENARIO)), "s");
    EXPECT_EQ(first(tips->getTipsStringList(ConfigTips::CATEGORY_GAME_OVER)), "g");
    EXPECT_TRUE(tips->getTipsStringList(static_cast<ConfigTips::Category>(7)).empty());
    EXPECT_TRUE(tips->getTipsStringList(ConfigTips::CATEGORY_CONTINUE_DISABLE).empty());
    // The list has one entry, so the expected text is the same whichever entry is picked. Without
    // a list the result is an empty text.
    EXPECT_EQ(tips->getTipsString(ConfigTips::CATEGORY_SCENARIO), "s");
    EXPECT_EQ(tips->getTipsString(ConfigTips::CATEGORY_CONTINUE_DISABLE), "");
}

TEST_F(TipsTest, MissingFileGivesNoTips) {
    std::filesystem::remove(dir + "pelmora/data/appTips.json");
    // The file helper may remember that it found the file, so its cache is purged after the
    // removal and before ConfigTips is built again.
    engine::FileUtils::getInstance()->purgeCachedEntries();
    ConfigTips::destroyInstance();
    EXPECT_TRUE(ConfigTips::getInstance()->tipsList.empty());
    EXPECT_EQ(ConfigTips::getInstance()->getTipsString(ConfigTips::CATEGORY_BATTLE), "");
}

TEST(ClientState, GameStateJsonForm) {
    ConfigGameState state;
    EXPECT_EQ(state.presentNumber, 1);
    EXPECT_FLOAT_EQ(state.baseFPS, 1.0f / 60.0f);
    EXPECT_EQ(state.fantasticChainCount, 24);
    // setup() does not keep the constructor's defaults for keys it isn't given: presentNumber goes
    // from 1 to 0 and baseFPS from 1/60 to 0.
    state.setup({{"questDesignID", engine::Value(5)}, {"defaultUIFont", engine::Value("a.ttf")}});
    EXPECT_EQ(state.questDesignID, 5);
    EXPECT_EQ(state.presentNumber, 0);
    EXPECT_FLOAT_EQ(state.baseFPS, 0.0f);
    engine::ValueMap out = state.putBack();
    // Two keys went in and six come out, since members that were never given are written too, the
    // missing font name as an empty text.
    EXPECT_EQ(out.size(), 6u);
    EXPECT_EQ(out["defaultUIFont"].asString(), "a.ttf");
    EXPECT_EQ(out["defaultDesignFont"].asString(), "");
}

TEST(ClientState, DownloadStatusBody) {
    auto* s = ConfigResourceDownloadStatus::getInstance();
    // The list belongs to a singleton, so it is cleared here and again at the end to keep entries
    // from crossing into other tests.
    s->clearFileStatus();
    engine::ValueMap empty = s->putBack();
    // An empty list still goes out as a list, not as a null or missing value.
    ASSERT_EQ(empty["statusList"].getType(), engine::Value::Type::VECTOR);
    EXPECT_TRUE(empty["statusList"].asValueVector().empty());
    s->addFileStatus("a/b.cpk", "0123", ConfigResourceDownloadStatus::STATUS_TARGET);
    s->addFileStatus("a/c.cpk", "", ConfigResourceDownloadStatus::STATUS_FAILED);
    engine::ValueVector list = s->putBack()["statusList"].asValueVector();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].asValueMap().at("fileName").asString(), "a/b.cpk");
    EXPECT_EQ(list[0].asValueMap().at("md5").asString(), "0123");
    EXPECT_EQ(list[1].asValueMap().at("status").asInt(), 3);
    s->clearFileStatus();
}

TEST(ClientState, CardResourceLogIsSentOnlyWithEntries) {
    // The queue is shared, so the test compares with the count before the calls and does not
    // expect zero.
    const size_t before = HttpRequestCommon::getInstance()->queueSize();
    engine::RefPtr<ConfigCardResource> request(new ConfigCardResource());
    // A new object starts with one reference and the RefPtr adds another. Releasing the first
    // leaves the RefPtr as the sole owner.
    request->release();
    request->sendToLogSaveApi({{"other", engine::Value(1)}});
    request->sendToLogSaveApi({{"logList", engine::Value(engine::ValueVector{})}});
    EXPECT_EQ(HttpRequestCommon::getInstance()->queueSize(), before);
    EXPECT_TRUE(request->requestBody.empty());
}

// A log with entries goes out whole, the other members beside its list.
class CardResourceLogTest : public requestfixture::GameRequestTest {};

TEST_F(CardResourceLogTest, ALogWithEntriesIsSentWhole) {
    server->setReply("resource/log/save", R"({"status":0,"result":{}})");
    engine::RefPtr<ConfigCardResource> request(new ConfigCardResource());
    request->release();
    engine::ValueMap record{{"fileName", engine::Value("card/c001.cpk")}, {"status", engine::Value(3)}};
    request->sendToLogSaveApi({{"logList", engine::Value(engine::ValueVector{engine::Value(record)})},
                               {"kind", engine::Value("card")}});
    waitIdle();
    EXPECT_EQ(lastApiPath(), "resource/log/save");
    // The members come out in name order, "kind" ahead of "logList", though the call gives them
    // the other way round.
    EXPECT_EQ(lastBody(), R"({"kind":"card","logList":[{"fileName":"card/c001.cpk","status":3}]})");
}

} // namespace
