// The beginner-lesson requests end to end: their bodies and what the distribution and
// guide replies store.
#include "Classes/pelmora/Config/ConfigBeginnerLesson.h"

#include <string>

#include "Classes/pelmora/Config/ConfigBeginnerLessonFixedId.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/data/TTutorialDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "tests/support/GameRequestFixture.h"

namespace {

using requestfixture::Listener;

// Gives each test a fresh request that reports to a listener, on top of the test server. The
// stores that replies write to are singletons, so they are cleared before and after each test.
class ConfigBeginnerLessonTest : public requestfixture::GameRequestTest {
protected:
    void SetUp() override {
        GameRequestTest::SetUp();
        clear();
        request = ConfigBeginnerLesson::create();
        request->setDelegate(&listener);
    }
    void TearDown() override {
        // The request was given the address of a member of this fixture, so it lets go of the
        // listener first. The request itself goes before the stores and the server it works with.
        request->setDelegate(nullptr);
        request = nullptr;
        clear();
        GameRequestTest::TearDown();
    }
    // Dropping the instances, not single rows, makes the next access start from empty stores,
    // whatever keys a test used.
    static void clear() {
        BeginnerLessonInfoRepository::destroyInstance();
        TTutorialDao::destroyInstance();
        TUserItemDao::destroyInstance();
    }
    Listener listener;
    engine::RefPtr<ConfigBeginnerLesson> request;
};

TEST_F(ConfigBeginnerLessonTest, BodiesCarryTheirFieldsAsText) {
    server->setReply("mission/beginner-lesson/guideSeq", R"({"status":0,"result":{}})");
    server->setReply("mission/beginner-lesson/selectReward", R"({"status":0,"result":{}})");
    server->setReply("mission/beginner-lesson/getDistributeItem", R"({"status":0,"result":{}})");
    // The arguments are lesson and step, in that order; both go out as quoted text, 3 as "3" and
    // 12 as "12".
    ASSERT_TRUE(request->sendToGuideSeqApi(3, 12, false));
    waitIdle();
    EXPECT_EQ(lastApiPath(), ConfigBeginnerLesson::API_UPDATE_GUIDE_SEQ);
    EXPECT_EQ(lastBody(), R"({"lessonId":"3","seq":"12"})");
    // The general sendTo() takes a single number, and the path decides the field it fills: for the
    // reward choice it becomes lessonCardType.
    ASSERT_TRUE(request->sendTo(ConfigBeginnerLesson::API_SELECT_REWARD.c_str(), 2, false));
    waitIdle();
    EXPECT_EQ(lastBody(), R"({"lessonCardType":"2"})");
    ASSERT_TRUE(request->sendToDistributionApi(4, 5, false));
    waitIdle();
    EXPECT_EQ(lastApiPath(), ConfigBeginnerLesson::API_GET_DISTRIBUTION);
    EXPECT_EQ(lastBody(), R"({"lessonId":"4","seq":"5"})");
    // The listener writes down each outcome with its path, so the last event shows that the
    // distribution finished and did not end in an error.
    EXPECT_EQ(listener.events.back(), "end mission/beginner-lesson/getDistributeItem");
}

// Follows one store through four distribution replies in a row. Each stage builds on what the one
// before left, so their order matters.
TEST_F(ConfigBeginnerLessonTest, DistributionAddsItemsAndTellsTheGrant) {
    // One of the two items is owned already and the other is not, so both paths are covered: 5 + 3
    // = 8 for item 55, and a new row with 3 for item 56.
    TUserItem owned;
    owned.accountId = 100001;
    owned.itemId = 55;
    owned.num = 5;
    TUserItemDao::updateEntity(owned);
    server->setReply("mission/beginner-lesson/getDistributeItem",
                     R"({"status":0,"result":{"tTutorialDto":{"tutorialId":123,"tutorialStatus":1},)"
                     R"("itemDtoList":[{"objectType":2,"count":3,"mItem":{"itemId":55}},)"
                     R"({"objectType":2,"count":3,"mItem":{"itemId":56}}]}})");
    // Set to 1 first, so that the 0 below has to come from the reply and can't be a leftover
    // default.
    BeginnerLessonInfoRepository::getInstance()->setItemGrantStatus(1);
    ASSERT_TRUE(request->sendToDistributionApi(1, 2, false));
    waitIdle();
    EXPECT_EQ(TUserItemDao::selectById(100001, 55).num, 8);
    EXPECT_EQ(TUserItemDao::selectById(100001, 56).num, 3);
    EXPECT_EQ(TTutorialDao::selectById(100001, 123).tutorialStatus, 1);
    EXPECT_EQ(BeginnerLessonInfoRepository::getInstance()->getItemGrantStatus(), 0);
    EXPECT_EQ(BeginnerLessonInfoRepository::getInstance()->getDistributionInfoList().size(), 2u);

    // Received before: the list empties and the grant says so, whatever the body holds.
    server->setReply(
        "mission/beginner-lesson/getDistributeItem",
        R"({"status":78,"result":{"itemDtoList":[{"objectType":2,"count":3,"mItem":{"itemId":55}}]}})");
    // The body holds item 55 again, yet its count must stay 8; adding the list once more would
    // give 11.
    ASSERT_TRUE(request->sendToDistributionApi(1, 2, false));
    waitIdle();
    EXPECT_EQ(BeginnerLessonInfoRepository::getInstance()->getItemGrantStatus(), 1);
    EXPECT_FALSE(BeginnerLessonInfoRepository::getInstance()->hasDistributionInfoList());
    EXPECT_EQ(TUserItemDao::selectById(100001, 55).num, 8);

    // Granted without a list: the grant says so and the list stays as it was.
    server->setReply("mission/beginner-lesson/getDistributeItem",
                     R"({"status":0,"result":{"itemDtoList":[{"objectType":1,"count":1}]}})");
    // The reply before emptied the list, so this one-entry list is what the last check expects to
    // find again.
    ASSERT_TRUE(request->sendToDistributionApi(1, 2, false));
    waitIdle();
    server->setReply("mission/beginner-lesson/getDistributeItem", R"({"status":0,"result":{"seq":2}})");
    // Preset once more, so the 0 below shows that a reply without a list still reports the grant.
    BeginnerLessonInfoRepository::getInstance()->setItemGrantStatus(1);
    ASSERT_TRUE(request->sendToDistributionApi(1, 2, false));
    waitIdle();
    EXPECT_EQ(BeginnerLessonInfoRepository::getInstance()->getItemGrantStatus(), 0);
    EXPECT_EQ(BeginnerLessonInfoRepository::getInstance()->getDistributionInfoList().size(), 1u);
}

// The stored count is a 32-bit column, so the sum is held at its upper end, 2147483647, and
// doesn't wrap round.
TEST_F(ConfigBeginnerLessonTest, DistributedCountsStayWithinTheItemColumn) {
    struct Case {
        int owned;         // -1: no row yet
        // Kept as raw JSON and pasted into the reply, so a case can hold a quoted number or one
        // that no int could carry.
        const char* count; // as the reply writes it
        int expected;
    };
    // The first case adds up to 4000000000 and the second is too large even before adding; both
    // end at the limit. The others are plain sums: 5 + 4 = 9 and 5 - 3 = 2.
    const Case cases[] = {
        {2000000000, "2000000000", 2147483647}, // the sum does not wrap
        {-1, "9999999999999", 2147483647},      // a count past 32 bits
        {5, "\"4\"", 9},                        // a decimal text
        {5, "-3", 2},                           // a negative count is taken as the server sends it
        {-1, "0", 0},
    };
    for (const Case& c : cases) {
        // The rows are dropped for each case, or the count from the case before would be added in.
        TUserItemDao::destroyInstance();
        if (c.owned >= 0) {
            TUserItem row;
            row.accountId = 100001;
            row.itemId = 55;
            row.num = c.owned;
            TUserItemDao::updateEntity(row);
        }
        server->setReply("mission/beginner-lesson/getDistributeItem",
                         std::string(R"({"status":0,"result":{"itemDtoList":[{"objectType":2,"count":)") +
                             c.count + R"(,"mItem":{"itemId":55}}]}})");
        ASSERT_TRUE(request->sendToDistributionApi(1, 2, false));
        waitIdle();
        EXPECT_EQ(TUserItemDao::selectById(100001, 55).num, c.expected) << c.count;
    }
}

// The first reply has the id but no status and stores nothing. The second has the status 0 and
// does store a row, so what counts is that the key is there, not that its value is non-zero.
TEST_F(ConfigBeginnerLessonTest, GuideSeqReplyNeedsBothTutorialKeys) {
    server->setReply("mission/beginner-lesson/guideSeq", R"({"status":0,"result":{"tutorialId":130}})");
    ASSERT_TRUE(request->sendToGuideSeqApi(1, 1, false));
    waitIdle();
    EXPECT_FALSE(TTutorialDao::isById(100001, 130));
    server->setReply("mission/beginner-lesson/guideSeq",
                     R"({"status":0,"result":{"tutorialId":130,"tutorialStatus":0}})");
    ASSERT_TRUE(request->sendToGuideSeqApi(1, 1, false));
    waitIdle();
    ASSERT_TRUE(TTutorialDao::isById(100001, 130));
    EXPECT_EQ(TTutorialDao::selectById(100001, 130).tutorialStatus, 0);
}

// Only a hand-out received before (78 on the distribution) is read as an answer. Any other
// refusal reaches the screen as an error and leaves the lessons, the last hand-out and the
// tables as they were, so no screen books a grant the server refused.
TEST_F(ConfigBeginnerLessonTest, ARefusedLessonReplyIsAnErrorAndChangesNothing) {
    // Sets up a state worth losing through two good replies: lesson 4, grant 0, one item in the
    // list and three of item 55. Each refused reply below is measured against it.
    BeginnerLessonInfoRepository* lessons = BeginnerLessonInfoRepository::getInstance();
    server->setReply("mission/beginner-lesson/top", R"({"status":0,"result":{"beginnerLessonId":4}})");
    ASSERT_TRUE(request->sendTo(ConfigBeginnerLesson::API_LESSON_TOP.c_str(), 1, false));
    waitIdle();
    server->setReply(
        "mission/beginner-lesson/getDistributeItem",
        R"({"status":0,"result":{"itemDtoList":[{"objectType":2,"count":3,"mItem":{"itemId":55}}]}})");
    ASSERT_TRUE(request->sendToDistributionApi(1, 2, false));
    waitIdle();
    ASSERT_EQ(lessons->getItemGrantStatus(), 0);
    ASSERT_TRUE(lessons->hasDistributionInfoList());
    ASSERT_EQ(lessons->getBeginnerLessonId(), 4);

    // The tail of a reply, without the opening brace; the loop puts the brace and the status in
    // front. Its values differ from the stored ones (lesson 9 against 4, a tutorial row not there
    // yet), so anything taken from it would show.
    const std::string body = R"("result":{"beginnerLessonId":9,"tutorialId":130,"tutorialStatus":1,)"
                             R"("itemDtoList":[{"objectType":2,"count":3,"mItem":{"itemId":55}}]}})";
    struct Case {
        // A reference to one of the request class's static paths, which outlive this table.
        const std::string& path;
        int status;
    };
    // Status 78 is tried on the other three paths, where it has no special meaning, and the
    // distribution gets 50 instead. The distribution with 78 is left out because that pair is an
    // answer, not an error.
    const Case cases[] = {
        {ConfigBeginnerLesson::API_GET_DISTRIBUTION, 50}, {ConfigBeginnerLesson::API_LESSON_TOP, 78},
        {ConfigBeginnerLesson::API_LESSON_TOP, 50},       {ConfigBeginnerLesson::API_UPDATE_GUIDE_SEQ, 78},
        {ConfigBeginnerLesson::API_SELECT_REWARD, 78},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " " + std::to_string(c.status));
        server->setReply(c.path, R"({"status":)" + std::to_string(c.status) + "," + body);
        // Emptied for each case, so the last event is from this request and not from the one
        // before.
        listener.events.clear();
        ASSERT_TRUE(request->sendTo(c.path.c_str(), 1, false));
        waitIdle();
        // Stops the test here if nothing was reported, since back() on an empty vector is
        // undefined.
        ASSERT_FALSE(listener.events.empty());
        EXPECT_EQ(listener.events.back(), "error " + c.path);
        EXPECT_EQ(lessons->getBeginnerLessonId(), 4);
        EXPECT_EQ(lessons->getItemGrantStatus(), 0);
        EXPECT_TRUE(lessons->hasDistributionInfoList());
        // Still the three from the setup; one hand-out booked in error would make it 6.
        EXPECT_EQ(TUserItemDao::selectById(100001, 55).num, 3);
        EXPECT_FALSE(TTutorialDao::isById(100001, 130));
    }
}

// Ids may be numbers or text, and text is read up to the first character that is no digit, so
// "40x" gives 40. A missing member (gold) and a missing group (the area groups) both read as 0.
TEST(ConfigBeginnerLessonFixedIdTest, ReadsIdsAsNumbersOrTexts) {
    // The instance is shared, so ids from an earlier load are dropped first, and those of this
    // test are dropped at the end.
    ConfigBeginnerLessonFixedId::destroyInstance();
    ConfigBeginnerLessonFixedId* ids = ConfigBeginnerLessonFixedId::getInstance();
    ids->fromJSON(std::string(R"({"cardId":{"avi":"71","exTrainer":72},"questGroupId":{"lessonQuest":9001},)"
                              R"("keyQuestId":{"trainingKeyquestIdList":[5,6]},"areaId":{"road4":"40x"}})"));
    EXPECT_EQ(ids->getCardIds().avi, 71);
    EXPECT_EQ(ids->getCardIds().exTrainer, 72);
    EXPECT_EQ(ids->getCardIds().gold, 0);
    EXPECT_EQ(ids->getQuestGroupIds().lessonQuest, 9001);
    EXPECT_EQ(ids->getKeyquestIds(), (std::vector<int>{5, 6}));
    EXPECT_EQ(ids->getAreaIds().road4, 40);
    EXPECT_EQ(ids->getAreaGroupIds().arusutoria, 0);
    EXPECT_EQ(ConfigBeginnerLessonFixedId::getInstance(), ids);
    ConfigBeginnerLessonFixedId::destroyInstance();
}

} // namespace
