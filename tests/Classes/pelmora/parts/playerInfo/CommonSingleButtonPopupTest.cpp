// The plain one-button popup from the app's layout: the button runs only the caller's
// callback (nothing without one, no closing of its own), a second press while it closes runs
// nothing, and the screens' pattern finds it by name for the back key.
#include "Classes/pelmora/parts/playerInfo/CommonSingleButtonPopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/2d/Label.h"
#include "engine/events/Input.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/TestAccess.h"

namespace {

class CommonSingleButtonPopupTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
    }
};

TEST_F(CommonSingleButtonPopupTest, TheButtonRunsTheCallbackOnceAndOnlyItClosesThePopup) {
    int pressed = 0;
    CommonSingleButtonPopup* popup = CommonSingleButtonPopup::showOn(scene, "Sold out", nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(scene->getChildByName(CommonSingleButtonPopup::kNodeName), popup);
    EXPECT_EQ(popup->getLocalZOrder(), CommonSingleButtonPopup::kTopZOrder);
    ASSERT_NE(popup->getTitleLabel(), nullptr);
    EXPECT_EQ(popup->getTitleLabel()->getString(), "Sold out");
    popup->setButtonCaption("Fine");
    engine::Label* caption = testsupport::TestAccess::buttonLabelOf(*popup);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "Fine") << "the button shows its caption";
    EXPECT_EQ(popup->getTitleLabel()->getString(), "Sold out") << "the caption leaves the message alone";
    seconds(0.5f);

    // No callback: the button does nothing and the popup stays.
    engine::input::tap(160, 234);
    seconds(0.5f);
    ASSERT_EQ(scene->getChildByName(CommonSingleButtonPopup::kNodeName), popup);
    EXPECT_TRUE(popup->isOpen());

    popup->setCallbackOnOk([&pressed](CommonSingleButtonPopup* p) {
        ++pressed;
        p->close();
    });
    engine::input::tap(160, 234);
    // The back key twice while it closes: the caller's step is not run again.
    EXPECT_TRUE(CommonSingleButtonPopup::pressOkOf(scene));
    seconds(0.5f);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(scene->getChildByName(CommonSingleButtonPopup::kNodeName), nullptr);
    EXPECT_FALSE(CommonSingleButtonPopup::pressOkOf(scene));
}

TEST_F(CommonSingleButtonPopupTest, TheBackKeyFindsOnlyItsOwnNameAndTheBackgroundCanBeHidden) {
    int pressed = 0;
    CommonSingleButtonPopup* popup = CommonSingleButtonPopup::showOn(
        scene, "Over the limit", [&pressed](CommonSingleButtonPopup*) { ++pressed; },
        "pelmora-popup-CommonSingleButtonPopup", 5);
    ASSERT_NE(popup, nullptr);
    popup->setBackGroundVisible(false);
    EXPECT_FALSE(popup->getBackground()->isVisible());
    EXPECT_FALSE(CommonSingleButtonPopup::pressOkOf(scene));
    EXPECT_TRUE(CommonSingleButtonPopup::pressOkOf(scene, "pelmora-popup-CommonSingleButtonPopup"));
    EXPECT_EQ(pressed, 1);
    // It never closes itself.
    EXPECT_TRUE(popup->isOpen());
    EXPECT_EQ(CommonSingleButtonPopup::showOn(nullptr, "x", nullptr), nullptr);
}

} // namespace
