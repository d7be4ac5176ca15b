/*
 * Checks when a waiting popup accepts a cancel. The button and the back key are tried while it
 * opens, rests and closes, and the callback may run only from the resting state and only once. The
 * test steps 0.3 s to get from one state to the next.
 */
#include "Classes/pelmora/parts/common/CommonLoadingPopup.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/events/Input.h"
#include "engine/scene/SceneDump.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/TestAccess.h"

namespace {

class CommonLoadingPopupTest : public CustomClassPartsFixture {
protected:
    // Searches the text dump of the scene, so it needs no pointer to a popup that may already be
    // gone.
    bool inScene(const std::string& text) const {
        return engine::dumpSceneText(scene).find(text) != std::string::npos;
    }
};

TEST_F(CommonLoadingPopupTest, CancelClosesThePopupOnceAndOnlyWhenOpen) {
    int cancels = 0;
    CommonLoadingPopup* popup = CommonLoadingPopup::createFromCcb("Waiting for the shop", [&] { ++cancels; });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getName(), "pelmora-popup-CommonLoadingPopup");
    EXPECT_EQ(popup->getText("textDescription"), "Waiting for the shop");
    scene->addChild(popup);
    popup->open();
    // Nothing has been stepped since open(), so this tap and the back key are both dropped.
    engine::input::tap(160, 264); // the cancel button, while opening
    engine::input::keyBack();
    EXPECT_EQ(cancels, 0);
    seconds(0.3f);
    engine::input::tap(10, 10); // outside the frame: stays
    EXPECT_EQ(testsupport::TestAccess::stateOf(*popup), AbstractPopupBase::kAtRest);
    engine::input::tap(160, 264);
    engine::input::tap(160, 264); // closing: ignored
    engine::input::keyBack();
    EXPECT_EQ(cancels, 1);
    // Cancelling starts the closing, and the popup stays in the scene until that has run its time.
    EXPECT_TRUE(inScene("pelmora-popup-CommonLoadingPopup"));
    seconds(0.3f);
    EXPECT_FALSE(inScene("pelmora-popup-CommonLoadingPopup"));
    EXPECT_EQ(cancels, 1);
}

TEST_F(CommonLoadingPopupTest, TheBackKeyCancelsAnOpenPopup) {
    int cancels = 0;
    CommonLoadingPopup* popup = CommonLoadingPopup::createFromCcb("", [&] { ++cancels; });
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    popup->open();
    seconds(0.3f);
    engine::input::keyBack();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(testsupport::TestAccess::stateOf(*popup), AbstractPopupBase::kClosing);
}

} // namespace
