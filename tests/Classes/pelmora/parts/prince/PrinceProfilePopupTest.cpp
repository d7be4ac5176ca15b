// The profile popup read from its layout: a text that fits stays put, a taller one scrolls
// from its top; it never closes itself, and a tap that starts outside its frame hands the
// close to the owner while one that starts inside does not.
#include "Classes/pelmora/parts/prince/PrinceProfilePopup.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/events/Input.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"

namespace {

class PrinceProfilePopupTest : public PrincePartsFixture {
protected:
    PrinceProfilePopup* show(const std::string& text) {
        PrinceProfilePopup* popup = PrinceProfilePopup::createPopup();
        if (!popup) return nullptr;
        popup->setProfileText(text);
        popup->open();
        scene->addChild(popup);
        seconds(0.3f);
        return popup;
    }
};

TEST_F(PrinceProfilePopupTest, OnlyATallTextScrolls) {
    PrinceProfilePopup* popup = show("A short profile.");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isScrolled());
    popup->removeFromParent();

    std::string tall;
    for (int i = 0; i < 60; ++i)
        tall += "Line " + std::to_string(i) + "\n";
    popup = show(tall);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isScrolled());
}

TEST_F(PrinceProfilePopupTest, TheOwnerClosesItFromOutsideTheFrameOrTheButtons) {
    PrinceProfilePopup* popup = show("Profile.");
    ASSERT_NE(popup, nullptr);
    popup->keyBackClicked(); // no callback: nothing
    engine::input::tap(2, 2);
    EXPECT_EQ(popup->getState(), PelmoraPopupBase::kOpen);

    int closes = 0;
    popup->setCallbackOnClose([&closes](PrinceProfilePopup*) { ++closes; });
    engine::input::tap(160, 284); // inside the frame
    EXPECT_EQ(closes, 0);
    engine::input::tap(2, 2);
    EXPECT_EQ(closes, 1);
    popup->keyBackClicked();
    popup->onClickedCloseButton(nullptr, 32);
    EXPECT_EQ(closes, 3);
    EXPECT_EQ(popup->getState(), PelmoraPopupBase::kOpen) << "it never closes itself";
}

} // namespace
