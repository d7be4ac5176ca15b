/*
 * Loads the caption strip from its layout and checks the title's scaling, the back button, the
 * show and hide timelines and the touches the strip keeps to itself. A recording delegate lists
 * the caption's notifications in order, while a layer beneath counts the touches that get past it.
 * The caption is a child of that layer, so it is drawn in front and asked first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/Caption.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/events/Input.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAccess.h"

namespace {

struct RecordingDelegate : CaptionDelegate {
    std::vector<std::string> calls;
    void pressedBack(Caption*) override { calls.push_back("back"); }
    void notifyCaptionStartComplete(Caption*) override { calls.push_back("start"); }
    void notifyCaptionEndComplete(Caption*) override { calls.push_back("end"); }
};

// A screen layer under the caption that counts the touches it gets.
struct ScreenBelow : CoreLayer {
    int touches = 0;
    bool onTouchBegan(engine::Touch*, engine::Event*) override {
        ++touches;
        return true;
    }
};

} // namespace

class CaptionTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // Replaces the search paths instead of adding to them, so the layout comes from the test
        // fixtures and not from the resources folder.
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(src ? src : ".") + "/tests/fixtures/Classes/pelmora/"});
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader("Caption", CaptionLoader::loader());
        below = engine::createAutoreleased<ScreenBelow>();
        scene->addChild(below);
        auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
        caption = dynamic_cast<Caption*>(reader->readNodeGraphFromFile(Caption::kLayout));
        reader->release();
        ASSERT_NE(caption, nullptr);
        caption->setPosition(engine::Vec2(0, 500));
        below->addChild(caption);
        caption->setDelegate(&delegate);
        frames(1);
    }
    // Turns seconds into steps at 30 a second. Adding 0.5 rounds to the nearest frame: 0.25 s
    // gives 7.5 + 0.5 = 8 frames, where plain truncation would give 7.
    void seconds(float s) { frames(static_cast<int>(s * 30.f + 0.5f)); }
    engine::Vec2 backButton() const { return caption->getBackBtnPosition(); }

    ScreenBelow* below = nullptr;
    Caption* caption = nullptr;
    RecordingDelegate delegate;
};

TEST_F(CaptionTest, LongTitlesAreDrawnSmaller) {
    struct Case {
        float width;
        float scale, y;
    };
    // The limit lies between 154 and 155: the first keeps full size at y -7, and one unit more
    // shrinks the label and lowers it to -9.
    for (const Case& c : {Case{120, 1.0f, -7}, Case{154, 1.0f, -7}, Case{155, 0.78571427f, -9}}) {
        // Fixing the label's width makes the case independent of how wide the font draws "Title".
        testsupport::TestAccess::captionNameLabelOf(*caption)->setDimensions(c.width, 0);
        caption->setCaptionName("Title");
        // The content size doesn't include the scale, so it still equals the width that was set
        // even when the label is shrunk.
        EXPECT_FLOAT_EQ(testsupport::TestAccess::captionNameLabelOf(*caption)->getContentSize().width,
                        c.width);
        EXPECT_FLOAT_EQ(testsupport::TestAccess::captionNameLabelOf(*caption)->getScale(), c.scale)
            << c.width;
        EXPECT_FLOAT_EQ(testsupport::TestAccess::captionNameLabelOf(*caption)->getPositionY(), c.y)
            << c.width;
    }
    // Two lines never rescale.
    testsupport::TestAccess::captionNameLabelOf(*caption)->setDimensions(200, 0);
    // The last case left the label shrunk, so it is put back to 1 before checking that the next
    // call leaves the scale alone.
    testsupport::TestAccess::captionNameLabelOf(*caption)->setScale(1.0f);
    // At 200 the label is well over the limit of 154, so setCaptionName() would have shrunk it
    // here.
    caption->setCustomCaptionName("A very long title", "Second line");
    EXPECT_EQ(testsupport::TestAccess::captionNameLabelOf(*caption)->getString(), "A very long title");
    EXPECT_EQ(testsupport::TestAccess::captionSubNameLabelOf(*caption)->getString(), "Second line");
    EXPECT_FLOAT_EQ(testsupport::TestAccess::captionNameLabelOf(*caption)->getScale(), 1.0f);
}

TEST_F(CaptionTest, BackButtonTellsTheDelegateOnlyForAReleaseInside) {
    caption->setButtonEnable(true);
    EXPECT_TRUE(caption->getButtonEnable());
    const engine::Vec2 at = backButton();
    engine::input::touchBegan(1, at.x, at.y);
    engine::input::touchEnded(1, at.x + 100, at.y + 40); // lifted outside
    EXPECT_TRUE(delegate.calls.empty());
    engine::input::tap(at.x, at.y);
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"back"}));

    caption->setButtonEnable(false);
    EXPECT_FALSE(caption->getButtonEnable());
    engine::input::tap(at.x, at.y);
    // The count still stands at the one press from before: a disabled button tells the delegate
    // nothing.
    EXPECT_EQ(delegate.calls.size(), 1u);

    caption->setButtonEnable(true);
    caption->setDelegate(nullptr);
    engine::input::tap(at.x, at.y); // no delegate: silent
    EXPECT_EQ(delegate.calls.size(), 1u);
    EXPECT_EQ(caption->getBackBtnSize(), caption->getBackButton()->getContentSize());
}

TEST_F(CaptionTest, ShowAndHideRunTheirTimelinesOnce) {
    caption->show();
    seconds(0.1f);
    caption->show(); // already running: not restarted
    seconds(0.25f);
    // 0.1 + 0.25 = 0.35 s have passed since the first show(), and the two calls together report
    // one start.
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"start"}));

    caption->show();
    seconds(0.1f);
    caption->hide(); // switches at once
    seconds(0.35f);
    // The second "start" is missing because hide() cut that run short; an interrupted timeline
    // reports no completion.
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"start", "end"}));

    caption->setDelegate(nullptr);
    caption->show();
    seconds(0.4f); // silent without a delegate
    EXPECT_EQ(delegate.calls.size(), 2u);
}

TEST_F(CaptionTest, MembersOfAnotherKindStayEmpty) {
    auto* sprite = engine::Sprite::create();
    // The name is recognised, so the call returns true even though a sprite is no label. The
    // member ends up null rather than keeping the label it had.
    EXPECT_TRUE(caption->onAssignCCBMemberVariable(caption, "captionName", sprite));
    EXPECT_EQ(testsupport::TestAccess::captionNameLabelOf(*caption), nullptr);
    caption->setCaptionName("nothing to set"); // does nothing, safely
    // A target other than the caption is refused even for a name it knows; the next check refuses
    // an unknown name on the right target.
    EXPECT_FALSE(caption->onAssignCCBMemberVariable(nullptr, "captionSubName", sprite));
    EXPECT_FALSE(caption->onAssignCCBMemberVariable(caption, "other", sprite));
    EXPECT_TRUE(caption->onAssignCCBMemberVariable(caption, "captionTitleImg", sprite));
    caption->setCaptionTileImgVisible(false);
    EXPECT_FALSE(sprite->isVisible());
    // Hides the button and its text together, as the two are separate nodes.
    caption->setBackVisible(false);
    EXPECT_FALSE(caption->getBackButton()->isVisible());
    EXPECT_FALSE(testsupport::TestAccess::backButtonTxtOf(*caption)->isVisible());
    EXPECT_EQ(caption->onResolveCCBCCControlSelector(caption, "pressedBack:"),
              cccontrol_selector(Caption::pressedBack));
    EXPECT_EQ(caption->onResolveCCBCCControlSelector(nullptr, "pressedBack:"), nullptr);
    EXPECT_EQ(caption->onResolveCCBCCCallFuncSelector(caption, "callFunc"), nullptr);
}

TEST_F(CaptionTest, TheStripTakesTheTouchesOnIt) {
    // The strip is 320 x 40 from (0, 500).
    engine::input::tap(200, 520);
    // The point (200, 520) lies within the strip, whose y runs from 500 to 540, so the layer hears
    // nothing. The tap at y 300 falls below it and is counted.
    EXPECT_EQ(below->touches, 0);
    engine::input::tap(200, 300);
    EXPECT_EQ(below->touches, 1);
}
