// The battle state record: set-up from the quest state, the resume map round trip, piece
// supply and the damage-rate rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <tuple>
#include <vector>

#include "Classes/pelmora/Config/BattleMemberDataManager.h"
#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/Config/ConfigPeaceBoard.h"
#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/Config/ConfigPuzzle.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Config/ConfigQuestContinue.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardRules.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/data/MPuzzleBonusEffectDao.h"
#include "Classes/pelmora/data/SavedMembers.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/quest/MDamageRateDao.h"
#include "Classes/pelmora/data/quest/MPanelProbDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/logic/DateBoundaryLogic.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/logic/QuestSkill.h"
#include "Classes/pelmora/logic/SkillCodes.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/base/Random.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/SkillCorrections.h"
#include "tests/support/TempDir.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// Four entries, one of them an empty object that is not taken in, so the library counts 3. The
// battle tests read this text from the temporary directory under the library's file name.
const char* const kLibrary = R"({
 "peaceBoard": {"column": 7, "row": 11, "evenColumnRowUnit": 1, "oddColumnStartIndex": 1,
                "oddRowColumnUnit": 2, "evenColumnStartIndex": 0, "evenRowColumnUnit": 2},
 "peacelist": [{"colorType": 0, "attr": 1, "kind": 0, "patterns": [{"type": 0, "url": "a/b/red.png"}]},
               {},
               {"colorType": 1, "attr": 2, "kind": 0},
               {"colorType": 5, "attr": 6, "kind": 3}]
})";

// Gives every test its own directory, account and master rows, as the battle reads nearly all its
// input from shared singletons and files.
class ConfigQuestBattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        _tmp = std::make_unique<testsupport::TempDir>("pelmora-battle");
        auto* files = engine::FileUtils::getInstance();
        oldWritable = files->getWritablePath();
        oldPaths = files->getSearchPaths();
        // Saving goes to the writable path and reading through the search paths, so both must
        // point at the temporary directory for the resume file and the library to be found.
        files->setWritablePath(_tmp->path() + "/");
        files->addSearchPath(_tmp->path() + "/", true);
        PlatformUtils::resetForTests();
        // The coin row and the deck in this fixture are stored under account 42 and are looked up
        // by this id.
        PlatformUtils::set64AccoutId("42");
        PelmoraSaveDataManager::destroyInstance();
        ConfigQuest::destroyInstance();
        writeLibrary(kLibrary);

        MQuest q;
        q.questId = 1001;
        q.questGroupId = 101;
        q.panelProbGroupId = 1;
        q.questBackgroundId = "bg_1";
        q.questBgmId = "bgm_n";
        q.questBossBgmId = "bgm_b";
        MQuestDao::updateEntity(q);
        // Five types at 2000 each fill the 10000 parts a draw is taken from.
        for (int type = 0; type < 5; ++type)
            MPanelProbDao::updateEntity({1, type, 2000});
        TCoin coin;
        coin.accountId = 42;
        coin.coin = 7;
        coin.fCoin = 3;
        TCoinDao::updateEntity(coin);
    }
    void TearDown() override {
        // The check time is kept outside the singletons destroyed here, so it is put back by hand.
        DateBoundaryLogic::setPreviousCheckTime(0);
        ConfigQuest::destroyInstance();
        PelmoraSaveDataManager::destroyInstance();
        MQuestDao::destroyInstance();
        MPanelProbDao::destroyInstance();
        MDamageRateDao::destroyInstance();
        MCardDao::destroyInstance();
        TCoinDao::destroyInstance();
        TUserCardDao::destroyInstance();
        TUserDeckDao::destroyInstance();
        auto* files = engine::FileUtils::getInstance();
        files->setWritablePath(oldWritable);
        files->setSearchPaths(oldPaths);
        PlatformUtils::resetForTests();
        // Removed last, when the file paths no longer point into the directory.
        _tmp.reset();
    }
    // The purge makes the file utilities look the file up again; an earlier lookup they remember
    // could otherwise hide the text just written.
    void writeLibrary(const std::string& text) {
        _tmp->write(ConfigPuzzle::kLibraryFile, text);
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }
    // The quest state as the battle-start reply leaves it: one deck card, a friend and
    // two stages.
    void battleStartState() {
        // Must run before battle.setup(), which builds the party and the stages from this state.
        ConfigQuest* quest = ConfigQuest::getInstance();
        quest->questId = 1001;
        quest->questGroupId = 101;
        quest->deckNo = 1;
        MCard card;
        card.cardId = 10001;
        card.name = "prince";
        card.attr = 1;
        card.criticalDamageRate = 150;
        MCardDao::updateEntity(card);
        TUserCard owned;
        owned.userCardId = 5000001;
        owned.cardId = 10001;
        // Together with the supporter's 300 this makes the party total of 800 that the tests
        // expect.
        owned.hp = 500;
        owned.attackPoint = 50;
        owned.recoveryPoint = 10;
        TUserCardDao::updateEntity(owned);
        TUserDeck deck;
        deck.accountId = 42;
        deck.deckNo = 1;
        deck.deckCardList.push_back({});
        deck.deckCardList.back().slotNo = 1;
        // The deck refers to the card by its owned id, so the card row with 5000001 has to exist
        // for the leader to be built.
        deck.deckCardList.back().userCardId = 5000001;
        deck.deckCardList.back().leaderFlg = 1;
        TUserDeckDao::updateEntity(deck);
        quest->configSupporter.supportCardDto.userCardId = 7000001;
        quest->configSupporter.supportCardDto.cardId = 10001;
        quest->configSupporter.supportCardDto.hp = 300;
        // A separate copy of the supporter's card, owned by the quest.
        quest->supportUserCard = std::make_unique<TUserCard>(quest->configSupporter.supportCardDto);
        MMonster monster;
        monster.monsterId = 9001;
        monster.monsterName = "slime";
        monster.monsterHp = 40;
        monster.monsterActionTurn = 3;
        // Only monster 9001 is described; the second stage also names 9999, which tests an id
        // without a description.
        quest->monsterList = {monster};
        auto entry = [](const char* id) {
            return Value(
                ValueMap{{"seq", Value(1)}, {"monsterId", Value(id)}, {"dropList", Value(ValueVector{})}});
        };
        // The first stage gives no targeting type and the second gives 1, so both the absent and
        // the present key are covered.
        quest->stageList = {
            Value(ValueMap{{"playIndex", Value(0)}, {"monsterList", Value(ValueVector{entry("9001")})}}),
            Value(ValueMap{{"playIndex", Value(1)},
                           {"targetingType", Value(1)},
                           {"monsterList", Value(ValueVector{entry("9001"), entry("9999")})}}),
        };
    }

    std::unique_ptr<testsupport::TempDir> _tmp;
    std::string oldWritable;
    std::vector<std::string> oldPaths;
};

TEST_F(ConfigQuestBattleTest, FreshRecord) {
    ConfigQuestBattle battle;
    // 999 stands for no rate at all, which leaves the HP rule off.
    EXPECT_EQ(battle.getHPHoldRate(), 999);
    // Piece ids count up from 100, and the resume check later refuses a saved counter below that.
    EXPECT_EQ(battle.generatePeaceID(), 100);
    EXPECT_EQ(battle.generatePeaceID(), 101);
    // All four tables exist from the start, though empty, until rows or a test fill them.
    ASSERT_EQ(battle.damageRateMap.size(), 4u);
    for (const auto& [type, table] : battle.damageRateMap)
        EXPECT_TRUE(table.empty()) << type;
    ASSERT_NE(battle._battleMemberDataManager.get(), nullptr);
    EXPECT_TRUE(battle.getPlayerList().empty());
    EXPECT_EQ(battle.getTotalPlayerHP(), 0);
}

// A paid continue answered with balances past 32 bits, right after the stones are spent: the
// continue's reply keeps them at the limit and the battle's total of them does not overflow.
TEST_F(ConfigQuestBattleTest, APaidContinuesBalancesBeyondTheirFieldsAreKeptAtTheLimit) {
    // The continue reply is a singleton, so it is dropped before and after to keep these balances
    // out of other tests.
    ConfigQuestContinue::destroyInstance();
    ConfigQuestContinue* answer = ConfigQuestContinue::getInstance();
    // Covers both forms a balance may arrive in, a JSON number and text; each is cut to INT_MAX.
    answer->fromJSON(R"({"status":0,"result":{"coin":1e20,"fcoin":"99999999999999999999"}})");
    ASSERT_TRUE(answer->hasBalances());
    EXPECT_EQ(answer->getCoin(), INT_MAX);
    EXPECT_EQ(answer->getFCoin(), INT_MAX);
    ConfigQuestBattle battle;
    battle.updateTCoin(answer->getCoin(), answer->getFCoin());
    // INT_MAX + INT_MAX does not fit in an int; the sum has to be limited on its own, in addition
    // to the two fields.
    EXPECT_EQ(battle.getTCoinSum(), INT_MAX);
    EXPECT_EQ(TCoinDao::selectById(PlatformUtils::getAccountId<long long>()).coin, INT_MAX);
    answer->fromJSON(R"({"status":0,"result":{"coin":-1,"fcoin":3}})");
    EXPECT_EQ(answer->getCoin(), -1); // as the server gives it: only the field's range is kept
    ConfigQuestContinue::destroyInstance();
}

TEST_F(ConfigQuestBattleTest, SetupBuildsPartyStagesAndChances) {
    battleStartState();
    ConfigQuestBattle battle;
    // Reads the quest id from ConfigQuest and the rest from the quest state and the master rows,
    // so all of them must be in place first.
    battle.setup();

    EXPECT_EQ(battle.questId, 1001);
    EXPECT_EQ(battle.getQuestBackgroundId(), "bg_1");
    EXPECT_EQ(battle.getBossBgmId(), "bgm_b");
    EXPECT_EQ(battle.getTCoinSum(), 10);

    const auto players = battle.getPlayerList();
    // One deck card and the supporter. The supporter comes in as the friend and does not carry the
    // leader flag.
    ASSERT_EQ(players.size(), 2u);
    ASSERT_NE(battle.getLeaderPlayer(), nullptr);
    EXPECT_EQ(battle.getLeaderPlayer()->userCardId, 5000001);
    ASSERT_NE(battle.getFriendPlayer(), nullptr);
    EXPECT_EQ(battle.getFriendPlayer()->userCardId, 7000001);
    EXPECT_FALSE(battle.getFriendPlayer()->leaderFlg);
    EXPECT_EQ(battle.getTotalPlayerHP(), 800);

    ASSERT_EQ(battle.getStageNum(), 2);
    ASSERT_EQ(battle.getMonsterList(0).size(), 1u);
    EXPECT_EQ(battle.getMonsterList(0)[0]->getName(), "slime");
    EXPECT_EQ(battle.getMonsterList(0)[0]->getHP(), 40);
    // An id the reply did not describe still makes a monster, from the default row.
    ASSERT_EQ(battle.getMonsterList(1).size(), 2u);
    EXPECT_EQ(battle.getMonsterList(1)[1]->getMonsterId(), 9999);
    EXPECT_EQ(battle.getMonsterList(1)[1]->getHP(), 0);
    EXPECT_EQ(battle.configStage[1]->targetingType, 1);
    EXPECT_TRUE(battle.getMonsterList(2).empty());
    EXPECT_TRUE(battle.getMonsterList(-1).empty());

    ASSERT_EQ(battle.configPanelProbs.size(), 5u);
    ASSERT_NE(battle.puzzleLib.get(), nullptr);
    // The empty object in the library is left out of the count.
    EXPECT_EQ(battle.puzzleLib.get()->getPeaceLibCount(), 3);

    // Lets go of stages, library and chances but keeps the plain fields, so the quest id can still
    // be read afterwards.
    battle.destroy();
    EXPECT_EQ(battle.getStageNum(), 0);
    EXPECT_EQ(battle.puzzleLib.get(), nullptr);
    EXPECT_TRUE(battle.configPanelProbs.empty());
    EXPECT_EQ(battle.questId, 1001);
}

TEST_F(ConfigQuestBattleTest, EmptyStageListBuildsNoStage) {
    // Sets a quest with no stage list at all; setup has to get through it without building
    // anything.
    ConfigQuest::getInstance()->questId = 1001;
    ConfigQuestBattle battle;
    battle.setup();
    EXPECT_EQ(battle.getStageNum(), 0);
}

// Written into the resume file and read back in a fresh record, as a resumed battle does.
TEST_F(ConfigQuestBattleTest, ResumeFileRoundTrip) {
    battleStartState();
    ConfigQuestBattle battle;
    battle.setup();
    battle.questId = 1001;
    // This and the other large values exceed 32 bits, so a field saved through an int would come
    // back changed.
    battle.rankingPoint = 5000000000LL;
    battle.totalDamage = 9000000000LL;
    battle.genPeaceID = 321;
    battle.hpHoldRate = 80;
    battle.panelProbChangeCounter = 2;
    // Deliberately unlike the quest row's "bg_1", to show which of the two a resumed battle uses.
    battle.backgroundId = "saved_bg";
    battle._hideoutPieceInfo = {3, 1, 1, {500, 700}};
    battle.scoreModeInfo.score = 4000000000LL;
    // putBack takes the check time into the map at this moment; the different time set after it
    // proves that loading restores the saved one.
    DateBoundaryLogic::setPreviousCheckTime(1798761600L);
    ValueMap map = battle.putBack();
    // The phase is added to the map by hand here, and loadFromData reads it along with the rest.
    map["restorePhase"] = Value(2);
    DateBoundaryLogic::setPreviousCheckTime(5);
    ASSERT_EQ(PelmoraSaveDataManager::getInstance()->saveQuestData(map),
              PelmoraSaveDataManager::RESULT_SUCCESS);

    ValueMap loaded;
    ASSERT_EQ(PelmoraSaveDataManager::getInstance()->loadQuestData(loaded),
              PelmoraSaveDataManager::RESULT_SUCCESS);
    // Without the old quest state, the quest id, the stages and the party can come only from the
    // file.
    ConfigQuest::destroyInstance();
    ConfigQuestBattle back;
    ASSERT_TRUE(back.loadFromData(loaded));
    EXPECT_EQ(back.restorePhase, 2);
    EXPECT_EQ(back.questId, 1001);
    EXPECT_EQ(back.rankingPoint, 5000000000LL);
    EXPECT_EQ(back.totalDamage, 9000000000LL);
    EXPECT_EQ(back.scoreModeInfo.score, 4000000000LL);
    EXPECT_EQ(back.genPeaceID, 321);
    EXPECT_EQ(back.getHPHoldRate(), 80);
    EXPECT_EQ(back.panelProbChangeCounter, 2);
    EXPECT_EQ(back.configPanelProbs.size(), 5u);
    EXPECT_EQ(back._hideoutPieceInfo._max, 3);
    EXPECT_EQ(back._hideoutPieceInfo._probTable, (std::vector<int>{500, 700}));
    // The quest's own background wins over the saved one.
    EXPECT_EQ(back.getQuestBackgroundId(), "bg_1");
    EXPECT_EQ(back.getNormalBgmId(), "bgm_n");
    ASSERT_EQ(back.getStageNum(), 2);
    EXPECT_EQ(back.getMonsterList(1)[0]->getName(), "slime");
    EXPECT_EQ(back.configStage[1]->targetingType, 1);
    ASSERT_EQ(back.getPlayerList().size(), 2u);
    // 500 for the deck card and 300 for the friend: the members' HP is restored from the file, not
    // looked up again.
    EXPECT_EQ(back.getTotalPlayerHP(), 800);
    EXPECT_EQ(back.getFriendPlayer()->userCardId, 7000001);
    EXPECT_EQ(ConfigQuest::getInstance()->questId, 1001);
    EXPECT_NE(back.puzzleLib.get(), nullptr);
    // The day-boundary check goes on from the interrupted battle's last check.
    EXPECT_EQ(DateBoundaryLogic::getPreviousCheckTime(), 1798761600L);
}

TEST_F(ConfigQuestBattleTest, ResumeMapOptionalAndOddKeys) {
    ConfigQuest::getInstance()->questId = 1001;
    ConfigQuestBattle battle;
    battle.setup();
    ValueMap map = battle.putBack();
    // Each missing key has its own fallback: the id counter starts at 100, the check time stays as
    // it is, and the HP rate returns to 999 even though the record held 80.
    map.erase("genPeaceID");
    map.erase("previouseCheckDate");
    map.erase("hpHoldRate");
    DateBoundaryLogic::setPreviousCheckTime(77);
    // A value that is no map resets the hideout counts to zero; the ones set in the record
    // beforehand must not live on.
    map["hideoutPieceInfo"] = Value(5);
    map["configStage"] = Value(ValueVector{Value(ValueVector{}), Value(ValueVector{})});
    // Three types for two stages: they are matched by position and the third is ignored.
    map["configStageTargetingType"] = Value(ValueVector{Value(1), Value(0), Value(1)});
    // Only the value 1 switches the flag on; 2 leaves it off.
    map["IsScoreMode_Ultimate"] = Value(2);

    ConfigQuestBattle back;
    back._hideoutPieceInfo = {4, 4, 4, {1}};
    back.hpHoldRate = 80;
    ASSERT_TRUE(back.loadFromData(map));
    EXPECT_EQ(back.genPeaceID, 100);
    EXPECT_EQ(back.getHPHoldRate(), 999) << "no rate: the rule stays off";
    EXPECT_EQ(DateBoundaryLogic::getPreviousCheckTime(), 77);
    EXPECT_EQ(back._hideoutPieceInfo._max, 0);
    EXPECT_TRUE(back._hideoutPieceInfo._probTable.empty());
    ASSERT_EQ(back.getStageNum(), 2);
    EXPECT_EQ(back.configStage[0]->targetingType, 1);
    EXPECT_EQ(back.configStage[1]->targetingType, 0);
    EXPECT_FALSE(back.isScoreModeUltimate);

    // Now one type for two stages: the second stage has no entry and gets 0.
    map["configStageTargetingType"] = Value(ValueVector{Value(1)});
    map["IsScoreMode_Ultimate"] = Value(1);
    // Text that does not read as a time counts like a missing key, so 77 stays.
    map["previouseCheckDate"] = Value("not a time");
    ASSERT_TRUE(back.loadFromData(map));
    EXPECT_EQ(DateBoundaryLogic::getPreviousCheckTime(), 77);
    EXPECT_EQ(back.configStage[1]->targetingType, 0);
    EXPECT_TRUE(back.isScoreModeUltimate);

    // A party entry that does not read leaves an empty party, still saved with the record.
    map["_battleMemberDataManager"] = Value(3);
    // The same record is loaded a third time; a bad party entry does not refuse the file, unlike
    // the stage or quest entries.
    ASSERT_TRUE(back.loadFromData(map));
    EXPECT_TRUE(back.getPlayerList().empty());
    EXPECT_EQ(back.putBack().count("_battleMemberDataManager"), 1u);
}

// Piece chances and the hideout piece counts from a resume file are held within their ranges.
TEST_F(ConfigQuestBattleTest, AResumedChanceOrCountOutOfRangeIsHeldInRange) {
    // A quest id alone is enough for setup to give a map that loads; the cases then change single
    // entries of it.
    ConfigQuest::getInstance()->questId = 1001;
    ConfigQuestBattle battle;
    battle.setup();
    ValueMap map = battle.putBack();
    const struct {
        int saved, kept;
    } cases[] = {
        {2500, 2500},
        {std::numeric_limits<int>::min(), 0},
        {-1, 0},
        {10001, 10000},
    };
    // The limits differ: 10001 is cut to 10000 as a chance but stays 10001 as a count, whose limit
    // is 0x3fffffff. INT_MIN becomes 0 for both.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        map["configPanelProbs"] =
            Value(ValueVector{Value(ValueMap{{"panelType", Value(1)}, {"panelProb", Value(c.saved)}})});
        map["hideoutPieceInfo"] = Value(ValueMap{{"_hideoutPieceInfo._appearCount", Value(c.saved)},
                                                 {"_hideoutPieceInfo._eraseCount", Value(c.saved)}});
        ConfigQuestBattle back;
        ASSERT_TRUE(back.loadFromData(map));
        ASSERT_EQ(back.configPanelProbs.size(), 1u);
        EXPECT_EQ(back.configPanelProbs[0].panelProb, c.kept);
        const int count = std::clamp(c.saved, 0, 0x3fffffff);
        EXPECT_EQ(back._hideoutPieceInfo._appearCount, count);
        EXPECT_EQ(back._hideoutPieceInfo._eraseCount, count);
    }
    // The upper limit of the counts, tested apart because none of the cases above reaches it. The
    // map names only the erase count.
    map["hideoutPieceInfo"] = Value(ValueMap{{"_hideoutPieceInfo._eraseCount", Value(INT_MAX)}});
    ConfigQuestBattle back;
    ASSERT_TRUE(back.loadFromData(map));
    EXPECT_EQ(back._hideoutPieceInfo._eraseCount, 0x3fffffff);
}

TEST(ConfigQuestBattleMembersTest, ReadersLeaveAbsentTargetsAndAppendToLists) {
    ValueMap map;
    savedmembers::writeIntMember("n", 7, map);
    savedmembers::writeVectorOfIntMember("list", {3, 4}, map);
    int n = 1;
    // A missing key returns false and leaves the target alone, so the caller's initial value acts
    // as the default.
    EXPECT_FALSE(savedmembers::readIntMember("absent", n, map));
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(savedmembers::readIntMember("n", n, map));
    EXPECT_EQ(n, 7);
    std::vector<int> list{1, 2};
    // The reader adds to the list and does not clear it: {1, 2} followed by the saved {3, 4}. A
    // caller that wants only the saved values has to empty the list first.
    EXPECT_TRUE(savedmembers::readVectorOfIntMember("list", list, map));
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(savedmembers::readVectorOfIntMember("absent", list, map));
    EXPECT_EQ(list.size(), 4u);

    std::unique_ptr<BattleMemberDataManager> party = BattleMemberDataManager::create();
    party->addMember(new ConfigPlayer());
    // A missing object keeps the existing party with its one member; a present one replaces the
    // party as a whole, even when it is empty.
    EXPECT_FALSE(savedmembers::readSerializableObjectMember("absent", party, map));
    ASSERT_NE(party, nullptr);
    EXPECT_EQ(party->getMemberList().size(), 1u);
    map["party"] = Value(ValueMap{{"_memberList", Value(ValueVector{})}});
    EXPECT_TRUE(savedmembers::readSerializableObjectMember("party", party, map));
    ASSERT_NE(party, nullptr);
    EXPECT_TRUE(party->getMemberList().empty()); // replaced, not added to
}

TEST_F(ConfigQuestBattleTest, DamagedResumeMapIsRefused) {
    ConfigQuest::getInstance()->questId = 1001;
    ConfigQuestBattle battle;
    battle.setup();
    const ValueMap good = battle.putBack();
    // Each of these entries is needed for a battle, so one of the wrong type, here the integer 3,
    // refuses the whole map.
    for (const char* key :
         {"configSetting", "configQuest", "configStage", "configPanelProbs", "skillCorrect"}) {
        SCOPED_TRACE(key);
        ValueMap map = good;
        map[key] = Value(3);
        // A fresh record per key, so the check for no stages cannot be met or spoiled by an
        // earlier load.
        ConfigQuestBattle back;
        EXPECT_FALSE(back.loadFromData(map));
        EXPECT_EQ(back.getStageNum(), 0);
    }
    // The next piece id counts up from the saved one, so it must leave room below INT_MAX;
    // one out of range refuses the file.
    const struct {
        Value saved;
        bool loads;
    } ids[] = {{Value(100), true},      {Value(5000), true}, {Value(0x3fffffff), true},
               {Value(99), false},      {Value(-5), false},  {Value(0x40000000), false},
               {Value(INT_MAX), false}, {Value(1e20), false}};
    for (const auto& id : ids) {
        SCOPED_TRACE(id.saved.asDouble());
        ValueMap map = good;
        map["genPeaceID"] = id.saved;
        ConfigQuestBattle back;
        EXPECT_EQ(back.loadFromData(map), id.loads);
        if (id.loads) {
            // The saved number is itself the next id to hand out, not the last one used: 5000
            // gives 5000 and then 5001.
            EXPECT_EQ(back.generatePeaceID(), id.saved.asInt());
            EXPECT_EQ(back.generatePeaceID(), id.saved.asInt() + 1);
        }
    }
}

TEST_F(ConfigQuestBattleTest, Int64TextForms) {
    // 64-bit values are saved as text, which keeps every digit whatever number type the file
    // format uses.
    EXPECT_EQ(ConfigQuestBattle::int64ToValue(5000000000LL), Value("5000000000"));
    EXPECT_EQ(ConfigQuestBattle::valueToInt64(Value("-12")), -12);
    EXPECT_EQ(ConfigQuestBattle::valueToInt64(Value(77)), 77);
    // Empty text and a null value both read as 0, so an entry left blank needs no special handling
    // by the caller.
    EXPECT_EQ(ConfigQuestBattle::valueToInt64(Value("")), 0);
    EXPECT_EQ(ConfigQuestBattle::valueToInt64(Value()), 0);
}

TEST_F(ConfigQuestBattleTest, CoinTotalFromTheReply) {
    ConfigQuestBattle battle;
    // Writes the account's coin row and the battle's own total together; the last check confirms
    // that the two agree, 120 + 30 = 150.
    battle.updateTCoin(120, 30);
    EXPECT_EQ(battle.getTCoinSum(), 150);
    EXPECT_EQ(TCoinDao::selectById(42).coin, 120);
    EXPECT_EQ(TCoinDao::selectById(42).fCoin, 30);
    EXPECT_EQ(battle.getTCoinSumFromDao(), 150);
}

// --- piece supply ---

// The next three numbers of the shared generator, which the piece draws take from.
std::array<std::uint32_t, 3> upcoming() {
    // Works on a copy of the generator, so looking ahead does not use up the numbers the draw will
    // get.
    engine::Random ahead = engine::random::shared();
    return {ahead.next(), ahead.next(), ahead.next()};
}

// Each draw d (0-9999) takes the type of the band that holds it, the recovery piece damped
// while recovery pieces are on the board; past the bands, or on a negative type, it takes
// the entry at the next number modulo the list, and only then uses a second number.
TEST_F(ConfigQuestBattleTest, DrawsFollowTheDampedChances) {
    // Marks a band whose draws go on to the second number; INT_MIN cannot be mistaken for a type
    // in these cases.
    constexpr int kFallThrough = INT_MIN;
    struct Band {
        float to; // the band is [previous band's end, to)
        int type;
    };
    // With n recovery pieces on the board, the recovery chance is divided by n + 1 and the other
    // types share the rest: for one piece 2500 / 2 = 1250, leaving 8750 / 3 for each of three; for
    // three pieces 625, leaving 3125 each. A puzzle mission drops recovery entirely, giving 10000
    // / 3 each.
    const struct {
        const char* name;
        std::vector<ConfigQuestBattle::PanelProb> chances;
        int recoveryOnBoard;
        bool mission;
        std::vector<Band> bands;
    } cases[] = {
        {"none on the board",
         {{1, 2500}, {2, 2500}, {3, 2500}, {5, 2500}},
         0,
         false,
         {{2500, 1}, {5000, 2}, {7500, 3}, {10000, 5}}},
        {"one on the board",
         {{1, 2500}, {2, 2500}, {3, 2500}, {5, 2500}},
         1,
         false,
         {{8750.0f / 3, 1}, {17500.0f / 3, 2}, {8750, 3}, {10000, 5}}},
        {"three on the board",
         {{1, 2500}, {2, 2500}, {3, 2500}, {5, 2500}},
         3,
         false,
         {{3125, 1}, {6250, 2}, {9375, 3}, {10000, 5}}},
        {"puzzle mission",
         {{1, 2500}, {2, 2500}, {3, 2500}, {5, 2500}},
         0,
         true,
         {{10000.0f / 3, 1}, {20000.0f / 3, 2}, {10000, 3}}},
        {"chances short of 10000", {{0, 3000}, {1, 3000}}, 0, false, {{3000, 0}, {6000, 1}}},
        {"recovery holding every part", {{0, 0}, {5, 10000}}, 0, false, {{10000, 5}}},
        // A damaged table may hold any int as the recovery chance: the rest of 10000 must
        // not overflow.
        {"extreme recovery chance", {{1, 5000}, {5, INT_MIN}}, 0, false, {{5000, 1}}},
        {"negative type", {{-1, 5000}, {2, 5000}}, 0, false, {{5000, kFallThrough}, {10000, 2}}},
    };
    ConfigQuestBattle battle;
    battle.setupPuzzleLib();
    // A fixed seed makes the 3000 draws of each case the same on every run, so the checks on bands
    // being hit cannot fail by chance.
    engine::random::seed(77u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        battle.configPanelProbs = c.chances;
        battle.isPuzzleMission = c.mission;
        // One counter per band and one more for draws past the last band.
        std::vector<int> hits(c.bands.size() + 1, 0); // the last: past the bands
        for (int i = 0; i < 3000; ++i) {
            // Has to be taken before the draw, while the generator still stands at the number the
            // draw will use.
            const std::array<std::uint32_t, 3> next = upcoming();
            const float d = static_cast<float>(next[0] % 10000u);
            std::size_t band = 0;
            // The end of a band belongs to the next one: with bands at 2500 and 5000, a draw of
            // 2500 takes the second type.
            while (band < c.bands.size() && !(d < c.bands[band].to))
                ++band;
            ++hits[band];
            const bool fallsThrough = band == c.bands.size() || c.bands[band].type == kFallThrough;
            const int expected =
                fallsThrough ? c.chances[next[1] % c.chances.size()].panelType : c.bands[band].type;
            ASSERT_EQ(battle.getPeaceTypeWithProb(c.recoveryOnBoard), expected) << "draw " << d;
            // Checks how many numbers were used: one when a band gave the type, two when the draw
            // fell through. A change here would shift every later draw of the shared generator.
            ASSERT_EQ(upcoming()[0], next[fallsThrough ? 2 : 1]) << "draw " << d;
        }
        // Makes sure the draws really reached each band; otherwise a wrong band could go
        // unnoticed.
        for (std::size_t band = 0; band < c.bands.size(); ++band)
            EXPECT_GT(hits[band], 0) << "band " << band;
        // Draws past the bands occur exactly when the last band ends below 10000, as with two
        // chances of 3000.
        EXPECT_EQ(hits.back() > 0, c.bands.back().to < 10000) << "past the bands";
    }
}

TEST_F(ConfigQuestBattleTest, ChanceChangeCountsDown) {
    // Group 9 has a single row, so its list of 1 is easy to tell from the 5 rows of the quest's
    // own group.
    MPanelProbDao::updateEntity({9, 2, 10000});
    ConfigQuestBattle battle;
    battle.questId = 1001;
    // Holds for three counts. The third decrement returns true and brings back the chances of
    // quest 1001, which is why the quest id must be set; further calls return false and leave the
    // counter at 0.
    battle.changePanelProbByGroupId(9, 3);
    ASSERT_EQ(battle.configPanelProbs.size(), 1u);
    EXPECT_FALSE(battle.decChangePanelProbCount());
    EXPECT_FALSE(battle.decChangePanelProbCount());
    EXPECT_TRUE(battle.decChangePanelProbCount());
    EXPECT_EQ(battle.configPanelProbs.size(), 5u);
    EXPECT_FALSE(battle.decChangePanelProbCount());
    EXPECT_EQ(battle.panelProbChangeCounter, 0);
}

// A board that cannot be filled is refused before the battle starts drawing pieces:
// an empty chance group, an empty library or a walk step below 1 never ends the fill.
TEST_F(ConfigQuestBattleTest, UnfillableBoardsAreRefused) {
    ConfigQuest::getInstance()->questId = 1001;
    {
        ConfigQuestBattle battle;
        battle.setup();
        EXPECT_TRUE(questboard::canSupplyPieces(battle));
        // No rows exist for group 77, so the chance list becomes empty.
        battle.changePanelProbByGroupId(77, 0);
        EXPECT_FALSE(questboard::canSupplyPieces(battle));
        // With no entry to choose from, the draw returns -1 in place of a type.
        EXPECT_EQ(battle.getPeaceTypeWithProb(0), -1);
    }
    // In turn: a missing step, a step of 0, an empty piece list, no board at all, and text that
    // does not parse. A missing step fails the same check as one of 0.
    const char* const libraries[] = {
        R"({"peaceBoard": {"column": 7, "row": 11, "oddRowColumnUnit": 2, "evenRowColumnUnit": 2},
            "peacelist": [{"colorType": 0}]})",
        R"({"peaceBoard": {"column": 7, "row": 11, "evenColumnRowUnit": 1, "oddRowColumnUnit": 0,
            "evenRowColumnUnit": 2}, "peacelist": [{"colorType": 0}]})",
        R"({"peaceBoard": {"column": 7, "row": 11, "evenColumnRowUnit": 1, "oddRowColumnUnit": 2,
            "evenRowColumnUnit": 2}, "peacelist": []})",
        R"({"peacelist": [{"colorType": 0}]})",
        "not json",
    };
    for (const char* text : libraries) {
        SCOPED_TRACE(text);
        writeLibrary(text);
        ConfigQuestBattle battle;
        // Setup itself has to get through each of these; refusing the board is left to
        // canSupplyPieces, which must be asked before pieces are drawn.
        battle.setup();
        EXPECT_FALSE(questboard::canSupplyPieces(battle));
    }
}

TEST_F(ConfigQuestBattleTest, LibraryEntriesSkipEmptyObjects) {
    ConfigQuestBattle battle;
    // The library can be set up alone, without a quest or a party.
    battle.setupPuzzleLib();
    ConfigPuzzle* lib = battle.puzzleLib.get();
    ASSERT_NE(lib, nullptr);
    ASSERT_EQ(lib->getPeaceLibCount(), 3);
    // The skipped object leaves no gap: the third entry of the file has index 1 and the fourth has
    // index 2.
    EXPECT_EQ(lib->getPeaceLib(1)->colorType, 1);
    EXPECT_TRUE(lib->getPeaceLib(1)->patterns.empty());
    EXPECT_EQ(lib->getPeaceLib(2)->kind, 3);
    // An index equal to the count gives null, so callers have to check the result.
    EXPECT_EQ(lib->getPeaceLib(3), nullptr);
    ASSERT_EQ(lib->getPeaceLib(0)->patterns.size(), 1u);
    // The frame name is the last part of the url, "a/b/red.png" giving "red.png".
    EXPECT_EQ(lib->getPeaceLib(0)->patterns[0]->frameName(), "red.png");
    ASSERT_NE(lib->getBoard(), nullptr);
    EXPECT_EQ(lib->getBoard()->column, 7);
}

// --- damage ---

TEST_F(ConfigQuestBattleTest, DamageRateLookups) {
    ConfigQuestBattle battle;
    // Rates are in hundredths. A key above the highest row takes that row, so 15 reads 300 and
    // gives 3.0, while a gap (5) or a key below the first row (1) gives 0.
    battle.damageRateMap[ConfigQuestBattle::DAMAGE_RATE_PANEL] = {{2, 100}, {3, 120}, {10, 300}};
    const struct {
        int key;
        float factor;
    } cases[] = {{2, 1.0f}, {3, 1.2f}, {15, 3.0f}, {1, 0.0f}, {5, 0.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(battle.getDamageRateParam(ConfigQuestBattle::DAMAGE_RATE_PANEL, c.key), c.factor)
            << c.key;
    // The chain table has no rows, and an empty table gives 0 too.
    EXPECT_FLOAT_EQ(battle.getDamageRateParam(ConfigQuestBattle::DAMAGE_RATE_CHAIN, 4), 0.0f);
}

TEST_F(ConfigQuestBattleTest, CoefficientsFromTheMasterRows) {
    // The columns are id, table, key and rate: table 0 holds the panel rates and 1 the chain
    // rates.
    MDamageRateDao::updateEntity({1, 0, 3, 100});
    MDamageRateDao::updateEntity({2, 0, 4, 150});
    MDamageRateDao::updateEntity({3, 1, 1, 100});
    MDamageRateDao::updateEntity({4, 1, 2, 110});
    MDamageRateDao::updateEntity({5, 7, 2, 900}); // not a table
    ConfigQuestBattle battle;
    // The rates of the erased groups are added: 1.0 for 3 pieces, 1.5 for 4, and 1.5 again for 9,
    // which is past the last row.
    EXPECT_FLOAT_EQ(battle.panelCoefficient({3, 4, 9}), 4.0f);
    EXPECT_FLOAT_EQ(battle.panelCoefficient({}), 0.0f);
    EXPECT_FLOAT_EQ(battle.chainCoefficient(1), 1.0f);
    EXPECT_FLOAT_EQ(battle.chainCoefficient(2), 1.1f);
    // A chain of 0 has no row, yet the chain factor is 1 and not 0; as it multiplies the attack, 0
    // would cancel the damage.
    EXPECT_FLOAT_EQ(battle.chainCoefficient(0), 1.0f);
    // 100 × (1.0 + 1.5) × 1.1 = 275: the panel rates are summed first and the chain factor
    // multiplies the sum.
    EXPECT_FLOAT_EQ(battle.calcTurnAttackPoint(100, {3, 4}, 2), 100.0f * 2.5f * 1.1f);
    // The row with type 7 is dropped and does not add a fifth table to the map.
    EXPECT_EQ(battle.damageRateMap.count(static_cast<ConfigQuestBattle::DamageRateType>(7)), 0u);

    battle.isPuzzleMission = true;
    // A puzzle mission does not use the chain rows: past the last row they would give 1.1 for a
    // chain of 5.
    EXPECT_FLOAT_EQ(battle.chainCoefficient(5), 1.04f);
    // The panel rates of a mission come from their own table, where 3 pieces take the last row,
    // 200, and not the 1.0 of the common table.
    battle.damageRateMap[ConfigQuestBattle::DAMAGE_RATE_PANEL_MISSION] = {{1, 200}};
    EXPECT_FLOAT_EQ(battle.panelCoefficient({3}), 2.0f);
}

TEST_F(ConfigQuestBattleTest, FeverIncrementDoublesInScoreMode) {
    ConfigQuestBattle battle;
    EXPECT_EQ(battle.correctFeverLevelAddCount(3), 3);
    battle.scoreModeInfo.isScoreMode = true;
    // 3 × 2 = 6; outside score mode the increment passes unchanged.
    EXPECT_EQ(battle.correctFeverLevelAddCount(3), 6);
}

} // namespace

namespace {

TEST_F(ConfigQuestBattleTest, TurnTimeAndRingDamageFromTheTuningTable) {
    DebugParam::destroyInstance();
    // The tuning values are decimal text. A turn time of 0 is raised to 1 before it is used.
    DebugParam::getInstance()->setup(
        nullptr, {{"IntervalMax", "0000.0000", {}}, {"JewelDamageRate", "0001.5000", {}}}, 0, 0);
    ConfigQuestBattle battle;
    EXPECT_EQ(battle.getIntervalMax(), 1);
    QuestSkill::SkillCorrectInfo turnTime;
    turnTime.skillType = 7;
    turnTime.targetKind = SKILL_TARGET_KIND_INTERVAL_MAX;
    turnTime.val = 3;
    battle.skillCorrect[3][7] = turnTime;
    // The correction is added after the raise to 1: 1 + 3 = 4, where adding first would give 3.
    EXPECT_EQ(battle.getIntervalMax(), 4);
    turnTime.countTurn = 0; // spent
    // Written straight into the table, because applySkillCorrect turns a turn count of 0 into an
    // unlimited one and the record would not be spent.
    battle.skillCorrect[3][7] = turnTime;
    EXPECT_EQ(battle.getIntervalMax(), 1);

    EXPECT_EQ(battle.calcRingAttackPoint(2), 0) << "no member data yet";
    auto* player = new ConfigPlayer();
    player->attackPoint = 100;
    player->_userMemoryPieceAttackPoint = 20;
    battle._battleMemberDataManager->addMember(player);
    EXPECT_EQ(battle.calcRingAttackPoint(2), 90);
    EXPECT_EQ(battle.calcRingAttackPoint(0), 0);
    DebugParam::destroyInstance();
}

// Ranking points are the whole base with the event's rates, rounded up once; the mode set-ups
// copy the quest's flags and ids and start the counts afresh, leaving the score-attack ones.
TEST_F(ConfigQuestBattleTest, RankingPointsAndModeSetUps) {
    ConfigQuest* quest = ConfigQuest::getInstance();
    // The rate is a percentage on top of the base, so 7 points become 10.5 and are rounded up to
    // 11.
    quest->pointBuffRate = 50; // x1.5
    ConfigQuestBattle battle;
    battle.addRankingPointBase(7);
    EXPECT_EQ(battle.getRankingPointBase(), 7);
    EXPECT_EQ(battle.getRankingPoint(), 11); // 10.5 up
    // The rate is applied anew to the whole base, 10 × 1.5 = 15; rounding every addition by itself
    // would let the points drift upwards.
    battle.addRankingPointBase(3);
    EXPECT_EQ(battle.getRankingPoint(), 15); // not 11 + 5
    // The base is already 10, so this sum would overflow; it stops at INT64_MAX.
    battle.addRankingPointBase(INT64_MAX);
    EXPECT_EQ(battle.getRankingPointBase(), INT64_MAX);

    quest->isScoreMode = true;
    quest->scoremodeId = 4;
    quest->isRankingEvent = true;
    quest->isPuzzleMission = true;
    quest->puzzleMissionId = 12;
    // Left-overs of an earlier battle, set to non-zero values so that the checks can tell which
    // ones the set-ups clear.
    battle.scoreModeInfo.score = 99;
    battle.scoreModeInfo.erasePanelCnt = 5;
    battle.scoreModeInfo.useSkillCntSum = 6;
    battle.scoreModeInfo.maxChain = 7;
    battle.turnCount = 8;
    battle.maxDamage = 9;
    battle.totalDamage = 10;
    battle.setupScoreMode();
    battle.setupRankingEvent();
    battle.setupPuzzleMission();
    // The quest does not set score attack, so the flag stays off, and the turn count, the largest
    // hit and the total come through untouched.
    battle.setupScoreAttack();
    EXPECT_TRUE(battle.scoreModeInfo.isScoreMode);
    EXPECT_EQ(battle.scoreModeInfo.scoremodeId, 4);
    EXPECT_EQ(battle.scoreModeInfo.score, 0);
    EXPECT_EQ(battle.scoreModeInfo.erasePanelCnt, 0);
    EXPECT_EQ(battle.scoreModeInfo.useSkillCntSum, 0);
    EXPECT_EQ(battle.scoreModeInfo.maxChain, 0);
    EXPECT_TRUE(battle.isRankingEvent);
    EXPECT_EQ(battle.getRankingPoint(), 0);
    EXPECT_EQ(battle.getRankingPointBase(), 0);
    EXPECT_TRUE(battle.isPuzzleMission);
    EXPECT_EQ(battle.puzzleMissionId, 12);
    EXPECT_FALSE(battle.isScoreAttack);
    EXPECT_EQ(battle.turnCount, 8);
    EXPECT_EQ(battle.maxDamage, 9);
    EXPECT_EQ(battle.totalDamage, 10);
}

// A puzzle mission reads its own turn time and adds its boost items' turn time; any other
// battle reads the common one and takes no boost.
TEST_F(ConfigQuestBattleTest, PuzzleMissionTurnTimeHasItsOwnRowAndTheBoostItems) {
    DebugParam::destroyInstance();
    DebugParam::getInstance()->setup(
        nullptr, {{"IntervalMax", "0010.0000", {}}, {"MissionIntervalMax", "0020.0000", {}}}, 0, 0);
    // Effect 6 is of type 1, which adds turn time; effect 7 is of type 2, and its 50 must not be
    // added.
    for (auto [id, type, val] : {std::tuple{6, 1, 3}, std::tuple{7, 2, 50}}) {
        MPuzzleBonusEffect e;
        e.bonusEffectId = id;
        e.effectType = type;
        e.effectVal = val;
        MPuzzleBonusEffectDao::updateEntity(e);
    }
    // An item listed twice counts twice: 20 + 3 + 3 = 26.
    ConfigQuest::getInstance()->setBonusEffectIdList({6, 6, 7});
    ConfigQuestBattle battle;
    // The same items are already in the quest here, but outside a puzzle mission they change
    // nothing.
    EXPECT_EQ(battle.getIntervalMax(), 10);
    battle.isPuzzleMission = true;
    EXPECT_EQ(battle.getIntervalMax(), 26);
    DebugParam::destroyInstance();
    MPuzzleBonusEffectDao::destroyInstance();
}

} // namespace

// --- skill corrections held by the battle ---

namespace {

TEST(ConfigQuestBattleSkillTest, CountsAndReplacement) {
    ConfigQuestBattle battle;
    QuestSkill::SkillCorrectInfo info;
    info.skillType = 5;
    info.targetKind = 18;
    // A count of 0 in the skill data means no limit, and applySkillCorrect stores it as
    // kUnlimited. In a stored record 0 means spent, so the two must not be mixed up.
    info.countTurn = 0;
    info.countStage = 0;
    battle.applySkillCorrect(2, info);
    EXPECT_EQ(battle.skillCorrect[2].at(5).countTurn, QuestSkill::kUnlimited);
    EXPECT_EQ(battle.skillCorrect[2].at(5).countStage, QuestSkill::kUnlimited);

    info.countTurn = 2;
    battle.applySkillCorrect(2, info);
    // The end of the player's phase does not use up a turn; only execByTurn does, and the count of
    // 2 lasts for two calls.
    battle.execByEndPlayerPhase();
    EXPECT_TRUE(testsupport::inForce(battle.skillCorrect[2].at(5)));
    battle.execByTurn();
    battle.execByTurn();
    EXPECT_FALSE(testsupport::inForce(battle.skillCorrect[2].at(5)));
    // One call more than the count: it stays at 0. The spent record remains in the table, so
    // readers have to check that a record is in force.
    battle.execByTurn();
    EXPECT_EQ(battle.skillCorrect[2].at(5).countTurn, 0);

    // One record per slot and skill type: the second write wins; other types add up.
    battle.setAdditionalDamage(0, 7, 11, 30, 2);
    battle.setAdditionalDamage(0, 7, 12, 50, 2);
    // The record of 50 replaced the one of 30, since both have slot 0 and type 7. The damage
    // counts when the second argument reaches the 2 given when it was set.
    EXPECT_EQ(battle.getAdditionalDamageValue(100, 2), 50);
    battle.setAdditionalDamage(0, 8, 13, 30, 2);
    // Type 8 is a record of its own, so 50 + 30 = 80; the effect id is then that of the later
    // record, 13.
    EXPECT_EQ(battle.getAdditionalDamageValue(100, 3), 80);
    EXPECT_EQ(battle.getAdditionalDamageValue(100, 1), 0);
    EXPECT_FALSE(battle.isAdditionalDamage(1));
    EXPECT_EQ(battle.getAdditionalDamageEffectId(), 13);

    // 6 is the interval without any correction. Of the corrections 8, 4 and 0 the smallest
    // positive one counts; 0 is ignored and does not become the interval.
    EXPECT_EQ(battle.getBombChangeInterval(), 6);
    battle.setSkillSlotBombChangeInterval(1, 1, 8);
    battle.setSkillSlotBombChangeInterval(1, 2, 4);
    battle.setSkillSlotBombChangeInterval(1, 3, 0);
    EXPECT_EQ(battle.getBombChangeInterval(), 4);

    battle.removeSkillByTargetKindWithSlotKind(19, 16); // no such slot: nothing changes
    EXPECT_EQ(battle.getBombChangeInterval(), 4);
    // Removes the kind from every slot, after which the interval is back to 6.
    battle.removeSkillByTargetKind(19);
    EXPECT_EQ(battle.getBombChangeInterval(), 6);
}

TEST(ConfigQuestBattleSkillTest, PoisonGuardsAreConsumedInOrder) {
    ConfigQuestBattle battle;
    battle.setSkillSlotPoisonByPeaceGuard(0, 1, 5, 3);
    battle.setSkillSlotPoisonByPeaceGuard(2, 1, 5, 4);
    battle.setSkillSlotPoisonByPeaceGuard(4, 1, 5, 0); // guards all poison, never consumed
    EXPECT_EQ(battle.getPoisonByPeaceGuardCount(), 7);
    EXPECT_TRUE(battle.hasPoisonByPeaceGuardAll());
    // Consumed slot by slot: slot 0 gives its 3 and is spent, slot 2 gives the other 2 of its 4
    // and keeps 2. The guard against all poison has no count, so it does not add to the 7 and
    // stays in force.
    battle.decPoisonByPeaceGuardCount(5);
    EXPECT_FALSE(testsupport::inForce(battle.skillCorrect[0].at(1)));
    EXPECT_EQ(battle.skillCorrect[2].at(1).params, (std::vector<std::int64_t>{2}));
    EXPECT_EQ(battle.getPoisonByPeaceGuardCount(), 2);
    EXPECT_TRUE(battle.hasPoisonByPeaceGuardAll());
}

// Counts read back from a damaged resume file: below 1 they guard nothing and take nothing
// from the poison; past the int range they are taken at its limit.
TEST(ConfigQuestBattleSkillTest, ResumedPoisonGuardCountsOutOfRange) {
    ConfigQuestBattle battle;
    battle.setSkillSlotPoisonByPeaceGuard(0, 1, 5, 1);
    battle.setSkillSlotPoisonByPeaceGuard(1, 1, 5, 1);
    battle.setSkillSlotPoisonByPeaceGuard(2, 1, 5, 4);
    // The params are overwritten after the set-up, as a damaged file could leave them.
    battle.skillCorrect[0].at(1).params = {-3};
    // 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32 bits; it is taken as INT_MAX. The
    // 4 of slot 2 on top must not overflow the total either.
    battle.skillCorrect[1].at(1).params = {4294967297LL};
    EXPECT_EQ(battle.getPoisonByPeaceGuardCount(), std::numeric_limits<int>::max());
    // Slot 0 counts as empty and is spent without lowering the 5. Slot 1 covers all of it, counted
    // down from INT_MAX, so slot 2 is not reached.
    battle.decPoisonByPeaceGuardCount(5);
    EXPECT_FALSE(testsupport::inForce(battle.skillCorrect[0].at(1)));
    EXPECT_EQ(battle.skillCorrect[1].at(1).params,
              (std::vector<std::int64_t>{std::numeric_limits<int>::max() - 5}));
    EXPECT_EQ(battle.skillCorrect[2].at(1).params, (std::vector<std::int64_t>{4}))
        << "the poison was guarded";
}

TEST(ConfigQuestBattleSkillTest, ChangeGuardsExcludeEachOther) {
    ConfigQuestBattle battle;
    EXPECT_EQ(battle.setChangeGuard(82, 9, 0, 3), 3);
    // A repeated guard tops up the one in force, but not by a plain sum: another 3 on top of 3
    // gives 5.
    EXPECT_EQ(battle.setChangeGuard(82, 9, 0, 3), 5);
    // -1 asks for a guard of either type, while 0 and 1 ask for that type alone.
    EXPECT_TRUE(battle.hasChangeGuard(82, -1));
    EXPECT_TRUE(battle.hasChangeGuard(82, 0));
    EXPECT_FALSE(battle.hasChangeGuard(82, 1));
    // Setting kind 83 removes the guard of kind 82, so the new one starts at its own 3 and not as
    // a top-up.
    EXPECT_EQ(battle.setChangeGuard(83, 9, 0, 3), 3);
    EXPECT_FALSE(battle.hasChangeGuard(82, -1));
    EXPECT_TRUE(battle.hasChangeGuard(83, 0));
    // Kind 50 is no change guard: setting it stores nothing and returns 0, its type reads -1, and
    // counting it down also gives 0.
    EXPECT_EQ(battle.setChangeGuard(50, 9, 0, 3), 0);
    EXPECT_EQ(battle.getChangeGuardType(50), -1);
    // Taking 5 from a count of 3 stops at 0 and ends the guard.
    EXPECT_EQ(battle.decChangeGuardCount(83, 5), 0);
    EXPECT_FALSE(battle.hasChangeGuard(83, -1));
    EXPECT_EQ(battle.decChangeGuardCount(50, 1), 0);
    EXPECT_EQ(ConfigQuestBattle::getChangeGuardTypeUnit(1), "chain");
    // A master count at the int limit topped up stops there.
    ASSERT_GT(battle.setChangeGuard(82, 9, 0, 3), 1);
    EXPECT_EQ(battle.setChangeGuard(82, 9, 0, std::numeric_limits<int>::max()),
              std::numeric_limits<int>::max());
}

TEST(ConfigQuestBattleSkillTest, ChargesAndTurnDamage) {
    ConfigQuestBattle battle;
    QuestSkill::SkillCorrectInfo erase;
    erase.skillType = 3;
    erase.targetKind = 31;
    // The value is the number of charges here: each decrement takes one, and at 0 the effect is
    // off although the record is still in the table.
    erase.val = 1;
    battle.applySkillCorrect(0, erase);
    EXPECT_TRUE(battle.isEraseEntrainment());
    battle.decEraseEntrainment();
    EXPECT_FALSE(battle.isEraseEntrainment());
    battle.decEraseEntrainment(); // none left: nothing happens
    EXPECT_EQ(battle.skillCorrect[0].at(3).val, 0);

    EXPECT_FALSE(battle.isDamagePlayerByTurn());
    EXPECT_EQ(battle.getDamagePlayerByTurnAttr(), 0);
    battle.setDamagePlayerByTurn(1, 4, 77, 3, 2, 40);
    battle.setDamagePlayerByTurn(2, 4, 78, 3, 5, 10);
    // The damage of all records in force is added, 40 + 10, but the effect id and the attribute
    // can show only one: those of the record in the later slot.
    EXPECT_EQ(battle.getDamagePlayerByTurn(), 50);
    EXPECT_EQ(battle.getDamagePlayerByTurnEffectId(), 78);
    EXPECT_EQ(battle.getDamagePlayerByTurnAttr(), 5);

    QuestSkill::SkillCorrectInfo chainUp;
    chainUp.skillType = 6;
    chainUp.targetKind = 28;
    chainUp.chain = 3;
    battle.applySkillCorrect(4, chainUp);
    // The second argument is the chain reached. A bonus for every 3 chains applies at 6 but not at
    // 4, so passing 3 is not enough.
    EXPECT_EQ(battle.getValidAttackUpByChainNumWithSlotKind(4, 6).size(), 1u);
    EXPECT_TRUE(battle.getValidAttackUpByChainNumWithSlotKind(4, 4).empty());
    EXPECT_TRUE(battle.getValidAttackUpByChainNumWithSlotKind(3, 6).empty());
    // The slots run from 0 to 15; one outside gives an empty result and does not touch the table.
    for (int slot : {-1, 16})
        EXPECT_TRUE(battle.getValidAttackUpByChainNumWithSlotKind(slot, 6).empty()) << slot;
    // Only live records of the chain bonus's kind count.
    QuestSkill::SkillCorrectInfo spent = chainUp;
    spent.skillType = 7;
    spent.countTurn = 0;
    // Goes past applySkillCorrect on purpose, which would make a turn count of 0 unlimited.
    battle.skillCorrect[4][spent.skillType] = spent; // run out, still in the table
    QuestSkill::SkillCorrectInfo other = chainUp;
    other.skillType = 8;
    // Kind 27 with the same chain of 3: only its kind keeps it out of the result.
    other.targetKind = 27;
    battle.applySkillCorrect(4, other);
    EXPECT_EQ(battle.getValidAttackUpByChainNumWithSlotKind(4, 6).size(), 1u);

    // The corrections travel through the resume map.
    ConfigQuest::getInstance()->questId = 0;
    // No setup has run on this battle, so the map carries the corrections of a record without
    // stages, and it still has to load.
    ValueMap map = battle.putBack();
    ConfigQuestBattle back;
    ASSERT_TRUE(back.loadFromData(map));
    EXPECT_EQ(back.getDamagePlayerByTurn(), 50);
    EXPECT_EQ(back.skillCorrect[4].at(6).chain, 3);
    ConfigQuest::destroyInstance();
}

} // namespace
