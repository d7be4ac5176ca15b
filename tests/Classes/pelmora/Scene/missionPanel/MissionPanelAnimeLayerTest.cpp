// The panel clear presentation from its layout: the new clears animate, the effect's touch
// shows one reward popup per new clear in panel order, then the panel screen; a completed
// sheet adds the complete reward's popup; the back key during the chain leaves and resets.
#include "Classes/pelmora/Scene/missionPanel/MissionPanelAnimeLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/Config/ConfigMissionPanel.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/missionPanel/MissionClearEffectParts.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelRewardGetPopup.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/RecordedScreenFixture.h"

namespace {

class MissionPanelAnimeLayerTest : public screenrecord::RecordedScreenTest<SceneParameter> {
protected:
    void TearDown() override {
        if (layer) layer->removeFromParent();
        RecordedScreenTest::TearDown();
    }
    // Missions in panel order: 'n' newly cleared, 'c' cleared before, '-' not cleared.
    static void sheet(const std::string& marks) {
        std::string list;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            const char m = marks[i];
            list += std::string(i ? "," : "") + R"({"clearStatus":")" + (m == '-' ? "1" : "2") +
                    R"(","isNewClear":")" + (m == 'n' ? "1" : "0") + R"(","condText":"Mission\\n)" +
                    std::to_string(i) + R"("})";
        }
        ConfigMissionPanel::getInstance()->setup(CCJSONConverter::getInstance()->dictionaryFrom(
            (R"({"status":0,"result":[{"missionGroupClearRewardList":[{"gameObjectType":"1","objectId":77,"amount":1}],"missionList":[)" +
             list + "]}]}")
                .c_str()));
    }
    MissionPanelAnimeLayer* open() {
        layer = dynamic_cast<MissionPanelAnimeLayer*>(PartsBase::loadUI(MissionPanelAnimeLayer::kLayout));
        if (!layer) return nullptr;
        addToScene(layer);
        frames(200); // the clear animations, one after the other, and the effect's timeline
        return layer;
    }
    MissionPanelRewardGetPopup* touchEffect() {
        auto* effect =
            dynamic_cast<MissionClearEffectParts*>(layer->getChildByTag(MissionPanelAnimeLayer::kEffectTag));
        if (!effect) return nullptr;
        effect->onClickedDummyTouchBtn(effect->getDummyTouchBtn(), 32);
        frames(30);
        return popup();
    }
    MissionPanelRewardGetPopup* popup() {
        return dynamic_cast<MissionPanelRewardGetPopup*>(
            layer->getChildByTag(MissionPanelAnimeLayer::kRewardPopupTag));
    }
    // OK on the shown popup; the chain goes on once it has closed.
    void ok() {
        if (MissionPanelRewardGetPopup* shown = popup()) shown->onClickedOkButton(nullptr, 32);
        frames(30);
    }
    MissionPanelAnimeLayer* layer = nullptr;
};

TEST_F(MissionPanelAnimeLayerTest, OnePopupPerNewClearThenThePanelScreen) {
    sheet("-nc-nccc-");
    ASSERT_NE(open(), nullptr);
    MissionPanelRewardGetPopup* first = touchEffect();
    ASSERT_NE(first, nullptr);
    ok();
    EXPECT_EQ(popup(), first); // the same popup, for the second new clear
    EXPECT_TRUE(manager->types.empty());
    ok();
    EXPECT_EQ(manager->types, (std::vector<int>{19}));
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(ConfigMissionPanel::getInstance()->getNewClearCount(), 0);
}

TEST_F(MissionPanelAnimeLayerTest, ACompletedSheetEndsOnItsCompleteReward) {
    sheet("ccccnnccc");
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(touchEffect(), nullptr);
    ok();
    ok();
    EXPECT_TRUE(manager->types.empty()); // the complete reward is shown
    ASSERT_NE(popup(), nullptr);
    ok();
    EXPECT_EQ(manager->types, (std::vector<int>{19}));
}

TEST_F(MissionPanelAnimeLayerTest, TheBackKeyDuringTheChainLeavesAndResets) {
    sheet("nn-------");
    ASSERT_NE(open(), nullptr);
    layer->keyBackClicked(nullptr); // before the popups: the base back, nothing
    EXPECT_TRUE(manager->types.empty());
    ASSERT_NE(touchEffect(), nullptr);
    layer->keyBackClicked(nullptr);
    EXPECT_EQ(manager->types, (std::vector<int>{19}));
    EXPECT_EQ(ConfigMissionPanel::getInstance()->getNewClearCount(), 0);
}

} // namespace
