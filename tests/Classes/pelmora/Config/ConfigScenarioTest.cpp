// The end-of-story report: the bodies of a card story and a story without a card, the
// answers saved on the device and matched as whole entries, and the reply's table writes,
// reward queue and removal of the saved answer (only when the server took the reading).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigReward.h"
#include "Classes/pelmora/Config/ConfigScenario.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardQuestStatusDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TGetStillDao.h"
#include "Classes/pelmora/data/story/TSelectedChoiceDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/support/CoreTestSupport.h"

namespace {

// Takes the ConfigScenario singleton through a story reading: answers go into choiceList and into
// a saved text, putBack() builds the report, and fromJSON() writes the reply to the tables, queues
// rewards and drops the saved answer. The fields choiceStoryId, choiceUserCardId, choiceUnitId and
// choiceNumber steer these steps, so the tests fill them before each call. A choiceUserCardId of 0
// stands for a story without a card and keeps the card tables out of it. An applied reply sets it
// back to 0, so it must be filled again before the next card story.
constexpr std::int64_t kAccount = 100001;

class ConfigScenarioTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Several replies below carry no account id; their rows are written under this one, which
        // is why the lookups by kAccount find them.
        PlatformUtils::set64AccoutId(std::to_string(kAccount));
        scenario = ConfigScenario::getInstance();
        scenario->resetChoiceInfo();
    }
    void TearDown() override {
        // These singletons and tables outlive a test, so one that a new test writes to belongs in
        // this list, or its rows reach the next test. The braced list deduces a single type, so
        // the entries must share one signature.
        for (auto destroy :
             {&ConfigScenario::destroyInstance, &ConfigQuest::destroyInstance, &ConfigReward::destroyInstance,
              &PelmoraOptionManager::destroyInstance, &TUserCardDao::destroyInstance,
              &TUserCardStoryStatusDao::destroyInstance, &TUserCardQuestStatusDao::destroyInstance,
              &TUserPrinceStyleDao::destroyInstance, &MStoryDao::destroyInstance,
              &TGetStillDao::destroyInstance, &TSelectedChoiceDao::destroyInstance,
              &TStoryStatusDao::destroyInstance, &TAccountDao::destroyInstance})
            destroy();
        CoreTest::TearDown();
    }
    static std::string choiceInfo() { return PelmoraOptionManager::getInstance()->getChoiceInfo(); }
    static void setChoiceInfo(const std::string& text) {
        PelmoraOptionManager::getInstance()->setChoiceInfo(text, true);
    }
    // One answer as the choice popups give it: n at the unit, points of the line's kind.
    void answer(std::int64_t unit, int n, int value, int kind) {
        // The unit and the number come first, because saving the answer and listing it both read
        // them.
        scenario->choiceUnitId = unit;
        scenario->choiceNumber = n;
        scenario->saveSelectInformation();
        scenario->setChoiceList();
        // Points are added only on a first reading, which is why the case that is read again
        // expects 0 and 0.
        if (!scenario->isReadBackEndFlg) scenario->choicePopupNambers(value, kind);
    }
    static void userCard(std::int64_t userCardId, std::int64_t cardId) {
        TUserCard card;
        card.userCardId = userCardId;
        card.cardId = cardId;
        TUserCardDao::updateEntity(card);
    }
    ConfigScenario* scenario = nullptr;
};

TEST_F(ConfigScenarioTest, TheBodyCarriesTheCardOnlyForACardStory) {
    struct Case {
        const char* what;
        std::int64_t userCardId;
        bool readBack;
        // Four keys go with any story: storyId, choiceList, readOverFlg and isReadBackEndFlg. A
        // card story adds userCardId, characterSun and characterMoon, which makes 7.
        std::size_t keys;
        int sun, moon;
    } cases[] = {
        {"a card story", 5000001, false, 7, 3, 2},
        {"a card story read again adds no points", 5000001, true, 7, 0, 0},
        {"a story without a card", 0, false, 4, 0, 0},
    };
    for (const Case& c : cases) {
        // The reset comes before the fields are filled, so each case starts with an empty
        // choiceList and ends with exactly two answers.
        scenario->resetChoiceInfo();
        scenario->choiceStoryId = 7001;
        scenario->choiceUserCardId = c.userCardId;
        // Has to be set before the answers, since answer() looks at it to decide about the points.
        scenario->isReadBackEndFlg = c.readBack;
        // Value 2 of kind 1 goes to the moon and value 3 of kind 0 to the sun, giving sun 3 and
        // moon 2.
        answer(700101, 2, 2, 1);
        answer(700102, 1, 3, 0);
        scenario->readOverFlg = false;
        engine::ValueMap body = scenario->putBack();
        // The size is checked before the lookups below, because operator[] on the map would add a
        // missing key and change the count.
        EXPECT_EQ(body.size(), c.keys) << c.what;
        // The type is checked as well, because asString() would also turn a number into "7001".
        EXPECT_EQ(body["storyId"].getType(), engine::Value::Type::STRING) << c.what;
        EXPECT_EQ(body["storyId"].asString(), "7001") << c.what;
        if (c.userCardId) {
            EXPECT_EQ(body["userCardId"].asString(), "5000001") << c.what;
            EXPECT_EQ(body["characterSun"].asInt(), c.sun) << c.what;
            EXPECT_EQ(body["characterMoon"].asInt(), c.moon) << c.what;
        }
        const engine::ValueVector& list = body["choiceList"].asValueVector();
        ASSERT_EQ(list.size(), 2u) << c.what;
        EXPECT_EQ(list[0].asValueMap().at("textUnitId").asString(), "700101");
        // The index sent counts from 0 while choiceNumber counts from 1: answer 2 goes out as 1,
        // answer 1 as 0.
        EXPECT_EQ(list[0].asValueMap().at("choiceIndex").asInt(), 1);
        EXPECT_EQ(list[1].asValueMap().at("textUnitId").asString(), "700102");
        EXPECT_EQ(list[1].asValueMap().at("choiceIndex").asInt(), 0);
        EXPECT_EQ(body["readOverFlg"].getType(), engine::Value::Type::BOOLEAN);
        EXPECT_FALSE(body["readOverFlg"].asBool());
        EXPECT_EQ(body["isReadBackEndFlg"].asBool(), c.readBack) << c.what;
    }
    scenario->choiceNumber = 0;
    const std::size_t before = scenario->choiceList.size();
    scenario->setChoiceList();
    EXPECT_EQ(scenario->choiceList.size(), before) << "no answer taken, nothing listed";
}

TEST_F(ConfigScenarioTest, SavedAnswersAreWholeEntries) {
    // An entry reads card-unit-number and ends with a comma. A plain text search for "234-56789-"
    // would hit inside "1234-56789-2,", so the match has to begin at an entry's start. The result
    // 0 means no saved answer.
    struct Case {
        const char* what;
        std::string saved;
        std::int64_t card, unit;
        int expected;
    } cases[] = {
        {"its own entry", "1234-56789-2,", 1234, 56789, 2},
        {"another card's entry ending in the same digits", "1234-56789-2,", 234, 56789, 0},
        {"another unit's entry ending in the same digits", "7-156789-3,", 7, 56789, 0},
        {"the first of two answers at one unit", "5-9-1,5-9-3,", 5, 9, 1},
        {"after other entries", "1-2-3,5-9-2,", 5, 9, 2},
        {"nothing saved", "", 5, 9, 0},
    };
    for (const Case& c : cases) {
        setChoiceInfo(c.saved);
        EXPECT_EQ(scenario->getSaveChoiceNum(c.card, c.unit), c.expected) << c.what;
    }

    // Saving checks whole entries too: card 234's answer is its own, beside 1234's.
    setChoiceInfo("1234-56789-2,");
    scenario->choiceUserCardId = 234;
    scenario->choiceUnitId = 56789;
    scenario->choiceNumber = 2;
    // A plain search for "234-56789-2," would find it at the tail of 1234's entry and skip the
    // save; instead the new entry is added at the end.
    scenario->saveSelectInformation();
    EXPECT_EQ(choiceInfo(), "1234-56789-2,234-56789-2,");
    scenario->saveSelectInformation();
    EXPECT_EQ(choiceInfo(), "1234-56789-2,234-56789-2,") << "the same answer once";

    // A story without a card keeps its answers apart, under the story.
    scenario->choiceUserCardId = 0;
    scenario->choiceStoryId = 7001;
    scenario->saveSelectInformation();
    EXPECT_EQ(PelmoraOptionManager::getInstance()->getEventChoiceInfo(), "7001-56789-2,");
    EXPECT_EQ(scenario->getSaveEventChoiceNum(7001, 56789), 2);

    // Removing takes card 1's whole entry, not the tail of card 11's.
    setChoiceInfo("11-5-2,1-5-2,");
    scenario->choiceUserCardId = 1;
    scenario->choiceUnitId = 5;
    scenario->choiceNumber = 2;
    // The entry to remove is put together from the card, unit and number set above, so all three
    // must still hold the answer's values.
    scenario->resetData();
    EXPECT_EQ(choiceInfo(), "11-5-2,");
}

TEST_F(ConfigScenarioTest, ACardStoryReplyWritesItsTablesAndQueuesItsRewards) {
    MStory story;
    story.storyId = 7001;
    // The reply has no story type; the status row takes it from this master row, as the storyType
    // check below shows.
    story.storyType = 1;
    MStoryDao::updateEntity(story);
    userCard(5000001, 10001);
    TUserCardStoryStatus status;
    status.userCardId = 5000001;
    status.cardId = 10001;
    status.cardStorySeqNo = 1;
    status.accountId = kAccount;
    TUserCardStoryStatusDao::updateEntity(status);
    // Only the second entry matches the card, unit and number set below, so it alone is removed
    // when the reply is applied.
    setChoiceInfo("9-1-1,5000001-700101-1,");
    scenario->choiceStoryId = 7001;
    scenario->choiceUserCardId = 5000001;
    scenario->choiceUnitId = 700101;
    scenario->choiceNumber = 1;

    // The outer status is the server's answer, where 0 means taken; the status inside the result
    // is the story's play status, stored as 2.
    ASSERT_TRUE(scenario->fromJSON(R"({"status":0,"result":{"storyId":"7001","status":2,
        "selectedChoiceList":[{"accountId":"100001","textUnitId":"9000000001","selectedChoiceFlg1":1,
                               "selectedChoiceFlg2":0,"selectedChoiceFlg3":0}],
        "stillIdList":[12],
        "userCardStoryStatus":{"userCardId":"5000001","cardId":"10001","cardStorySeqNo":1,"playStatus":"2"},
        "characterSun":3,"characterMoon":1,
        "newUserCardStoryStatus":{"userCardId":"5000001","cardId":"10001","cardStorySeqNo":2,"playStatus":"0"},
        "storyComplete":{"type":3,"rewards":[{"type":2,"id":3001,"num":1},{"type":1}]},
        "releasedStyleIdList":[44]}})"));

    EXPECT_EQ(TStoryStatusDao::selectById(kAccount, 7001).playStatus, 2);
    EXPECT_EQ(TStoryStatusDao::selectById(kAccount, 7001).storyType, 1);
    EXPECT_TRUE(TSelectedChoiceDao::isById(kAccount, 9000000001LL)) << "a unit id past 32 bits";
    EXPECT_TRUE(TGetStillDao::isById(kAccount, 12));
    EXPECT_EQ(TUserCardDao::selectById(5000001).characterSun, 3);
    EXPECT_EQ(TUserCardDao::selectById(5000001).characterMoon, 1);
    EXPECT_EQ(TUserCardStoryStatusDao::selectById(5000001, 10001, 1).playStatus, 2);
    EXPECT_TRUE(TUserCardStoryStatusDao::isById(5000001, 10001, 2));
    // The new status came without an account id, so the player's own is filled in.
    EXPECT_EQ(TUserCardStoryStatusDao::selectById(5000001, 10001, 2).accountId, kAccount);
    EXPECT_TRUE(scenario->newUserCardStoryStatusFlg);
    // Completion type 3 raises the sweet popup and queues its rewards under STORY_REWARD_SWEET;
    // the secret popup stays down.
    EXPECT_TRUE(scenario->isShowSweetStoryPopup());
    EXPECT_FALSE(scenario->isShowSecretStoryPopup());
    ASSERT_TRUE(scenario->hasStoryCompleteReward());
    // Popping also removes the entry, so the queue is empty after this single completion.
    ConfigScenario::CompleteReward reward = scenario->popNextStoryCompleteReward();
    EXPECT_EQ(reward.first, STORY_REWARD_SWEET);
    ASSERT_EQ(reward.second.size(), 2u);
    EXPECT_EQ(reward.second[0], (StoryCompleteRewardInfo{2, 3001, 1}));
    // A reward without id and num is kept, with -1 for the id and 0 for the number.
    EXPECT_EQ(reward.second[1], (StoryCompleteRewardInfo{1, -1, 0}));
    EXPECT_FALSE(scenario->hasStoryCompleteReward());
    EXPECT_EQ(scenario->getReleasedStyleIds(), (std::list<std::int64_t>{44}));
    // A released style is both listed for display and stored for the account with status 2.
    EXPECT_EQ(TUserPrinceStyleDao::selectById(kAccount, 44).status, 2);
    EXPECT_EQ(choiceInfo(), "9-1-1,") << "the reported answer leaves the device, the others stay";
    EXPECT_EQ(scenario->choiceUserCardId, 0) << "the reading is over";
}

// What a card story's reply brings is written under the player's own account; what it does
// not bring stays from the reply before: the new story's id, the released styles.
TEST_F(ConfigScenarioTest, CardStoryRepliesWriteTheirStatusesAndKeepWhatTheNextOneLacks) {
    userCard(5000001, 10001);
    TUserCardStoryStatus met;
    met.userCardId = 5000001;
    met.cardId = 10001;
    met.cardStorySeqNo = 3;
    met.accountId = kAccount;
    // Starts as not played, so the 2 found later can only come from the reply's list.
    met.playStatus = PLAY_STATUS_NOT_PLAYED;
    TUserCardStoryStatusDao::updateEntity(met);
    scenario->choiceStoryId = 7001;
    scenario->choiceUserCardId = 5000001;
    ASSERT_TRUE(scenario->fromJSON(R"({"status":0,"result":{
        "newStoryStatus":{"accountId":"100001","storyId":"7002","playStatus":0},
        "newUserCardQuestStatus":{"userCardId":"5000001","cardId":"10001","cardStorySeqNo":3,"questId":"900"},
        "meetStoryUserCardStoryStatusList":[
            {"userCardId":"5000001","cardId":"10001","cardStorySeqNo":3,"playStatus":2},
            {"userCardId":"5000002","cardId":"10002","cardStorySeqNo":1,"playStatus":1}],
        "releasedStyleIdList":[44]}})"));
    EXPECT_EQ(scenario->getNewStoryId(), 7002);
    EXPECT_TRUE(TStoryStatusDao::isById(kAccount, 7002));
    EXPECT_EQ(TUserCardQuestStatusDao::selectById(5000001, 10001, 3, 900).accountId, kAccount);
    EXPECT_EQ(TUserCardStoryStatusDao::selectById(5000001, 10001, 3).playStatus, 2);
    // No row existed for this card, so the list inserts rows as well as updating them.
    ASSERT_TRUE(TUserCardStoryStatusDao::isById(5000002, 10002, 1));
    EXPECT_EQ(TUserCardStoryStatusDao::selectById(5000002, 10002, 1).accountId, kAccount);

    // The next reply: an empty new story and no completion, yet the completion flags are read.
    scenario->choiceStoryId = 7002;
    // The reply before cleared the card id; left at 0, this would count as a story without a card
    // and the completion flag would not be read.
    scenario->choiceUserCardId = 5000001;
    ASSERT_TRUE(scenario->fromJSON(
        R"({"status":0,"result":{"newStoryStatus":{},"releasedStyleIdList":[45],"meetPrinceCompFlg":1}})"));
    // The empty newStoryStatus does not overwrite the id with 0.
    EXPECT_EQ(scenario->getNewStoryId(), 7002);
    // Released styles add up over replies, 44 and then 45, until clearReleasedStyleIdList() is
    // called.
    EXPECT_EQ(scenario->getReleasedStyleIds(), (std::list<std::int64_t>{44, 45}));
    EXPECT_TRUE(ConfigReward::getInstance()->getMeetPrinceCompFlg());
    scenario->clearReleasedStyleIdList();
    EXPECT_TRUE(scenario->getReleasedStyleIds().empty());

    // A story read without a card leaves the completion flags alone.
    ConfigReward::destroyInstance();
    scenario->choiceStoryId = 7003;
    scenario->choiceUserCardId = 0;
    ASSERT_TRUE(scenario->fromJSON(R"({"status":0,"result":{"meetPrinceCompFlg":1}})"));
    // The old instance had the flag set, so it was destroyed above; a false here shows that this
    // reply did not set it.
    EXPECT_FALSE(ConfigReward::getInstance()->getMeetPrinceCompFlg());
}

TEST_F(ConfigScenarioTest, AReadingTheServerDidNotTakeChangesNothingAndKeepsTheAnswer) {
    struct Case {
        const char* what;
        int status;
        bool applied;
    } cases[] = {
        {"taken", 0, true},
        {"refused with status 4", 4, false},
        {"refused with an unlisted status", 10, false},
    };
    for (const Case& c : cases) {
        // The row written by the "taken" case would otherwise be found in the refused cases.
        TStoryStatusDao::destroyInstance();
        setChoiceInfo("5000001-700101-1,");
        scenario->resetChoiceInfo();
        scenario->choiceStoryId = 7001;
        scenario->choiceUserCardId = 5000001;
        scenario->choiceUnitId = 700101;
        scenario->choiceNumber = 1;
        const std::string reply = R"({"status":)" + std::to_string(c.status) +
                                  R"(,"result":{"storyId":"7001","status":2,"storyComplete":{"type":2}}})";
        // fromJSON() returns true for a refusal too, so its result does not tell whether the
        // reading was taken.
        ASSERT_TRUE(scenario->fromJSON(reply)) << c.what;
        EXPECT_EQ(TStoryStatusDao::isById(kAccount, 7001), c.applied) << c.what;
        EXPECT_EQ(choiceInfo().empty(), c.applied) << c.what;
        EXPECT_EQ(scenario->hasStoryCompleteReward(), c.applied) << c.what;
        // After a refusal the card id stays, and with the saved answer the same reading can still
        // be reported.
        EXPECT_EQ(scenario->choiceUserCardId, c.applied ? 0 : 5000001) << c.what;
        // The scenario is shared by the rows, so the queued reward and the popup flag of the taken
        // case are cleared before the next one.
        while (scenario->hasStoryCompleteReward())
            scenario->popNextStoryCompleteReward();
        scenario->clearShowSecretStoryPopup();
    }
}

TEST_F(ConfigScenarioTest, AStoryWithoutACardLeavesTheCardTablesAndQueue) {
    userCard(5000001, 10001);
    scenario->choiceStoryId = 7101;
    scenario->choiceUserCardId = 0;
    // The reply carries card data on purpose: only the story status may be written, while the sun
    // points stay at 0 and not 9.
    ASSERT_TRUE(scenario->fromJSON(R"({"status":0,"result":{"storyId":"7101","status":2,
        "userCardStoryStatus":{"userCardId":"5000001","cardId":"10001","cardStorySeqNo":1,"playStatus":"2"},
        "characterSun":9,"characterMoon":9,"storyComplete":{"type":2,"rewards":[]}}})"));
    EXPECT_EQ(TStoryStatusDao::selectById(kAccount, 7101).playStatus, 2);
    EXPECT_EQ(TUserCardDao::selectById(5000001).characterSun, 0);
    EXPECT_FALSE(TUserCardStoryStatusDao::isById(5000001, 10001, 1));
    EXPECT_FALSE(scenario->hasStoryCompleteReward());
    EXPECT_FALSE(scenario->isShowSecretStoryPopup());
}

TEST_F(ConfigScenarioTest, BeforeTheFirstTutorialIsDoneNothingIsSent) {
    TAccount account;
    account.accountId = kAccount;
    account.registerStatus = 0;
    TAccountDao::updateEntity(account);
    // The call returns true although nothing is sent, so a caller cannot take true as proof of a
    // request; the empty API path shows that none was made.
    EXPECT_TRUE(scenario->sendTo(ConfigScenario::kFinishPath.c_str()));
    EXPECT_TRUE(scenario->getApiPath().empty()) << "no request was made";
}

} // namespace
