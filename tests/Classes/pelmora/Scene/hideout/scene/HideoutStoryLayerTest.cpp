// The hideout story list: rows by the level that releases them, the released and unread
// marks, opening a story in the reader, and the scroll position the back road forgets.
#include "Classes/pelmora/Scene/hideout/scene/HideoutStoryLayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/data/MDearnessStoryRewardDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/RecordedScreenFixture.h"

namespace {

using StoryTestBase = screenrecord::RecordedScreenTest<ScenarioSecondLayerParameter>;

// Stories are put in the tables with story() before open() builds the layer. The base's manager
// member keeps the scene changes asked for, which is how the tests see whether a press led to the
// reader.
class HideoutStoryLayerTest : public StoryTestBase {
protected:
    void SetUp() override {
        StoryTestBase::SetUp();
        TAccountHideout hideout;
        hideout.accountId = 100001;
        hideout.setCharacterId = "c001";
        // Stories are released by this account-wide total, so a story needing level 5 is released
        // and one needing level 9 is not.
        hideout.totalDearnessLevel = 5;
        TAccountHideoutDao::updateEntity(hideout);
        // The static position survives the layer; clearing it makes a valid one later in a test
        // provably that test's own.
        HideoutStoryLayer::keptScrollPosition = HideoutListScrollPosition{};
    }
    void TearDown() override {
        if (layer) layer->removeFromParent();
        layer = nullptr;
        HideoutStoryLayer::keptScrollPosition = HideoutListScrollPosition{};
        StoryTestBase::TearDown();
    }
    // Writes the reward row and the title row that share one storyId. The storyId is ten times the
    // reward id, so story(1, ...) gives story 10 and a mix-up of the two ids would show in a test.
    static void story(std::int64_t id, int level, const char* open, bool read) {
        MDearnessStoryReward row;
        row.dearnessStoryRewardId = id;
        row.storyId = id * 10;
        row.needTotalDearnessLevel = level;
        row.openDate = open;
        MDearnessStoryRewardDao::updateEntity(row);
        MStory title;
        title.storyId = id * 10;
        title.storyTitle = "story " + std::to_string(id);
        MStoryDao::updateEntity(title);
        // A read story gets a status row for the account; an unread one gets no row at all, so the
        // new mark has to appear when the status is missing.
        if (read) {
            TStoryStatus status;
            status.accountId = 100001;
            status.storyId = id * 10;
            status.playStatus = 2;
            TStoryStatusDao::updateEntity(status);
        }
    }
    // The idle wait and the three frames give the list time to create its cells, which cells()
    // then collects from the node tree.
    HideoutStoryLayer* open() {
        layer = HideoutStoryLayer::createFromCcb();
        if (!layer) return nullptr;
        addToScene(layer);
        waitIdle();
        frames(3);
        return layer;
    }
    // Collects the cells in tree order, which need not be the row order, so callers match a cell
    // by its data and not by its position.
    std::vector<HideoutStoryCell*> cells() {
        std::vector<HideoutStoryCell*> found;
        std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            if (auto* cell = dynamic_cast<HideoutStoryCell*>(node)) found.push_back(cell);
            for (engine::Node* child : node->getChildren())
                walk(child);
        };
        if (layer) walk(layer);
        return found;
    }

    HideoutStoryLayer* layer = nullptr;
};

// The total level is 5. Sorted by needed level the rows are story 20 (level 2), 10 (level 5) and
// 30 (level 9). The fourth story needs only level 1 but opens in 2100, so it gets no row at all,
// while the unreleased story 30 keeps a greyed one.
TEST_F(HideoutStoryLayerTest, RowsByReleaseLevelWithTheirMarks) {
    story(1, 5, "", true);                     // released at exactly the total level, read
    story(2, 2, "", false);                    // released, unread
    story(3, 9, "", false);                    // not released
    story(4, 1, "2100-01-01 00:00:00", false); // not open yet
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(layer->listView, nullptr);
    struct Expect {
        std::int64_t storyId;
        bool released, newMark;
    };
    const std::vector<Expect> expected{{20, true, true}, {10, true, false}, {30, false, false}};
    const auto& rows = layer->listView->getRows();
    // The sizes must agree before the loop, because it indexes the expected rows by the position
    // in the actual ones.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->storyId, expected[i].storyId) << i;
    const std::vector<HideoutStoryCell*> shown = cells();
    ASSERT_EQ(shown.size(), expected.size());
    for (HideoutStoryCell* cell : shown) {
        const auto& data = cell->getData();
        ASSERT_TRUE(data);
        // Finds the expectation by storyId, since the order of the cells in the tree is not relied
        // on.
        const auto it = std::find_if(expected.begin(), expected.end(),
                                     [&](const Expect& e) { return e.storyId == data->storyId; });
        ASSERT_NE(it, expected.end());
        SCOPED_TRACE(data->storyId);
        EXPECT_EQ(cell->getObject("ccb_new")->isVisible(), it->newMark);
        EXPECT_EQ(cell->getObject("_grayoutNode")->isVisible(), !it->released);
        EXPECT_EQ(cell->getObject("_titleLabel")->isVisible(), it->released);
        auto* button = dynamic_cast<engine::ControlButton*>(cell->getObject("_readButton"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isEnabled(), it->released);
        // An unreleased story's button does nothing even when pressed.
        cell->pressedRead(nullptr, PartsBase::kTouchUpInside);
        // The press goes straight to the handler and bypasses the disabled button, so the handler
        // itself must refuse an unreleased story.
        EXPECT_EQ(manager->types.size(), it->released ? 1u : 0u);
        // Emptied for each cell, so that the count above belongs to one press alone.
        manager->types.clear();
    }
}

TEST_F(HideoutStoryLayerTest, OpeningAStoryGoesToTheReaderAndBackForgetsThePosition) {
    story(1, 1, "", false);
    // Values other than 0, so that the zeros checked below can only come from opening the story.
    ConfigQuest::getInstance()->questId = 77;
    ConfigQuest::getInstance()->areaId = 5;
    ASSERT_NE(open(), nullptr);
    const std::vector<HideoutStoryCell*> shown = cells();
    ASSERT_EQ(shown.size(), 1u);
    shown[0]->pressedRead(nullptr, PartsBase::kTouchUpInside);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_SCENARIO_SECOND_TOP});
    // The reader receives the storyId 10, not the reward id 1, and is told to return to this list
    // afterwards.
    EXPECT_EQ(manager->last.storyId, 10);
    EXPECT_EQ(manager->last.nextSceneType, SCENE_HIDEOUT_STORY);
    EXPECT_EQ(ConfigQuest::getInstance()->questId, 0);
    EXPECT_EQ(ConfigQuest::getInstance()->areaId, 0);
    // Going to the reader keeps the position for the return, whereas the back key below clears it.
    // Both halves need this order: the position has to be valid first for the clearing to be seen.
    EXPECT_TRUE(HideoutStoryLayer::keptScrollPosition.valid);

    layer->keyBackClicked(nullptr);
    EXPECT_FALSE(layer->isTouchEnabledNow());
    EXPECT_FALSE(HideoutStoryLayer::keptScrollPosition.valid);
    // The touch guard is hidden even though the layer itself has stopped taking touches; the
    // actual leaving waits in afterCaptionHideAction.
    EXPECT_FALSE(layer->getObject("_touchGuard")->isVisible());
    EXPECT_TRUE(static_cast<bool>(layer->afterCaptionHideAction));
}

// The single story is not open until 2100, so there are no rows and no list view. The level label
// belongs to the frame and still shows the total of 5 from SetUp.
TEST_F(HideoutStoryLayerTest, NoEnabledStoryShowsTheFrameOnly) {
    story(1, 1, "2100-01-01 00:00:00", false);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(layer->listView, nullptr);
    auto* level = dynamic_cast<engine::Label*>(layer->getObject("_levelLabel"));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getString(), "Total Lv.5");
}

} // namespace
