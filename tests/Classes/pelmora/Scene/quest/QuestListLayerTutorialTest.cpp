// The quest list's section tutorials on the main-road account.
#include <gtest/gtest.h>

#include <chrono>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/quest/QuestListLayer.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "tests/Classes/pelmora/Scene/quest/QuestScreenFixture.h"

namespace {

using namespace std::chrono_literals;
using questscreen::topLayer;

class QuestListTutorialTest : public questscreen::QuestScreenFixture {
protected:
    QuestListLayer* openList() {
        ConfigQuest* quest = ConfigQuest::getInstance();
        quest->areaGroupId = 1;
        quest->selectAreaId = 1;
        app->changeSceneExec(
            SceneBuildInfo(SCENE_QUEST_LIST, new QuestListLayerParameter(SCENE_QUEST_MAP_DETAIL, 1, false)));
        if (!pumpUntil(
                [&] {
                    return topLayer<QuestListLayer>() && idle() &&
                           topLayer<QuestListLayer>()->_isBackKeyEnabled;
                },
                10s))
            return nullptr;
        return topLayer<QuestListLayer>();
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
    ASSERT_FALSE(table->isListItemMoving());
    table->setListItemVisible(false);
    list->showList();
    ASSERT_TRUE(table->isListItemMoving());

    list->setTakeWalkSectionParts();
    auto* parts =
        dynamic_cast<TutorialMessageParts*>(list->getChildByTag(TutorialMessageParts::kSectionTutorialTag));
    ASSERT_NE(parts, nullptr);
    EXPECT_EQ(parts->getSectionTutorialId(), 0) << "not while the rows slide";
    frames(1);
    EXPECT_EQ(parts->getSectionTutorialId(), 0);
    ASSERT_TRUE(pumpUntil([&] { return !table->isListItemMoving(); }, 3s));
    frames(2);
    ASSERT_EQ(list->getChildByTag(TutorialMessageParts::kSectionTutorialTag), parts);
    EXPECT_EQ(parts->getSectionTutorialId(), QuestListLayer::kTakeWalkTutorialId);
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
    ASSERT_TRUE(table->isListItemMoving());

    list->setScoreAttackSectionParts();
    auto* parts =
        dynamic_cast<TutorialMessageParts*>(list->getChildByTag(TutorialMessageParts::kSectionTutorialTag));
    ASSERT_NE(parts, nullptr);
    EXPECT_TRUE(list->isScheduled("waitTableViewIn"));
    EXPECT_FALSE(list->isScheduled("checkScrollEnd")) << "no scroll while the rows slide";
    ASSERT_TRUE(pumpUntil([&] { return !table->isListItemMoving(); }, 3s));
    ASSERT_TRUE(pumpUntil([&] { return !list->isScheduled("waitTableViewIn"); }, 1s));
    // Then the scroll to the row, and the messages once it stands.
    ASSERT_TRUE(pumpUntil([&] { return parts->getSectionTutorialId() != 0; }, 3s));
    EXPECT_EQ(list->getChildByTag(TutorialMessageParts::kSectionTutorialTag), parts);
    EXPECT_EQ(overlays(list), 1);
}

} // namespace
