// One quest tab from its layout: the open and closed looks, the animated change and the
// presses it lets through.
#include "Classes/pelmora/parts/quest/QuestTabParts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "engine/2d/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/LayoutWithoutTimelines.h"
#include "tests/support/TestAccess.h"

namespace {

// Loads the tab from its layout, drives it through its state calls and simulated presses, and
// reads back the state, the button and a press counter. load() adds the tab to the scene and hooks
// its callback to the counter, so a press shows in presses only when the tab lets it through. A
// change takes time, so the tests advance the scene with seconds() or frames() before they read
// the final state.
class QuestTabPartsTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
    }
    QuestTabParts* load() {
        auto* tab = dynamic_cast<QuestTabParts*>(PartsBase::loadUI("ccbi/parts/quest/QuestTabParts"));
        if (tab) {
            scene->addChild(tab);
            tab->setCallbackPressedBtn([this] { ++presses; });
        }
        return tab;
    }
    // Calls the tab's handler directly, so the button's own enabled flag does not filter the
    // press. Event 32 is the one the tab accepts.
    void press(QuestTabParts* tab, unsigned int event = 32) {
        tab->pressedTabButton(tab->getObject("tabButton"), event);
    }
    static std::string label(LabeledAttensionBadge* badge) {
        return testsupport::TestAccess::badgeTextOf(badge, "<none>");
    }
    int presses = 0;
};

TEST_F(QuestTabPartsTest, ANewTabIsOpenAndInitSetsTheLookAtOnce) {
    QuestTabParts* tab = load();
    ASSERT_NE(tab, nullptr);
    // The flag is true for the closed tab, which can be pressed, and false for the open one, whose
    // button is off.
    EXPECT_FALSE(tab->isTabButtonEnable());
    tab->initTabButton(true);
    EXPECT_TRUE(tab->isTabButtonEnable());
    EXPECT_TRUE(tab->getBtnEnable("tabButton"));
    tab->initTabButton(false);
    EXPECT_EQ(tab->tabState, QuestTabParts::kOpen);
    EXPECT_FALSE(tab->getBtnEnable("tabButton"));
}

TEST_F(QuestTabPartsTest, ChangeRunsItsTimelineAndIgnoresPressesAndChangesMeanwhile) {
    QuestTabParts* tab = load();
    ASSERT_NE(tab, nullptr);
    tab->initTabButton(false);
    tab->setEnabledTabButton(false); // already open
    EXPECT_EQ(tab->tabState, QuestTabParts::kOpen);
    tab->setEnabledTabButton(true);
    EXPECT_EQ(tab->tabState, QuestTabParts::kChanging);
    // The call is dropped, not queued: the tab still ends in kClosed below.
    tab->setEnabledTabButton(false); // ignored while changing
    press(tab);
    EXPECT_EQ(presses, 0);
    seconds(0.4f);
    EXPECT_EQ(tab->tabState, QuestTabParts::kClosed);
    EXPECT_TRUE(tab->getBtnEnable("tabButton"));
    press(tab, 64); // touch-up outside
    EXPECT_EQ(presses, 0);
    press(tab);
    EXPECT_EQ(presses, 1);
    tab->setEnabledTabButton(false);
    seconds(0.4f);
    EXPECT_EQ(tab->tabState, QuestTabParts::kOpen);
    EXPECT_FALSE(tab->getBtnEnable("tabButton"));
}

// A layout that lacks a change's timeline changes on the next frame: the tab never stays changing.
TEST_F(QuestTabPartsTest, AChangeWithoutItsTimelineEndsOnTheNextFrame) {
    // Each case drops the timeline its own change would run: enabling closes the tab, disabling
    // opens it.
    const struct {
        const char* dropped;
        bool enable;
    } cases[] = {{"Close", true}, {"Open", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dropped);
        testsupport::LayoutWithoutTimelines layout("ccbi/parts/quest/QuestTabParts", {c.dropped});
        ASSERT_TRUE(layout.ok());
        QuestTabParts* tab = load();
        ASSERT_NE(tab, nullptr);
        // Starts from the opposite look, because a change to the current state does nothing.
        tab->initTabButton(!c.enable);
        tab->setEnabledTabButton(c.enable);
        frames(1);
        EXPECT_EQ(tab->tabState, c.enable ? QuestTabParts::kClosed : QuestTabParts::kOpen);
        EXPECT_EQ(tab->getBtnEnable("tabButton"), c.enable);
        // The counter is shared by both passes, so it restarts here for the exact count of 1.
        presses = 0;
        press(tab);
        EXPECT_EQ(presses, 1) << "no change is left running to hold presses back";
        tab->removeFromParent();
    }
}

TEST_F(QuestTabPartsTest, NewBadgeShowsAnN) {
    QuestTabParts* tab = load();
    ASSERT_NE(tab, nullptr);
    auto* badge = dynamic_cast<LabeledAttensionBadge*>(tab->getObject("badge_permanent"));
    ASSERT_NE(badge, nullptr);
    tab->setNewBadge(true);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(label(badge), "N");
    // A text other than "N" makes it visible if hiding were to rewrite the label.
    badge->setLabelText("3");
    tab->setNewBadge(false);
    EXPECT_FALSE(badge->isVisible());
    EXPECT_EQ(label(badge), "3") << "hiding leaves the label";
}

} // namespace
