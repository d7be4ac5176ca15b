// The quest list's section tutorials on the main-road account.
#include <gtest/gtest.h>

#include <chrono>

#include "Classes/pelmora/Config/ConfigBeginnerLessonFixedId.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/quest/QuestListLayer.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/parts/common/LoadingLayerModule.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/quest/QuestListItem.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/ui/TableViewCell.h"
#include "tests/Classes/pelmora/Scene/quest/QuestScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;
using questscreen::topLayer;

class QuestListTutorialTest : public questscreen::QuestScreenFixture {
protected:
    QuestListLayer* openList(int page = 1) {
        ConfigQuest* quest = ConfigQuest::getInstance();
        quest->areaGroupId = 1;
        quest->selectAreaId = 1;
        app->changeSceneExec(SceneBuildInfo(
            SCENE_QUEST_LIST, new QuestListLayerParameter(SCENE_QUEST_MAP_DETAIL, page, false)));
        if (!pumpUntil(
                [&] {
                    return topLayer<QuestListLayer>() && idle() &&
                           topLayer<QuestListLayer>()->_isBackKeyEnabled;
                },
                10s))
            return nullptr;
        return topLayer<QuestListLayer>();
    }
    static bool coverShown(PelmoraCoreLayer* layer) {
        LoadingLayerModule* m = layer->getLoadingLayerModule();
        return testsupport::TestAccess::coverUpOf(m);
    }
    static int overlays(QuestListLayer* list) {
        int n = 0;
        for (engine::Node* child : list->getChildren())
            if (child->getTag() == TutorialMessageParts::kSectionTutorialTag) ++n;
        return n;
    }
};

// The walk's messages start only once the rows have slid in, and only once.
TEST_F(QuestListTutorialTest, TheWalkMessagesWaitForTheRowsToSlideIn) {
    reachHome({SCENE_QUEST_MEMBER, SCENE_SUPPORTER_EDIT});
    QuestListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    PelmoraTableView* table = list->getQuestTable();
    ASSERT_NE(table, nullptr);
    ASSERT_GT(list->getCellList().size(), 0u);
    frames(60);
    ASSERT_FALSE(table->listItemMoving);
    table->setListItemVisible(false);
    list->showList();
    ASSERT_TRUE(table->listItemMoving);

    list->setTakeWalkSectionParts();
    auto* parts =
        dynamic_cast<TutorialMessageParts*>(list->getChildByTag(TutorialMessageParts::kSectionTutorialTag));
    ASSERT_NE(parts, nullptr);
    EXPECT_EQ(parts->getSectionTutorialId(), 0) << "not while the rows slide";
    frames(1);
    EXPECT_EQ(parts->getSectionTutorialId(), 0);
    ASSERT_TRUE(pumpUntil([&] { return !table->listItemMoving; }, 3s));
    frames(2);
    ASSERT_EQ(list->getChildByTag(TutorialMessageParts::kSectionTutorialTag), parts);
    EXPECT_EQ(parts->getSectionTutorialId(), 147);
    EXPECT_EQ(overlays(list), 1);
}

// The score-attack messages scroll the list to their row only once the rows have slid in.
TEST_F(QuestListTutorialTest, TheScoreAttackMessagesWaitForTheRowsToSlideIn) {
    reachHome({SCENE_QUEST_MEMBER, SCENE_SUPPORTER_EDIT});
    QuestListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    PelmoraTableView* table = list->getQuestTable();
    ASSERT_NE(table, nullptr);
    ASSERT_GT(list->getCellList().size(), 0u);
    frames(60);
    table->setListItemVisible(false);
    list->showList();
    ASSERT_TRUE(table->listItemMoving);

    list->setScoreAttackSectionParts();
    auto* parts =
        dynamic_cast<TutorialMessageParts*>(list->getChildByTag(TutorialMessageParts::kSectionTutorialTag));
    ASSERT_NE(parts, nullptr);
    EXPECT_TRUE(list->isScheduled("waitTableViewIn"));
    EXPECT_FALSE(list->isScheduled("checkScrollEnd")) << "no scroll while the rows slide";
    ASSERT_TRUE(pumpUntil([&] { return !table->listItemMoving; }, 3s));
    ASSERT_TRUE(pumpUntil([&] { return !list->isScheduled("waitTableViewIn"); }, 1s));
    // Then the scroll to the row, and the messages once it stands.
    ASSERT_TRUE(pumpUntil([&] { return parts->getSectionTutorialId() != 0; }, 3s));
    EXPECT_EQ(list->getChildByTag(TutorialMessageParts::kSectionTutorialTag), parts);
    EXPECT_EQ(overlays(list), 1);
}

// A lesson in progress starts only in its own area (lessons 1 and 2) or on its key quest's
// list (lesson 9); otherwise the list goes on to its section tutorials.
TEST_F(QuestListTutorialTest, ALessonStartsOnlyWhereItIsDue) {
    reachHome({SCENE_QUEST_MEMBER, SCENE_SUPPORTER_EDIT});
    QuestListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    const std::int64_t here = list->_areaId;
    const struct {
        int lesson;
        std::int64_t lessonArea; // the lesson's own area for lessons 1 and 2
        bool due;
    } cases[] = {{1, here + 1, false}, {2, here + 1, false}, {9, here, false}, {2, here, true}};
    BeginnerLessonInfoRepository* lessons = BeginnerLessonInfoRepository::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lesson);
        engine::ValueMap areas{{"startingForest", engine::Value(c.lesson == 1 ? c.lessonArea : 0)},
                               {"arusutoriaDowntown", engine::Value(c.lesson == 2 ? c.lessonArea : 0)}};
        engine::ValueMap groups{{"arusutoria", engine::Value(ConfigQuest::getInstance()->areaGroupId)}};
        ConfigBeginnerLessonFixedId::getInstance()->setup(
            engine::ValueMap{{"areaId", engine::Value(areas)}, {"areaGroupId", engine::Value(groups)}});
        testsupport::TestAccess::setLesson(*lessons, c.lesson, 0);
        lessons->setNowGuidingFlg(true);
        list->checkActionAfterPopup();
        EXPECT_EQ(list->_lessonParts != nullptr, c.due);
    }
    frames(2);
    BeginnerLessonInfoRepository::destroyInstance();
    ConfigBeginnerLessonFixedId::destroyInstance();
}

// A map tutorial in a country whose area story is unread sends the player to the title to
// read it; once read, the arrow goes up and the tutorial is recorded as finished.
TEST_F(QuestListTutorialTest, AnUnreadAreaStoryTurnsTheMapTutorialIntoTheTitlePopup) {
    reachHome({SCENE_QUEST_MEMBER, SCENE_SUPPORTER_EDIT});
    QuestListLayer* list = openList();
    ASSERT_NE(list, nullptr);
    MStory story;
    story.storyId = 990001;
    MStoryDao::updateEntity(story);
    MAreaGroup country = MAreaGroupDao::selectById(ConfigQuest::getInstance()->areaGroupId);
    ASSERT_NE(country.areaGroupId, 0);
    country.playStoryId = story.storyId;
    country.storyStartDate = "2000-01-01 00:00:00";
    country.storyEndDate = "2099-12-31 00:00:00";
    MAreaGroupDao::updateEntity(country);
    MTutorial tutorial;
    tutorial.tutorialId = 990;
    tutorial.tutorialType = 4;
    MTutorialDao::updateEntity(tutorial);
    const int finished = count("tutorial/exec/finish");

    list->setupSectionTutorialFromMap(tutorial.tutorialId);
    ASSERT_NE(list->getCurrentPopup(), nullptr);
    EXPECT_EQ(list->getCurrentPopup()->getName(), "popup_move_title");
    EXPECT_EQ(list->getChildByTag(TutorialMessageParts::kSectionTutorialTag), nullptr);
    frames(10);
    EXPECT_EQ(count("tutorial/exec/finish"), finished) << "not recorded while the story waits";

    list->hidePopup(false);
    TStoryStatus read;
    read.accountId = PlatformUtils::getAccountId<long long>();
    read.storyId = story.storyId;
    read.playStatus = 2;
    TStoryStatusDao::updateEntity(read);
    list->setupSectionTutorialFromMap(tutorial.tutorialId);
    EXPECT_NE(list->getChildByTag(TutorialMessageParts::kSectionTutorialTag), nullptr);
    EXPECT_TRUE(pumpUntil([&] { return count("tutorial/exec/finish") == finished + 1; }, 3s));
}

// Transport failures: the badge ranking's connecting cover and a section tutorial's overlay
// do not stay over the list once the error popup has come.
TEST_F(QuestListTutorialTest, AFailedBadgeRankingTakesItsCoverAway) {
    reachHome({SCENE_QUEST_MEMBER, SCENE_SUPPORTER_EDIT});
    QuestListLayer* list = openList(0); // the quests' page
    ASSERT_NE(list, nullptr);
    frames(60);
    ASSERT_FALSE(coverShown(list));

    server->setReply("quest/play/areaBadgeRankingInfo", "", 500);
    engine::TableViewCell* cell = list->getQuestTable()->cellAtIndex(0);
    auto* item = cell ? dynamic_cast<QuestListItem*>(cell->getChildByTag(QuestListLayer::kItemTag)) : nullptr;
    ASSERT_NE(item, nullptr);
    const int asked = count("quest/play/areaBadgeRankingInfo");
    ASSERT_EQ(list->_pageState, 0);
    ASSERT_EQ(list->_badgeRankingInfo, nullptr);
    testsupport::TestAccess::tapBadgeDetail(*list, item);
    // Before any frame: the failure can reach the screen only on a frame, however fast it comes.
    EXPECT_TRUE(coverShown(list));
    ASSERT_TRUE(pumpUntil([&] { return count("quest/play/areaBadgeRankingInfo") > asked; }, 5s));
    // The server has the request before the screen has its failure: wait for the answer.
    EXPECT_TRUE(pumpUntil([&] { return !coverShown(list); }, 5s));
}

TEST_F(QuestListTutorialTest, AFailedTutorialFinishTakesItsOverlayAway) {
    reachHome({SCENE_QUEST_MEMBER, SCENE_SUPPORTER_EDIT});
    QuestListLayer* list = openList(0);
    ASSERT_NE(list, nullptr);
    frames(60);
    server->setReply("tutorial/exec/finish", "", 500);
    MTutorial walk;
    walk.tutorialId = 147;
    MTutorialDao::updateEntity(walk);
    ASSERT_NE(testsupport::TestAccess::addSectionParts(*list, true), nullptr);
    ASSERT_EQ(overlays(list), 1);
    const int finished = count("tutorial/exec/finish");
    ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(147, list);
    ASSERT_TRUE(pumpUntil([&] { return count("tutorial/exec/finish") > finished; }, 5s));
    // The server has the request before the screen has its failure: wait for the answer.
    EXPECT_TRUE(pumpUntil([&] { return overlays(list) == 0; }, 5s));
}

} // namespace
