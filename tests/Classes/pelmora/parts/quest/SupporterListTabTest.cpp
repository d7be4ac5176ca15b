// The supporter tab bar from its layout: which tab it selects and greys, and which tab
// touches reach the owner.
#include "Classes/pelmora/parts/quest/SupporterListTab.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

// Loads the supporter tab bar from its real layout, fills it from seven tab records and presses
// its buttons by name. Tabs count from 0 in the code but from 1 in the layout, so tab 2 is
// btn_tab_3 and img_icon_3. dispTab comes first, since it sets which tab is selected and therefore
// disabled; a touch of another enabled tab moves that selection and runs the callback stored for
// the tab.
class SupporterListTabTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
    }
    // Gives null when the layout can't be loaded or its root is another class. The scene keeps the
    // bar alive, so the returned pointer is good only while the bar stays in it.
    SupporterListTab* load() {
        auto* bar = dynamic_cast<SupporterListTab*>(PartsBase::loadUI(SupporterListTab::kLayout));
        if (bar) scene->addChild(bar);
        return bar;
    }
    static engine::ControlButton* button(SupporterListTab* bar, int tab) {
        return dynamic_cast<engine::ControlButton*>(
            bar->getObject(("btn_tab_" + std::to_string(tab + 1)).c_str()));
    }
    // Builds the seven records the bar expects; index 6 is the event tab. The two tab numbers are
    // used as indices unchecked, so they must lie in 0 to 6.
    static std::vector<SupporterListTab::TabInfo> infos(int selected, int effective, bool eventEmpty) {
        std::vector<SupporterListTab::TabInfo> out(7);
        out[static_cast<std::size_t>(selected)].isSelected = true;
        out[static_cast<std::size_t>(effective)].isEffective = true;
        out[6].isEmpty = eventEmpty;
        return out;
    }
};

TEST_F(SupporterListTabTest, FillingSelectsOneTabAndGreysAnEmptyEventTab) {
    SupporterListTab* bar = load();
    ASSERT_NE(bar, nullptr);
    bar->dispTab(infos(2, 3, true), true);
    EXPECT_TRUE(bar->isTabSelected(static_cast<AttributeSupportTab>(2)));
    EXPECT_FALSE(button(bar, 2)->isEnabled()) << "the selected tab is not tappable";
    EXPECT_TRUE(button(bar, 0)->isEnabled());
    EXPECT_FALSE(button(bar, 6)->isEnabled()) << "an empty event tab";
    EXPECT_FLOAT_EQ(bar->getObject("img_icon_3")->getScale(), 1.1f);
    EXPECT_FLOAT_EQ(bar->getObject("img_icon_1")->getScale(), 0.9f);
    // The effective mark goes by its own flag: it shows on tab 3, layout number 4, while tab 2 is
    // the selected one.
    EXPECT_TRUE(bar->getObject("node_effective_4")->isVisible());
    EXPECT_FALSE(bar->getObject("node_effective_3")->isVisible());

    SupporterListTab* other = load();
    // The event record is not marked empty this time, so only the false second argument can
    // disable the tab.
    other->dispTab(infos(5, 0, false), false);
    EXPECT_FALSE(button(other, 6)->isEnabled()) << "no event tab available";
    // One record too few is refused as a whole: tab 5, selected by the call before, must stay
    // selected.
    other->dispTab(std::vector<SupporterListTab::TabInfo>(6), true);
    EXPECT_TRUE(other->isTabSelected(ATTRIBUTE_SUPPORT_TAB_GENERAL)) << "six infos change nothing";
}

TEST_F(SupporterListTabTest, ATouchOfAnotherTabCallsItsCallbackAndMovesTheSelection) {
    SupporterListTab* bar = load();
    ASSERT_NE(bar, nullptr);
    bar->dispTab(infos(5, 0, false), true);
    std::vector<int> touched;
    // Tabs 0 to 5 get a callback and tab 6 none. The closure copies t, because the loop has moved
    // on by the time it runs.
    for (int t = 0; t < 6; ++t)
        bar->setCallbackOnTabTouched([&touched, t] { touched.push_back(t); },
                                     static_cast<AttributeSupportTab>(t));
    bar->invokeButtonEvent("btn_tab_6"); // the selected tab
    bar->invokeButtonEvent("btn_tab_7"); // no callback
    bar->invokeButtonEvent("btn_tab_2");
    EXPECT_EQ(touched, std::vector<int>{1});
    EXPECT_TRUE(bar->isTabSelected(static_cast<AttributeSupportTab>(1)));
    EXPECT_FALSE(button(bar, 1)->isEnabled());
    EXPECT_TRUE(button(bar, 5)->isEnabled()) << "the old tab is tappable again";
    bar->invokeButtonEvent("btn_tab_2");
    EXPECT_EQ(touched.size(), 1u) << "a disabled tab ignores touches";
}

// A callback may give its own tab a new callback, or take the bar down, while it runs: what it
// still reads of itself, and the bar it returns to, stay alive until it is done.
TEST_F(SupporterListTabTest, ACallbackMayReplaceItselfOrRemoveTheBar) {
    SupporterListTab* bar = load();
    ASSERT_NE(bar, nullptr);
    bar->dispTab(infos(5, 0, false), true);
    std::vector<std::string> heard;
    const std::string mine(64, 'a'); // held by the closure, on the heap
    bar->setCallbackOnTabTouched(
        [bar, &heard, mine] {
            // Storing a new callback for the tab whose callback is running would destroy that
            // closure if the bar ran it straight from its slot. The read of mine just after this
            // is what needs the closure alive.
            bar->setCallbackOnTabTouched([&heard] { heard.push_back("next"); },
                                         static_cast<AttributeSupportTab>(1));
            heard.push_back(mine);
        },
        static_cast<AttributeSupportTab>(1));
    bar->invokeButtonEvent("btn_tab_2");
    // The replacement waits for a later touch; the touch that installed it must not run it as
    // well.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], mine);
    EXPECT_TRUE(bar->isTabSelected(static_cast<AttributeSupportTab>(1)));

    // The scene's hold on the bar ends inside the bar's own event code, so nothing here may use
    // the bar after the touch.
    bar->setCallbackOnTabTouched([bar] { bar->removeFromParent(); }, static_cast<AttributeSupportTab>(2));
    bar->invokeButtonEvent("btn_tab_3"); // the bar is let go in its own callback
}

} // namespace
