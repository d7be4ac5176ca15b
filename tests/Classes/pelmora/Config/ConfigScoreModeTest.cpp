// The score-mode state: its own reply, the replies of other requests applied to it, the
// personal ranking of the daily challenge, high scores and the orb requests.
#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/quest/TScoremodeRecodeDao.h"
#include "Classes/pelmora/data/ultimate/TScoremodeUltimateRecodeDao.h"
#include "Classes/zelklib/network/RefusalReaders.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// A gift request whose reply carried a given result code.
struct OrbPresentWithCode : ConfigScoreModeOrbPresent {
    // Sets the inherited result code directly, as no request is sent here. The code is separate
    // from the "status" inside the reply text, so a test sets it before calling fromJSON and gives
    // both the same number, such as 87.
    void status(int code) { m_resultCode = code; }
};

// Gives the parsed form that update, update_Friends_Guild and the refusal reader take; fromJSON
// takes the raw text instead.
ValueMap json(const char* text) {
    return CCJSONConverter::getInstance()->dictionaryFrom(text);
}

// The mode, the quest state and the tables are process-wide singletons, so whatever one test
// leaves behind would be seen by the next. The fixture therefore resets them around each test.
class ConfigScoreModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformUtils::resetForTests();
        // This is the player's own id. Rows meant to belong to the player must use it: the account
        // and coin rows as the number 42, the ranking rows as the text "42".
        PlatformUtils::set64AccoutId("42");
        // Destroyed before getInstance, so that mode points to a fresh object and not to one left
        // by an earlier test.
        ConfigScoreMode::destroyInstance();
        ConfigQuest::destroyInstance();
        mode = ConfigScoreMode::getInstance();
    }
    void TearDown() override {
        ConfigScoreMode::destroyInstance();
        ConfigQuest::destroyInstance();
        // Table rows outlive the mode object, so destroying the mode does not remove them; each
        // table this file touches is dropped here by itself.
        TScoremodeUltimateRecodeDao::destroyInstance();
        TScoremodeRecodeDao::destroyInstance();
        TCoinDao::destroyInstance();
        TAccountDao::destroyInstance();
        PlatformUtils::resetForTests();
    }
    // Borrowed from the singleton. It dangles once destroyInstance has run, so a test that
    // destroys the mode midway must call getInstance again.
    ConfigScoreMode* mode = nullptr;
};

TEST_F(ConfigScoreModeTest, OwnReplyClearsTheListsAndKeepsTheRest) {
    // Fills two fields that the next reply leaves out, so their sizes afterwards show that they
    // were kept. The reply's missionRewardList is read back as missionClearRewardList.
    mode->update(json(R"({"result":{"myRank":{"rank":3},"missionRewardList":[{"o":2}]}})"));
    mode->fromJSON(
        R"({"status":0,"result":{"progressAmount":"5000000000","serverRankingList":[{"accountId":1}],
        "guildRankingList":[{"accountId":2}],"missionId":9}})");
    EXPECT_TRUE(mode->friendRankingList.empty());
    EXPECT_EQ(mode->myRank.size(), 1u);
    EXPECT_EQ(mode->missionClearRewardList.size(), 1u);
    // Sent as text and larger than an int can hold (2147483647), so it has to be converted from
    // text at 64-bit width.
    EXPECT_EQ(mode->progressAmount, 5000000000LL);
    ASSERT_EQ(mode->guildRankingList.size(), 1u); // the guild list wins over the server list
    EXPECT_EQ(mode->guildRankingList[0].asValueMap().at("accountId").asInt(), 2);
    // The mission id goes to the quest singleton and not to the mode, which is why the fixture
    // resets both.
    EXPECT_EQ(ConfigQuest::getInstance()->getMissionId(), 9);

    // The resume map reads back as a reply.
    ValueMap saved = mode->putBackAll();
    // The saved status is the text "1", not the 0 of a successful reply, and setup below still
    // applies the map.
    EXPECT_EQ(saved["status"].asString(), "1");
    ConfigScoreMode::destroyInstance();
    ConfigScoreMode::getInstance()->setup(saved);
    EXPECT_EQ(ConfigScoreMode::getInstance()->progressAmount, 5000000000LL);
    EXPECT_EQ(ConfigScoreMode::getInstance()->guildRankingList.size(), 1u);
}

TEST_F(ConfigScoreModeTest, PersonalRankingRows) {
    const struct {
        const char* name;
        int todayPlayCount;
        const char* scores;
        // With two plays, row 2 shows its score of 0 and hiding starts at row 3. With no plays,
        // the nine scores above 0 still show, and just the 0 in row 10 is hidden.
        int firstHidden; // 1-based row; 11: none
    } cases[] = {
        {"two plays", 2, R"(["500","0","0","0","0","0","0","0","0","0"])", 3},
        {"no plays, unsorted", 0, R"(["3","9","1","8","7","6","5","4","2","0"])", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that front() below is the record this case's reply wrote.
        TScoremodeUltimateRecodeDao::destroyInstance();
        const std::string reply =
            std::string(R"({"status":0,"result":{"personalRanking":{"ranking":4,"todayPlayCount":)") +
            std::to_string(c.todayPlayCount) + R"(,"scoreList":)" + c.scores + "}}}";
        mode->fromJSON(reply);
        EXPECT_EQ(mode->myRanking_Ultimate, 4);
        // The mode is kept between the cases, so a size of ten in the second one shows that the
        // rows are replaced, not appended.
        ASSERT_EQ(mode->friendRankingList.size(), 10u);
        for (int i = 0; i < 10; ++i) {
            const ValueMap& row = mode->friendRankingList[static_cast<std::size_t>(i)].asValueMap();
            EXPECT_EQ(row.at("ranking").asInt(), i + 1);
            // A hidden row is told by the presence of the key, whatever its value; a shown row
            // must not have the key at all.
            EXPECT_EQ(row.count("isHideScore") == 1, i + 1 >= c.firstHidden) << i;
        }
        const auto record = TScoremodeUltimateRecodeDao::selectAll().front();
        EXPECT_EQ(record.todayPlayCount, c.todayPlayCount);
        EXPECT_EQ(mode->friendRankingList[0].asValueMap().at("highScore").asString(),
                  std::to_string(record.score1));
    }
}

// A refusal of the profile itself drops the rank the challenge top shows and keeps the rest;
// a refusal of another request leaves the rank.
TEST_F(ConfigScoreModeTest, ARefusedProfileDropsOnlyTheRank) {
    mode->fromJSON(R"({"status":0,"result":{"personalRanking":{"ranking":4,"todayPlayCount":1,)"
                   R"("scoreList":["1","0","0","0","0","0","0","0","0","0"]}}})");
    ASSERT_EQ(mode->myRanking_Ultimate, 4);
    // Taken before the refusals, to compare the list with afterwards.
    const std::size_t rows = mode->friendRankingList.size();
    ConfigScoreModeOvertaking other;
    EXPECT_FALSE(refusalreaders::read(other, json(R"({"status":5})")));
    EXPECT_EQ(mode->myRanking_Ultimate, 4);
    EXPECT_FALSE(refusalreaders::read(*mode, json(R"({"status":5,"result":{"progressAmount":55}})")));
    EXPECT_EQ(mode->myRanking_Ultimate, 0);
    EXPECT_EQ(mode->friendRankingList.size(), rows);
    // The refused reply carries a result too, and none of it may be applied.
    EXPECT_NE(mode->progressAmount, 55);
}

// Seconds the reply gives past the int range are held at its edge, not wrapped.
TEST_F(ConfigScoreModeTest, TheProfilesSecondsStayWithinTheirField) {
    TAccount account;
    account.accountId = 42;
    TAccountDao::updateEntity(account);
    // Both values are 120 away from a multiple of 2^32: 4294967296 + 120 and -4294967296 + 120.
    // Cut to 32 bits, each would become a believable 120, so a wrap could go unnoticed without the
    // checks below.
    mode->fromJSON(
        R"({"status":0,"result":{"user":{"lastOrbModSec":4294967416,"lastStaminaModSec":-4294967176}}})");
    const TAccount row = TAccountDao::selectById(42);
    EXPECT_EQ(row.lastOrbModSec, 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest int has no
    // plain literal.
    EXPECT_EQ(row.lastStaminaModSec, -2147483647 - 1);
}

// Scores past 64 bits, as texts or as numbers, are kept at the limit, and the challenge
// top's total of the three best stays there (the plain sum overflowed).
TEST_F(ConfigScoreModeTest, ScoresPastTheLimitKeepTheTotalAtIt) {
    TScoremodeUltimateRecodeDao::destroyInstance();
    mode->fromJSON(R"({"status":0,"result":{"personalRanking":{"ranking":1,"todayPlayCount":3,
        "scoreList":["99999999999999999999",1e20,"9223372036854775807","-99999999999999999999",
        "5","4","3","2","1","0"]}}})");
    const auto record = TScoremodeUltimateRecodeDao::selectAll().front();
    EXPECT_EQ(record.score1, INT64_MAX);
    EXPECT_EQ(record.score2, INT64_MAX); // 1e20 is no 1
    EXPECT_EQ(record.score3, INT64_MAX);
    // The negative score stands fourth in the reply but ends up as score10, so the record numbers
    // its scores from highest to lowest. It is held at the lower limit.
    EXPECT_EQ(record.score10, INT64_MIN);
    EXPECT_EQ(TScoremodeUltimateRecodeDao::selectAll().front().getMaxTotalScore(), INT64_MAX);
}

// The profile's hearts and title reach the account row: all of them from the own reply,
// the hearts and the title id from another request's.
TEST_F(ConfigScoreModeTest, TheProfileReachesTheAccountRow) {
    TAccount account;
    account.accountId = 42;
    account.stamina = 30;
    TAccountDao::updateEntity(account);
    mode->fromJSON(R"({"status":0,"result":{"user":{"orb":4,"lastOrbRecoveryTime":"2026-02-01 10:00:00",
        "lastOrbModSec":120,"titleId":3,"titlePoint":"5000000000"}}})");
    TAccount row = TAccountDao::selectById(42);
    EXPECT_EQ(row.orb, 4);
    EXPECT_EQ(row.lastOrbRecoveryTime, "2026-02-01 10:00:00");
    EXPECT_EQ(row.lastOrbModSec, 120);
    EXPECT_EQ(row.titlePoint, 5000000000LL);
    EXPECT_EQ(row.stamina, 30); // absent from the profile: kept

    mode->update(json(R"({"result":{"scoremodeAccountDto":{"orb":2,"titleId":6,"titlePoint":9}}})"));
    // The row is a copy, so it has to be selected again to see what the update wrote.
    row = TAccountDao::selectById(42);
    EXPECT_EQ(row.orb, 2);
    EXPECT_EQ(row.lastOrbRecoveryTime, "2026-02-01 10:00:00"); // merged into the kept profile
    EXPECT_EQ(row.titleId, 6);
    EXPECT_EQ(row.titlePoint, 5000000000LL); // the title point only with updateTitleToTAccount
    // Until this call the title point 9 is held by the mode alone, while the row still has
    // 5000000000 from the own reply.
    mode->updateTitleToTAccount();
    EXPECT_EQ(TAccountDao::selectById(42).titlePoint, 9);
}

TEST_F(ConfigScoreModeTest, RepliesOfOtherRequests) {
    // Ids are mixed on purpose: "42" is text and 7 a number, while the replies below send "7" as
    // text and 42 as a number. Rows must match by value, whichever form each side uses.
    mode->friendRankingList = {Value(ValueMap{{"accountId", Value("42")}}),
                               Value(ValueMap{{"accountId", Value(7)}}),
                               Value(ValueMap{{"accountId", Value(7)}})};
    mode->guildRankingList = {Value(ValueMap{{"accountId", Value(7)}})};
    // The account key comes in two spellings that differ in the first letter; the empty one must
    // not hide the titleId in the other.
    mode->update(json(R"({"result":{"ScoremodeAccountDto":{},"scoremodeAccountDto":{"titleId":12},
        "targetAccountId":"7","orbSendDayLimitFlg":false}})"));
    EXPECT_EQ(mode->user.at("titleId").asInt(), 12);
    // The player's own row gets the title too, under the key "titleid" in lower case, unlike the
    // profile's "titleId".
    EXPECT_EQ(mode->friendRankingList[0].asValueMap().at("titleid").asInt(), 12);
    EXPECT_EQ(mode->friendRankingList[1].asValueMap().at("orbSendableStatus").asInt(), 1);
    EXPECT_EQ(mode->friendRankingList[2].asValueMap().count("orbSendableStatus"), 0u); // the first row only
    EXPECT_EQ(mode->guildRankingList[0].asValueMap().at("orbSendableStatus").asInt(), 1);
    EXPECT_FALSE(mode->orbSendDayLimitFlg);
    EXPECT_TRUE(mode->missionClearRewardList.empty());

    mode->update_Friends_Guild(json(R"({"result":{"targetAccountIds":[99,"7"]}})"));
    // Both ids are kept, although 99 has no row in either list.
    EXPECT_EQ(mode->getTargetAccountIds().size(), 2u);
    EXPECT_FALSE(mode->guildRankingList[0].asValueMap().at("sendableOrb").asBool());

    // A gift refused by the server (87) still marks the row, as not sendable.
    OrbPresentWithCode present;
    // Needed for the reply to be applied at all; the request named none below leaves the type at
    // 0.
    present.setSendOrbType(ConfigScoreModeOrbPresent::SEND_ONE);
    present.status(87);
    present.fromJSON(R"({"status":87,"result":{"targetAccountId":42}})");
    EXPECT_EQ(mode->friendRankingList[0].asValueMap().at("orbSendableStatus").asInt(), 2);
    // The 42 from the reply marks the row but is not taken over as the request's own target.
    EXPECT_EQ(present.putBack()["targetAccountId"].asString(), "0");
    present.status(5); // another refusal: nothing applied
    present.fromJSON(R"({"status":5,"result":{"progressAmount":55}})");
    EXPECT_NE(mode->progressAmount, 55);
    ConfigScoreModeOrbPresent none;
    none.fromJSON(R"({"status":0,"result":{"targetAccountId":7,"progressAmount":77}})");
    EXPECT_NE(mode->progressAmount, 77); // send type 0: not applied
}

TEST_F(ConfigScoreModeTest, HighScoresAndOrbRecoveryBalances) {
    // The high score calls take no id: they work on the score mode currently set in the quest
    // state.
    ConfigQuest::getInstance()->setScoremodeId(5);
    EXPECT_EQ(ConfigScoreMode::getWeekHighScore(), 0);
    ConfigScoreMode::setWeekHighScore(1200);
    EXPECT_EQ(ConfigScoreMode::getWeekHighScore(), 1200);
    // The week and total scores are separate rows, so setting one leaves the other at 0.
    EXPECT_EQ(ConfigScoreMode::getTotalHighScore(), 0);

    TCoin coins;
    coins.accountId = 42;
    // Both balances start above zero, so the 0 read later was written by the reply. An absent
    // account field, by contrast, keeps its old value.
    coins.coin = 50;
    coins.fCoin = 60;
    TCoinDao::updateEntity(coins);
    ConfigScoreModeOrbCure cure;
    cure.fromJSON(R"({"status":0,"result":{"coin":10}})"); // no "fcoin": that balance reads 0
    EXPECT_EQ(TCoinDao::selectById(42).coin, 10);
    EXPECT_EQ(TCoinDao::selectById(42).fCoin, 0);
    cure.fromJSON(R"({"status":0,"result":{"coin":10,"fcoin":3}})");
    EXPECT_EQ(TCoinDao::selectById(42).fCoin, 3);
}

TEST_F(ConfigScoreModeTest, RecordListWritesRowsThroughTheirKeys) {
    ConfigQuest::getInstance()->setScoremodeId(5);
    TScoremodeRecode other;
    other.accountId = 42;
    other.scoremodeId = 6;
    other.scoreParam = 77;
    // A row of another score mode, which the list below must leave alone.
    TScoremodeRecodeDao::updateEntity(other);
    ConfigScoreMode::setWeekHighScore(10);
    // A row's key is the account, score mode, record type and term. The first element has the key
    // of the week score set above, type 0 and term 2; term 0 is the total.
    mode->update(json(R"({"result":{"scoremodeRecodeList":[
        {"accountId":"42","scoremodeId":5,"recodeType":0,"recodeTermType":2,"recodeParam":1500,
         "recodeStartDate":"2026-12-28 00:00:00"},
        {"accountId":"42","scoremodeId":5,"recodeType":0,"recodeTermType":0,"recodeParam":-3},
        {"accountId":"42","scoremodeId":5,"recodeType":2,"recodeTermType":0,"recodeParam":8589934592},
        5, "x", null, []]}})"));
    EXPECT_EQ(ConfigScoreMode::getWeekHighScore(), 1500); // the existing row overwritten
    EXPECT_EQ(TScoremodeRecodeDao::selectById(42, 5, ScoreType{0}, TermType{2}).recodeStartDate,
              "2026-12-28 00:00:00");
    EXPECT_EQ(ConfigScoreMode::getTotalHighScore(), -3); // signed
    // A score past 32 bits is kept whole.
    EXPECT_EQ(TScoremodeRecodeDao::selectById(42, 5, ScoreType{2}, TermType{0}).scoreParam, 8589934592LL);
    EXPECT_EQ(TScoremodeRecodeDao::selectById(42, 6, ScoreType{0}, TermType{0}).scoreParam, 77);
    // Two rows existed before. The first element overwrites one, the next two add a row each, and
    // the last four elements add none: 2 + 2 = 4.
    EXPECT_EQ(TScoremodeRecodeDao::countAll(), 4) << "no row for an element that is no record";
}

} // namespace
