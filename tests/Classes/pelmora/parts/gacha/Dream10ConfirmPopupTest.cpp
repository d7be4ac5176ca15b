/*
 * Fills a confirmation popup with three stored cards and checks its slots, its warning display and
 * its two answers. The fixture writes the cards to the card data first, because the popup is given
 * nothing but their ids. Each popup is then created, added to the scene, filled, opened and run
 * for half a second before it is read or pressed. Each answer is sent twice in a row to show that
 * it is taken once.
 */
#include "Classes/pelmora/parts/gacha/pickup/Dream10ConfirmPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Classes/pelmora/data/card/MCardDao.h"
#include "engine/scene/Scene.h"
#include "tests/Classes/pelmora/parts/gacha/GachaFixture.h"

namespace {

class Dream10ConfirmPopupTest : public GachaFixture {
protected:
    void SetUp() override {
        GachaFixture::SetUp();
        // Registered before any popup is created, so that the loader is in place when the layout
        // is read.
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader(
            "Dream10ConfirmPopup", BaseNodeLoader<Dream10ConfirmPopup>::loader());
        // Ids 31000 to 31002 get rarities 3 to 5, so a wrong slot is noticed: slot 2 must read
        // "prince 2" and five stars.
        for (int i = 0; i < 3; ++i) {
            MCard card;
            card.cardId = 31000 + i;
            card.rare = 3 + i;
            card.name = "prince " + std::to_string(i);
            card.shortDetail = i == 0 ? "abcdefghijklmnop" : "abcdefghijklmno"; // 16 and 15 characters
            MCardDao::updateEntity(card);
        }
    }
    // Returns nullptr if the popup cannot be created, so callers assert first. Three ids are
    // passed against kSlots slots; the slots from index 3 on have no prince and must be hidden.
    Dream10ConfirmPopup* open(int warnings) {
        Dream10ConfirmPopup* popup = Dream10ConfirmPopup::createPopup();
        if (!popup) return nullptr;
        scene->addChild(popup);
        popup->setDispCardDataDetail({31000, 31001, 31002}, warnings, Dream10ConfirmPopup::kSlots);
        popup->open();
        seconds(0.5f);
        return popup;
    }
};

TEST_F(Dream10ConfirmPopupTest, ThreePrincesFillThreeSlotsAndTheWarningCountShowsWhenAboveZero) {
    for (int warnings : {0, 3}) {
        SCOPED_TRACE(warnings);
        Dream10ConfirmPopup* popup = open(warnings);
        ASSERT_NE(popup, nullptr);
        for (int i = 0; i < Dream10ConfirmPopup::kSlots; ++i)
            EXPECT_EQ(
                popup->getNodeVisible(Dream10ConfirmPopup::getNodeName(Dream10ConfirmPopup::NODE_NAME, i)),
                i < 3);
        EXPECT_EQ(popup->getText("nickname_0"), "abcdefghijklmno\u2026") << "16 characters are cut to 15";
        EXPECT_EQ(popup->getText("nickname_1"), "abcdefghijklmno");
        EXPECT_EQ(popup->getText("name_2"), "prince 2");
        auto* thumbnail = dynamic_cast<PartsBase*>(popup->getObject("thumbnail_2"));
        ASSERT_NE(thumbnail, nullptr);
        EXPECT_EQ(thumbnail->getText("txt_rare"), "\u2605 5");
        // The counter and the "no warning" text exclude each other: 0 shows only the text, 3 shows
        // only the counter.
        EXPECT_EQ(popup->getNodeVisible("nodeWarningCount"), warnings > 0);
        EXPECT_EQ(popup->getNodeVisible("textNoWarning"), warnings < 1);
        if (warnings > 0) {
            EXPECT_EQ(popup->getText("textWarningCount"), "3");
        }
        // Measured from the labels, since their width depends on the font. All three filled slots
        // are compared because the column must clear the longest nickname, not just the one in its
        // own row.
        float widest = 0;
        for (int i = 0; i < 3; ++i)
            widest = std::max(widest, popup->getNodeContentSize("nickname_" + std::to_string(i)).width);
        EXPECT_FLOAT_EQ(popup->getNodePositionX("name_0") - popup->getNodePositionX("nickname_0"),
                        widest + 20)
            << "the name column 20 points after the widest nickname";
        // Taken out so that the next warning count starts without this popup in the scene.
        popup->removeFromParent();
    }
    // A kind with no node name gives an empty string, even for a valid slot index.
    EXPECT_EQ(Dream10ConfirmPopup::getNodeName(3, 0), "");
}

TEST_F(Dream10ConfirmPopupTest, YesRunsOnceAndTheBackKeyAnswersNo) {
    Dream10ConfirmPopup* popup = open(0);
    ASSERT_NE(popup, nullptr);
    int yes = 0, no = 0;
    popup->setCallbackOk([&] { ++yes; });
    popup->setCallbackCancel([&] { ++no; });
    popup->onClickYes(nullptr, 32);
    // No time passes between the two calls, so the popup must refuse the second by itself and not
    // because it has already left.
    popup->onClickYes(nullptr, 32);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    // A new popup is needed because the first has already given its answer. Both cancel callbacks
    // add to the same counter, which is still 0 here.
    Dream10ConfirmPopup* other = open(0);
    ASSERT_NE(other, nullptr);
    other->setCallbackCancel([&] { ++no; });
    other->onKeyBackClicked(nullptr);
    other->onKeyBackClicked(nullptr);
    EXPECT_EQ(no, 1);
}

} // namespace
