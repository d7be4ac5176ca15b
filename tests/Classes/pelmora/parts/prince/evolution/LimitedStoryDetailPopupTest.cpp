// The limited-story popup from its layout: the text broken only past 20 characters, and one
// closing however often it is asked for.
#include "Classes/pelmora/parts/prince/evolution/LimitedStoryDetailPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "engine/events/Input.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"

namespace {

// Shows the popup for a master row written by the test and reads back its text, scroll bar, sound
// cue and removal. show() stores the row before the popup is filled, because setDispData() is
// given only the card id and the form and has to find the text through them. The popup gets its
// node name in show() too, which lets a test look in the scene for whether it is gone.
class LimitedStoryDetailPopupTest : public PrincePartsFixture {
protected:
    LimitedStoryDetailPopup* show(const std::string& text) {
        MCardEvolution row;
        row.cardId = 10021;
        row.characterType = CharacterType(1);
        row.limitedStoryText = text;
        MCardEvolutionDao::updateEntity(row);
        LimitedStoryDetailPopup* popup = LimitedStoryDetailPopup::createPopup();
        if (!popup) return nullptr;
        popup->setName(LimitedStoryDetailPopup::kNodeName);
        scene->addChild(popup);
        popup->setDispData(10021, CharacterType(1));
        return popup;
    }
};

TEST_F(LimitedStoryDetailPopupTest, OnlyTextsLongerThanALineAreBroken) {
    const std::string twenty = "abcdefghijklmnopqrst";
    struct Case {
        std::string text, shown;
    };
    // Exactly 20 characters stay on one line; the 21st, "u", is moved behind a line break.
    for (const Case& c : {Case{twenty, twenty}, Case{twenty + "u", twenty + "\nu"}}) {
        LimitedStoryDetailPopup* popup = show(c.text);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getText("txt_detail"), c.shown);
        EXPECT_EQ(popup->getScrollBar(), nullptr) << "a short text needs no scroll bar";
        popup->removeFromParent();
    }
    // A text taller than the view gets the bar.
    std::string tall;
    // 40 times 20 makes 800 characters, far more than the view can hold.
    for (int i = 0; i < 40; ++i)
        tall += twenty;
    LimitedStoryDetailPopup* popup = show(tall);
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->getScrollBar(), nullptr);
}

TEST_F(LimitedStoryDetailPopupTest, TwoTapsStartOneClosing) {
    startSound();
    LimitedStoryDetailPopup* popup = show("story");
    ASSERT_NE(popup, nullptr);
    seconds(0.3f);
    engine::Node* button = popup->getObject("btn");
    ASSERT_NE(button, nullptr);
    const engine::Vec2 at = button->convertToWorldSpace(
        engine::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
    // Two taps and a direct close() ask for the same closing; the single cue in the list shows
    // that only one was carried out.
    engine::input::tap(at.x, at.y);
    engine::input::tap(at.x, at.y);
    popup->close();
    EXPECT_TRUE(popup->isClosed());
    // isClosed() is already true here, but the node leaves the scene only after some time has
    // passed.
    seconds(0.5f);
    EXPECT_EQ(cues(), (std::vector<std::string>{"11001"}));
    EXPECT_EQ(scene->getChildByName(LimitedStoryDetailPopup::kNodeName), nullptr);
}

} // namespace
