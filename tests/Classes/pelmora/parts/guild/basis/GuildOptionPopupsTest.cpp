// The guild's option choice popups from their layouts: which options each lists and in
// what order (the wild card only where allowed), the id a choice hands back, which touches
// cancel, and the confirmation of a new guild.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/data/MGuildOptionDao.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/guild/basis/GuildAgreementPolicyEditPopup.h"
#include "Classes/pelmora/parts/guild/basis/GuildFavoriteCardEditPopup.h"
#include "Classes/pelmora/parts/guild/basis/GuildOptionCellNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildPlayingPolicyEditPopup.h"
#include "Classes/pelmora/parts/guild/nonmember/GuildCreationConfirmPopup.h"
#include "engine/2d/Label.h"
#include "engine/events/Touch.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/NodeSearch.h"

namespace {

// Fills the option table, opens the choice popups from their layouts and checks what they list and
// what they report. Groups 1 and 2 feed the two policy popups and group 3 the favourite list. A
// popup's callback hands back the id of the chosen option, not its position, and the popup stays
// open unless it was opened through openGuildOptionPopup, which also closes it. Cells, buttons and
// lists are found by walking the node tree, so a popup must be shown before they are looked up.
void option(int group, int id, const char* name, int sortOrder, int wildCard = 0) {
    MGuildOption row;
    row.guildOptionGroupId = static_cast<GuildOptionGroupType>(group);
    row.guildOptionId = id;
    row.guildOptionName = name;
    row.sortOrder = sortOrder;
    row.wildCard = wildCard;
    MGuildOptionDao::updateEntity(row);
}

// Unlike a search through the children alone, this also tests the starting node. The first match
// in depth-first order wins, and a null start gives null.
engine::Node* findNode(engine::Node* node, const std::string& name) {
    if (!node) return nullptr;
    if (node->getName() == name) return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = findNode(child, name)) return found;
    return nullptr;
}

std::string labelText(engine::Node* node, const char* name) {
    auto* label = dynamic_cast<engine::Label*>(findNode(node, name));
    return label ? label->getString() : "<none>";
}

// Collects the cells in tree order, which the tests take as the order of the list. It does not
// look inside a cell once it has found one.
void cellsOf(engine::Node* node, std::vector<GuildOptionCellNode*>& out) {
    for (engine::Node* child : node->getChildren()) {
        if (auto* cell = dynamic_cast<GuildOptionCellNode*>(child))
            out.push_back(cell);
        else
            cellsOf(child, out);
    }
}

class GuildOptionPopupsTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        // Sort order, not id, decides the list; the wild card is last.
        option(1, 5, "Relaxed", 2);
        option(1, 3, "Serious", 1);
        // The last argument marks the wild card, which is listed only when the popup allows it.
        option(1, 9, "Any", 3, 1);
        option(2, 1, "At once", 1);
        option(2, 2, "By request", 2);
        option(2, 7, "Either", 3, 1);
    }
    // A template so that the caller gets its own popup type back. Null is passed through, leaving
    // the failure to the caller's check.
    template <class T> T* show(T* popup) {
        if (!popup) return nullptr;
        // The largest 32-bit z-order puts the popup above whatever else the scene holds.
        engine::Director::getInstance()->getRunningScene()->addChild(popup, 2147483647);
        popup->open();
        // Gives the popup some frames to settle before cells are pressed or positions are
        // measured.
        frames(10);
        return popup;
    }
    static std::vector<std::string> names(engine::Node* popup) {
        std::vector<GuildOptionCellNode*> cells;
        cellsOf(popup, cells);
        std::vector<std::string> out;
        for (GuildOptionCellNode* cell : cells)
            out.push_back(labelText(cell, "_selectButtonLabel"));
        return out;
    }
    // Returns void because ASSERT_NE needs that; a failed assert leaves only this helper, not the
    // calling test.
    static void pressFirstButtonOf(GuildOptionCellNode* cell) {
        auto* button = dynamic_cast<engine::ControlButton*>(findNode(cell, "btn_select"));
        ASSERT_NE(button, nullptr);
        button->sendActionsForControlEvents(32u);
    }
    // A touch from one point to another, in world space, ended on the popup.
    static void touch(PelmoraPopupBase* popup, engine::Vec2 from, engine::Vec2 to) {
        // Two calls with the same touch id: the first gives the starting point, the second the end
        // point. The touch lives on the stack, so it is valid only during the call.
        engine::Touch t;
        t.setTouchInfo(0, from);
        t.setTouchInfo(0, to);
        popup->onTouchEnded(&t, nullptr);
    }
    // The layout's list area: the parent of the list the popup built in it.
    static engine::Node* listAreaOf(engine::Node* popup) {
        // The policy popups build a GuildOptionSelectLayout and the favourite popup a ListboxView,
        // so both are tried. Null when neither has been built.
        engine::Node* list = testsupport::findOfClass<GuildOptionSelectLayout>(popup);
        if (!list) list = testsupport::findOfClass<ListboxView<GuildOption>>(popup);
        return list ? list->getParent() : nullptr;
    }
    // Goes through world space because touches are given there, while the size is in the node's
    // own space.
    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
};

TEST_F(GuildOptionPopupsTest, TheColumnStacksCellsTopDownCentred) {
    GuildOptionSelectLayout* layout = GuildOptionSelectLayout::create(engine::Size(200, 300));
    ASSERT_NE(layout, nullptr);
    std::vector<engine::Node*> cells;
    for (float height : {40.f, 40.f, 60.f}) {
        engine::Node* cell = engine::Node::create();
        cell->setContentSize(engine::Size(100, height));
        layout->addCellNode(cell);
        cells.push_back(cell);
    }
    // The column is as tall as its cells together: 40 + 40 + 60 = 140.
    EXPECT_FLOAT_EQ(layout->getContainer()->getContentSize().height, 140);
    // The 140 high column is centred in 300, leaving 80 above it, so its top lies at 300 - 80 =
    // 220.
    EXPECT_FLOAT_EQ(layout->getContainer()->getPositionY(), 220);
    // Cells hang below the container's origin, each at minus the heights so far: -40, -40 - 40 =
    // -80, -80 - 60 = -140.
    const float ys[] = {-40, -80, -140};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Centred across as well: (200 - 100) / 2 = 50.
        EXPECT_FLOAT_EQ(cells[i]->getPositionX(), 50);
        EXPECT_FLOAT_EQ(cells[i]->getPositionY(), ys[i]);
    }
}

TEST_F(GuildOptionPopupsTest, PolicyPopupsListTheirGroupAndHandBackTheId) {
    struct Case {
        const char* popup;
        bool wildCard;
        std::vector<std::string> names;
        // The id of the second option listed, such as 5 for "Relaxed", which differs from its
        // index 1 and so shows which of the two is handed back.
        int secondId;
    };
    const Case cases[] = {{"playing", false, {"Serious", "Relaxed"}, 5},
                          {"playing", true, {"Serious", "Relaxed", "Any"}, 5},
                          {"agreement", false, {"At once", "By request"}, 2},
                          {"agreement", true, {"At once", "By request", "Either"}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.popup) + (c.wildCard ? " with wild card" : ""));
        GuildPolicyEditPopupBase* popup = nullptr;
        if (std::string(c.popup) == "playing")
            popup = GuildPlayingPolicyEditPopup::createFromFile();
        else
            popup = GuildAgreementPolicyEditPopup::createFromFile();
        ASSERT_NE(popup, nullptr);
        std::vector<int> chosen;
        // Set before the popup opens, so the list is checked with the flag already in place.
        popup->setAllowWildCard(c.wildCard);
        popup->setCallbackOnSelect([&](int id) { chosen.push_back(id); });
        show(popup);
        EXPECT_EQ(names(popup), c.names);
        std::vector<GuildOptionCellNode*> cells;
        cellsOf(popup, cells);
        // Stops the case here if the list came out too short, since cells[1] is used next.
        ASSERT_GE(cells.size(), 2u);
        pressFirstButtonOf(cells[1]);
        EXPECT_EQ(chosen, std::vector<int>{c.secondId});
        frames(10);
        EXPECT_TRUE(popup->isOpen()); // the opener closes it
        // A choice leaves the popup open, so it is taken down by hand before the next case adds
        // its own.
        popup->removeFromParent();
        frames(2);
    }
}

// The screens open their option popups through one helper: a second popup of the same name is
// not opened, and a double tap on an option, or a cancel after it, acts only once.
TEST_F(GuildOptionPopupsTest, AnOpenedPopupActsOnceOnADoubleTap) {
    engine::Node* screen = engine::Node::create();
    engine::Director::getInstance()->getRunningScene()->addChild(screen);
    std::vector<int> chosen;
    auto* popup = GuildPlayingPolicyEditPopup::createFromFile();
    // The helper adds the popup to the screen under the given name and opens it; show is not used
    // here.
    ASSERT_TRUE(openGuildOptionPopup(screen, popup, "policy", [&](int id) { chosen.push_back(id); }));
    // The negated id would give the second popup away: a choice of 5 reported by it would arrive
    // as -5.
    EXPECT_FALSE(openGuildOptionPopup(screen, GuildPlayingPolicyEditPopup::createFromFile(), "policy",
                                      [&](int id) { chosen.push_back(-id); }));
    EXPECT_EQ(screen->getChildrenCount(), 1u);
    EXPECT_EQ(screen->getChildByName("policy"), popup);
    frames(10);
    std::vector<GuildOptionCellNode*> cells;
    cellsOf(popup, cells);
    ASSERT_GE(cells.size(), 2u);
    pressFirstButtonOf(cells[1]);
    // The other option, with id 3, is pressed while the popup is closing; if it still counted,
    // chosen would be 5, 3.
    pressFirstButtonOf(cells[0]);
    // Closed in the same frame as the choice, although the node stays on the screen until the
    // closing has run.
    EXPECT_FALSE(popup->isOpen());
    touch(popup, engine::Vec2(5, 5), engine::Vec2(5, 5)); // a cancel while it closes
    EXPECT_EQ(chosen, std::vector<int>{5});
    frames(30);
    EXPECT_EQ(screen->getChildByName("policy"), nullptr); // gone once closed
    screen->removeFromParent();
}

TEST_F(GuildOptionPopupsTest, WhichTouchesCancel) {
    struct Case {
        const char* popup;
        bool fromInside, toInside, cancels;
    };
    // For the playing and favourite popups the starting point alone decides: a touch begun outside
    // the list cancels even when it ends inside, and one begun inside does not even when it ends
    // outside. The agreement popup also cancels on a touch that stays inside.
    const Case cases[] = {
        {"playing", false, true, true},    {"playing", true, false, false},   {"playing", false, false, true},
        {"favourite", false, true, true},  {"favourite", true, false, false}, {"agreement", true, true, true},
        {"agreement", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.popup) + (c.fromInside ? " from inside" : " from outside") +
                     (c.toInside ? " to inside" : " to outside"));
        // Generic, so each popup keeps its concrete type. A failed assert leaves only this lambda,
        // and the loop goes on with the next case.
        const auto check = [&](auto* popup) {
            ASSERT_NE(popup, nullptr);
            int cancels = 0;
            popup->setCallbackOnCancel([&] { ++cancels; });
            show(popup);
            // Looked up after show, because the list area is found through the list the popup has
            // built.
            engine::Node* area = listAreaOf(popup);
            ASSERT_NE(area, nullptr);
            const engine::Vec2 inside = centreOf(area);
            const engine::Vec2 outside(5, 5);
            touch(popup, c.fromInside ? inside : outside, c.toInside ? inside : outside);
            EXPECT_EQ(cancels, c.cancels ? 1 : 0);
            popup->removeFromParent();
            frames(2);
        };
        const std::string kind = c.popup;
        if (kind == "playing") check(GuildPlayingPolicyEditPopup::createFromFile());
        if (kind == "agreement") check(GuildAgreementPolicyEditPopup::createFromFile());
        if (kind == "favourite") check(GuildFavoriteCardEditPopup::createFromFile());
    }
}

TEST_F(GuildOptionPopupsTest, TheFavouriteListHandsBackTheTouchedRowsId) {
    // SetUp fills only groups 1 and 2, so the favourite options are added here, before the popup
    // is created.
    option(3, 41, "Morning tea", 1);
    option(3, 42, "Night walk", 2);
    GuildFavoriteCardEditPopup* popup = GuildFavoriteCardEditPopup::createFromFile();
    ASSERT_NE(popup, nullptr);
    std::vector<int> chosen;
    popup->setCallbackOnSelect([&](int id) { chosen.push_back(id); });
    show(popup);
    auto* list = testsupport::findOfClass<ListboxView<GuildOption>>(popup);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getRows().size(), 2u);
    EXPECT_EQ(list->getRows()[1].name, "Night walk");
    engine::TableView* table = list->getTableView();
    ASSERT_NE(table, nullptr);
    // The table returns null for a row without a live cell, so this is checked before the cell is
    // touched.
    ASSERT_NE(table->cellAtIndex(1), nullptr);
    // Calls the table's touch handler directly with row 1; the callback must give the option's id
    // 42, not the row number.
    list->tableCellTouched(table, table->cellAtIndex(1));
    EXPECT_EQ(chosen, std::vector<int>{42});
    EXPECT_TRUE(popup->isOpen());
    popup->removeFromParent();
}

TEST_F(GuildOptionPopupsTest, TheConfirmationShowsTheNewGuild) {
    GuildCreationConfirmPopup* popup = GuildCreationConfirmPopup::createFromFile();
    ASSERT_NE(popup, nullptr);
    int oks = 0, cancels = 0;
    popup->setCallbackOnOkButton([&] { ++oks; });
    popup->setCallbackOnCancelButton([&] { ++cancels; });
    popup->setGuildName("Rose");
    // Only the ids are passed in; the popup finds the names, 5 being "Relaxed" in the playing
    // group.
    popup->setPlayingPolicy(5);
    popup->setAgreementPolicy(4); // no such option
    popup->setProfileComment("Hello");
    show(popup);
    EXPECT_EQ(labelText(popup, "_guildNameLabel"), "Rose");
    EXPECT_EQ(labelText(popup, "_playingPolicyLabel"), "Relaxed");
    EXPECT_EQ(labelText(popup, "_agreementPolicyLabel"), "");
    EXPECT_EQ(labelText(popup, "_profileCommentLabel"), "Hello");
    // One word without spaces, so the line breaks have to fall inside it.
    const std::string longComment(200, 'w');
    popup->setProfileComment(longComment);
    const std::string wrapped = labelText(popup, "_profileCommentLabel");
    EXPECT_NE(wrapped.find('\n'), std::string::npos); // broken to the label's width
    // Taking the line breaks out must give back the original text, which shows that wrapping
    // neither loses nor repeats a character.
    std::string joined;
    for (char ch : wrapped)
        if (ch != '\n') joined += ch;
    EXPECT_EQ(joined, longComment);
    dynamic_cast<engine::ControlButton*>(findNode(popup, "btn_ok"))->sendActionsForControlEvents(32u);
    EXPECT_EQ(oks, 1);
    dynamic_cast<engine::ControlButton*>(findNode(popup, "btn_cancel"))->sendActionsForControlEvents(32u);
    touch(popup, engine::Vec2(160, 284), engine::Vec2(160, 284)); // anywhere on the popup
    // One from the cancel button and one from the touch. Neither closes the popup, which is left
    // to its opener.
    EXPECT_EQ(cancels, 2);
    EXPECT_TRUE(popup->isOpen());
    popup->removeFromParent();
}

} // namespace
