// The tending popups from their layouts: the values before and after a use in the side's
// colour, the neutral item, the two forms of the explanation, and the ways out.
#include "Classes/pelmora/parts/prince/PrinceTendingPopups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"

namespace {

// Every item shares the id 701 and the name; only the type and the amount differ. The tests expect
// the amount to be added to the side the type picks: type 1 with 3 takes the first side from 10 to
// 13, type 2 takes the second from 12 to 15.
MItem item(int type, int param) {
    MItem i;
    i.itemId = 701;
    i.itemType = type;
    i.param = param;
    i.itemName = "sun drop";
    return i;
}

// The label keeps a colour with alpha, which is dropped here so that it can be compared with the
// three-part colours of the tests. A member that is missing or no label gives black, which differs
// from both colours the first test spells out, so the check fails instead of crashing.
engine::Color3B colour(PartsBaseObj* popup, const char* member) {
    auto* label = dynamic_cast<engine::Label*>(popup->getObject(member));
    if (!label) return engine::Color3B::BLACK;
    const engine::Color4B c = label->getTextColor();
    return engine::Color3B(c.r, c.g, c.b);
}

class PrinceTendingPopupsTest : public PrincePartsFixture {
protected:
    // The scene takes the popup in before it opens, and 0.3 s of running time lets the opening
    // finish. A null popup is handed back untouched, so that the caller's ASSERT_NE reports it.
    template <class T> T* shown(T* popup) {
        if (!popup) return nullptr;
        scene->addChild(popup);
        popup->open();
        seconds(0.3f);
        return popup;
    }
};

TEST_F(PrinceTendingPopupsTest, TheItemsSideMovesInItsColourAndTheOtherStays) {
    struct Case {
        const char* what;
        int itemType;
        std::string sunAfter, moonAfter;
        engine::Color3B sunColour, moonColour;
        // The default keeps the amount out of the first three rows; the last row alone overrides
        // it.
        int param = 3;
    };
    // The first colour is expected on a value the item does not move, the second only on the title
    // of the neutral item.
    const engine::Color3B unchanged(68, 34, 0), neutral(187, 136, 68);
    const engine::Color3B sun = CharacterTypeUtil::getTextColor(CharacterType::Sun);
    const engine::Color3B moon = CharacterTypeUtil::getTextColor(CharacterType::Moon);
    const Case cases[] = {
        {"sun item", 1, "13", "12", sun, unchanged},
        {"moon item", 2, "10", "15", unchanged, moon},
        {"neither", 5, "10", "12", unchanged, unchanged},
        // A master value at the int's top: the preview stays there instead of wrapping.
        {"sun item of the largest value", 1, "2147483647", "12", sun, unchanged, 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One item is owned, so the possession labels must read 1 before and 0 after. The balances
        // start at different values, 10 and 12, so that swapped sides would show.
        PrinceTendingUsePopup* use =
            shown(PrinceTendingUsePopup::createPopup("Prince", CharacterType::Sun, 10, CharacterType::Moon,
                                                     12, item(c.itemType, c.param), 1, nullptr));
        ASSERT_NE(use, nullptr);
        EXPECT_EQ(use->getName(), "PrinceTendingUsePopup");
        EXPECT_EQ(use->getText("labelBalanceEvolved1Before"), "10");
        EXPECT_EQ(use->getText("labelBalanceEvolved2Before"), "12");
        EXPECT_EQ(use->getText("labelBalanceEvolved1After"), c.sunAfter);
        EXPECT_EQ(use->getText("labelBalanceEvolved2After"), c.moonAfter);
        EXPECT_EQ(colour(use, "labelBalanceEvolved1After"), c.sunColour);
        EXPECT_EQ(colour(use, "labelBalanceEvolved2After"), c.moonColour);
        EXPECT_EQ(use->getText("labelPosessionBefore"), "1");
        EXPECT_EQ(use->getText("labelPosessionAfter"), "0");
        if (c.itemType == 5) {
            EXPECT_EQ(colour(use, "labelTitle2-1"), neutral);
        }
        // Each case leaves the scene without its popup, so the next one opens alone.
        use->removeFromParent();
    }
}

TEST_F(PrinceTendingPopupsTest, TheExplanationNamesTheSidesInTheirColours) {
    PrinceTendingInfoPopup* even =
        shown(PrinceTendingInfoPopup::createEvenPopup(CharacterType::Sun, CharacterType::Moon));
    ASSERT_NE(even, nullptr);
    EXPECT_TRUE(even->getNodeVisible("nodeEven"));
    EXPECT_FALSE(even->getNodeVisible("nodeTilt"));
    EXPECT_EQ(even->getText("labelEven2-1"), CharacterTypeUtil::getName(CharacterType::Sun));
    EXPECT_EQ(even->getText("labelEven2-3"), CharacterTypeUtil::getName(CharacterType::Moon));
    EXPECT_EQ(colour(even, "labelEven2-3"), CharacterTypeUtil::getTextColor(CharacterType::Moon));
    // The row is centred: it starts half its width left of the middle.
    float width = 0;
    // The four labels are laid end to end. With widths of 40, 20, 40 and 20 the sum is 120, and
    // the first label has to start at -60.
    for (const char* m : {"labelEven2-1", "labelEven2-2", "labelEven2-3", "labelEven2-4"})
        width += even->getObject(m)->getContentSize().width;
    EXPECT_FLOAT_EQ(even->getObject("labelEven2-1")->getPositionX(), -width / 2);

    // The first popup is still in the scene here. That does no harm, because each check asks a
    // popup through its own pointer.
    PrinceTendingInfoPopup* tilt = shown(PrinceTendingInfoPopup::createTiltPopup(CharacterType::Moon));
    ASSERT_NE(tilt, nullptr);
    EXPECT_FALSE(tilt->getNodeVisible("nodeEven"));
    EXPECT_EQ(tilt->getText("labelTilt2-2"), CharacterTypeUtil::getName(CharacterType::Moon));
}

TEST_F(PrinceTendingPopupsTest, YesRunsTheUseOnceAndEveryOtherWayOutOnlyCloses) {
    startSound();
    int uses = 0;
    // The callback counts into a local by reference, so a second run would show as 2.
    PrinceTendingUsePopup* use = shown(PrinceTendingUsePopup::createPopup(
        "Prince", CharacterType::Sun, 10, CharacterType::Moon, 12, item(1, 3), 2, [&] { ++uses; }));
    ASSERT_NE(use, nullptr);
    use->onClickYes(nullptr, 32);
    use->onClickYes(nullptr, 32); // closing
    seconds(0.5f);
    EXPECT_EQ(uses, 1);
    EXPECT_EQ(scene->getChildByName("PrinceTendingUsePopup"), nullptr) << "gone once closed";

    // This popup takes neither a count nor a callback. The same figures as above give 10 + 3 = 13
    // again.
    PrinceTendingResultPopup* result = shown(PrinceTendingResultPopup::createPopup(
        "Prince", CharacterType::Sun, 10, CharacterType::Moon, 12, item(1, 3)));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getText("labelBalanceEvolved1After"), "13");
    result->onTouchedOutOfFrame();
    seconds(0.5f);
    EXPECT_EQ(scene->getChildByName("PrinceTendingResultPopup"), nullptr);
    // One cue for the accepted Yes and one for the touch outside, in that order; the repeated Yes
    // adds none.
    EXPECT_EQ(cues(), (std::vector<std::string>{"11001", "11002"}));
}

} // namespace
