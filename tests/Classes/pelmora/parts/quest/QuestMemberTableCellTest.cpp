/*
 * Checks a row of six party slots, five princes and a supporter, in two kinds: the full row,
 * filled at once by setDispData, and the light page, which builds its cells one at a time. The
 * light page takes its deck from setDispData, then updateCell has to be called for slots 0 to 5 in
 * order, and the sixth cell completes it. Hatching and bonus displays set in between are
 * remembered for cells still to come. Card, quest, tutorial and account state sits in process-wide
 * singletons, and the tutorial's part of it decides how the supporter's slot behaves.
 */
#include "Classes/pelmora/parts/quest/QuestMemberTableCell.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/parts/common/ThumbnailViewItem.h"
#include "Classes/pelmora/parts/quest/QuestMemberCell.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TestAccess.h"

namespace {

using testsupport::shownAs;

constexpr QuestMemberTableCell::DispType kShowLevel{};

// Stocks the cards, loads one light page as cell and gives it callbacks that write to taps. Tests
// that need another state load a page or a full row of their own.
class QuestMemberTableCellCNTest : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        // Cleared at the start too, because tests outside this fixture share the process and may
        // leave a quest or a tutorial state behind.
        ConfigQuest::destroyInstance();
        ConfigTutorialState::destroyInstance();
        // User cards 501 to 503 show master cards 11 to 13; 504 is a second copy of card 11.
        for (auto [userCardId, cardId] :
             std::vector<std::pair<std::int64_t, std::int64_t>>{{501, 11}, {502, 12}, {503, 13}, {504, 11}}) {
            MCard master;
            master.cardId = cardId;
            MCardDao::updateEntity(master);
            TUserCard card;
            card.userCardId = userCardId;
            card.cardId = cardId;
            TUserCardDao::updateEntity(card);
        }
        cell = dynamic_cast<QuestMemberTableCellCN*>(PartsBase::loadUI(QuestMemberTableCellCN::kLayout));
        ASSERT_NE(cell, nullptr);
        scene->addChild(cell);
        // A tap reports the slot number, a hold the user card id, so "tap 2/2" and "hold 2/502"
        // come from the same cell. The callbacks are set before a cell is built.
        cell->setTappedCallback([this](int deckNo, int slotNo) {
            taps.push_back("tap " + std::to_string(deckNo) + "/" + std::to_string(slotNo));
        });
        cell->setLongTappedCallback([this](int deckNo, std::int64_t userCardId, bool supporter) {
            taps.push_back("hold " + std::to_string(deckNo) + "/" + std::to_string(userCardId) +
                           (supporter ? " supporter" : ""));
        });
    }
    void TearDown() override {
        ConfigQuest::destroyInstance();
        ConfigTutorialState::destroyInstance();
        TAccountDao::destroyInstance();
        MCardDao::destroyInstance();
        TUserCardDao::destroyInstance();
        // The account id and the account row together finish the tutorial in some tests, so both
        // are undone, or the next test would start with the tutorial over.
        PlatformUtils::set64AccoutId("");
        CustomClassPartsFixture::TearDown();
    }
    // Deck 2 with princes in slots 3, 1 and 2 (listed out of order) and a memory piece on slot 2.
    static TUserDeck deck() {
        // Slots 4 and 5 have no entry and stay empty. A row that went by list position would put
        // user card 503 first instead of 501.
        TUserDeck d;
        d.deckNo = 2;
        for (auto [slot, id] : std::vector<std::pair<int, std::int64_t>>{{3, 503}, {1, 501}, {2, 502}}) {
            TUserDeckCard c;
            c.slotNo = slot;
            c.userCardId = id;
            d.deckCardList.push_back(c);
        }
        TUserDeckMemoryPiece piece;
        piece.slotNo = 2;
        piece.userMemoryPieceId = 902;
        d.deckMemoryPieceList.push_back(piece);
        return d;
    }
    void buildAll() {
        // Ascending order is required, as updateCell ignores a slot that is not the next one; the
        // last index, 5, builds the supporter.
        for (int slot = 0; slot < QuestMemberTableCellCN::kCellCount; ++slot)
            cell->updateCell(slot);
    }
    bool visible(const char* member) const {
        engine::Node* node = cell->getObject(member);
        return node && node->isVisible();
    }

    QuestMemberTableCellCN* cell = nullptr;
    std::vector<std::string> taps;
};

} // namespace

TEST_F(QuestMemberTableCellCNTest, MemberCellsAreBuiltInSlotOrderWithTheirCallbacks) {
    const auto& members = testsupport::TestAccess::memberCellsOf(*cell);
    cell->setDispData(deck(), kShowLevel, 101, nullptr, nullptr);
    EXPECT_TRUE(visible("loading"));
    EXPECT_FALSE(visible("cell_parent"));
    cell->updateCell(1); // not the next slot: nothing
    EXPECT_TRUE(members.empty());
    for (int slot = 0; slot < 5; ++slot)
        cell->updateCell(slot);
    ASSERT_EQ(members.size(), 5u);
    EXPECT_TRUE(visible("loading")); // complete only with the supporter
    // Null must be refused both before and after completion: the lookups below pass a failed cast
    // on as null, which then cannot count as found.
    EXPECT_FALSE(cell->existThumbnailItem(nullptr));

    struct Expected {
        std::int64_t cardId;
        bool noMember;
        float x;
    } expected[] = {
        {11, false, 4.0f}, {12, false, 56.5f}, {13, false, 109.0f}, {0, true, 161.5f}, {0, true, 214.0f}};
    // Places are 52.5 apart starting from 4, so the third stands at 4 + 2 * 52.5 = 109. The two
    // slots without a deck entry show no card.
    for (size_t i = 0; i < 5; ++i) {
        QuestMemberCell* member = members[i];
        EXPECT_EQ(member->cardId, expected[i].cardId) << i;
        EXPECT_EQ(shownAs(member, "noMember"), expected[i].noMember) << i;
        EXPECT_FLOAT_EQ(member->getPositionX(), expected[i].x) << i;
        EXPECT_FLOAT_EQ(member->getContentSize().height,
                        cell->getObject("cell_parent")->getContentSize().height);
    }
    // The flag is true for a long press. A filled slot tells the two apart; an empty one has no
    // card to show and reports a tap for both. Index 3 is slot 4, hence "tap 2/4".
    members[1]->touched(false);
    members[1]->touched(true);
    members[3]->touched(false); // an empty slot opens the editor at its own slot
    members[4]->touched(true);
    EXPECT_EQ(taps, (std::vector<std::string>{"tap 2/2", "hold 2/502", "tap 2/4", "tap 2/5"}));

    cell->updateCell(5);
    ASSERT_EQ(members.size(), 6u);
    EXPECT_FALSE(visible("loading"));
    EXPECT_TRUE(visible("cell_parent"));
    // Each member's memory-piece thumbnail is the page's; nothing else is.
    for (QuestMemberCell* member : members)
        EXPECT_TRUE(cell->existThumbnailItem(
            dynamic_cast<ThumbnailViewItem*>(member->getObject("memopi_thumbnail"))));
    EXPECT_FALSE(cell->existThumbnailItem(nullptr));
    cell->updateCell(6); // past the supporter: nothing
    EXPECT_EQ(members.size(), 6u);
}

TEST_F(QuestMemberTableCellCNTest, DisplaysSetEarlyAreAppliedWhenEachCellIsBuilt) {
    const auto& members = testsupport::TestAccess::memberCellsOf(*cell);
    cell->setDispData(deck(), kShowLevel, 101, nullptr, nullptr);
    cell->updateCell(0);                                    // slot 0 exists before the restriction arrives
    cell->applyHatching(std::vector<std::int64_t>{11, 13}); // master cards of slots 1 and 3
    cell->setBonusEffectDisp({MBonusEffect()}, false);
    // The built cell is hatched at once, while the hatching for card 13 waits until the cell of
    // slot 3 is built.
    EXPECT_TRUE(shownAs(members[0], "hatched"));
    buildAll();
    ASSERT_EQ(members.size(), 6u);
    const std::vector<bool> hatched{true, false, true, false, false, false};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(shownAs(members[i], "hatched"), hatched[i]) << i;

    // After completion the remembered displays are gone: a new display acts on built cells only.
    QuestMemberTableCellCN* all =
        dynamic_cast<QuestMemberTableCellCN*>(PartsBase::loadUI(QuestMemberTableCellCN::kLayout));
    ASSERT_NE(all, nullptr);
    const auto& allMembers = testsupport::TestAccess::memberCellsOf(*all);
    scene->addChild(all);
    all->setDispData(deck(), kShowLevel, 101, nullptr, nullptr);
    // Called before a single cell exists: the page's own message appears at once, and the princes'
    // cells take the hatching as they are built.
    all->applyHatchingAll();
    EXPECT_TRUE(all->getObject("_messageLabel")->isVisible());
    for (int slot = 0; slot < 6; ++slot)
        all->updateCell(slot);
    const std::vector<bool> allHatched{true,  true,  true,
                                       false, false, false}; // princes only; never the supporter
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(shownAs(allMembers[i], "hatched"), allHatched[i]) << i;
}

TEST_F(QuestMemberTableCellCNTest, SupporterSlotAnswersLongPressesOnlyAfterTheFirstRunTutorial) {
    const auto& members = testsupport::TestAccess::memberCellsOf(*cell);
    cell->setDispData(deck(), kShowLevel, 101, nullptr, nullptr);
    buildAll();
    members[5]->touched(true); // the tutorial is not finished
    EXPECT_TRUE(taps.empty());

    PlatformUtils::set64AccoutId("42");
    TAccount account;
    account.accountId = 42;
    account.registerStatus = 1; // the first-run tutorial is over
    TAccountDao::updateEntity(account);
    ASSERT_TRUE(ConfigTutorialState::getInstance()->isForceTutorialFinished());
    // The first page's supporter cell was built while the tutorial was running, so a second page
    // is built under the new state.
    QuestMemberTableCellCN* after =
        dynamic_cast<QuestMemberTableCellCN*>(PartsBase::loadUI(QuestMemberTableCellCN::kLayout));
    ASSERT_NE(after, nullptr);
    const auto& afterMembers = testsupport::TestAccess::memberCellsOf(*after);
    scene->addChild(after);
    after->setLongTappedCallback([this](int deckNo, std::int64_t, bool supporter) {
        taps.push_back("hold " + std::to_string(deckNo) + (supporter ? " supporter" : ""));
    });
    after->setDispData(deck(), kShowLevel, 101, nullptr, nullptr);
    for (int slot = 0; slot < 6; ++slot)
        after->updateCell(slot);
    afterMembers[5]->touched(false); // a tap does nothing
    afterMembers[5]->touched(true);
    EXPECT_EQ(taps, (std::vector<std::string>{"hold 2 supporter"}));
}

TEST_F(QuestMemberTableCellCNTest, SupporterSlotIsEmptyOnlyAtTheTutorialsPartyStep) {
    struct Case {
        int checkPoint; // resumes at step 9 for check point 4
        bool empty;
    };
    for (const Case& c : {Case{4, true}, Case{3, false}}) {
        // The tutorial step is set before the page is built. Check point 4 resumes at step 9 and
        // empties the supporter's slot, check point 3 does not.
        ConfigTutorialInfo::getInstance()->setNextTutorialIndexByState(c.checkPoint);
        auto* fresh =
            dynamic_cast<QuestMemberTableCellCN*>(PartsBase::loadUI(QuestMemberTableCellCN::kLayout));
        ASSERT_NE(fresh, nullptr);
        scene->addChild(fresh);
        fresh->setDispData(deck(), kShowLevel, 101, nullptr, nullptr);
        for (int slot = 0; slot < 6; ++slot)
            fresh->updateCell(slot);
        EXPECT_EQ(shownAs(testsupport::TestAccess::memberCellsOf(*fresh)[5], "noMember"), c.empty)
            << c.checkPoint;
    }
    // TearDown does not touch ConfigTutorialInfo, so its step would otherwise reach later tests.
    testsupport::TestAccess::resetInstance<ConfigTutorialInfo>();
}

// Each of a deck's cards takes a place of the row in slot order, a sixth one the supporter's
// place, which the supporter takes over only once the first-run tutorial is over.
TEST_F(QuestMemberTableCellCNTest, ASixthCardTakesTheSupportersPlaceUntilTheTutorialIsOver) {
    TUserDeck six;
    six.deckNo = 1;
    for (int slot = 1; slot <= 6; ++slot) {
        MCard master;
        master.cardId = 20 + slot;
        MCardDao::updateEntity(master);
        TUserCard owned;
        owned.userCardId = 600 + slot;
        owned.cardId = 20 + slot;
        TUserCardDao::updateEntity(owned);
        TUserDeckCard c;
        c.slotNo = 7 - slot; // listed backwards
        // The card follows the slot and not the loop: the first entry is slot 6 with user card
        // 606, which shows card 26, so place i has to show card 20 + i.
        c.userCardId = 600 + (7 - slot);
        six.deckCardList.push_back(c);
    }
    // The unfinished pass goes first, because the account row written for the other one stays
    // until TearDown.
    for (bool finished : {false, true}) {
        SCOPED_TRACE(finished);
        if (finished) {
            PlatformUtils::set64AccoutId("42");
            TAccount account;
            account.accountId = 42;
            account.registerStatus = 1;
            TAccountDao::updateEntity(account);
            ASSERT_TRUE(ConfigTutorialState::getInstance()->isForceTutorialFinished());
        }
        auto* full = dynamic_cast<QuestMemberTableCell*>(PartsBase::loadUI(QuestMemberTableCell::kLayout));
        ASSERT_NE(full, nullptr);
        scene->addChild(full);
        full->setDispData(six, kShowLevel, 101, nullptr, nullptr);
        // The members are named from 1, ccb_member1 to ccb_member6. The sixth shows card 26 during
        // the tutorial and turns into the supporter's cell after it; the first five keep their
        // cards in both passes.
        for (int i = 1; i <= 6; ++i) {
            auto* member =
                dynamic_cast<QuestMemberCell*>(full->getObject(("ccb_member" + std::to_string(i)).c_str()));
            ASSERT_NE(member, nullptr) << i;
            if (i == 6 && finished) {
                EXPECT_TRUE(member->isSupporterCell);
            } else {
                EXPECT_FALSE(member->isSupporterCell) << i;
                EXPECT_EQ(member->cardId, 20 + i) << i;
            }
        }
        full->removeFromParent();
        // The edition's page builds its supporter cell by the supporter's rules alone: during
        // the tutorial it keeps its layout's look, never the sixth card.
        cell->setDispData(six, kShowLevel, 101, nullptr, nullptr);
        buildAll();
        const auto& members = testsupport::TestAccess::memberCellsOf(*cell);
        ASSERT_EQ(members.size(), 6u);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(members[static_cast<size_t>(i)]->cardId, 21 + i) << i;
        // This test sets no supporter in ConfigQuest, so the card id is 0 in both passes; what
        // changes with the tutorial is whether the cell is the supporter's.
        EXPECT_EQ(members[5]->cardId, 0);
        EXPECT_EQ(members[5]->isSupporterCell, finished);
        // The page is replaced so that the second pass starts with no cells built; members refers
        // into the old page and must not be read after this. The new page has no callbacks, which
        // this test does not use.
        cell->removeFromParent();
        cell = dynamic_cast<QuestMemberTableCellCN*>(PartsBase::loadUI(QuestMemberTableCellCN::kLayout));
        ASSERT_NE(cell, nullptr);
        scene->addChild(cell);
    }
}

TEST_F(QuestMemberTableCellCNTest, DelegatesAreHeldUntilTheCellIsComplete) {
    engine::RefPtr<ThumbnailViewItemDelegate> member(ThumbnailViewItemDelegate::create());
    engine::RefPtr<ThumbnailViewItemDelegate> supporter(ThumbnailViewItemDelegate::create());
    // Both delegates are made the same way, so one starting count serves for both.
    const unsigned before = member->getReferenceCount();
    cell->setDispData(deck(), kShowLevel, 101, member.get(), supporter.get());
    // One reference each: the page keeps the delegates alive while cells that need them are still
    // to be built.
    EXPECT_EQ(member->getReferenceCount(), before + 1);
    EXPECT_EQ(supporter->getReferenceCount(), before + 1);
    buildAll();
    // What stays held is held by the thumbnails that use the delegate, not by the cell.
    auto heldByThumbnails = [&](ThumbnailViewItemDelegate* delegate) {
        unsigned n = 0;
        for (QuestMemberCell* m : testsupport::TestAccess::memberCellsOf(*cell))
            if (auto* item = dynamic_cast<ThumbnailViewItem*>(m->getObject("memopi_thumbnail")))
                n += item->getDelegate() == delegate;
        return n;
    };
    // The starting count plus the thumbnails is all that may remain, so the page's own reference
    // is gone after the sixth cell.
    EXPECT_EQ(member->getReferenceCount(), before + heldByThumbnails(member.get()));
    EXPECT_EQ(supporter->getReferenceCount(), before + heldByThumbnails(supporter.get()));
}

// The full-resource row takes the same dressing as the light one, at once: the rule's
// hatching on the princes that break it (never the supporter), or on every prince.
TEST_F(QuestMemberTableCellCNTest, TheFullRowIsHatchedLikeTheLightOne) {
    struct Case {
        bool all;
        std::vector<bool> hatched; // members 1 to 6
    } cases[] = {
        {false, {true, false, true, false, false, false}},
        {true, {true, true, true, false, false, false}},
    };
    for (const Case& c : cases) {
        auto* full = dynamic_cast<QuestMemberTableCell*>(PartsBase::loadUI(QuestMemberTableCell::kLayout));
        ASSERT_NE(full, nullptr);
        scene->addChild(full);
        // Filling comes first, as a fill resets a slot's hatching. The full row has its cells by
        // now, so nothing needs to be remembered.
        full->setDispData(deck(), kShowLevel, 101, nullptr, nullptr);
        if (c.all)
            full->applyHatchingAll();
        else
            full->applyHatching(std::vector<std::int64_t>{11, 13});
        // The bonus and special-up displays run after the hatching, so the check below also shows
        // that they leave it alone.
        full->setBonusEffectDisp({MBonusEffect()}, false);
        full->setSpecialUpEffectDisp(101);
        for (int i = 0; i < 6; ++i) {
            auto* member = dynamic_cast<QuestMemberCell*>(
                full->getObject(("ccb_member" + std::to_string(i + 1)).c_str()));
            ASSERT_NE(member, nullptr) << i;
            EXPECT_EQ(shownAs(member, "hatched"), c.hatched[static_cast<size_t>(i)])
                << c.all << " member " << i;
        }
        // The message belongs to the whole-row hatching; hatching by card ids leaves it hidden. A
        // layout without the node skips the check.
        if (engine::Node* message = full->getObject("_messageLabel")) {
            EXPECT_EQ(message->isVisible(), c.all);
        }
        full->removeFromParent();
    }
}

// The row matches its slots by the master card they show: both copies of a card that breaks
// a rule are hatched, user card ids match nothing, and a slot whose user card is gone (shown
// as no card) is not greyed by the whole-row hatching.
TEST_F(QuestMemberTableCellCNTest, HatchingMatchesTheMasterCardOfEachSlot) {
    // User card 999 has no row, so slot 4 is in the deck but shows no card; slots 1 and 2 hold the
    // two copies of card 11.
    TUserDeck d;
    d.deckNo = 1;
    for (auto [slot, id] :
         std::vector<std::pair<int, std::int64_t>>{{1, 501}, {2, 504}, {3, 502}, {4, 999}}) {
        TUserDeckCard c;
        c.slotNo = slot;
        c.userCardId = id;
        d.deckCardList.push_back(c);
    }
    // Id 11 hatches slots 1 and 2, while 501 and 502, though they are the user cards of slots 1
    // and 3, match no master card. The whole row takes three slots, leaving out slot 4, the empty
    // slot 5 and the supporter.
    struct Case {
        const char* name;
        std::vector<std::int64_t> ids; // empty with all: applyHatchingAll
        bool all;
        std::vector<bool> hatched; // members 1 to 6
    } cases[] = {
        {"a master card in two slots", {11}, false, {true, true, false, false, false, false}},
        {"user card ids are no master cards", {501, 502}, false, {false, false, false, false, false, false}},
        {"nothing to hatch", {}, false, {false, false, false, false, false, false}},
        {"the whole row", {}, true, {true, true, true, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* layout : {QuestMemberTableCell::kLayout, QuestMemberTableCellCN::kLayout}) {
            auto* row = dynamic_cast<QuestMemberTableCell*>(PartsBase::loadUI(layout));
            ASSERT_NE(row, nullptr);
            scene->addChild(row);
            // Each kind is called by its own class.
            auto* light = dynamic_cast<QuestMemberTableCellCN*>(row);
            // Null for the full row, since only the light layout's root has the derived class;
            // both roots pass the cast to QuestMemberTableCell above.
            if (light) {
                light->setDispData(d, kShowLevel, 101, nullptr, nullptr);
                // The light page's cells must be built before the loop below reads indices 0 to 5
                // from its list.
                for (int slot = 0; slot < QuestMemberTableCellCN::kCellCount; ++slot)
                    light->updateCell(slot);
                if (c.all)
                    light->applyHatchingAll();
                else
                    light->applyHatching(c.ids);
            } else {
                row->setDispData(d, kShowLevel, 101, nullptr, nullptr);
                if (c.all)
                    row->applyHatchingAll();
                else
                    row->applyHatching(c.ids);
            }
            for (int i = 0; i < 6; ++i) {
                // The light page is read from its list, counted from 0; the full row by member
                // name, counted from 1.
                QuestMemberCell* member =
                    light ? testsupport::TestAccess::memberCellsOf(*light)[static_cast<size_t>(i)]
                          : dynamic_cast<QuestMemberCell*>(
                                row->getObject(("ccb_member" + std::to_string(i + 1)).c_str()));
                ASSERT_NE(member, nullptr) << layout << " " << i;
                EXPECT_EQ(shownAs(member, "hatched"), c.hatched[static_cast<size_t>(i)])
                    << layout << " member " << i;
            }
            row->removeFromParent();
        }
    }
}

// The row empties its princes' slots, and the supporter's only when asked.
TEST_F(QuestMemberTableCellCNTest, HidingTheMembersLeavesTheSupporterUnlessAsked) {
    for (bool withSupporter : {false, true}) {
        auto* row = dynamic_cast<QuestMemberTableCell*>(PartsBase::loadUI(QuestMemberTableCell::kLayout));
        ASSERT_NE(row, nullptr);
        scene->addChild(row);
        row->setDispData(deck(), kShowLevel, 101, nullptr, nullptr);
        row->hideQuestMemberCell(false, false, withSupporter);
        for (int i = 0; i < 6; ++i) {
            auto* member = dynamic_cast<QuestMemberCell*>(
                row->getObject(("ccb_member" + std::to_string(i + 1)).c_str()));
            ASSERT_NE(member, nullptr);
            // Slots 4 and 5 were empty before the call; the change shows in the three princes, and
            // in the supporter when the third argument is true.
            EXPECT_EQ(shownAs(member, "noMember"), i < 5 || withSupporter)
                << withSupporter << " member " << i;
        }
        row->removeFromParent();
    }
}
