/*
 * Presses the result cell's OK button and checks which scene it opens, then sends touches on and
 * beside the button to see which ones the cell claims. The target depends on the scene id given to
 * the cell, on the quest id and new-clear flag held in the ConfigQuest singleton, and on the after
 * story named by the quest's master row, so these are set before the button is pressed. The touch
 * tests need the cell to be in the running scene, because its listener works only there.
 */
#include "Classes/pelmora/parts/gacha/others/GachaCellResultOk.h"

#include <gtest/gtest.h>

#include <vector>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Input.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/gacha/GachaFixture.h"

class GachaCellResultOkTest : public GachaFixture {
protected:
    void SetUp() override {
        GachaFixture::SetUp();
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader(
            "GachaCellResultOk", BaseNodeLoader<GachaCellResultOk>::loader());
    }
    GachaCellResultOk* makeCell() {
        auto* cell = dynamic_cast<GachaCellResultOk*>(PartsBase::loadUI(GachaCellResultOk::kLayout));
        if (cell) scene->addChild(cell);
        return cell;
    }
};

// OK is pressed twice in every case and must open one scene: the first press disables the button
// and the second is ignored.
TEST_F(GachaCellResultOkTest, OkOpensItsSceneOrTheAfterStoryOnce) {
    // The after story can be played only for a quest that names one, so quest 301 gets a story id;
    // ConfigQuest points to the same quest below.
    MQuest quest;
    quest.questId = 301;
    quest.questAfterStoryId = 9001;
    MQuestDao::updateEntity(quest);
    struct Case {
        const char* name;
        int next; // 0: never given
        bool newClear;
        int opened;
    } cases[] = {
        {"default home", 0, false, SCENE_TOP_PAGE},
        {"quest list without a new clear", SCENE_QUEST_LIST, false, SCENE_QUEST_LIST},
        {"quest list after a new clear plays the story", SCENE_QUEST_LIST, true, SCENE_SCENARIO_PLAY_TOP},
        {"another screen ignores the story", 53, true, 53},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scenes.changes.clear();
        // ConfigQuest is shared by the passes, so the quest and its flag are set anew; otherwise a
        // new clear from one case could change the target of the next.
        ConfigQuest::getInstance()->questId = 301;
        ConfigQuest::getInstance()->setQuestNewClear(c.newClear);
        GachaCellResultOk* cell = makeCell();
        ASSERT_NE(cell, nullptr);
        // With 0 the call is skipped altogether, which tests the cell's built-in target, the top
        // page.
        if (c.next) cell->setDispData(nullptr, c.next, nullptr);
        cell->invokeButtonEvent("btn_ok");
        cell->invokeButtonEvent("btn_ok");
        EXPECT_EQ(scenes.changes, std::vector<int>{c.opened});
        EXPECT_FALSE(cell->getBtnEnable("btn_ok"));
        EXPECT_EQ(cell->getText("txt_ok"), "OK");
    }
}

// The cell's one listener claims a touch only when OK does: a touch beside it is left to others.
TEST_F(GachaCellResultOkTest, OnlyATouchOnOkIsClaimed) {
    GachaCellResultOk* cell = makeCell();
    ASSERT_NE(cell, nullptr);
    auto* button = dynamic_cast<engine::ControlButton*>(cell->getObject("btn_ok"));
    ASSERT_NE(button, nullptr);
    // The bounding box is in the coordinates of the button's parent, so the parent and not the
    // button converts its centre to world space.
    const engine::Rect box = button->getBoundingBox();
    const engine::Vec2 centre = button->getParent()->convertToWorldSpace(
        engine::Vec2(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2));
    engine::Touch on;
    on.setTouchInfo(0, centre);
    EXPECT_TRUE(cell->onTouchBeganButton(&on, nullptr));
    // Ends the claimed touch without a release on OK, so no scene opens and the next touch is
    // judged afresh.
    cell->onTouchCancelledButton(&on, nullptr);
    engine::Touch beside;
    // Starting from the centre, a full width plus 50 lands half a width plus 50 beyond the right
    // edge, clear of the button.
    beside.setTouchInfo(1, centre + engine::Vec2(box.size.width + 50, 0));
    EXPECT_FALSE(cell->onTouchBeganButton(&beside, nullptr));
    EXPECT_TRUE(scenes.changes.empty());
}

// Taken off and put back, the cell keeps one listener: a touch beside OK is declined once.
TEST_F(GachaCellResultOkTest, EnteringAgainKeepsOneListener) {
    GachaCellResultOk* cell = makeCell();
    ASSERT_NE(cell, nullptr);
    // Removal drops the scene's reference. Without this one the cell would be destroyed before it
    // could be added again.
    engine::RefPtr<GachaCellResultOk> keep(cell);
    // With the entry in makeCell the cell enters the scene four times. A listener left over from
    // each entry would make the count below 4 instead of 1.
    for (int i = 0; i < 3; ++i) {
        cell->removeFromParentAndCleanup(false);
        scene->addChild(cell);
    }
    auto* button = dynamic_cast<engine::ControlButton*>(cell->getObject("btn_ok"));
    ASSERT_NE(button, nullptr);
    const engine::Rect box = button->getBoundingBox();
    const engine::Vec2 beside = button->getParent()->convertToWorldSpace(
        engine::Vec2(box.origin.x + box.size.width + 50, box.origin.y + box.size.height / 2));
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->setRecordingTouchTakers(true);
    engine::input::touchBegan(0, beside.x, beside.y);
    const engine::EventDispatcher::TouchTakers takers = dispatcher->takeTouchTakers();
    dispatcher->setRecordingTouchTakers(false);
    // Ends the touch after recording has stopped, so no open touch is left behind in the input
    // state.
    engine::input::touchEnded(0, beside.x, beside.y);
    // One entry is recorded for each listener that declined the touch. Other nodes may decline it
    // too, so just the entries of this cell are counted.
    int declined = 0;
    for (const auto& node : takers.declined)
        declined += node.get() == cell;
    EXPECT_EQ(declined, 1);
}
