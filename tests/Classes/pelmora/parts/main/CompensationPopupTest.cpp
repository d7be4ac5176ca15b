// A compensation's popup: a long explanation starts at its top with the scroll bar at the
// view's right edge, a short one is locked; OK acts once, however often it is tapped.
#include "Classes/pelmora/parts/main/Mypage/CompensationPopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigCompensation.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/EngineFixture.h"

namespace {

// Search paths and the class loader library are shared between tests, so SetUp saves the paths and
// TearDown puts them back and purges the loaders.
class CompensationPopupTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        oldSearchPaths = engine::FileUtils::getInstance()->getSearchPaths();
        const std::string src = std::getenv("PELMORA_SOURCE_DIR") ? std::getenv("PELMORA_SOURCE_DIR") : ".";
        engine::FileUtils::getInstance()->setSearchPaths({src + "/resources/"});
        // Without the registered loaders the layout's nodes would not be built as the app's own
        // classes.
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    }
    void TearDown() override {
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        EngineFixture::TearDown();
        engine::FileUtils::getInstance()->setSearchPaths(oldSearchPaths);
    }
    std::vector<std::string> oldSearchPaths;
};

TEST_F(CompensationPopupTest, ALongExplanationStartsAtItsTopWithTheScrollBarAtTheRight) {
    struct Case {
        int lines;
        bool scrolls;
    };
    for (const Case c : {Case{1, false}, Case{40, true}}) {
        SCOPED_TRACE(c.lines);
        CompensationDto dto;
        // The text gets a backslash and an n, two characters, not a real line break.
        for (int i = 0; i < c.lines; ++i)
            dto.presentMessage += "line\\n";
        CompensationPopup* popup = CompensationPopup::createPopup(dto, nullptr);
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup);
        auto* view = dynamic_cast<engine::ScrollView*>(popup->getObject("scroll_view"));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->isScrollLock(), !c.scrolls);
        if (c.scrolls) {
            // The text's top: the lowest offset the view allows.
            EXPECT_FLOAT_EQ(view->getContentOffset().y, view->minContainerOffset().y);
            // Offset 0 would show the bottom of a text taller than its view; the start of the text
            // lies at a negative offset.
            EXPECT_LT(view->getContentOffset().y, 0);
            ASSERT_NE(popup->getScrollBar(), nullptr);
            // The bar hangs in the text area beside the view, not inside it, so it does not scroll
            // along, and its position can be compared with the view's own.
            EXPECT_EQ(popup->getScrollBar()->getParent(), popup->getObject("text_area"));
            EXPECT_FLOAT_EQ(popup->getScrollBar()->getPositionX(),
                            view->getPositionX() + view->getViewSize().width);
            EXPECT_FLOAT_EQ(popup->getScrollBar()->getPositionY(), view->getPositionY());
        } else {
            EXPECT_EQ(popup->getScrollBar(), nullptr);
        }
        popup->removeFromParent();
    }
}

TEST_F(CompensationPopupTest, OkTappedTwicePlaysOnceAndClosesOnce) {
    // A call to started() hands over the cues since the call before: "11001" is seen once, and the
    // last call finds nothing new.
    SoundCues cues;
    int closed = 0;
    // Held here: the popup lets go of itself once closed.
    engine::RefPtr<CompensationPopup> popup(
        CompensationPopup::createPopup(CompensationDto(), [&closed] { ++closed; }));
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup.get());
    engine::Node* ok = popup->getObject("btn_ok");
    ASSERT_NE(ok, nullptr);
    popup->btnEvent(ok, 1); // a touch going down: not a release
    EXPECT_TRUE(cues.started().empty()) << "nothing closes on a touch going down";
    popup->btnEvent(ok, PartsBase::kTouchUpInside);
    // A release outside the button counts as a release too, so this is the second tap that must
    // change nothing.
    popup->btnEvent(ok, PartsBase::kTouchUpOutside);
    EXPECT_EQ(cues.started(), std::vector<std::string>{"11001"});
    // Closing takes some frames; the callback and the removal from the scene are checked only
    // after two seconds' worth.
    frames(60);
    EXPECT_EQ(closed, 1);
    // The pointer is still valid here only because the RefPtr above holds a reference.
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_TRUE(cues.started().empty());
}

} // namespace
