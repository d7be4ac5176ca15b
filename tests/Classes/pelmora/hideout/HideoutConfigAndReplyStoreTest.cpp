// The hideout's settings with their built-in values, the reply store over reply fixtures
// (cumulative fields, the rows it writes) and the call bodies the senders build.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/HideoutApiRequestParameterFactory.h"
#include "Classes/pelmora/data/MHideoutConfigDao.h"
#include "Classes/pelmora/data/MHideoutPrinceDao.h"
#include "Classes/pelmora/data/TAccountHideoutClothesDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/data/TAccountHideoutPrinceDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/hideout/HideoutConfigWork.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/hideout/TakeWalkQuestWork.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// The tests cover three stages of the hideout's data: settings read through HideoutConfigWork,
// server replies taken in by HideoutApiResponseManager::setInfo, and the parameter maps built for
// calls. A setting is a row looked up by name, and its built-in value shows only while that row is
// missing, which is why the test of those values stands before the ones that write settings.
// setInfo changes the fields a reply carries and passes its row members on to the account tables,
// from which HideoutWork and the DAOs read them back. The reply store is one shared object, so
// values stay in it from one call to the next.
void setting(const std::string& name, const char* val) {
    MHideoutConfig row;
    row.name = name;
    row.val = val;
    MHideoutConfigDao::updateEntity(row);
}

TEST(HideoutConfigWorkTest, MissingRowsGiveTheBuiltInValues) {
    EXPECT_EQ(HideoutConfigWork::getDefaultBgmId(), "00117");
    EXPECT_EQ(HideoutConfigWork::getDefaultSleepingBgmId(), "00118");
    EXPECT_EQ(HideoutConfigWork::getDateEnablingDate(), "");
    EXPECT_EQ(HideoutConfigWork::getDefaultHideoutId(), 1);
    EXPECT_EQ(HideoutConfigWork::getItemToDearnessPointConversionRate(), 1000);
    EXPECT_EQ(HideoutConfigWork::getDateQuestLimitTime(), 15);
    EXPECT_EQ(HideoutConfigWork::getStartIntersectionProbabilityFurnitureNode(), 50);
    EXPECT_EQ(HideoutConfigWork::getStartIntersectionProbabilityNormalNode(), 50);
    // The three action shares add up to 100 (60 + 30 + 10), and so do the two move shares below
    // (80 + 20). A change to one built-in value needs its partners changed too if the sum is to
    // stay.
    EXPECT_EQ(HideoutConfigWork::getActionProbabilityFurnitureAction(), 60);
    EXPECT_EQ(HideoutConfigWork::getActionProbalibityMoveAction(), 30);
    EXPECT_EQ(HideoutConfigWork::getActionProbabilityFreeAction(), 10);
    EXPECT_EQ(HideoutConfigWork::getMoveProbabilityOther(), 80);
    EXPECT_EQ(HideoutConfigWork::getMoveProbabilityBack(), 20);
    EXPECT_FLOAT_EQ(HideoutConfigWork::getHideoutCharacterWalkSpeed(), 30.f);
    EXPECT_FLOAT_EQ(HideoutConfigWork::getHideoutCharacterFallSpeed(), 500.f);
    EXPECT_FLOAT_EQ(HideoutConfigWork::getHideoutCharacterGrabOffsetYPercent(), -100.f);
    EXPECT_EQ(HideoutConfigWork::getTakeWalkKeyquestId(), 0);
}

// Whether the row exists decides, not whether its text is usable. An empty or unreadable number
// therefore gives 0 and not the built-in value: the conversion rate becomes 0 instead of 1000, and
// the time limit "abc" becomes 0 instead of 15.
TEST(HideoutConfigWorkTest, ARowWinsEvenWhenEmpty) {
    setting("default_hideout_id", "3");
    setting("speed_walk", "12.5");
    setting("dearness_point_conversion_rate", "");
    setting("default_bgm_id", "");
    setting("date_quest_limit_time", "abc");
    // 4294967297 is 2^32 + 1, so a getter that passed it through 32 bits would give 1.
    setting("tutorial_story_id", "4294967297");
    // Only the clothes key is written, so the general how-to getter has to stay at 0.
    setting("clothes_howto_info_group_id", "9");
    EXPECT_EQ(HideoutConfigWork::getDefaultHideoutId(), 3);
    EXPECT_FLOAT_EQ(HideoutConfigWork::getHideoutCharacterWalkSpeed(), 12.5f);
    EXPECT_EQ(HideoutConfigWork::getItemToDearnessPointConversionRate(), 0);
    EXPECT_EQ(HideoutConfigWork::getDefaultBgmId(), "");
    EXPECT_EQ(HideoutConfigWork::getDateQuestLimitTime(), 0);
    EXPECT_EQ(HideoutConfigWork::getTutorialStoryId(), 4294967297LL);
    // Each getter reads its own key only.
    EXPECT_EQ(HideoutConfigWork::getHowToInfoGroupId(), 0);
    EXPECT_EQ(HideoutConfigWork::getClothesHowToInfoGroupId(), 9);
}

TEST(HideoutConfigWorkTest, TheWalkQuestIsTheConfiguredOneAndTheCurrentPrincesGroup) {
    // The unset setting also reads as 0, so a plain comparison would take quest 0 for the walk
    // quest. An id of 0 must not match.
    EXPECT_FALSE(TakeWalkQuestWork::isTakeWalkQuest(0));
    setting("take_walk_keyquest_id", "71");
    EXPECT_EQ(TakeWalkQuestWork::getTakeWalkKeyquestId(), 71);
    EXPECT_TRUE(TakeWalkQuestWork::isTakeWalkQuest(71));
    EXPECT_FALSE(TakeWalkQuestWork::isTakeWalkQuest(72));

    PlatformUtils::set64AccoutId("100001");
    // Group 0 is asked for on purpose: with no prince or no prince row the group would read as 0,
    // and such a default must not count as a match.
    EXPECT_FALSE(TakeWalkQuestWork::isCurrentTakeWalkQuestGroupId(0)); // no prince chosen
    TAccountHideout hideout;
    hideout.accountId = 100001;
    hideout.setCharacterId = "c001";
    TAccountHideoutDao::updateEntity(hideout);
    EXPECT_FALSE(TakeWalkQuestWork::isCurrentTakeWalkQuestGroupId(0)); // no hideout prince row
    MHideoutPrince prince;
    prince.characterId = "c001";
    prince.questGroupId = 5001;
    MHideoutPrinceDao::updateEntity(prince);
    // The hideout prince's own row decides; his character row is not needed.
    EXPECT_TRUE(TakeWalkQuestWork::isCurrentTakeWalkQuestGroupId(5001));
    EXPECT_FALSE(TakeWalkQuestWork::isCurrentTakeWalkQuestGroupId(5002));
    PlatformUtils::resetForTests();
}

// Builds one element of hideoutRewardList with the three members the tests look at; a member that
// is left out reads as its default.
ValueMap reward(int type, long long id, int count) {
    return {{"objectType", Value(type)}, {"objectId", Value(id)}, {"rewardCount", Value(count)}};
}

TEST(HideoutReplyStoreTest, RepliesChangeOnlyWhatTheyCarry) {
    HideoutApiResponseManager* store = HideoutApiResponseManager::getInstance();
    // An empty reply is accepted and changes nothing, so the fields still hold their starting
    // values.
    EXPECT_TRUE(store->setInfo({}));
    EXPECT_EQ(store->presentItemId, 0);
    EXPECT_TRUE(store->hideoutRewardList.empty());

    // The top reply, then a give-dream reply, then a reply with an empty reward list.
    EXPECT_TRUE(store->setInfo({{"dearnessFountainLimit", Value(300LL)},
                                {"recoveryCycleMilliSec", Value(60000)},
                                {"dateTodayFlg", Value(true)},
                                {"dateReservePrince", Value("c001")},
                                {"presentBonusNumerator", Value(2)},
                                {"presentBonusDenominator", Value(5)},
                                {"hideoutRewardList", Value(ValueVector{Value(reward(1, 10, 1))})}}));
    // This reply carries only the levels and a reward list. The fountain limit, cycle, date flag,
    // reserved prince and bonus must keep what the first reply gave them.
    store->setInfo({{"beforeDearnessLevel", Value(1)},
                    {"afterDearnessLevel", Value(2)},
                    {"hideoutRewardList", Value(ValueVector{Value(reward(2, 20, 3)), Value("not a map")})}});
    EXPECT_EQ(store->dearnessFountainLimit, 300);
    EXPECT_EQ(store->recoveryCycleMilliSec, 60000);
    EXPECT_TRUE(store->dateTodayFlg);
    EXPECT_EQ(store->dateReservePrince, "c001");
    EXPECT_EQ(store->presentBonusDenominator, 5);
    EXPECT_EQ(store->afterDearnessLevel, 2);
    // A present list replaces the old one; an element that is no map reads as a default reward.
    ASSERT_EQ(store->hideoutRewardList.size(), 2u);
    EXPECT_EQ(store->hideoutRewardList[0]->objectId, 20);
    EXPECT_EQ(store->hideoutRewardList[0]->rewardCount, 3);
    // The broken element keeps its place in the list as a default reward, so the size is 2 and the
    // positions still match those of the reply.
    EXPECT_EQ(store->hideoutRewardList[1]->objectType, 0);
    // An empty list that is present clears the rewards, unlike a list that is absent. The flag
    // arrives as the text "false" and still has to read as false.
    store->setInfo({{"hideoutRewardList", Value(ValueVector{})}, {"dateTodayFlg", Value("false")}});
    EXPECT_TRUE(store->hideoutRewardList.empty());
    EXPECT_FALSE(store->dateTodayFlg);
    EXPECT_EQ(store->dearnessFountainLimit, 300);
    // The home state's copies of the two date flags follow every reply that carries them,
    // however it reached the store; a reply without them leaves the copies.
    ConfigMypage* home = ConfigMypage::getInstance();
    store->setInfo({{"dateTodayFlg", Value(true)}, {"dateReserveFlg", Value(true)}});
    EXPECT_TRUE(home->getDateTodayFlg());
    EXPECT_TRUE(home->getDateReserveFlg());
    // Only the reserve flag is carried, so the home state's today flag stays true from the reply
    // before.
    store->setInfo({{"dateReserveFlg", Value(false)}});
    EXPECT_TRUE(home->getDateTodayFlg());
    EXPECT_FALSE(home->getDateReserveFlg());
    // The store and the home state are shared objects, so the today flag is set back to false in
    // both.
    store->setInfo({{"dateTodayFlg", Value(false)}});

    store->setInfo({{"presentItemId", Value(4294967297LL)}});
    EXPECT_EQ(store->presentItemId, 4294967297LL);
    // The gift id stays in the store until it is cleared here, because later replies without
    // presentItemId leave it alone.
    store->resetReceivedGiftItemId();
    EXPECT_EQ(store->presentItemId, 0);

    // A number past its field is kept at the limit, never wrapped to its low bits.
    store->setInfo({{"afterDearnessLevel", Value(4294967297LL)}, {"presentItemId", Value(1e308)}});
    // The low 32 bits of 4294967297 are 1, so INT_MAX shows that the value was held at the limit
    // and not cut. In the same way 1e308, far past 64 bits, ends at INT64_MAX.
    EXPECT_EQ(store->afterDearnessLevel, INT_MAX);
    EXPECT_EQ(store->presentItemId, INT64_MAX);
}

// Numbers are stored as sent, negative ones too, within their field; a text counts by its
// leading decimal integer, and as 0 when it starts with none.
TEST(HideoutReplyStoreTest, NumbersAreReadAsSentAndTextsByTheirLeadingInteger) {
    HideoutApiResponseManager* store = HideoutApiResponseManager::getInstance();
    // Each value goes into a 64-bit and a 32-bit field. -4294967297 fits the first and stops at
    // INT_MIN in the second. -2.9 is cut toward zero to -2. The text "1e308" gives 1, since
    // reading stops at the "e", and ".5" gives 0, since it does not start with a digit.
    const struct {
        Value given;
        std::int64_t asInt64;
        int asInt;
    } cases[] = {
        {Value(-60000), -60000, -60000},
        {Value(-4294967297LL), -4294967297LL, INT_MIN},
        {Value(-2.9), -2, -2},
        {Value("42"), 42, 42},
        {Value(" -7"), -7, -7},
        {Value("1e308"), 1, 1},
        {Value("2.5"), 2, 2},
        {Value("12ab"), 12, 12},
        {Value("99999999999999999999"), INT64_MAX, INT_MAX},
        {Value("abc"), 0, 0},
        {Value(".5"), 0, 0},
        {Value(""), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given.asString());
        store->setInfo({{"recoveryCycleMilliSec", c.given}, {"limitDearnessLevel", c.given}});
        EXPECT_EQ(store->recoveryCycleMilliSec, c.asInt64);
        EXPECT_EQ(store->limitDearnessLevel, c.asInt);
        // A reward reads its own members, so the same values are run through it to keep its number
        // rules equal to those of the store.
        HideoutRewardDto reward;
        reward.deserialize({{"rewardCount", c.given}, {"objectId", c.given}});
        EXPECT_EQ(reward.rewardCount, c.asInt);
        EXPECT_EQ(reward.objectId, c.asInt64);
    }
    // The store outlives the test, so both fields go back to 0 whatever the last case left in
    // them.
    store->recoveryCycleMilliSec = 0;
    store->limitDearnessLevel = 0;
}

// A flag given as a text is false only as "0" or "false"; the empty text is true.
TEST(HideoutReplyStoreTest, TextFlagsAreFalseOnlyAsZeroOrFalse) {
    HideoutApiResponseManager* store = HideoutApiResponseManager::getInstance();
    const struct {
        Value given;
        bool expected;
    } cases[] = {{Value(""), true},   {Value("0"), false}, {Value("false"), false},
                 {Value("no"), true}, {Value(0), false},   {Value(2), true}};
    for (const auto& c : cases) {
        // The field first gets the opposite of the expected value, so a setInfo that skipped the
        // flag would fail in every case.
        store->hideoutQuestFlg = !c.expected;
        store->setInfo({{"hideoutQuestFlg", c.given}});
        EXPECT_EQ(store->hideoutQuestFlg, c.expected) << c.given.asString();
    }
}

TEST(HideoutReplyStoreTest, RowsAreWrittenOneByOne) {
    PlatformUtils::set64AccoutId("100001");
    HideoutApiResponseManager* store = HideoutApiResponseManager::getInstance();
    // The reply below does not name "c009". His row must survive, which shows that a prince list
    // is merged into the table and does not replace it.
    TAccountHideoutPrince other;
    other.accountId = 100001;
    other.characterId = "c009";
    other.dearnessLevel = 9;
    TAccountHideoutPrinceDao::updateEntity(other);
    // The player starts with 3 of item 77 so that the reply's count of 0 has a row to remove.
    TUserItem item;
    item.accountId = 100001;
    item.itemId = 77;
    item.num = 3;
    TUserItemDao::updateEntity(item);

    auto prince = [](const char* id, int level) {
        return Value(ValueMap{
            {"accountId", Value(100001)}, {"characterId", Value(id)}, {"dearnessLevel", Value(level)}});
    };
    // An element that is no map stores nothing: a default row would be a prince or clothes the
    // player never had.
    store->setInfo(
        {{"tAccountHideoutPrinceList", Value(ValueVector{prince("c001", 2), Value(), prince("c002", 4)})},
         {"tAccountHideoutClothesList", Value(ValueVector{Value(), Value("not a map")})},
         {"tAccountHideout",
          Value(ValueMap{{"accountId", Value(100001)}, {"setCharacterId", Value("c002")}})},
         {"tUserItem",
          Value(ValueMap{{"accountId", Value(100001)}, {"itemId", Value(77)}, {"num", Value(0)}})},
         {"princeCharacterIdList",
          Value(ValueMap{{"c002", Value(ValueVector{Value(4294967296LL), Value("12")})}})}});
    EXPECT_EQ(TAccountHideoutPrinceDao::selectById(100001, "c001").dearnessLevel, 2);
    EXPECT_EQ(TAccountHideoutPrinceDao::selectById(100001, "c002").dearnessLevel, 4);
    EXPECT_EQ(TAccountHideoutPrinceDao::selectById(100001, "c009").dearnessLevel, 9);
    // A default row would have the key 0 and "", or 0 and 0 for clothes, so these keys show
    // whether a broken element was stored.
    EXPECT_FALSE(TAccountHideoutPrinceDao::isById(0, ""));
    EXPECT_FALSE(TAccountHideoutClothesDao::isById(0, 0));
    // The current prince comes from setCharacterId in the hideout row of the same reply.
    EXPECT_EQ(HideoutWork::getCurrentCharacterId(), "c002");
    // A count of 0 deletes the item row instead of storing an amount of 0.
    EXPECT_FALSE(TUserItemDao::isById(100001, 77));
    // 4294967296 is 2^32, which would turn into 0 in 32 bits, and the card id sent as the text
    // "12" is read as a number. A prince the reply does not name has an empty list.
    EXPECT_EQ(HideoutWork::getPrinceCardIdList("c002"), (std::vector<std::int64_t>{4294967296LL, 12}));
    EXPECT_TRUE(HideoutWork::getPrinceCardIdList("c001").empty());

    // Item 77 has no row now, so a count of 1 has to create it again.
    store->setInfo(
        {{"tUserItem",
          Value(ValueMap{{"accountId", Value(100001)}, {"itemId", Value(77)}, {"num", Value(1)}})}});
    EXPECT_EQ(TUserItemDao::selectById(100001, 77).num, 1);
    PlatformUtils::resetForTests();
}

// The single prince row is stored after the list, and replaces the prince in all his columns:
// its values win over the list's, and a column it leaves out goes back to its default.
TEST(HideoutReplyStoreTest, TheSinglePrinceRowComesAfterTheListAndReplacesHimWhole) {
    auto prince = [](int level, std::int64_t clothes) {
        ValueMap row{
            {"accountId", Value(100001)}, {"characterId", Value("c001")}, {"dearnessLevel", Value(level)}};
        // Clothes 0 leaves the member out of the row altogether, which is how the cases test a
        // missing column.
        if (clothes) row["hideoutClothesId"] = Value(static_cast<long long>(clothes));
        return Value(row);
    };
    struct Case {
        const char* name;
        ValueMap reply;
        int level;
        std::int64_t clothes;
    };
    // In "list and row" the list gives level 2 and clothes 5, then the single row gives level 7
    // and no clothes. The result is 7 and 0: the 5 does not survive, because the later row
    // replaces all columns.
    const Case cases[] = {
        {"list and row",
         {{"tAccountHideoutPrince", prince(7, 0)},
          {"tAccountHideoutPrinceList", Value(ValueVector{prince(2, 5)})}},
         7,
         0},
        {"row only", {{"tAccountHideoutPrince", prince(3, 0)}}, 3, 0},
        {"list only", {{"tAccountHideoutPrinceList", Value(ValueVector{prince(2, 5)})}}, 2, 5},
    };
    PlatformUtils::set64AccoutId("100001");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored 9 and 9 match no expected result, so a column the reply failed to overwrite
        // would be noticed.
        TAccountHideoutPrince stored;
        stored.accountId = 100001;
        stored.characterId = "c001";
        stored.dearnessLevel = 9;
        stored.hideoutClothesId = 9;
        TAccountHideoutPrinceDao::updateEntity(stored);
        HideoutApiResponseManager::getInstance()->setInfo(c.reply);
        const TAccountHideoutPrince got = TAccountHideoutPrinceDao::selectById(100001, "c001");
        EXPECT_EQ(got.dearnessLevel, c.level);
        EXPECT_EQ(got.hideoutClothesId, c.clothes);
    }
    PlatformUtils::resetForTests();
}

TEST(HideoutReplyStoreTest, RewardsAndDateMemories) {
    // The object type is sent as text and must come out as the number 42. The object id is above
    // 32 bits and has to survive reading, serializing and reading again.
    auto dto = HideoutRewardDto::createWithSaveData(
        {{"objectType", Value("42")}, {"objectId", Value(4294967297LL)}, {"needDearnessLevel", Value(3)}});
    ASSERT_TRUE(dto);
    EXPECT_EQ(dto->objectType, 42);
    EXPECT_EQ(HideoutRewardDto::createWithSaveData(dto->serialize())->objectId, 4294967297LL);
    // The id is written as a 64-bit value, since a narrower type could not hold 4294967297.
    EXPECT_EQ(dto->serialize().at("objectId").getType(), Value::Type::INT64);

    HideoutApiResponseManager* store = HideoutApiResponseManager::getInstance();
    // Both entries have spot 5 and differ in their time: the first gives 1, which reads as
    // DAYTIME, and the second gives none, which reads as NIGHT.
    const ValueMap day{{"dateSpotId", Value(5)}, {"dateTimeType", Value(1)}, {"dateStoryId", Value(900)}};
    const ValueMap noTime{{"dateSpotId", Value(5)}};
    store->setInfo({{"normalDateMemoriesList", Value(ValueVector{Value(day), Value(noTime)})},
                    {"specialDateMemoriesList", Value(ValueVector{Value(noTime)})}});
    ASSERT_EQ(store->normalDateMemoriesList.size(), 2u);
    EXPECT_EQ(store->normalDateMemoriesList[1]->dateTimeType, DateTimeType::NIGHT);
    // Spot 5 is in the normal list twice, so the time has to pick the entry, and story 900 shows
    // it was the daytime one.
    auto found = HideoutWork::getCurrentDatePresentList(5, DateTimeType::DAYTIME, DateSpotType::NORMAL);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->dateStoryId, 900);
    // The special list holds only the entry without a time, which counts as night. Asking for
    // daytime finds nothing there, although the normal list would have a match.
    EXPECT_FALSE(HideoutWork::getCurrentDatePresentList(5, DateTimeType::DAYTIME, DateSpotType::SPECIAL));
    EXPECT_TRUE(HideoutWork::getCurrentDatePresentList(5, DateTimeType::NIGHT, DateSpotType::SPECIAL));
}

TEST(HideoutCallParametersTest, BodiesOfTheFactory) {
    using F = HideoutApiRequestParameterFactory;
    // An id or heart point of 0 is left out, which makes these bodies empty.
    EXPECT_TRUE(F::createDatePlayStart(0).empty());
    EXPECT_TRUE(F::createDateQuestStart(0).empty());
    EXPECT_TRUE(F::createDateQuestFinish(0).empty());
    EXPECT_TRUE(F::createGetPresent().empty());
    // Unlike the bodies above, this one carries both members even when they are 0.
    const ValueMap give = F::createGiveDearnessPoint(0, 0);
    ASSERT_EQ(give.size(), 2u);
    EXPECT_EQ(give.at("usePoint"), Value(0LL));
    EXPECT_EQ(give.at("useItem"), Value(0LL));
    // 2^32 has only zeros in its low 32 bits, so a card id narrowed on the way would arrive as 0.
    EXPECT_EQ(F::createChangePrince("c001", 4294967296LL).at("cardId"), Value(4294967296LL));
    EXPECT_EQ(F::createDateQuestStart(7).at("dateSpotId"), Value(7LL));
    EXPECT_EQ(F::createDateQuestFinish(12).at("heartPoint"), Value(12));
    // The member already exists as a text. The write has to replace it, value and type, where a
    // plain map insert would keep the old entry.
    ValueMap map{{"cardId", Value("text")}};
    writeInt64Member("cardId", 5, map);
    EXPECT_EQ(map.at("cardId"), Value(5LL));
}

} // namespace
