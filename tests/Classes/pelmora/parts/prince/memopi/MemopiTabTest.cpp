// The prince / memory-piece / still tab strip read from its layouts: which button each
// setter disables, a press running its callback before the buttons change, a layout
// without the still tab, and the memory-piece button's rectangle for the tutorial.
#include "Classes/pelmora/parts/prince/memopi/MemopiTab.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/Input.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"

namespace {

class MemopiTabTest : public PrincePartsFixture {
protected:
    MemopiTab* strip(const char* layout) {
        auto* tab = dynamic_cast<MemopiTab*>(PartsBase::loadUI(layout));
        if (tab) {
            tab->setPosition(100, 300); // buttons at x 40, 160 and 280
            scene->addChild(tab);
        }
        return tab;
    }
    // Prince, memory-piece and still button enabled, as "1"/"0"; "-" for a missing one.
    static std::string enabled(MemopiTab* tab) {
        std::string out;
        for (const char* name : {"btn_prince", "btn_memopi", "btn_still"}) {
            auto* button = dynamic_cast<engine::ControlButton*>(tab->getObject(name));
            out += !button ? '-' : button->isEnabled() ? '1' : '0';
        }
        return out;
    }
};

TEST_F(MemopiTabTest, EachSetterDisablesTheCurrentTab) {
    MemopiTab* tab = strip("ccbi/parts/prince/memopi/TestMemopiTabStill");
    ASSERT_NE(tab, nullptr);
    const struct {
        const char* what;
        void (*set)(MemopiTab*);
        const char* buttons;
    } cases[] = {
        {"prince active", [](MemopiTab* t) { t->setPrinceTabActive(true); }, "101"},
        {"prince not active", [](MemopiTab* t) { t->setPrinceTabActive(false); }, "010"},
        {"memopi active", [](MemopiTab* t) { t->setMemopiTabActive(true); }, "011"},
        {"memopi not active", [](MemopiTab* t) { t->setMemopiTabActive(false); }, "100"},
        {"prince current", [](MemopiTab* t) { t->setPrinceTabDeactive(); }, "011"},
        {"memopi current", [](MemopiTab* t) { t->setMemopiTabDeactive(); }, "101"},
        {"still current", [](MemopiTab* t) { t->setStillTabDeactive(); }, "110"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.set(tab);
        EXPECT_EQ(enabled(tab), c.buttons);
        EXPECT_EQ(tab->isPrinceTabActive(), c.buttons[0] == '1');
        EXPECT_EQ(tab->isMemopiTabActive(), c.buttons[1] == '1');
        EXPECT_EQ(tab->isStillTabActive(), c.buttons[2] == '1');
    }
}

TEST_F(MemopiTabTest, APressRunsItsCallbackBeforeTheButtonsChange) {
    MemopiTab* tab = strip("ccbi/parts/prince/memopi/TestMemopiTabStill");
    ASSERT_NE(tab, nullptr);
    std::vector<std::string> log;
    tab->callbackOnPrinceTab = [&](engine::ControlButton*) {
        log.push_back(std::string("prince, prince tab active ") + (tab->isPrinceTabActive() ? "yes" : "no"));
    };
    tab->callbackOnMemopiTab = [&](engine::ControlButton*) { log.push_back("memopi"); };
    tab->setMemopiTabDeactive();
    engine::input::tap(40, 300); // "btn_prince"
    EXPECT_EQ(enabled(tab), "011");
    engine::input::tap(40, 300);  // disabled now: no callback
    engine::input::tap(280, 300); // "btn_still" without a callback only switches
    EXPECT_EQ(enabled(tab), "110");
    engine::input::tap(160, 300); // "btn_memopi"
    EXPECT_EQ(enabled(tab), "101");
    EXPECT_EQ(log, (std::vector<std::string>{"prince, prince tab active yes", "memopi"}));
}

TEST_F(MemopiTabTest, TheGameStripHasNoStillTab) {
    MemopiTab* tab = strip(MemopiTab::kLayout);
    ASSERT_NE(tab, nullptr);
    tab->setMemopiTabActive(false);
    EXPECT_EQ(enabled(tab), "10-");
    EXPECT_FALSE(tab->isStillTabActive());
    tab->setStillTabDeactive();
    EXPECT_EQ(enabled(tab), "11-");

    const engine::Rect rect = tab->getMemopiTabButtonRect();
    EXPECT_FLOAT_EQ(rect.origin.x, 160);
    EXPECT_FLOAT_EQ(rect.origin.y, 285); // lowered by half the button's height
    EXPECT_FLOAT_EQ(rect.size.width, 110);
    EXPECT_FLOAT_EQ(rect.size.height, 30);

    // A strip without the memory-piece button answers an empty rectangle at the origin.
    MemopiTab* bare = MemopiTab::create();
    scene->addChild(bare);
    const engine::Rect none = bare->getMemopiTabButtonRect();
    EXPECT_EQ(none.origin.x, 0);
    EXPECT_EQ(none.size.width, 0);
}

} // namespace
