// The farewell confirmation from its layout: rows by rarity with the copies chosen on each
// icon, the notice titles by option and content, and the two buttons reaching the screen.
#include "Classes/pelmora/parts/prince/PrinceGoodbyePopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"

namespace {

TUserCard owned(std::int64_t userCardId, std::int64_t cardId, int level = 1) {
    TUserCard c;
    c.userCardId = userCardId;
    c.cardId = cardId;
    c.cardLevel = level;
    c.maxCardLevel = 10;
    return c;
}

class PrinceGoodbyePopupTest : public PrincePartsFixture {
protected:
    void SetUp() override {
        PrincePartsFixture::SetUp();
        for (int rare = 1; rare <= 8; ++rare)
            iconstest::card(1000 + rare, rare);
        iconstest::card(90001, 4); // a gold race
    }
    PrinceGoodbyePopup* show(const std::vector<TUserCard>& cards, bool showGoldRace, bool leftOut,
                             const std::map<std::int64_t, int>& counts = {}) {
        PrinceGoodbyePopup* popup = PrinceGoodbyePopup::createPopup();
        if (!popup) return nullptr;
        popup->setName(PrinceGoodbyePopup::kNodeName);
        popup->setCardCountMap(counts);
        popup->setDispData(cards, showGoldRace, leftOut);
        popup->open();
        popup->show(scene);
        return popup;
    }
};

TEST_F(PrinceGoodbyePopupTest, IconsShowTheirLevelAndTheCopiesChosen) {
    iconstest::card(2004, 4, 1, 1); // a material: its line is the count of copies
    PrinceGoodbyePopup* popup =
        show({owned(1, 2004, 12), owned(2, 1002), owned(3, 1004, 3), owned(4, 1008)}, true, false, {{1, 3}});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), scene) << "over the whole scene";
    ASSERT_EQ(popup->getSections().size(), 1u) << "rarities 1, 2 and above 7 are not shown";
    engine::TableViewCell* cell = popup->getTableView()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    std::vector<std::string> status;
    for (int tag : {100, 101})
        if (auto* icon = dynamic_cast<PrinceBookItem*>(cell->getChildByTag(tag)))
            if (auto* face = dynamic_cast<PartsBase*>(icon->getObject("ccb_prince")))
                status.push_back(face->getText("txt_statusValue"));
    std::sort(status.begin(), status.end());
    // The chosen copies of the material; a prince shows its level.
    EXPECT_EQ(status, (std::vector<std::string>{"3", "\xC3\x97"
                                                     "3"}));
}

TEST_F(PrinceGoodbyePopupTest, TitlesFollowTheOptionAndWhatIsListed) {
    struct Case {
        const char* what;
        std::vector<TUserCard> cards;
        bool showGoldRace, leftOut;
        std::vector<bool> titles; // node_title1, 2, 3, 5
        bool bars;
    };
    const Case cases[] = {
        {"option on", {owned(1, 1004)}, true, false, {true, true, true, false}, true},
        {"option off, some left out", {owned(1, 1004)}, false, true, {true, true, true, true}, true},
        {"option off, nothing left out", {owned(1, 1004)}, false, false, {true, true, true, false}, true},
        {"only gold races listed", {owned(1, 90001)}, false, true, {true, false, true, true}, true},
        {"nothing listed", {}, false, true, {true, false, true, false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrinceGoodbyePopup* popup = show(c.cards, c.showGoldRace, c.leftOut);
        ASSERT_NE(popup, nullptr);
        const char* names[] = {"node_title1", "node_title2", "node_title3", "node_title5"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(popup->getNodeVisible(names[i]), c.titles[static_cast<size_t>(i)]) << names[i];
        EXPECT_EQ(popup->getNodeVisible("img_top_bar"), c.bars);
        EXPECT_EQ(popup->getNodeVisible("img_bottom_bar"), c.bars);
        popup->removeFromParent();
    }
}

TEST_F(PrinceGoodbyePopupTest, ButtonsOnlyCallTheScreen) {
    std::vector<std::string> calls;
    PrinceGoodbyePopup* popup = show({owned(1, 1004)}, true, false);
    ASSERT_NE(popup, nullptr);
    popup->onClickedOkButton(nullptr, 32); // no callback yet: nothing
    popup->setCallbackOnGoodbye([&](PrinceGoodbyePopup* p) { calls.push_back(p == popup ? "ok" : "?"); });
    popup->setCallbackOnClose([&](PrinceGoodbyePopup* p) { calls.push_back(p == popup ? "close" : "?"); });
    popup->onClickedOkButton(nullptr, 32);
    popup->onClickedCancelButton(nullptr, 32);
    EXPECT_EQ(calls, (std::vector<std::string>{"ok", "close"}));
    EXPECT_TRUE(popup->isOpen()) << "the screen closes it";
}

// A layout without the table's holder gets no table: one made there would have no parent and
// be freed while the popup still handed it out. The popup still closes.
TEST_F(PrinceGoodbyePopupTest, WithoutTheTablesHolderThereIsNoTable) {
    const std::string doc = layoutWithoutMember(PrinceGoodbyePopup::kLayout, "node_tableview_base");
    ASSERT_FALSE(doc.empty());
    auto* popup = dynamic_cast<PrinceGoodbyePopup*>(readLayoutText(doc));
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    popup->setDispData({owned(1, 1004)}, true, false);
    frames(2); // past the frame's end, where a table without parent goes
    EXPECT_EQ(popup->getTableView(), nullptr);
    popup->setDispData({owned(1, 1004)}, true, false); // a later refresh tries again, safely
    EXPECT_EQ(popup->getTableView(), nullptr);
    bool closed = false;
    popup->setCallbackOnClose([&](PrinceGoodbyePopup*) { closed = true; });
    popup->onClickedCancelButton(nullptr, 32);
    EXPECT_TRUE(closed);
}

} // namespace
