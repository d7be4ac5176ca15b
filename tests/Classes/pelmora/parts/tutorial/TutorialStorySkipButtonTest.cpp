// The story skip button: its tap and its caption, with and without the caption label.
#include "Classes/pelmora/parts/tutorial/TutorialStorySkipButton.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "engine/2d/Label.h"
#include "engine/layout/LayoutReader.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/NodeSearch.h"

namespace {

// Loads the skip button from its layout, checks its caption and the passing on of taps, then sets
// a caption on a button made without a layout. The fixture adds the resource path and registers
// the button's loader, both before the layout is read.
class TutorialStorySkipButtonTest : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/");
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader(
            "TutorialStorySkipButton", BaseNodeLoader<TutorialStorySkipButton>::loader());
    }
};

TEST_F(TutorialStorySkipButtonTest, CaptionNeedsItsLabelAndTapsReachTheCallback) {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    auto* button = dynamic_cast<TutorialStorySkipButton*>(
        reader->readNodeGraphFromFile(TutorialStorySkipButton::kLayout));
    // The reader serves for this one read and is given back before the check, so a failed ASSERT
    // does not leak it.
    reader->release();
    ASSERT_NE(button, nullptr);
    scene->addChild(button);
    auto* caption = testsupport::findNamedAs<engine::Label>(button, "_skipButtonLabel");
    ASSERT_NE(caption, nullptr);
    button->setBtnCaption("Skip");
    EXPECT_EQ(caption->getString(), "Skip");

    int taps = 0;
    unsigned int seen = 0;
    button->onClickedSkipButton(nullptr, 32); // no callback yet: nothing
    button->setCallbackOnClickedSkip([&](engine::Ref*, unsigned int event) {
        ++taps;
        seen = event;
    });
    // The event value is handed on as it came, 64 in and 64 seen. A count of 1 also shows that the
    // earlier tap without a callback was not kept for later.
    button->onClickedSkipButton(nullptr, 64);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(seen, 64u);

    // Without the label (a layout that lacks it) the caption is logged and nothing else.
    TutorialStorySkipButton* bare = TutorialStorySkipButton::create();
    LogLines log("_skipButtonLabel");
    bare->setBtnCaption("Skip");
    EXPECT_EQ(log.lines().size(), 1u);
}

} // namespace
