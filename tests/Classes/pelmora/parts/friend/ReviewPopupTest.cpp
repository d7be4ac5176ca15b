// The review popups from the app's layouts: the three-way choice is stored and marked (option
// 1 when nothing is stored), the buttons only call back; the invitation code's OK answers once
// and the part leaves after its closing timeline.
#include "Classes/pelmora/parts/friend/ReviewPopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/parts/friend/FriendReviewPopup.h"
#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

class ReviewPopupTest : public CustomClassPartsFixture {
protected:
    // Replaces the search paths with the app's resources under PELMORA_SOURCE_DIR, or under the
    // working directory when the variable is unset, in which case the tests must be started from
    // the source root. It runs after the base setup so that this list is the one in force.
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
    }
};

TEST_F(ReviewPopupTest, TheChoiceIsStoredAndTheButtonsOnlyCallBack) {
    ReviewPopup* popup = ReviewPopup::createPopup();
    ASSERT_NE(popup, nullptr);
    popup->show(scene);
    // Read before any button is pressed, so it shows the default of 1. The check relies on no
    // choice being stored when the test starts.
    EXPECT_EQ(popup->getChosenOption(), 1);
    EXPECT_EQ(popup->getSize().width, 280);
    int ok = 0, chosen = 0;
    popup->setCallbackOnOk([&ok](ReviewPopup*) { ++ok; });
    popup->setCallbackOnSelFinish([&chosen](ReviewPopup*) { ++chosen; });
    // The third button stores its choice at once, without waiting for OK. Reading the key with a
    // default of 0 proves that the 3 was really written.
    popup->onClickedBtn3(nullptr, 32);
    EXPECT_EQ(CNUserDefault::getIntegerForKey(ConfigAllFileData::kSelectedLineKey, 0), 3);
    EXPECT_EQ(popup->getChosenOption(), 3);
    EXPECT_EQ(chosen, 1);
    popup->onClickedOkButton(nullptr, 32);
    popup->onClickedLaterButton(nullptr, 32); // no callback: nothing
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(popup->getParent(), scene); // never closes itself
}

TEST_F(ReviewPopupTest, TheInvitationCodeAnswersOnceAndLeaves) {
    auto* part = dynamic_cast<FriendReviewPopup*>(PartsBase::loadUI(FriendReviewPopup::kLayout));
    ASSERT_NE(part, nullptr);
    // Closing takes the part off the scene. This reference keeps it alive so that getParent() can
    // still be asked at the end.
    engine::RefPtr<FriendReviewPopup> keep(part);
    part->setDispData("ABC123");
    EXPECT_EQ(part->getText("txt_my_id"), "ABC123");
    int ok = 0, copied = 0;
    part->setCallbackOnOk([&ok](FriendReviewPopup*) { ++ok; });
    part->setCallbackOnCopy([&copied](FriendReviewPopup*) { ++copied; });
    scene->addChild(part);
    auto* copy = dynamic_cast<engine::ControlButton*>(part->getObject("btn_copy"));
    auto* button = dynamic_cast<engine::ControlButton*>(part->getObject("btn_ok"));
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(button, nullptr);
    // Copying may be repeated: events 32 and 64 each count once, giving 2, and the button is not
    // used up as OK is.
    part->btnEvent(copy, 32);
    part->btnEvent(copy, 64);
    part->btnEvent(copy, 1); // neither release: nothing
    EXPECT_EQ(copied, 2);
    part->btnEvent(button, 32);
    // The button is off as soon as the release is handled, before the closing timeline has run,
    // which leaves no gap for a second answer.
    EXPECT_FALSE(button->isEnabled());
    // Half a second of running time lets the closing timeline finish. Only then is the part
    // expected to have no parent.
    seconds(0.5f);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(part->getParent(), nullptr);
}

} // namespace
