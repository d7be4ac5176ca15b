// Small quest-side records and requests: teams of supporters, the stamina item, the road
// bonus and area effect replies, quest information and display records, piece pictures.
#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigAreaBadgeRankingInfo.h"
#include "Classes/pelmora/Config/ConfigBattleMemberList.h"
#include "Classes/pelmora/Config/ConfigPuzzle.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestInfo.h"
#include "Classes/pelmora/Config/ConfigQuestRoadBonus.h"
#include "Classes/pelmora/Config/ConfigStaminaItemRecovery.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/quest/TAreaEffectStatusDao.h"
#include "Classes/pelmora/data/quest/TAreaGroupBadgeStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupBadgeStatusDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/platform/FileUtils.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// Each list is checked on a second object filled from the first one's putBack, so a field lost in
// either direction, reading or writing, shows up as a default value.
TEST(QuestServerRecords, TeamsRoundTripAndSkipEmptyElements) {
    ConfigSupporter member;
    member.accountId = 3000000001LL;
    member.nickname = "Ryn";
    member.rank = 12;
    // "teamDescription" is left out on purpose, to be read back as an empty string below, and the
    // empty map at the end of memberList must not become a blank member.
    ValueMap team{{"teamId", Value(4)},
                  {"teamName", Value("North")},
                  {"level", Value(30)},
                  {"hp", Value(900)},
                  {"memberList", Value(ValueVector{Value(member.putBack()), Value(ValueMap{})})}};
    ConfigBattleMemberList list;
    // Two elements go in and one team comes out: the empty map is dropped, not kept as a team with
    // no name.
    list.setup(ValueMap{{"teamList", Value(ValueVector{Value(team), Value(ValueMap{})})}});
    ASSERT_EQ(list.teamList.size(), 1u);

    ConfigBattleMemberList back;
    back.setup(list.putBack());
    ASSERT_EQ(back.teamList.size(), 1u);
    const ConfigBattleTeam& t = *back.teamList[0];
    EXPECT_EQ(t.teamName, "North");
    EXPECT_EQ(t.teamDescription, "");
    EXPECT_EQ(t.level, 30);
    EXPECT_EQ(t.hp, 900);
    ASSERT_EQ(t.numMember(), 1);
    // 3000000001 is above 2147483647, the largest signed 32-bit value, so the id survives only if
    // each step of the round trip keeps 64 bits.
    EXPECT_EQ(t.memberList[0]->accountId, 3000000001LL);
    EXPECT_EQ(t.memberList[0]->nickname, "Ryn");
    EXPECT_EQ(t.memberList[0]->rank, 12);

    // Setting up from an empty map clears the teams of the earlier call; a setup that only
    // appended would still hold "North" here.
    back.setup(ValueMap{});
    EXPECT_TRUE(back.teamList.empty());
}

TEST(QuestServerRecords, StaminaItemBodyAndReply) {
    PlatformUtils::resetForTests();
    // The replies below carry no account id, so the rows they write are looked up under this one,
    // 42.
    PlatformUtils::set64AccoutId("42");
    ConfigStaminaItemRecovery recovery;
    recovery.setUseItem(3001, 1);
    ValueMap body = recovery.putBack();
    // The type is checked apart from the value, because a number read through asDouble does not
    // tell how it was stored.
    EXPECT_EQ(body["itemId"].getType(), Value::Type::DOUBLE);
    EXPECT_EQ(body["itemId"].asDouble(), 3001.0);
    EXPECT_EQ(body["count"].asInt(), 1);

    TAccount account;
    account.accountId = 42;
    // The stamina starts at 5, neither 0 nor the 60 sent later, so an untouched row can be told
    // from one overwritten by a default.
    account.stamina = 5;
    account.lastStaminaUpdDate = "2026-01-01 00:00:00";
    TAccountDao::updateEntity(account);
    // A result without "user" writes nothing: the 5 stays and no row for item 3001 appears.
    recovery.fromJSON(R"({"status":0,"result":{}})");
    EXPECT_EQ(TAccountDao::selectById(42).stamina, 5);
    EXPECT_FALSE(TUserItemDao::isById(42, 3001));

    // Here itemId comes as a string and count as a number; both end up in the item row keyed by
    // account 42 and item 3001.
    recovery.fromJSON(R"({"status":0,"result":{"user":{"itemId":"3001","count":4,"stamina":60}}})");
    EXPECT_EQ(TUserItemDao::selectById(42, 3001).num, 4);
    EXPECT_EQ(TAccountDao::selectById(42).stamina, 60);
    EXPECT_EQ(TAccountDao::selectById(42).lastStaminaUpdDate, ""); // absent: stored empty

    // An empty "user" map is no answer: the stamina stays; a present one without "stamina"
    // stores 0.
    recovery.fromJSON(R"({"status":0,"result":{"user":{}}})");
    EXPECT_EQ(TAccountDao::selectById(42).stamina, 60);
    // A row for item 0 would mean that the empty map had been read as an item with its id missing.
    EXPECT_FALSE(TUserItemDao::isById(42, 0));
    recovery.fromJSON(R"({"status":0,"result":{"user":{"itemId":"3001","count":3}}})");
    EXPECT_EQ(TAccountDao::selectById(42).stamina, 0);
    // The tables and the platform state outlive this test, so both are dropped here to keep
    // account 42 out of the tests that follow.
    TAccountDao::destroyInstance();
    TUserItemDao::destroyInstance();
    PlatformUtils::resetForTests();
}

TEST(QuestServerRecords, RoadBonusKeepsTheLastRewardAndTheFlagWhenAbsent) {
    // The first case expects the values of a new object, type 32 with nothing opened, so an
    // instance left by another test has to go first.
    ConfigQuestRoadBonus::destroyInstance();
    ConfigQuest::destroyInstance();
    auto* bonus = ConfigQuestRoadBonus::getInstance();
    bonus->questGroupId = 3000000002LL;
    EXPECT_EQ(bonus->putBack()["questGroupId"].asString(), "3000000002");
    // The cases run in this order on one object, and each expects what the earlier ones left. An
    // empty list keeps the initial 32/0/0; of two rewards the last one wins, giving 3/0/500; a
    // list with one empty element changes neither the reward nor the flag; a reply with the flag
    // alone turns it to false and keeps 3/0/500. Moving or inserting a case changes what the later
    // ones must expect.
    const struct {
        const char* reply;
        int type;
        std::int64_t id, count;
        bool opened;
    } cases[] = {
        {R"({"status":0,"result":{"questRewardList":[]}})", 32, 0, 0, false},
        {R"({"status":0,"result":{"questRewardList":[{"o":2,"i":5,"c":1},{"o":3,"i":0,"c":500}],
            "isOpenedRoadNow":true}})",
         3, 0, 500, true},
        {R"({"status":0,"result":{"questRewardList":[{}]}})", 3, 0, 500, true},
        {R"({"status":0,"result":{"isOpenedRoadNow":false}})", 3, 0, 500, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        bonus->fromJSON(c.reply);
        EXPECT_EQ(bonus->rewardObjectType, c.type);
        EXPECT_EQ(bonus->rewardObjectId, c.id);
        EXPECT_EQ(bonus->rewardCount, c.count);
        EXPECT_EQ(bonus->isOpenedRoadNow, c.opened);
    }
    ConfigQuestRoadBonus::destroyInstance();
    ConfigQuest::destroyInstance();

    ConfigAreaAnimation area;
    area.areaEffectId = 3000000003LL;
    EXPECT_EQ(area.putBack()["areaEffectId"].asString(), "3000000003");
    // No "result", or one that is no object: no row, not a blank one.
    for (const char* reply : {R"({"status":0})", R"({"status":0,"result":null})",
                              R"({"status":0,"result":""})", R"({"status":0,"result":3})"}) {
        SCOPED_TRACE(reply);
        area.fromJSON(reply);
        // Counting the rows also catches a blank one, which a look-up by a particular key would
        // miss.
        EXPECT_EQ(TAreaEffectStatusDao::countAll(), 0);
    }
    // The row is keyed by the ids in the reply, 42 and 7, not by the areaEffectId that the request
    // object holds.
    area.fromJSON(R"({"status":0,"result":{"accountId":42,"areaEffectId":7,"viewStatus":1}})");
    EXPECT_EQ(TAreaEffectStatusDao::selectById(42, 7).viewStatus, 1);
    TAreaEffectStatusDao::destroyInstance();
}

TEST(QuestServerRecords, QuestInfoAndDisplayObject) {
    ConfigQuestInfo info;
    info.setup(ValueMap{{"areaGroupId", Value("7")}, {"name", Value("Ford")}, {"level", Value(3)}});
    // The id is read from "areaGroupId" but written under "questId", so the two maps do not share
    // their key for it.
    EXPECT_EQ(info.questId, 7);
    ValueMap written = info.putBack();
    EXPECT_EQ(written["questId"].asString(), "7");
    EXPECT_EQ(written["level"].asInt(), 3);

    ConfigDispObject object;
    // 0.5 is the value before any setup; the check after setup shows that a map without the key
    // replaces it.
    EXPECT_FLOAT_EQ(object.anchorX, 0.5f);
    object.setup(ValueMap{{"dispScale", Value(1.5f)}, {"enterAnimTime", Value(2.75f)}});
    EXPECT_FLOAT_EQ(object.anchorX, 0.0f); // an absent key reads 0, not the default
    EXPECT_FLOAT_EQ(object.enterAnimTime, 2.75f);
    // As a whole number 2.75 gives 2: the fraction is cut off, not rounded up to 3.
    EXPECT_EQ(object.putBack()["enterAnimTime"].asInt(), 2);
}

TEST(QuestServerRecords, PiecePicturesByIndex) {
    auto pattern = [](int type, const char* url) {
        return Value(ValueMap{{"type", Value(type)}, {"url", Value(url)}});
    };
    ConfigPeaceLib lib;
    lib.setup(
        ValueMap{{"kind", Value(4)},
                 {"patterns", Value(ValueVector{pattern(1, "pelmora/images/quest/pelmora_rainbow_peace.png"),
                                                pattern(2, "plain.png")})}});
    // With two patterns the valid indices are 0 and 1, so -1 and 2 are the nearest ones outside.
    // Each look-up answers them with null or an empty path.
    for (int outside : {-1, 2}) {
        EXPECT_EQ(lib.queryImage(outside), nullptr);
        EXPECT_EQ(lib.queryImageBySpriteFrame(outside), nullptr);
        EXPECT_EQ(lib.queryImagePath(outside), "");
    }
    // The frame name is the part of the url after the last slash, or the whole url when it has
    // none; queryImagePath gives the url itself.
    EXPECT_EQ(lib.patterns[0]->frameName(), "pelmora_rainbow_peace.png");
    EXPECT_EQ(lib.patterns[1]->frameName(), "plain.png");
    EXPECT_EQ(lib.queryImagePath(1), "plain.png");

    ValueMap written = lib.putBack();
    EXPECT_EQ(written["kind"].asInt(), 4);
    const ValueVector& patterns = written["patterns"].asValueVector();
    ASSERT_EQ(patterns.size(), 2u);
    EXPECT_EQ(patterns[1].asValueMap().at("url").asString(), "plain.png");

    // An element that is no map keeps its index as an empty image.
    lib.setup(ValueMap{{"patterns", Value(ValueVector{pattern(1, "a.png"), Value(5), pattern(2, "b.png")})}});
    // Callers address pictures by index, so the element 5 must hold its place: dropping it would
    // move "b.png" from index 2 to 1.
    ASSERT_EQ(lib.patterns.size(), 3u);
    EXPECT_EQ(lib.queryImagePath(1), "");
    EXPECT_EQ(lib.queryImage(1), nullptr);
    EXPECT_EQ(lib.queryImagePath(2), "b.png");

    lib.setup(ValueMap{{"patterns", Value(ValueVector{pattern(3, "other.png")})}});
    ASSERT_EQ(lib.patterns.size(), 1u);
    EXPECT_EQ(lib.queryImagePath(0), "other.png");
    // A frame missing at the first look-up is found once its sheet is in the cache.
    auto* frames = engine::SpriteFrameCache::getInstance();
    // This miss comes first on purpose: if it were remembered, the look-up after addSpriteFrame
    // would still give null.
    EXPECT_EQ(lib.queryImageBySpriteFrame(0), nullptr);
    engine::SpriteFrame* frame = engine::SpriteFrame::create("other.png", engine::Rect(0, 0, 4, 4));
    frames->addSpriteFrame(frame, "other.png");
    EXPECT_EQ(lib.queryImageBySpriteFrame(0), frame);
    lib.patterns[0]->setup(pattern(3, "again.png").asValueMap());
    EXPECT_EQ(lib.patterns[0]->spriteFrame, nullptr); // the next look-up reads the new path
    // "other.png" is still in the cache here, so null shows that the look-up uses the new name and
    // no longer the old frame.
    EXPECT_EQ(lib.queryImageBySpriteFrame(0), nullptr);
    // The frame cache is shared by the whole process, so the frame added above is taken out again.
    frames->removeSpriteFrameByName("other.png");
}

TEST(QuestServerRecords, PuzzleSettingAndQuestListKeepOrSkipAsTheirMapsSay) {
    auto lib = [](int colour) { return Value(ValueMap{{"colorType", Value(colour)}}); };
    ConfigPuzzle puzzle;
    // The empty map between colours 1 and 3 is skipped, so colour 3 moves up to index 1; the
    // picture patterns keep such gaps instead.
    puzzle.setup(ValueMap{{"peaceBoard", Value(ValueMap{{"column", Value(7)}})},
                          {"peacelist", Value(ValueVector{lib(1), Value(ValueMap{}), lib(3)})}});
    ASSERT_NE(puzzle.getBoard(), nullptr);
    ASSERT_EQ(puzzle.getPeaceLibCount(), 2);
    EXPECT_EQ(puzzle.getPeaceLib(1)->colorType, 3);
    puzzle.setup(ValueMap{}); // keeps the earlier setting
    EXPECT_EQ(puzzle.getPeaceLibCount(), 2);
    ValueMap written = puzzle.putBack();
    EXPECT_EQ(written["peacelist"].asValueVector().size(), 2u);
    EXPECT_EQ(written.count("peaceBoard"), 1u);
    // Only a wholly empty map keeps the earlier setting. This one has a board but no "peacelist",
    // so it counts as a new setting and the two earlier entries go.
    puzzle.setup(ValueMap{{"peaceBoard", Value(ValueMap{{"column", Value(6)}})}});
    EXPECT_EQ(puzzle.getPeaceLibCount(), 0);
    // With no entries the key is left out altogether, unlike the quest list below, which writes an
    // empty list.
    EXPECT_EQ(puzzle.putBack().count("peacelist"), 0u);

    ConfigQuestList list;
    auto entry = [](const char* id) { return Value(ValueMap{{"areaGroupId", Value(id)}}); };
    list.setup(ValueMap{{"questInfoList", Value(ValueVector{entry("1"), Value(ValueMap{}), entry("3")})}});
    ASSERT_EQ(list._questInfoList.size(), 2u);
    EXPECT_EQ(list._questInfoList[1]->questId, 3);
    // An empty map clears the quest list, the opposite of what the puzzle setting does with one.
    list.setup(ValueMap{});
    EXPECT_TRUE(list._questInfoList.empty());
    EXPECT_TRUE(list.putBack()["questInfoList"].asValueVector().empty());
}

TEST(QuestServerRecords, AreaBadgeRankingsAndBadgeRows) {
    ConfigAreaBadgeRankingInfo info;
    // The area id has to be set before the reply is read: a reply is taken only when its areaId
    // matches, as the later one for area "1" shows.
    info.areaId = 3000000004LL;
    EXPECT_EQ(info.putBack()["areaId"].asString(), "3000000004");
    EXPECT_TRUE(ConfigAreaBadgeRankingInfo::isSameUrl("quest/play/areaBadgeRankingInfo"));
    info.fromJSON(R"({"status":0,"result":{"areaId":"3000000004",
        "questRankingAccountDtoList":[{"accountId":"5","nickName":"Ala","isLove":true}],
        "questGroupDetailDtoList":[{"questGroupId":11,
            "topAccountScoreList":[{"rankNum":3,"score":10},{"rankNum":1,"score":30},{"rankNum":2,"score":20}],
            "badgeQuestReferenceDeckList":[{"score":99,"cardList":[
                {"cardId":7,"skillJson":{"l":[{"s":1,"d":1},{"s":2,"d":2},{"s":3,"d":2}]}},
                {"cardId":8}]}]}]}})");
    ASSERT_EQ(info.rankingAccountList.size(), 1u);
    EXPECT_TRUE(info.rankingAccountList[0].isLove);
    const QuestGroupDetailDto& group = info.getQuestGroupDetailDto(11);
    ASSERT_EQ(group.topAccountScoreList.size(), 3u);
    // The scores arrive in rank order 3, 1, 2 and are held sorted by rankNum: rank 1 with score 30
    // comes first and rank 3 last.
    EXPECT_EQ(group.topAccountScoreList[0].score, 30);
    EXPECT_EQ(group.topAccountScoreList[2].rankNum, 3);
    const auto& cards = group.badgeQuestReferenceDeckList.at(0).cardList;
    ASSERT_EQ(cards.size(), 2u);
    // Two of the card's skills have d 2, with s 2 and s 3; the leader look-up gives the earlier
    // one. Card 8 has no skillJson and gives a blank skill with s 0.
    EXPECT_EQ(cards[0].getSkill(SkillDivisionType::Leader).s, 2);
    EXPECT_EQ(cards[1].getSkill(SkillDivisionType::Specific).s, 0);

    // A missing group gives the one shared empty entry; another area's reply changes nothing.
    const QuestGroupDetailDto& missing = info.getQuestGroupDetailDto(12);
    EXPECT_EQ(missing.questGroupId, 0);
    // The addresses are compared, not the contents: ids 12 and 13 share one object, so a caller
    // can tell a miss by questGroupId 0 but not which group was asked for.
    EXPECT_EQ(&missing, &info.getQuestGroupDetailDto(13));
    // The reply's group list is empty, so taking it by mistake would leave no group at all.
    info.fromJSON(R"({"status":0,"result":{"areaId":"1","questGroupDetailDtoList":[]}})");
    EXPECT_EQ(info.questGroupDetailList.size(), 1u);

    PlatformUtils::resetForTests();
    PlatformUtils::set64AccoutId("42");
    const ValueMap result = CCJSONConverter::getInstance()->dictionaryFrom(R"({
        "questBadgeRewardDtoList":[{"badgeId":1,"status":0},{"badgeId":2,"status":1},{"badgeId":3,"status":2}],
        "areaBagdeRewardList":[{"badgeId":5},{"badgeId":6}]})");
    QuestBadgeRewardDtoList::updateQuestGroupBadgeStatus(QuestBadgeRewardDtoList::get(result));
    // Of the badges with status 0, 1 and 2, only badge 2 with status 1 gets a row; the count shows
    // that the other two stored nothing.
    EXPECT_EQ(TQuestGroupBadgeStatusDao::countAll(), 1);
    EXPECT_EQ(TQuestGroupBadgeStatusDao::selectById(42, 2).status, 1);
    // Badge 5 has its row with status 1 before the update. It must keep that status, while badge
    // 6, which has no row yet, is stored with status 2.
    TAreaGroupBadgeStatus owned;
    owned.accountId = 42;
    owned.areaGroupBadgeId = 5;
    owned.status = 1;
    TAreaGroupBadgeStatusDao::updateEntity(owned);
    AreaBagdeRewardList::updateAreaGroupBadgeStatus(AreaBagdeRewardList::get(result));
    EXPECT_EQ(TAreaGroupBadgeStatusDao::selectById(42, 5).status, 1);
    EXPECT_EQ(TAreaGroupBadgeStatusDao::selectById(42, 6).status, 2);
    TQuestGroupBadgeStatusDao::destroyInstance();
    TAreaGroupBadgeStatusDao::destroyInstance();
    PlatformUtils::resetForTests();
}

} // namespace
