// The drum-roll picker: the centred row for an offset (half a row of 48 is 24, and the test is
// greater-than; past either end the end text), the picker read from its layout reporting the
// preselected text once when it closes; a released drum snapping to the nearest row.
#include "Classes/pelmora/parts/playerInfo/DrumControlPicker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/playerInfo/DrumControlItemList.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ScrollView.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/TestAccess.h"

namespace {

TEST(DrumControlItemListIndex, TheNearestRowBetweenTheEnds) {
    // Five texts, a view of 144: content 336, offsets from -192 (text 0) to 0 (text 4).
    struct Case {
        float y;
        int index;
    } cases[] = {{-192, 0}, {0, 4}, {-25, 3}, {-24, 4}, {-96, 2}, {-120, 2}, {-121, 1}, {-200, 0}, {5, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(testsupport::TestAccess::centredIndexOf<DrumControlItemList>(c.y, 144, 336, 48, 5), c.index)
            << c.y;
    EXPECT_EQ(testsupport::TestAccess::centredIndexOf<DrumControlItemList>(0, 144, 144, 48, 1), 0);
    EXPECT_EQ(testsupport::TestAccess::centredIndexOf<DrumControlItemList>(0, 144, 144, 48, 0), 0);
}

class DrumControlPickerTest : public CustomClassPartsFixture, public DrumControlPickerDelegate {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
    }
    void drumControlPickerDidOpen() override { ++opened; }
    void drumControlPickerDidClose(std::string value, int index) override {
        closed.push_back(value + "#" + std::to_string(index));
    }
    int opened = 0;
    std::vector<std::string> closed;
};

// The close button reports the centred text once; a second press reports nothing. From the
// layout its timeline closes it; bare, without a timeline manager, it closes at once.
TEST_F(DrumControlPickerTest, ClosingReportsTheCentredTextOnce) {
    struct Case {
        const char* what;
        DrumControlPicker* (*make)();
        std::vector<std::string> texts;
        bool atOnce;
        const char* reported;
    } cases[] = {
        {"from the layout", &DrumControlPicker::createPicker, {"1", "2", "3", "4", "5"}, false, "3#2"},
        {"bare, without a timeline", &DrumControlPicker::create, {}, true, "#0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        closed.clear();
        engine::RefPtr<DrumControlPicker> picker(c.make());
        ASSERT_NE(picker.get(), nullptr);
        picker->delegate = this;
        scene->addChild(picker.get());
        if (!c.texts.empty()) {
            ASSERT_NE(picker->getItemList(), nullptr);
            picker->createList(c.texts);
            picker->setContentIndexOffset(2);
            seconds(0.1f);
        }
        picker->onClickedCloseButton(nullptr, 32);
        picker->onClickedCloseButton(nullptr, 32);
        if (c.atOnce) {
            EXPECT_EQ(closed, std::vector<std::string>{c.reported}) << "at once";
        }
        seconds(0.5f);
        EXPECT_EQ(closed, std::vector<std::string>{c.reported});
        EXPECT_EQ(picker->getParent(), nullptr);
    }
}

// A drum let go between rows glides to the nearest one (more than half a row toward the first
// text goes one row further) and stops on it exactly; let go past an end it is left to the
// bounce.
TEST_F(DrumControlPickerTest, ALetGoDrumSnapsToTheNearestRow) {
    DrumControlPicker* picker = DrumControlPicker::createPicker();
    ASSERT_NE(picker, nullptr);
    engine::RefPtr<DrumControlPicker> keep(picker);
    scene->addChild(picker);
    picker->createList({"1", "2", "3", "4", "5"});
    engine::ScrollView* view = picker->getScrollView();
    DrumControlItemList* list = picker->getItemList();
    ASSERT_TRUE(view && list);
    const float h = DrumControlPicker::kRowHeight;
    const float third = view->minContainerOffset().y + 2 * h; // the row of text 3
    const engine::Rect rect = view->getViewRect();
    const engine::Vec2 inside(rect.getMidX(), rect.getMidY());
    struct Case {
        const char* what;
        float released;
        float settled;
    } cases[] = {
        {"just over half a row toward the first text", third - (h / 2 + 1), third - h},
        {"half a row toward the first text", third - h / 2, third},
        {"a little toward the last text", third + 10, third},
        {"past the last text", view->maxContainerOffset().y + 20, view->maxContainerOffset().y},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Touch finger;
        finger.setTouchInfo(0, inside);
        ASSERT_TRUE(view->onTouchBegan(&finger, nullptr));
        frames(2);
        view->setContentOffset(engine::Vec2(view->getContentOffset().x, c.released), false);
        view->onTouchEnded(&finger, nullptr);
        frames(30);
        EXPECT_EQ(testsupport::TestAccess::snapStateOf(*list), DrumControlItemList::kIdle);
        EXPECT_FLOAT_EQ(view->getContentOffset().y, c.settled);
    }
}

} // namespace
