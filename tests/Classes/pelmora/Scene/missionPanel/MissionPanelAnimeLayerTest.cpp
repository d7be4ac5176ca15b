// The panel clear presentation from its layout: the new clears animate, the effect's touch
// shows one reward popup per new clear in panel order, then the panel screen; a completed
// sheet adds the complete reward's popup; the back key during the chain leaves and resets.
#include "Classes/pelmora/Scene/missionPanel/MissionPanelAnimeLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigMissionPanel.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/missionPanel/MissionClearEffectParts.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelRewardGetPopup.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/2d/Label.h"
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
            list +=
                std::string(i ? "," : "") + R"({"clearStatus":")" + (m == '-' ? "1" : "2") +
                R"(","isNewClear":")" + (m == 'n' ? "1" : "0") + R"(","condText":"Mission\\n)" +
                std::to_string(i) +
                R"(","missionRewardDtoList":[{"rewardList":[{"gameObjectType":"3","objectId":0,"amount":)" +
                std::to_string(100 * (i + 1)) + "}]}]}";
        }
        ConfigMissionPanel::getInstance()->setup(CCJSONConverter::getInstance()->dictionaryFrom(
            (R"({"status":0,"result":[{"missionGroupClearRewardList":[{"gameObjectType":"3","objectId":0,"amount":999}],"missionList":[)" +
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
    // The shown popup's title, condition and reward lines.
    std::vector<std::string> lines() {
        std::vector<std::string> out;
        for (const char* name : {"_titleLabel", "_titleDetailLabel", "_presentDetailLabel"}) {
            auto* label = dynamic_cast<engine::Label*>(find(popup(), name));
            out.push_back(label ? label->getString() : "<none>");
        }
        return out;
    }
    static engine::Node* find(engine::Node* node, const std::string& name) {
        if (!node) return nullptr;
        if (node->getName() == name) return node;
        for (engine::Node* child : node->getChildren())
            if (engine::Node* found = find(child, name)) return found;
        return nullptr;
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

// Each new clear's popup: its condition on one line and its first reward; the complete
// popup: its own title, no condition, the sheet's reward.
TEST_F(MissionPanelAnimeLayerTest, ACompletedSheetEndsOnItsCompleteReward) {
    sheet("ccccnnccc");
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(touchEffect(), nullptr);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Mission cleared", "Mission4", "You received 500 gold."}));
    ok();
    EXPECT_EQ(lines(), (std::vector<std::string>{"Mission cleared", "Mission5", "You received 600 gold."}));
    ok();
    EXPECT_TRUE(manager->types.empty()); // the complete reward is shown
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Panel complete", "", "You received 999 gold."}));
    ok();
    EXPECT_EQ(manager->types, (std::vector<int>{19}));
}

// The back key leaves for the panel screen once, whatever the chain is doing: before the
// popups (nothing else would lead off the screen) the new clears stay for the next visit;
// during the chain they are reset, and a popup closing after its OK goes no further.
TEST_F(MissionPanelAnimeLayerTest, TheBackKeyLeavesOnceAndOnlyTheChainResets) {
    const struct {
        const char* what;
        const char* marks;
        bool touch;
        int oks;         // OKs answered in full first
        bool okThenBack; // the back key while the popup closes after an OK
        int newClearsLeft;
    } cases[] = {
        {"no new clear", "c--------", false, 0, false, 0},
        {"before the popups", "nn-------", false, 0, false, 2},
        {"during the chain", "nn-------", true, 0, false, 0},
        {"while a popup closes", "nn-------", true, 0, true, 0},
        {"while the complete reward closes", "cccccccnn", true, 2, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        manager->types.clear();
        sheet(c.marks);
        ASSERT_NE(open(), nullptr);
        if (c.touch) {
            ASSERT_NE(touchEffect(), nullptr);
        }
        for (int i = 0; i < c.oks; ++i)
            ok();
        if (c.okThenBack) {
            ASSERT_NE(popup(), nullptr);
            popup()->onClickedOkButton(nullptr, 32);
            frames(2);
        }
        ASSERT_LE(manager->types.size(), 1u); // the complete reward's OK leaves by itself
        layer->keyBackClicked(nullptr);
        layer->keyBackClicked(nullptr);
        frames(60);
        EXPECT_EQ(manager->types, (std::vector<int>{19}));
        EXPECT_EQ(ConfigMissionPanel::getInstance()->getNewClearCount(), c.newClearsLeft);
        if (c.okThenBack) {
            EXPECT_TRUE(!popup() || !popup()->isOpen()) << "the chain went on after the leave";
        }
        if (!c.touch) {
            EXPECT_EQ(touchEffect(), nullptr) << "no chain starts on the way out";
        }
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

} // namespace
