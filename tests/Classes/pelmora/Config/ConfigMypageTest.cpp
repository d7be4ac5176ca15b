// The home-screen state read from "top", "quest/keyquest/restrictunction" and
// "account/information/mark" replies, and what it hands on to the queues it feeds.
#include "Classes/pelmora/Config/ConfigMypage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigChangeDeviceStatus.h"
#include "Classes/pelmora/Config/ConfigCompensation.h"
#include "Classes/pelmora/Config/ConfigLoginJack.h"
#include "Classes/pelmora/Config/ConfigMypageAction.h"
#include "Classes/pelmora/Config/ConfigPlayMovieGet.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestLimitStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

// The reference point in seconds for the clock and for the notice dates. SetUp puts the clock 250
// seconds after it, so offsets up to 250 have passed and larger ones are still to come.
constexpr std::int64_t kBase = 1800000000;

// Writes a time in the text form that replies use. Tests can then build dates from kBase and
// compare the parsed results in plain seconds.
std::string date(std::int64_t t) {
    return DateUtil::format("%Y-%m-%d %H:%M:%S", t);
}

// The home state passes parts of a reply on to several singletons, so the fixture clears them
// together and puts the clock under the test's control. A test calls reply() and then checks the
// home state and the places it feeds.
class ConfigMypageTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset();
        TimeSyncLogic::getInstance()->resetForTesting();
        now = kBase + 250;
        // The clock is asked for milliseconds while "now" is in seconds. The function reads the
        // member at each call, so a test moves time simply by assigning to it.
        TimeSyncLogic::setDeviceClockForTesting([this] { return now * 1000; });
    }
    void TearDown() override {
        // The clock function holds a pointer to this fixture, so it must be taken out before the
        // fixture is destroyed. A later time query would otherwise read freed memory.
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        reset();
        // Frees what the test left in the autorelease pool, so that those objects do not live on
        // into the next test.
        engine::AutoreleasePool::getInstance()->clear();
    }
    // Also called between the rounds of ReplyCases, so it has to cover each queue and flag that a
    // reply can fill outside the home state. It does not empty the data tables; rows written by a
    // reply stay until a test removes them.
    static void reset() {
        ConfigMypage::destroyInstance();
        ConfigMypageAction::destroyInstance();
        ConfigPlayMovieGet::destroyInstance();
        ConfigCompensation::destroyInstance();
        ConfigLoginJack::destroyInstance();
        ConfigChangeDeviceStatus::destroyInstance();
        PlatformUtils::resetForTests();
        // These two flags are static and have no instance to destroy, so they are lowered by hand.
        HideoutWork::setDateTodayFlg(false);
        HideoutWork::setDateReserveFlg(false);
    }
    // A reply of that path, as the request layer hands it over.
    static void reply(const char* path, const std::string& json) {
        // The path and the restrict flag must be set before fromJSON, which reads the reply
        // differently depending on them. The flag is worked out anew for each reply, so one left
        // from an earlier request has no effect.
        ConfigMypage* m = ConfigMypage::getInstance();
        m->currentApiPath = path;
        m->restrictOnlyRequest = std::string(path) == ConfigMypage::API_RESTRICT_FUNCTION;
        ASSERT_TRUE(m->fromJSON(json)) << json;
    }
    std::int64_t now = 0;
};

// A reply with most keys filled, used as the starting state of other tests. Some values are there
// to catch a particular mistake: function type 5 appears twice with opposite states, newMissionFlg
// is 2, a banner id is repeated as text and as a number, and the item and last banner ids exceed
// 32 bits. The party, friend, present and chat counts are 1 to 4, so mixing them up would show.
const char* kFullTop = R"({"status":0,"result":{
    "restrictFunctionList":[{"functionType":3,"playStatus":2,"newFlg":1,"note":"a"},
                            {"functionType":5,"playStatus":1,"newFlg":0,"note":"closed"},
                            {"functionType":5,"playStatus":2}],
    "undiscountedSaleIds":[2,4],
    "newPartyCount":1,"friendReceivedCount":2,"presentCount":3,"unreadGuildChatCount":4,
    "applyModeFlg":false,"hasUnreceivedEventReward":true,"hasUnreceivedKeyquestItem":true,
    "containBeginnerGacha":true,
    "topMissionDto":{"missionButtonType":4,"lessonMessage":"go","lessonClearFlag":true,
                     "newMissionFlg":2,"clearedMissionCount":5,"missionPointRewardCount":6},
    "missionPassRewardType":1,
    "raffleInfoDto":{"raffleNotifyVisible":true,"rafflePrizeUnreceived":true,"raffleNotifyImageFile":"r.png"},
    "interuptDto":{"actionList":[{"processType":1,"movieFileName":"m.usm","playMovieStatus":0},
                                 {"processType":4,"actionUrl":"SCENE_CAMPAIGN_TOP","mypageActionId":8}]},
    "removeItemList":[{"tUserItem":{"accountId":"100001","itemId":"9000000000001","num":3}}],
    "integrateSnsRewardDtoList":[{"o":3,"c":50,"i":"7"}],
    "loginjackDto":{"loginjackList":[{"loginjackId":10}]},
    "mBannerIdList":["12",12,"9000000000001"],
    "popupInformationIdList":[7,9],
    "compensationDtoList":[{"presentTitle":"A"}],
    "topHideoutDto":{"badgeVisibleFlg":true,"dateTodayFlg":true,"dateReserveFlg":true},
    "tQuestStatusList":[{"accountId":"100001","questId":"3001","playStatus":2}],
    "tQuestGroupStatusList":[{"accountId":"100001","questGroupId":"301"}],
    "tQuestLimitStatusList":[{"accountId":"100001","questPlayLimitCountId":"41","questPlayCount":2}],
    "serialCampaignViewFlg":true}})";

TEST_F(ConfigMypageTest, AFullTopReplyFillsTheStateAndFeedsTheQueues) {
    reply("top", kFullTop);
    ConfigMypage* m = ConfigMypage::getInstance();
    // Duplicates are kept in the list as they came. It is the lookup that settles which one
    // answers.
    EXPECT_EQ(m->restrictFunctionList.size(), 3u);
    EXPECT_TRUE(m->isOpenFunction(FUNCTION_TYPE_SCORE_CHALLENGE));
    // The first entry of a type answers, so the duplicate type 5 stays closed.
    EXPECT_FALSE(m->isOpenFunction(FUNCTION_TYPE_HIDEOUT));
    EXPECT_EQ(m->getRestrictFunctionData(FUNCTION_TYPE_HIDEOUT).at("note").asString(), "closed");
    // A function type without an entry is closed, and asking for its data gives an empty map.
    EXPECT_FALSE(m->isOpenFunction(FUNCTION_TYPE_MISSION));
    EXPECT_TRUE(m->getRestrictFunctionData(FUNCTION_TYPE_MISSION).empty());
    EXPECT_TRUE(m->getIsScoreChallengeNewFlg());
    EXPECT_FALSE(m->getIsHideoutNewFlg());
    EXPECT_EQ(m->getShopTypeSaleIconList().size(), 2u);
    // The sale list is kept in two places, here and in the platform layer. ReplyCases shows that
    // they can differ later.
    EXPECT_EQ(PlatformUtils::getShopTypeSaleIconList().size(), 2u);
    EXPECT_EQ(m->newPartyCount, 1);
    EXPECT_EQ(m->friendReceivedCount, 2);
    EXPECT_EQ(m->presentCount, 3);
    EXPECT_EQ(m->unreadGuildChatCount, 4);
    EXPECT_FALSE(m->applyModeFlg);
    EXPECT_TRUE(m->hasUnreceivedEventReward);
    EXPECT_TRUE(m->hasUnreceivedKeyquestItem);
    EXPECT_TRUE(m->getIsBeginnerGachaExist());
    EXPECT_EQ(m->missionButtonType, 4);
    EXPECT_EQ(m->lessonMessage, "go");
    EXPECT_TRUE(m->lessonClearFlag);
    EXPECT_FALSE(m->newMissionFlg); // only 1 reads as new
    EXPECT_EQ(m->clearedMissionCount, 5);
    EXPECT_EQ(m->missionPointRewardCount, 6);
    EXPECT_TRUE(m->isMissionPassActive());
    EXPECT_TRUE(m->raffleNotifyVisible);
    EXPECT_EQ(m->raffleNotifyImageFile, "r.png");
    // Text and number ids are both read, and neither the order nor the repeated 12 is changed.
    EXPECT_EQ(m->getBannerIdList(), (std::vector<std::int64_t>{12, 12, 9000000000001LL}));
    EXPECT_EQ(m->attentionInformationIds, (std::vector<int>{7, 9}));
    EXPECT_TRUE(m->badgeVisibleFlg);
    EXPECT_TRUE(m->getDateTodayFlg());
    EXPECT_TRUE(HideoutWork::getDateReserveFlg());
    EXPECT_TRUE(m->getSerialCampaignViewFlg());

    EXPECT_EQ(ConfigMypageAction::getInstance()->getMypageActionList().size(), 2u);
    // The first action is a movie, so besides standing in the queue it sets the file to play. The
    // second has no movie and does not clear it.
    EXPECT_EQ(ConfigPlayMovieGet::getInstance()->getMovieFileName(), "m.usm");
    EXPECT_TRUE(ConfigPlayMovieGet::getInstance()->isNeedPlay());
    // Despite the key's name, the item row is stored with the count given in the reply, and not
    // deleted.
    EXPECT_EQ(TUserItemDao::selectById(100001, 9000000000001LL).num, 3);
    EXPECT_TRUE(ConfigChangeDeviceStatus::getInstance()->hasSnsReward());
    EXPECT_EQ(ConfigChangeDeviceStatus::getInstance()->getSnsReward().count, 50);
    EXPECT_EQ(ConfigLoginJack::getInstance()->getLoginjack().loginjackId, 10);
    EXPECT_EQ(ConfigCompensation::getInstance()->compensationQueue.size(), 1u);
    EXPECT_EQ(TQuestStatusDao::selectById(100001, 3001).playStatus, 2);
    EXPECT_TRUE(TQuestGroupStatusDao::isById(100001, 301));
    EXPECT_EQ(TQuestLimitStatusDao::selectById(100001, 41).questPlayCount, 2);
    // reset() leaves tables alone, so the quest rows written by this reply are removed here.
    TQuestStatusDao::getInstance()->resetEntities(nullptr, false, false);
    TQuestGroupStatusDao::getInstance()->resetEntities(nullptr, false, false);
    TQuestLimitStatusDao::getInstance()->resetEntities(nullptr, false, false);
}

TEST_F(ConfigMypageTest, ReplyCases) {
    struct Case {
        const char* name;
        const char* path;
        const char* json;
        // Checked after kFullTop and then this reply.
        void (*check)(ConfigMypage*);
    };
    // Each check describes the state after two replies: the full one and then the one in the row.
    // A value equal to kFullTop's thus means kept, and a 0 or an empty list means overwritten by a
    // default.
    const Case cases[] = {
        {"a restrict-only reply changes the list and the sticky marks only",
         ConfigMypage::API_RESTRICT_FUNCTION,
         R"({"status":0,"result":{"restrictFunctionList":[{"functionType":5,"playStatus":2,"newFlg":true}],
             "presentCount":99,"mBannerIdList":[1],"popupInformationIdList":[],"serialCampaignViewFlg":false}})",
         [](ConfigMypage* m) {
             // The list is replaced as a whole. Type 5 now has a single open entry, and type 3,
             // open before, has none and is closed.
             EXPECT_TRUE(m->isOpenFunction(FUNCTION_TYPE_HIDEOUT));
             EXPECT_FALSE(m->isOpenFunction(FUNCTION_TYPE_SCORE_CHALLENGE));
             EXPECT_TRUE(m->getIsHideoutNewFlg());
             EXPECT_TRUE(m->getIsScoreChallengeNewFlg()); // never lowered by a reply
             EXPECT_EQ(m->presentCount, 3);
             EXPECT_EQ(m->getBannerIdList().size(), 3u);
             EXPECT_EQ(m->attentionInformationIds.size(), 2u);
             EXPECT_TRUE(m->getSerialCampaignViewFlg());
             // The flag is used up by the reply it belongs to. If it stayed set, the next top
             // reply would be cut down to its restrict list.
             EXPECT_FALSE(m->restrictOnlyRequest);
         }},
        {"a mark reply changes nothing", "account/information/mark",
         R"({"status":0,"result":{"restrictFunctionList":[],"presentCount":0,"topHideoutDto":{}}})",
         [](ConfigMypage* m) {
             // The reply names an empty list and a zero count on purpose. They would wipe the
             // state if this path were handled like "top".
             EXPECT_EQ(m->restrictFunctionList.size(), 3u);
             EXPECT_EQ(m->presentCount, 3);
             EXPECT_TRUE(m->badgeVisibleFlg);
         }},
        {"a reply without result changes nothing", "top", R"({"status":0})",
         [](ConfigMypage* m) { EXPECT_EQ(m->presentCount, 3); }},
        {"a result that is no map changes nothing", "top", R"({"status":0,"result":null})",
         [](ConfigMypage* m) {
             // "result" exists here but is null, so testing for the key alone is not enough before
             // the state is overwritten.
             EXPECT_EQ(m->presentCount, 3);
             EXPECT_EQ(m->restrictFunctionList.size(), 3u);
             EXPECT_EQ(m->getBannerIdList().size(), 3u);
         }},
        {"missing keys take their defaults; the kept ones stay", "top",
         R"({"status":0,"result":{"restrictFunctionList":[{"functionType":3,"newFlg":0}]}})",
         [](ConfigMypage* m) {
             // Once a top reply has a proper result, a missing count is written as 0 and a missing
             // flag as false. This is why the server has to send them each time.
             EXPECT_EQ(m->presentCount, 0);
             EXPECT_FALSE(m->applyModeFlg);
             EXPECT_FALSE(m->getIsBeginnerGachaExist());
             EXPECT_EQ(m->missionButtonType, 0);
             EXPECT_TRUE(m->getBannerIdList().empty());
             EXPECT_TRUE(m->attentionInformationIds.empty());
             EXPECT_FALSE(m->getSerialCampaignViewFlg());
             EXPECT_TRUE(m->getIsScoreChallengeNewFlg());
             // Kept: the pass status, the hideout flags, the sale list held by the platform layer.
             EXPECT_TRUE(m->isMissionPassActive());
             EXPECT_TRUE(m->badgeVisibleFlg);
             EXPECT_TRUE(m->getDateTodayFlg());
             EXPECT_TRUE(m->getShopTypeSaleIconList().empty());
             EXPECT_EQ(PlatformUtils::getShopTypeSaleIconList().size(), 2u);
             // An absent "interuptDto" keeps the queue; an absent "loginjackDto" the interstitials.
             EXPECT_EQ(ConfigMypageAction::getInstance()->getMypageActionList().size(), 2u);
             EXPECT_TRUE(ConfigLoginJack::getInstance()->isExistLoginjack());
             // The reward goes the other way from the queue and the interstitials: a reply without
             // its key removes the one received before.
             EXPECT_FALSE(ConfigChangeDeviceStatus::getInstance()->hasSnsReward());
         }},
        {"a hideout map without the date flags sets only the badge", "top",
         R"({"status":0,"result":{"topHideoutDto":{"badgeVisibleFlg":false}}})",
         [](ConfigMypage* m) {
             // The three hideout keys are handled one by one, so lowering the badge does not lower
             // the date flags, neither here nor in what HideoutWork reports.
             EXPECT_FALSE(m->badgeVisibleFlg);
             EXPECT_TRUE(m->getDateTodayFlg());
             EXPECT_TRUE(HideoutWork::getDateTodayFlg());
         }},
        {"an empty action list empties the queue; an empty interstitial list keeps them", "top",
         R"({"status":0,"result":{"interuptDto":{"actionList":[]},"loginjackDto":{"loginjackList":[]}}})",
         [](ConfigMypage*) {
             // For the actions, a list that is present but empty differs from a missing one: it
             // clears the queue. For the interstitials, an empty list changes nothing.
             EXPECT_TRUE(ConfigMypageAction::getInstance()->getMypageActionList().empty());
             EXPECT_TRUE(ConfigLoginJack::getInstance()->isExistLoginjack());
         }},
        {"an item element without its row stores no empty item", "top",
         R"({"status":0,"result":{"removeItemList":[{},{"tUserItem":{}},
             {"tUserItem":{"accountId":"100001","itemId":"9000000000001","num":1}}]}})",
         [](ConfigMypage*) {
             // Read with defaults, the first two elements would both become a row for account 0
             // and item 0. They are skipped, and the third element behind them is still stored,
             // taking the count from 3 to 1.
             EXPECT_FALSE(TUserItemDao::isById(0, 0));
             EXPECT_EQ(TUserItemDao::selectById(100001, 9000000000001LL).num, 1);
         }},
        {"compensations queue up across replies", "top",
         R"({"status":0,"result":{"compensationDtoList":[{"presentTitle":"B"}]}})",
         [](ConfigMypage*) {
             // Taken out in the order of arrival: A from the full reply, then B. A further pop on
             // the empty queue gives a blank entry, so callers can tell the end by the empty
             // title.
             ConfigCompensation* c = ConfigCompensation::getInstance();
             EXPECT_EQ(c->pop().presentTitle, "A");
             EXPECT_EQ(c->pop().presentTitle, "B");
             EXPECT_EQ(c->pop().presentTitle, "");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed in each round because some state only grows: without it a compensation from each
        // earlier full reply would still be waiting, and raised marks would stay raised.
        reset();
        reply("top", kFullTop);
        reply(c.path, c.json);
        c.check(ConfigMypage::getInstance());
    }
}

TEST_F(ConfigMypageTest, RestrictedEntriesAnswerByTheirFirstEntry) {
    reply("top", kFullTop);
    ConfigMypage* m = ConfigMypage::getInstance();
    // Changes the mark inside the stored entry. The separate score challenge mark is not part of
    // that entry and has its own setter below.
    m->setRestrictFunctionData(FUNCTION_TYPE_SCORE_CHALLENGE, false);
    EXPECT_FALSE(m->getRestrictFunctionData(FUNCTION_TYPE_SCORE_CHALLENGE).at("newFlg").asBool());
    m->setRestrictFunctionData(FUNCTION_TYPE_MISSION, true); // no entry: nothing
    EXPECT_EQ(m->restrictFunctionList.size(), 3u);
    // Replies can raise this mark but not lower it, so the setter is the way to clear it. The
    // reply that follows carries newFlg 0 and must not bring it back.
    m->setIsScoreChallengeNewFlg(false);
    reply("top", R"({"status":0,"result":{"restrictFunctionList":[{"functionType":3,"newFlg":0}]}})");
    EXPECT_FALSE(m->getIsScoreChallengeNewFlg());
}

TEST_F(ConfigMypageTest, NoticesNewestFirstAndTheCurrentStartTime) {
    // Effective dates 100 (display date), 300 (start date) and 200; every end after now.
    const std::string end = date(kBase + 1000);
    // The display date takes the place of the start date when it is filled: notice 1 started at 10
    // but counts from 100. For notice 3 it is empty and for notice 2 it is missing, and both fall
    // back to the start date. The notices are sent as 1, 3, 2, which is not the order expected
    // afterwards.
    const std::string json = R"({"status":0,"result":{"topInformationList":[
        {"informationId":1,"startDate":")" +
                             date(kBase + 10) + R"(","displayDate":")" + date(kBase + 100) +
                             R"(","endDate":")" + end + R"("},
        {"informationId":3,"startDate":")" +
                             date(kBase + 300) + R"(","displayDate":"","endDate":")" + end + R"("},
        {"informationId":2,"startDate":")" +
                             date(kBase + 200) + R"(","endDate":")" + end + R"("}]}})";
    reply("top", json);
    ConfigMypage* m = ConfigMypage::getInstance();
    ASSERT_EQ(m->topInformationList.size(), 3u);
    EXPECT_EQ(m->topInformationList[0].getInformationId(), 3);
    EXPECT_EQ(m->topInformationList[1].getInformationId(), 2);
    EXPECT_EQ(m->topInformationList[2].getInformationId(), 1);
    // The clock stands at 250, so notice 3, at 300, is the newest but has not begun. The answer is
    // the latest one already running, notice 2 at 200. Passing false leaves the list as it is.
    EXPECT_EQ(m->getStartTimeNewInformation(false), kBase + 200);
    EXPECT_EQ(m->topInformationList.size(), 3u);
    // A second reply with the same notices holds them twice; the answer stays.
    reply("top", json);
    // Notices from a further reply are added to the ones held, not put in their place.
    EXPECT_EQ(m->topInformationList.size(), 6u);
    EXPECT_EQ(m->getStartTimeNewInformation(true), kBase + 200);
    EXPECT_TRUE(m->topInformationList.empty());
    // The call before consumed the list, so there is nothing left to answer with, and the result
    // is 0.
    EXPECT_EQ(m->getStartTimeNewInformation(true), 0);

    // Nothing current (all ended): 0, and the list stays, also when consuming.
    now = kBase + 2000;
    // The end dates lie at 1000 and the clock is now at 2000. The ended notices are still taken
    // into the list, because their dates are checked when the start time is asked for and not when
    // the reply is read.
    reply("top", json);
    EXPECT_EQ(m->getStartTimeNewInformation(true), 0);
    EXPECT_EQ(m->topInformationList.size(), 3u);
}

// The hideout's date flags answer true when the home state or the hideout's own reply
// store holds them.
TEST_F(ConfigMypageTest, TheHideoutDateFlagsReadTheHomeStateOrTheStore) {
    // The four combinations of the two sources. Both flags are written to both places in each
    // round, so nothing carries over from the round before.
    struct Case {
        bool home;
        bool store;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    ConfigMypage* m = ConfigMypage::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "home " << c.home << ", store " << c.store);
        m->setDateTodayFlg(c.home);
        m->setDateReserveFlg(c.home);
        // This setter writes the store alone. While the home state still holds true, lowering the
        // store does not make the getter answer false, so a flag has to be lowered in both places.
        HideoutWork::setDateTodayFlg(c.store);
        HideoutWork::setDateReserveFlg(c.store);
        EXPECT_EQ(HideoutWork::getDateTodayFlg(), c.home || c.store);
        EXPECT_EQ(HideoutWork::getDateReserveFlg(), c.home || c.store);
    }
}

TEST_F(ConfigMypageTest, PassStatusSurvivesATopReplyWithoutIt) {
    ConfigMypage* m = ConfigMypage::getInstance();
    // Set directly, with no reply before it. The first reply is a valid one that lacks the key and
    // keeps the 1, whereas the second has the key with 0 and ends the pass.
    m->setMissionPassStatus(1);
    reply("top", R"({"status":0,"result":{"presentCount":1}})");
    EXPECT_TRUE(m->isMissionPassActive());
    reply("top", R"({"status":0,"result":{"missionPassRewardType":0}})");
    EXPECT_FALSE(m->isMissionPassActive());
}

} // namespace
