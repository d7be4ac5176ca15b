// A prince tile read from its layout, shown through each list's status: the deck slot and the
// bulk deck editor with their badges and remove buttons, the favourite set, the lock reloads,
// the display types, the status line per sort order and the gacha result's new mark.
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/TAccountByAttributeSupportDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardSkillLevelDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrince.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/ui/TableView.h"
#include "tests/support/RecordedScreenFixture.h"

namespace {

// The tag an item gives its slot badge.
constexpr int kSlotBadgeTag = 101;

using Marks = std::vector<std::string>;

// A single tile is put through the status setters of the different lists, and its visible marks,
// display type, texts and slot badge are compared with tables of cases. Setup fills the account,
// card and user-card tables and adds the tile to the scene; a test usually shows a user card first
// and then applies a list's status to it. Because the same tile serves a whole table of cases,
// each row also checks that nothing is left over from the row before. The marks are collected in a
// fixed order, which the expected lists have to follow.
class PrinceBookItemTest : public screenrecord::RecordedScreenTest<SceneParameter> {
protected:
    void SetUp() override {
        RecordedScreenTest::SetUp();
        TAccount account;
        account.accountId = PlatformUtils::getAccountId<long long>();
        // With princes of cost 10, a deck of three comes to exactly 30 and still fits.
        account.attackCostLimit = 30;
        TAccountDao::updateEntity(account);
        // Princes 101-105 of cost 10; 199 is a card of cost 40.
        for (std::int64_t cardId : {101, 102, 103, 104, 105, 199}) {
            MCard m;
            m.cardId = cardId;
            m.deckAssignType = 1;
            // Card 199 costs more than the whole limit of 30, so it cannot be placed even in an
            // empty deck.
            m.cost = cardId == 199 ? 40 : 10;
            m.maxLimitBreakCount = 4;
            MCardDao::updateEntity(m);
        }
        // User cards 1-5 of princes 101-105; 6 is a second copy of prince 101.
        for (std::int64_t id = 1; id <= 6; ++id)
            own(id, id == 6 ? 101 : 100 + id);
        item = PrinceBookItem::createFromFile();
        ASSERT_NE(item, nullptr);
        addToScene(item);
    }
    void TearDown() override {
        // The assertion in SetUp can end it with a null tile, and TearDown still runs, hence the
        // check. The tile leaves the scene before the base fixture takes its own things down.
        if (item) item->removeFromParent();
        item = nullptr;
        RecordedScreenTest::TearDown();
    }
    // Writes the row and returns a copy of it. Calling it again with the same id rewrites that
    // row, which the lock test uses to change the protection behind the tile's back.
    static TUserCard own(std::int64_t userCardId, std::int64_t cardId, int protection = 0) {
        TUserCard card;
        card.userCardId = userCardId;
        card.cardId = cardId;
        card.cardLevel = 12;
        card.maxCardLevel = 40;
        card.cardCount = 1;
        card.protectionExists = static_cast<CardProtectionExists>(protection);
        TUserCardDao::updateEntity(card);
        return card;
    }
    static TUserDeck deck(const std::vector<TUserDeckCard>& members) {
        TUserDeck d;
        d.deckNo = 1;
        d.deckCardList = members;
        return d;
    }
    // A userCardId of 0 stands for an empty slot, and leader is 0 for a plain member.
    static TUserDeckCard member(int slotNo, std::int64_t userCardId, int leader = 0) {
        TUserDeckCard c;
        c.slotNo = slotNo;
        c.userCardId = userCardId;
        c.leaderFlg = leader;
        return c;
    }
    void show(std::int64_t userCardId) {
        // The row is fetched at the moment of the call, so a test that changes the table first has
        // to call this again to hand the tile the new data.
        item->setDispDataTuserCard(TUserCardDao::selectById(userCardId), nullptr, nullptr);
    }
    bool visible(const char* name) const {
        engine::Node* n = item->getObject(name);
        bool shown = n && n->isVisible();
        // A node counts as shown only if all its parents below the tile are visible too, so a mark
        // inside a hidden group is not reported. The tile's own visibility is left out, and an
        // unknown name counts as hidden.
        for (engine::Node* p = n ? n->getParent() : nullptr; shown && p && p != item; p = p->getParent())
            shown = p->isVisible();
        return shown;
    }
    Marks shown() const {
        Marks out;
        // Results are compared as ordered lists, so expected marks must be written in this order:
        // {"node_mask", "img_lock"} matches and the reverse does not.
        for (const char* mark :
             {"node_mask", "img_lock", "node_select", "node_name", "node_member", "node_profile",
              "node_favorite", "node_support", "txt_msg", "node_badge_base", "img_base", "ccb_new"})
            if (visible(mark)) out.push_back(mark);
        return out;
    }
    std::string text(const char* name) const {
        auto* label = dynamic_cast<engine::Label*>(item->getObject(name));
        // A missing node and one that is not a label both give an empty string.
        return label ? label->getString() : "";
    }
    engine::Node* slotBadge() const {
        // The badge is a direct child of the tile found by its tag, not a named layout node.
        // Missing and hidden badges both come back as null, as a reused tile may keep either.
        engine::Node* badge = item->getChildByTag(kSlotBadgeTag);
        return badge && badge->isVisible() ? badge : nullptr;
    }
    static std::string lang(const char* id) { return CCINIParserManager::getInstance()->getCNLang(id); }

    PrinceBookItem* item = nullptr;
};

TEST_F(PrinceBookItemTest, ADeckSlotShowsWhetherThePrinceCanFillIt) {
    // Slot 1 holds the leader, user card 1, slot 2 holds user card 2 and slot 3 is empty. Putting
    // user card 3 into slot 3 makes 10 + 10 + 10 = 30, just within the limit, while user card 6 is
    // refused because it is prince 101 again, like the leader.
    const TUserDeck edited = deck({member(1, 1, 1), member(2, 2), member(3, 0)});
    struct Case {
        const char* what;
        std::int64_t userCardId;
        int slotNo;
        Marks marks;
        int dispType;
        const char* reason;
    } cases[] = {
        {"the leader in the filled slot cannot be removed", 1, 1, {"node_mask", "node_select"}, 4, nullptr},
        {"a member in the filled slot", 2, 2, {"node_mask", "node_select", "node_name"}, 3, nullptr},
        {"a member of another slot", 2, 3, {"node_mask", "node_member"}, 4, nullptr},
        {"a copy of the leader's prince",
         6,
         3,
         {"node_mask", "txt_msg"},
         4,
         "The same prince is in the party."},
        {"a free prince within the cost", 3, 3, {}, 6, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show(c.userCardId);
        item->setDeckStatus(edited, c.slotNo);
        EXPECT_EQ(shown(), c.marks);
        EXPECT_EQ(item->getDispType(), c.dispType);
        if (c.reason) {
            EXPECT_EQ(text("txt_msg"), lang(c.reason));
        }
    }
    // On an empty deck only the card's own cost counts.
    own(9, 199);
    show(9);
    // No member adds to the sum here: the card's 40 alone is over 30.
    item->setDeckStatus(deck({}), 1);
    EXPECT_EQ(shown(), (Marks{"node_mask", "txt_msg"}));
    EXPECT_EQ(text("txt_msg"), lang("02357"));
}

TEST_F(PrinceBookItemTest, TheBulkEditorBadgesMembersAndOffersRemoveOrChangeWhileASlotIsEdited) {
    // User card 3 sits in slot 7 on purpose, to test a member whose slot lies outside the range
    // that has badges.
    const TUserDeck edited = deck({member(1, 1, 1), member(2, 2), member(7, 3)});
    struct Case {
        const char* what;
        std::int64_t userCardId;
        int editSlotNo;
        bool removeButton;
        const char* buttonText;
        bool badge;
    } cases[] = {
        {"the edited slot's member", 2, 2, true, "02358", true},
        {"a member of another slot", 2, 1, true, "02359", true},
        {"nothing edited", 1, 0, false, nullptr, true},
        {"a slot outside 1 to 5: selected, nothing more", 3, 2, false, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show(c.userCardId);
        item->setAtOnceDeckStatus(edited, c.editSlotNo);
        EXPECT_EQ(item->getDispType(), PrinceBookItem::DISP_TYPE_SELECTED);
        EXPECT_TRUE(visible("node_select"));
        EXPECT_FALSE(visible("node_mask"));
        // The name node carries the button's text and shows only while the edited slot concerns
        // this member: remove when it is the member's own slot, change when it is another.
        EXPECT_EQ(visible("node_name"), c.removeButton);
        if (c.buttonText) {
            EXPECT_EQ(text("txt_name"), lang(c.buttonText));
        }
        engine::Node* badge = slotBadge();
        ASSERT_EQ(badge != nullptr, c.badge);
        if (badge) {
            // The badge is centred across the tile, 5 above its lower edge.
            EXPECT_EQ(badge->getPosition(), engine::Vec2(item->getContentSize().width / 2, 5));
        }
    }
    // A prince that is no member keeps the slot checks; the badge goes with the member it showed.
    show(6);
    // User card 6 is not in the deck, but its prince 101 is, through user card 1, so the tile is
    // refused as it is in the single-slot editor.
    item->setAtOnceDeckStatus(edited, 2);
    EXPECT_EQ(shown(), (Marks{"node_mask", "txt_msg"}));
    EXPECT_EQ(slotBadge(), nullptr);
    // The reset drops the card as well as the marks, leaving the empty record with id 0.
    item->resetDeckAtOnceBase();
    EXPECT_EQ(item->getTUserCard().userCardId, 0);
    EXPECT_EQ(item->getDispType(), PrinceBookItem::DISP_TYPE_NORMAL);
}

TEST_F(PrinceBookItemTest, TheFavouriteSetMarksTheProfilePrinceAndItsSlots) {
    TUserFavoritePrince favorite;
    // Slot 3 is stored ahead of slot 2, so an entry's place in the list says nothing about its
    // slot and the tile has to go by slotNo.
    for (auto [slot, userCardId, cardId] : {std::tuple{3, 1, 101}, std::tuple{2, 2, 102}}) {
        TUserFavoritePrinceCard entry;
        entry.slotNo = slot;
        entry.userCardId = userCardId;
        entry.cardId = cardId;
        favorite.cardJson.push_back(entry);
    }
    struct Case {
        const char* what;
        std::int64_t userCardId;
        int editSlotNo;
        bool editingProfile;
        Marks marks;
        const char* buttonText;
        bool badge;
    } cases[] = {
        {"profile prince in slot 3, slot 3 edited",
         1,
         3,
         false,
         {"node_select", "node_name", "node_profile"},
         "02358",
         false},
        {"profile prince in slot 3, slot 2 edited",
         1,
         2,
         false,
         {"node_select", "node_name", "node_profile"},
         "02359",
         false},
        {"profile prince, nothing edited", 1, 0, false, {"node_select", "node_profile"}, nullptr, false},
        {"a favourite, slot 2 edited", 2, 2, false, {"node_select", "node_name"}, "Remove", true},
        {"a favourite while the profile frame is edited", 2, 0, true, {}, nullptr, false},
        {"a copy of a favourite while a slot is edited",
         6,
         2,
         false,
         {"node_mask", "txt_msg"},
         nullptr,
         false},
        {"a copy of a favourite, nothing edited", 6, 0, false, {}, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show(c.userCardId);
        // The 1 is the user card of the profile prince. Its tile gets the profile mark and no slot
        // badge, although it also sits in slot 3; the badge is left to the other favourites.
        item->setDispDataFavoritePrince(favorite, 1, c.editSlotNo, c.editingProfile);
        EXPECT_EQ(shown(), c.marks);
        if (c.buttonText) {
            EXPECT_EQ(text("txt_name"), lang(c.buttonText));
        }
        EXPECT_EQ(slotBadge() != nullptr, c.badge);
    }
}

TEST_F(PrinceBookItemTest, LockReloadsReadTheTableAsItIsNow) {
    show(4);
    // User card 5 is the deck's only member. The Ex reload masks it for that, while the plain
    // reload looks at the lock alone.
    TUserDeckDao::updateEntity(deck({member(1, 5, 1)}));
    struct Case {
        const char* what;
        std::int64_t userCardId;
        int protection;
        Marks plain, ex; // updateLockStatus_wemdolq, updateLockStatusEx_wemdolq
    } cases[] = {
        {"locked since it was shown", 4, 1, {"img_lock"}, {"node_mask", "img_lock"}},
        {"free", 4, 0, {}, {}},
        {"unlocked but in a deck", 5, 0, {}, {"node_mask"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Showing comes before the row is rewritten, so the tile holds an outdated copy. In the
        // first case the tile was given the card unlocked and the lock must come from the table.
        show(c.userCardId);
        own(c.userCardId, 100 + c.userCardId, c.protection);
        item->updateLockStatus_wemdolq();
        EXPECT_EQ(shown(), c.plain);
        // Clears the marks of the plain reload, so that what is seen next was set by the Ex one.
        item->disappearParts();
        item->updateLockStatusEx_wemdolq();
        EXPECT_EQ(shown(), c.ex);
        EXPECT_EQ(item->isBattleMembers(), c.userCardId == 5);
    }

    // A prince gone from the table since it was shown (sold, merged) keeps no lock of its old copy.
    const TUserCard gone = own(6, 101, 1);
    show(6);
    TUserCardDao::deleteEntity(gone);
    item->updateLockStatus_wemdolq();
    EXPECT_EQ(shown(), Marks{});
    EXPECT_EQ(item->getTUserCard().userCardId, 0) << "the table's empty record";
}

TEST_F(PrinceBookItemTest, DisplayTypesShowTheirMarksOnlyInATableView) {
    // The table is needed only as something for the tile to belong to, so its source has no rows
    // and never makes a cell.
    struct NoRows : engine::TableViewDataSource {
        engine::TableViewCell* tableCellAtIndex(engine::TableView*, ssize_t) override { return nullptr; }
        ssize_t numberOfCellsInTableView(engine::TableView*) override { return 0; }
    } noRows;
    engine::TableView* table = engine::TableView::create(&noRows, engine::Size(320, 200));
    struct Case {
        PrinceBookItem::DispType type;
        Marks inTable, alone;
    } cases[] = {
        {PrinceBookItem::DISP_TYPE_MEMBER, {"node_member"}, {}},
        {PrinceBookItem::DISP_TYPE_MASKED_MEMBER, {"node_mask", "node_member"}, {}},
        {PrinceBookItem::DISP_TYPE_BASE, {"img_base"}, {}},
        {PrinceBookItem::DISP_TYPE_SELECTED, {"node_select"}, {}},
        {PrinceBookItem::DISP_TYPE_UNAVAILABLE, {"node_mask", "img_lock"}, {"img_lock"}},
        {PrinceBookItem::DISP_TYPE_MASKED, {"node_mask"}, {}},
        {PrinceBookItem::DISP_TYPE_NORMAL, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Each type is applied twice, inside a table and without one. The type itself is stored
        // either way, but outside a table the marks stay off, except the lock of an unavailable
        // prince.
        item->setTableView(table);
        item->changeDispType(c.type);
        EXPECT_EQ(shown(), c.inTable);
        EXPECT_EQ(item->getDispType(), c.type);
        item->setTableView(nullptr);
        item->changeDispType(c.type);
        EXPECT_EQ(shown(), c.alone);
    }
    // With the badge flag on, a selected tile shows the badge base in place of the select mark.
    item->setBadgeIconFlg(true);
    item->setTableView(table);
    item->changeDispType(PrinceBookItem::DISP_TYPE_SELECTED);
    EXPECT_EQ(shown(), (Marks{"node_badge_base"})) << "numbered selection";
    // The tile lives on until TearDown, while the table's source ends with this test, so the tile
    // is detached from the table.
    item->setTableView(nullptr);
}

TEST_F(PrinceBookItemTest, TheStatusLineFollowsTheSortAndAResultCardShowsItsNewMark) {
    auto value = [this] {
        // The status label belongs to the nested portrait part, not to the tile's own layout. A
        // missing part or label gives "?", which cannot be taken for an empty label.
        auto* face = dynamic_cast<PartsBase*>(item->getObject("ccb_prince"));
        auto* label = face ? dynamic_cast<engine::Label*>(face->getObject("txt_statusValue")) : nullptr;
        return label ? label->getString() : std::string("?");
    };
    TUserCard card = own(7, 103);
    card.attackPoint = 321;
    TUserCardSkill skill;
    skill.skillId = 55;
    // The skill is above the highest stored level, 3, so the skill sort shows "4/3", the level
    // followed by the highest one found.
    skill.skillLevel = 4;
    skill.skillDivision = 1;
    card.skillJson = {skill};
    TUserCardDao::updateEntity(card);
    for (int level = 1; level <= 3; ++level) { // the card's level 4 has no row
        MCardSkillLevel row;
        row.skillId = 55;
        row.skillLevel = level;
        MCardSkillLevelDao::updateEntity(row);
    }
    item->setDispDataTuserCard(card, nullptr, nullptr);
    struct Case {
        int sortType;
        const char* value;
    } cases[] = {{0, "12"}, {1, "321"}, {9, "4/3"}, {12, "4/3"} /* left as it was */};
    // The order of the cases matters: sort 12 leaves the line alone, so it is expected to repeat
    // the "4/3" of the case before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sortType);
        item->updateCardInfo(static_cast<CardListViewSortType>(c.sortType));
        EXPECT_EQ(value(), c.value);
    }

    // A battle result's card: the new mark goes on first, and the card's own display, which
    // starts from a bare tile, takes it off again.
    for (bool isNew : {true, false, true}) {
        SCOPED_TRACE(isNew);
        item->setBattleResultStatus(card, isNew);
        EXPECT_FALSE(visible("ccb_new"));
        EXPECT_EQ(value(), "12");
        EXPECT_EQ(item->getTUserCard().userCardId, 7);
    }

    // The tile still holds user card 7 from the loop above, so 7 matches it as the current
    // supporter and 8 does not.
    item->setSupportStatus(7);
    EXPECT_EQ(shown(), (Marks{"node_mask", "node_select"}));
    EXPECT_EQ(item->getDispType(), PrinceBookItem::DISP_TYPE_SELECTED);
    item->setSupportStatus(8); // another supporter: the reused tile is a plain choice again
    EXPECT_EQ(shown(), Marks{});
    EXPECT_EQ(item->getDispType(), PrinceBookItem::DISP_TYPE_NORMAL);
    // This hides the portrait as well as the marks, which the other resets leave in place.
    item->setAllInVisible();
    EXPECT_EQ(shown(), Marks{});
    EXPECT_FALSE(visible("ccb_prince"));
}

// A farewell tile is reused for another prince: the level line of a material prince shows its
// own copies, never the count chosen on the prince the tile showed before.
TEST_F(PrinceBookItemTest, AReusedFarewellTileShowsTheMaterialsOwnCount) {
    auto value = [this] {
        auto* face = dynamic_cast<PartsBase*>(item->getObject("ccb_prince"));
        auto* label = face ? dynamic_cast<engine::Label*>(face->getObject("txt_statusValue")) : nullptr;
        return label ? label->getString() : std::string("?");
    };
    // The enhanceType makes this a material, whose level line shows a multiplication sign and the
    // number of copies where another prince shows its level.
    MCard material;
    material.cardId = 150;
    material.deckAssignType = 1;
    material.enhanceType = 1;
    MCardDao::updateEntity(material);
    TUserCard stack = own(20, 150);
    stack.cardCount = 10;
    TUserCardDao::updateEntity(stack);
    TUserCard chosen = own(21, 150);
    chosen.cardCount = 5;
    TUserCardDao::updateEntity(chosen);
    struct Step {
        std::int64_t userCardId;
        bool selected;
        int selectedCount;
        // The literals are split after the sign's two bytes because a hex escape takes in all hex
        // digits that follow, and the count would become part of it.
        const char* line;
    } steps[] = {
        {21, true, 3,
         "\xC3\x97"
         "5"}, // first shown: its own copies
        {20, false, 0,
         "\xC3\x97"
         "10"}, // the tile that showed three chosen, reused for an unchosen stack
        {21, true, 4,
         "\xC3\x97"
         "5"}, // chosen again with a new count
    };
    // Two stacks of the same prince, of 10 and 5 copies, take turns on one tile. The chosen counts
    // 3 and 4 differ from both, so a line built from the selection would be noticed.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.userCardId);
        show(s.userCardId);
        item->updateCardInfo(CardListViewSortType::Level);
        item->setGoodbyStatus(static_cast<long>(s.userCardId), false, false, false, false, s.selected, false,
                              s.selectedCount);
        EXPECT_EQ(value(), s.line);
        EXPECT_EQ(item->getSelectedCount(), 0) << "the farewell choice is the screen's, not the tile's";
    }
}

// The warehouse: the profile, a favourite, a member and the supporter, in that order, each mask
// the tile with its own mark and no lock; a badge number shows as a number only when asked.
TEST_F(PrinceBookItemTest, TheWarehouseMarksTheFirstReasonAPrinceIsHeldAndItsBadge) {
    // The row from SetUp is read back and only the profile changed, so the other account values
    // stay as they were.
    TAccount account = TAccountDao::selectById(PlatformUtils::getAccountId<long long>());
    account.profileUserCardId = 1;
    TAccountDao::updateEntity(account);
    TUserFavoritePrince favorite;
    favorite.accountId = account.accountId;
    favorite.seqNo = 1;
    // The groups overlap so that the order can be seen. User card 1 is profile, favourite and
    // supporter, 2 is favourite and supporter, 3 and 4 are supporters, and the cases make 1 to 3
    // members too. Each then shows only the first mark that applies.
    for (std::int64_t id : {1, 2}) {
        TUserFavoritePrinceCard entry;
        entry.slotNo = static_cast<int>(id);
        entry.userCardId = id;
        favorite.cardJson.push_back(entry);
    }
    TUserFavoritePrinceDao::updateEntity(favorite);
    for (std::int64_t id : {1, 2, 3, 4}) {
        TAccountByAttributeSupport support;
        support.accountId = account.accountId;
        support.attributeSupportType = static_cast<AttributeSupportType>(id);
        support.userCardId = id;
        TAccountByAttributeSupportDao::updateEntity(support);
    }
    struct Case {
        const char* what;
        std::int64_t userCardId;
        bool member, numbered;
        int badgeNo;
        bool masked;
        Marks marks;
        int dispType;
    } cases[] = {
        {"the profile before all", 1, true, false, 3, false, {"node_mask", "node_profile"}, 4},
        {"a favourite before a member", 2, true, false, 3, false, {"node_mask", "node_favorite"}, 4},
        {"a member before the supporter", 3, true, false, 3, false, {"node_mask", "node_member"}, 4},
        {"the supporter", 4, false, false, 3, false, {"node_mask", "node_support"}, 4},
        {"a numbered badge", 5, false, true, 3, false, {"node_badge_base"}, 6},
        {"a badge without numbers is the select mark", 5, false, false, 3, false, {"node_select"}, 6},
        {"a full selection masks the rest", 5, false, false, 0, true, {"node_mask"}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show(c.userCardId);
        // The flag is set before the status, which uses it to choose between the number and the
        // select mark: badge 3 shows as "3" with it and as a plain selection without it.
        item->setBadgeIconFlg(c.numbered);
        item->setWarehouseStatus(static_cast<long>(c.userCardId), true, c.member, c.badgeNo, c.masked,
                                 nullptr, false);
        Marks marks = shown();
        // The lock is taken out of the list and tested on its own below, since it depends on the
        // display type and not on the individual case.
        marks.erase(std::remove(marks.begin(), marks.end(), std::string("img_lock")), marks.end());
        EXPECT_EQ(marks, c.marks);
        EXPECT_EQ(visible("img_lock"), c.dispType != PrinceBookItem::DISP_TYPE_UNAVAILABLE)
            << "a held prince shows no lock";
        EXPECT_EQ(item->getDispType(), c.dispType);
        if (c.numbered) {
            EXPECT_EQ(text("num_badge"), "3");
        }
    }
    // Both tables were filled by this test alone, so their instances are dropped to keep the
    // favourites and supporters out of later tests.
    TUserFavoritePrinceDao::destroyInstance();
    TAccountByAttributeSupportDao::destroyInstance();
}

} // namespace
