// The profile popup read from its layout: a text that fits stays put, a taller one scrolls
// from its top; it never closes itself, and a tap that starts outside its frame hands the
// close to the owner while one that starts inside does not.
#include "Classes/pelmora/parts/prince/PrinceProfilePopup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/events/Input.h"
#include "engine/ui/ScrollView.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"

namespace {

class PrinceProfilePopupTest : public PrincePartsFixture {
protected:
    // The first node of that kind under node, depth first.
    template <class T> static T* findUnder(engine::Node* node) {
        for (engine::Node* child : node->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) return found;
            if (T* found = findUnder<T>(child)) return found;
        }
        return nullptr;
    }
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
    EXPECT_EQ(findUnder<engine::ScrollView>(popup), nullptr);
    EXPECT_EQ(findUnder<SpriteBuilderScrollBar>(popup), nullptr);
    popup->removeFromParent();

    std::string tall;
    for (int i = 0; i < 60; ++i)
        tall += "Line " + std::to_string(i) + "\n";
    popup = show(tall);
    ASSERT_NE(popup, nullptr);

    // Scrolling the text to its end moves the knob from the top to the bottom of the track.
    auto* bar = findUnder<SpriteBuilderScrollBar>(popup);
    auto* view = findUnder<engine::ScrollView>(popup);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(bar->getKnob()->getPositionY(), bar->getKnobTopY());
    view->setContentOffset(view->maxContainerOffset(), false);
    EXPECT_FLOAT_EQ(bar->getKnob()->getPositionY(), bar->getKnobBottomY());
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
