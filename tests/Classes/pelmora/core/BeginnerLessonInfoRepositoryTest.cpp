// The lesson repository: the current lesson from the player's tables, the guide cursor,
// the arrow steps, and the lesson and distribution replies.
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MBeginnerLessonGuideDao.h"
#include "Classes/pelmora/data/TBeginnerLessonDao.h"
#include "Classes/pelmora/data/TBeginnerLessonStatusDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/support/TestAccess.h"

namespace {

// The repository and the DAOs are reached through static calls and outlive a single test, so the
// fixture clears them both before and after. The helpers add rows through the DAOs, and a test
// then calls updateGuideInfo() or resetGuideDataByDb() to bring them into the repository.
class BeginnerLessonInfoRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformUtils::resetForTests();
        // Set after the reset so that it is the id in force during the test. It has to match the
        // accountId 100001 that the status and course rows carry.
        PlatformUtils::set64AccoutId("100001");
        clear();
    }
    void TearDown() override {
        clear();
        PlatformUtils::resetForTests();
    }
    // Covers the repository and the three lesson DAOs. A test that fills another DAO has to drop
    // it itself, as the voice test does.
    static void clear() {
        BeginnerLessonInfoRepository::destroyInstance();
        MBeginnerLessonGuideDao::destroyInstance();
        TBeginnerLessonDao::destroyInstance();
        TBeginnerLessonStatusDao::destroyInstance();
    }
    static void guide(int lesson, int seq, const std::string& scene, int type = 1, int allCase = 0) {
        MBeginnerLessonGuide row;
        row.beginnerLessonId = lesson;
        row.seq = seq;
        row.sceneId = scene;
        row.guideType = type;
        // Derived from the step number so that a found row can be recognised by its content: step
        // 1 carries 100, step 7 carries 700.
        row.guideParam = seq * 100;
        row.dispAllCaseFlag = allCase;
        MBeginnerLessonGuideDao::updateEntity(row);
    }
    static void lessonRow(int lesson, int status, int guideSeq = 0) {
        TBeginnerLessonStatus row;
        row.accountId = 100001;
        row.lessonId = lesson;
        row.lessonStatus = static_cast<LessonStatus>(status);
        row.guideSeq = guideSeq;
        TBeginnerLessonStatusDao::updateEntity(row);
    }
    // Asked for anew on each use, because clear() destroys the instance and a kept pointer would
    // then dangle.
    static BeginnerLessonInfoRepository* repo() { return BeginnerLessonInfoRepository::getInstance(); }
};

// A lookup returns the next step for the scene after the cursor and moves the cursor there. From 0
// the top page gives step 1, then step 3, which puts step 2 out of reach until the cursor is set
// back.
TEST_F(BeginnerLessonInfoRepositoryTest, TheCursorOnlyMovesForward) {
    guide(2, 1, "SCENE_TOP_PAGE");
    guide(2, 2, "SCENE_GACHA_TOP");
    guide(2, 3, "SCENE_TOP_PAGE");
    guide(3, 1, "SCENE_GACHA_TOP");
    testsupport::TestAccess::setLesson(*repo(), 2, 0);
    repo()->updateGuideInfo();
    // Four rows were added, but the one for lesson 3 is left out because the current lesson is 2.
    ASSERT_EQ(repo()->getLessonGuideInfoList().size(), 3u);

    auto first = repo()->findNowTargetGuideInfo("SCENE_TOP_PAGE", false);
    EXPECT_EQ(first.seq, 1);
    EXPECT_EQ(first.guideParam, 100);
    EXPECT_EQ(repo()->findNowTargetGuideInfo("SCENE_TOP_PAGE", false).seq, 3);
    EXPECT_EQ(repo()->getGuidedSeq(), 3);
    // The cursor passed step 2.
    EXPECT_TRUE(repo()->findNowTargetGuideInfo("SCENE_GACHA_TOP", false).isEmpty());
    EXPECT_EQ(repo()->getGuidedSeq(), 3);
    // Setting the cursor back to 1 makes step 2 a later step again, so the same lookup that just
    // came back empty now finds it.
    repo()->setGuidedSeq(1);
    EXPECT_EQ(repo()->findNowTargetGuideInfo("SCENE_GACHA_TOP", false).seq, 2);
}

TEST_F(BeginnerLessonInfoRepositoryTest, AllCaseStepsAndArrowSeq) {
    guide(4, 1, "SCENE_QUEST_LIST", 1, 0);
    guide(4, 2, "SCENE_QUEST_LIST", 2, 1);
    guide(4, 7, "SCENE_QUEST_LIST", 2, 0);
    testsupport::TestAccess::setLesson(*repo(), 4, 0);
    repo()->updateGuideInfo();
    EXPECT_TRUE(repo()->hasAllCaseDispGuide());
    // With true, step 1 is passed over because its all-case flag is 0, and step 2 is the first
    // that qualifies. The repeat finds nothing, since step 7 has no flag either.
    EXPECT_EQ(repo()->findNowTargetGuideInfo("SCENE_QUEST_LIST", true).seq, 2);
    EXPECT_TRUE(repo()->findNowTargetGuideInfo("SCENE_QUEST_LIST", true).isEmpty());
    EXPECT_EQ(repo()->getGuideArrowSeq(4, "SCENE_QUEST_LIST"), 7);
    // A scene without a guide row gives -1, which cannot be confused with a step number used here.
    EXPECT_EQ(repo()->getGuideArrowSeq(4, "SCENE_TOP_PAGE"), -1);
    // A finished lesson has no all-case guide.
    testsupport::TestAccess::setLesson(*repo(), 4, 2);
    // The guide data has to be rebuilt after the status changes to 2, before the all-case question
    // is asked again.
    repo()->updateGuideInfo();
    EXPECT_FALSE(repo()->hasAllCaseDispGuide());
}

// Each case starts from lesson 5 and cursor 7, values that no other outcome produces, so "left
// alone" can be told from "set to 0". Statuses 1 and 2 are passed over: with lessons 1, 2 and 3 at
// 1, 0 and 0, lesson 2 is chosen.
TEST_F(BeginnerLessonInfoRepositoryTest, LoginPicksTheFirstOpenLesson) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> rows; // lesson id, status
        int lesson, seq;
    };
    std::vector<std::pair<int, int>> allDone, nineDone;
    for (int i = 1; i <= 10; ++i)
        allDone.push_back({i, 2});
    for (int i = 1; i <= 9; ++i)
        nineDone.push_back({i, 2});
    const Case cases[] = {
        {"none", {}, 0, 0},
        {"second open", {{1, 1}, {2, 0}, {3, 0}}, 2, 20},
        {"all done", allDone, 10, 100},
        {"nine done", nineDone, 5, 7}, // unchanged from before
    };
    for (const Case& c : cases) {
        // Rows from the previous case must go first. The tenth row of "all done" would otherwise
        // remain and turn "nine done" into the same case.
        TBeginnerLessonStatusDao::destroyInstance();
        testsupport::TestAccess::setLesson(*repo(), 5, 0);
        repo()->setGuidedSeq(7);
        // The row's guide step is ten times its lesson id, so the expected cursor shows which row
        // it came from: lesson 2 gives 20 and lesson 10 gives 100.
        for (auto [lesson, status] : c.rows)
            lessonRow(lesson, status, lesson * 10);
        repo()->resetGuideDataByDb();
        EXPECT_EQ(repo()->getBeginnerLessonId(), c.lesson) << c.name;
        EXPECT_EQ(repo()->getGuidedSeq(), c.seq) << c.name;
    }
    // The total status comes from the course row in a separate table, not from the lesson rows
    // still present from the last case.
    TBeginnerLesson course;
    course.accountId = 100001;
    course.lessonStatus = static_cast<LessonStatus>(1);
    TBeginnerLessonDao::updateEntity(course);
    repo()->resetGuideDataByDb();
    EXPECT_EQ(repo()->getTotalLessonStatus(), 1);
}

TEST_F(BeginnerLessonInfoRepositoryTest, LessonTopAndDistributionReplies) {
    engine::ValueMap result;
    result["beginnerLessonId"] = engine::Value(3);
    result["lessonTitle"] = engine::Value("t");
    engine::ValueMap reply{{"result", engine::Value(result)}};
    repo()->setupLessonInfo(reply);
    EXPECT_EQ(repo()->getBeginnerLessonId(), 3);
    EXPECT_TRUE(repo()->getAllLessonRewardReceiveFlg()) << "no lessonStatus in the reply";
    // A reply without distributions still leaves one blank entry in the list. The list's size is
    // therefore no test for content, and hasDistributionInfoList() has to be asked.
    EXPECT_FALSE(repo()->hasDistributionInfoList()) << "one empty entry";
    EXPECT_EQ(repo()->getDistributionInfoList().size(), 1u);

    // The long form of an entry, with the id as text inside a nested object. The card entry below
    // uses the short keys "o", "c" and "i", and both forms may stand in one list.
    engine::ValueMap item{{"objectType", engine::Value(2)},
                          {"count", engine::Value(3)},
                          {"mItem", engine::Value(engine::ValueMap{{"itemId", engine::Value("55")}})}};
    engine::ValueMap card{{"o", engine::Value(1)}, {"c", engine::Value(1)}, {"i", engine::Value(46)}};
    repo()->updateDistributionInfo({engine::Value(item), engine::Value(card)});
    ASSERT_TRUE(repo()->hasDistributionInfoList());
    auto list = repo()->getDistributionInfoList();
    // Two and not three: the new list replaces the blank entry left by the lesson reply.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].objectId, 55);
    EXPECT_EQ(list[0].count, 3);
    EXPECT_EQ(list[1].objectType, 1);
    EXPECT_EQ(list[1].objectId, 46);

    // A reply without "result" changes nothing.
    repo()->setupLessonInfo({});
    EXPECT_EQ(repo()->getBeginnerLessonId(), 3);
}

// Counts are clamped to the int range, so 1e12 becomes INT_MAX and -1e12 becomes INT_MIN. Ids keep
// 64 bits: 4294967297 is 2^32 + 1 and would shrink to 1 if cut to 32 bits.
TEST_F(BeginnerLessonInfoRepositoryTest, DistributionNumbersKeepTheirRangeAndIdsTheirSixtyFourBits) {
    struct Case {
        const char* what;
        engine::ValueMap entry;
        std::int64_t objectId;
        int count;
    };
    const Case cases[] = {
        {"a card id past 32 bits",
         {{"objectType", engine::Value(1)},
          {"count", engine::Value(1e12)},
          {"mCard", engine::Value(engine::ValueMap{{"cardId", engine::Value("3000000001")}})}},
         3000000001LL,
         INT_MAX},
        {"a short entry's id past 32 bits",
         {{"o", engine::Value(2)}, {"c", engine::Value(-1e12)}, {"i", engine::Value(4294967297.0)}},
         4294967297LL,
         INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The repository is not reset between cases, so the size check that follows also shows
        // that an update replaces the earlier list.
        repo()->updateDistributionInfo({engine::Value(c.entry)});
        const auto list = repo()->getDistributionInfoList();
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].objectId, c.objectId);
        EXPECT_EQ(list[0].count, c.count);
    }
}

// A whole lesson-top reply: the voices from their rows (a missing one gives empty texts and
// 0), the missions, the first reward only, a lesson status that clears the all-lesson flag, the
// card row of a distribution from either holder, and a grant status that a later reply without
// one puts back to 0.
TEST_F(BeginnerLessonInfoRepositoryTest, AWholeLessonTopReply) {
    // Voice 71 gets a row and voice 72 does not, so the left card shows the filled result and the
    // right card the missing one.
    MVoice voice;
    voice.voiceId = 71;
    voice.voiceText = "hello";
    voice.voiceFileId = "v71";
    voice.charaFaceId = 4;
    MVoiceDao::updateEntity(voice);
    using V = engine::Value;
    using M = engine::ValueMap;
    // Builds the same card entry under a key chosen by the caller. The differing user card ids,
    // 901 and 902, show later that both keys were read and that the order was kept.
    const auto cardEntry = [](const char* holder, const char* userCardId) {
        return V(M{{"objectType", V(1)},
                   {"count", V(1)},
                   {holder, V(M{{"tUserCard", V(M{{"userCardId", V(userCardId)}, {"cardId", V("8")}})}})}});
    };
    M result{{"beginnerLessonId", V(2)},
             {"leftCardVoiceId", V("71")},
             {"rightCardVoiceId", V("72")},
             {"lessonStatus", V(1)},
             {"itemGrantStatus", V(2)},
             {"missionInforDtoList", V(engine::ValueVector{V(M{{"seq", V(1)}, {"message", V("m1")}}),
                                                           V(M{{"seq", V(2)}, {"message", V("m2")}})})},
             {"rewardDtoList", V(engine::ValueVector{V(M{{"i", V("5")}, {"o", V(2)}, {"c", V(3)}}),
                                                     V(M{{"i", V("6")}, {"o", V(1)}, {"c", V(9)}})})},
             {"distributeDtoList",
              V(engine::ValueVector{cardEntry("cardGameObject", "901"), cardEntry("card", "902")})}};
    repo()->setupLessonInfo(M{{"result", V(result)}});
    EXPECT_EQ(repo()->getLeftCardVoiceText(), "hello");
    EXPECT_EQ(repo()->getLeftCardVoiceFileId(), "v71");
    EXPECT_EQ(repo()->getLeftCardCharaFaceId(), 4);
    EXPECT_EQ(repo()->getRightCardVoiceText(), "");
    EXPECT_EQ(repo()->getRightCardVoiceFileId(), "");
    EXPECT_EQ(repo()->getRightCardCharaFaceId(), 0);
    ASSERT_EQ(repo()->getMissionInfoList().size(), 2u);
    EXPECT_EQ(repo()->getMissionInfoList()[1].message, "m2");
    // The second reward in the reply has id 6 and count 9, so 5 and 3 can come from the first
    // entry alone.
    EXPECT_EQ(repo()->getRewardInfo().objectId, 5);
    EXPECT_EQ(repo()->getRewardInfo().count, 3);
    EXPECT_FALSE(repo()->getAllLessonRewardReceiveFlg());
    EXPECT_EQ(repo()->getItemGrantStatus(), 2);
    const auto list = repo()->getDistributionInfoList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].card.userCardId, 901);
    EXPECT_EQ(list[1].card.userCardId, 902);

    // Sends the same reply again without this one key, so the change from 2 to 0 can come from its
    // absence alone.
    result.erase("itemGrantStatus");
    repo()->setupLessonInfo(M{{"result", V(result)}});
    EXPECT_EQ(repo()->getItemGrantStatus(), 0);
    // The fixture's clear() does not cover this DAO, so the voice row is dropped here to keep it
    // from later tests.
    MVoiceDao::destroyInstance();
}

} // namespace
