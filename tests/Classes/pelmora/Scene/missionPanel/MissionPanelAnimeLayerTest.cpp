// The panel clear presentation from its layout: the new clears animate, the effect's touch
// shows one reward popup per new clear in panel order, then the panel screen; a completed
// sheet adds the complete reward's popup; the back key during the chain leaves and resets.
#include "Classes/pelmora/Scene/missionPanel/MissionPanelAnimeLayer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigMissionPanel.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/missionPanel/MissionClearEffectParts.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelParts.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelRewardGetPopup.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "engine/2d/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/FolderFirst.h"
#include "tests/support/LayoutWithoutTimelines.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TempDir.h"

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
    // After `settle` frames: 200 see the clear animations, one after the other, and the
    // effect's timeline through.
    MissionPanelAnimeLayer* open(int settle = 200) {
        layer = dynamic_cast<MissionPanelAnimeLayer*>(PartsBase::loadUI(MissionPanelAnimeLayer::kLayout));
        if (!layer) return nullptr;
        addToScene(layer);
        frames(settle);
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

// Before the popups the back key waits for the reward chain while it can still come (the
// panels animate, the effect waits for its touch); with none to come (no new clear, an
// effect that cannot be read) it leaves for the panel screen, the new clears kept. A panel
// or an effect that reports no end does not stall the chain: the effect takes its touch.
TEST_F(MissionPanelAnimeLayerTest, TheBackKeyBeforeThePopupsLeavesOnlyWhenNoChainCanCome) {
    const struct {
        const char* what;
        const char* marks;
        int settle;
        const char* unreadable; // a layout that cannot be read, or none
        bool effectTimeline;
        bool leaves;
    } cases[] = {
        {"the panels still animate", "nn-------", 5, nullptr, true, false},
        {"the effect waits for its touch", "nn-------", 200, nullptr, true, false},
        {"no new clear", "c--------", 200, nullptr, true, true},
        {"the effect cannot be read", "nn-------", 200, MissionClearEffectParts::kLayout, true, true},
        {"a panel's clear animation cannot be read", "nn-------", 200, MissionPanelParts::kClearLayout, true,
         false},
        {"the effect has no timeline", "nn-------", 200, nullptr, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        manager->types.clear();
        sheet(c.marks);
        testsupport::TempDir broken{"pelmora-panel-broken"};
        std::optional<testsupport::FolderFirst> first;
        if (c.unreadable) {
            broken.write(std::string(c.unreadable) + ".ccbi", "not a layout");
            first.emplace(broken.path());
        }
        std::optional<testsupport::LayoutWithoutTimelines> still;
        if (!c.effectTimeline) {
            still.emplace(MissionClearEffectParts::kLayout, std::vector<std::string>{"Default Timeline"});
            ASSERT_TRUE(still->ok());
        }
        ASSERT_NE(open(c.settle), nullptr);
        layer->keyBackClicked(nullptr);
        layer->keyBackClicked(nullptr);
        frames(200);
        if (c.leaves) {
            EXPECT_EQ(manager->types, (std::vector<int>{19}));
        } else {
            EXPECT_TRUE(manager->types.empty());
            auto* effect = dynamic_cast<MissionClearEffectParts*>(
                layer->getChildByTag(MissionPanelAnimeLayer::kEffectTag));
            ASSERT_NE(effect, nullptr);
            ASSERT_NE(effect->getDummyTouchBtn(), nullptr);
            EXPECT_TRUE(effect->getDummyTouchBtn()->isEnabled()) << "the effect takes its touch";
            EXPECT_NE(touchEffect(), nullptr) << "the chain still comes";
        }
        EXPECT_EQ(ConfigMissionPanel::getInstance()->getNewClearCount(), c.marks[0] == 'n' ? 2 : 0);
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

// During the chain the back key leaves for the panel screen once, whatever the chain is
// doing: the new clears are reset, and a popup closing after its OK goes no further.
TEST_F(MissionPanelAnimeLayerTest, TheBackKeyDuringTheChainLeavesOnceAndResets) {
    const struct {
        const char* what;
        const char* marks;
        int oks;         // OKs answered in full first
        bool okThenBack; // the back key while the popup closes after an OK
        int newClearsLeft;
    } cases[] = {
        {"during the chain", "nn-------", 0, false, 0},
        {"while a popup closes", "nn-------", 0, true, 0},
        {"while the complete reward closes", "cccccccnn", 2, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        manager->types.clear();
        sheet(c.marks);
        ASSERT_NE(open(), nullptr);
        ASSERT_NE(touchEffect(), nullptr);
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
        layer->removeFromParent();
        layer = nullptr;
        frames(2);
    }
}

} // namespace
