/*
 * Fills the data tables, builds a Status through its factory functions, draws it on a thumbnail
 * item in a scene and reads back which parts are shown, which texts they hold and which taps are
 * switched on. Each test starts from the tables, deck and item that SetUp prepares. Where a test
 * draws a table of cases, the same item is redrawn for each row, so whatever one row drew must be
 * replaced by the next. The cost checks rest on one sum: the deck stands at 5 + 3 = 8 against a
 * limit of 10.
 */
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/pelmora/data/TAccountByAttributeSupportDao.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "tests/Classes/pelmora/parts/common/MemopiThumbnailFixture.h"

namespace {

using Status = MemopiThumbnailViewItem::Status;

// Pieces: 1 and 3 of memory piece 101 (cost 5, in prince 900's group), 2 of 102
// (cost 8); the deck holds piece 1 beside prince 500 (cost 3); the cost limit is 10.
class MemopiThumbnailViewItemTest : public MemopiThumbnailFixture {
protected:
    // The base SetUp has to run first, because the scene and the helpers used below come from the
    // base fixture. Each master is entered before the owned piece that names it by id.
    void SetUp() override {
        MemopiThumbnailFixture::SetUp();
        master(101, 4, 5, 1, 1, 7);
        master(102, 3, 8, 2);
        owned(1, 101);
        owned(2, 102);
        owned(3, 101);
        master(103, 2, 1, 3, 2); // a counted training material
        // The row is changed as a local copy, so nothing reaches the table until updateEntity
        // writes it back. The count of piece 4 below is set in the same way.
        MMemoryPiece material = MMemoryPieceDao::selectById(103);
        material.enhanceType = 1;
        MMemoryPieceDao::updateEntity(material);
        owned(4, 103);
        TUserMemoryPiece copies = TUserMemoryPieceDao::selectById(4);
        // Five copies let the training case pick three of them and still have two left to show.
        copies.memoryPieceCount = 5;
        TUserMemoryPieceDao::updateEntity(copies);
        TAccountByAttributeSupport support;
        support.attributeSupportType = static_cast<AttributeSupportType>(1);
        // Piece 3 is the one lent out as a supporter. It shares master 101 with piece 1, so it
        // also serves the case where the same piece sits in another slot.
        support.userMemoryPieceId = 3;
        TAccountByAttributeSupportDao::updateEntity(support);
        // The 7 is the same value that master 101 was given, and the cases expecting the relation
        // mark pair this prince with a piece of that master.
        prince(500, 900, 7);
        account(10);
        deck.deckNo = 1;
        // The entry is pushed empty and then filled through back(), so slotNo and userCardId have
        // to be set before another entry is pushed.
        deck.deckCardList.push_back(TUserDeckCard());
        deck.deckCardList.back().slotNo = 1;
        deck.deckCardList.back().userCardId = 500;
        deck.deckMemoryPieceList.push_back(TUserDeckMemoryPiece());
        deck.deckMemoryPieceList.back().slotNo = 1;
        deck.deckMemoryPieceList.back().userMemoryPieceId = 1;
        // The deck is stored as well as kept in the fixture. Some factories receive it as an
        // argument, while createTrainingStatus gets no deck and can only learn of deck members
        // from stored data.
        TUserDeckDao::updateEntity(deck);
        // The cast gives null if the created object is of another type. The fatal check after it
        // then ends SetUp, and the test body is not run with a null item.
        item = dynamic_cast<MemopiThumbnailViewItem*>(MemopiThumbnailViewItem::createFromFile(nullptr));
        ASSERT_NE(item, nullptr);
        scene->addChild(item);
        frames(1);
    }
    TUserDeck deck;
    MemopiThumbnailViewItem* item = nullptr;
};

// One row of the preset table: a way to make a status and what the item must look like after
// drawing it. Members named in neither list are not checked for that row.
struct PresetCase {
    const char* name;
    // A function and not a finished Status, so the status is made inside the loop, under the row's
    // trace and with the fixture's deck.
    std::function<Status(const TUserDeck&)> make;
    std::vector<const char*> visible;
    std::vector<const char*> hidden;
    // Expected state of the three tap switches. They are compared for every row, so a dimmed piece
    // that still answers a long tap is covered too.
    bool tap, doubleTap, longTap;
    // An empty map leaves the texts unchecked.
    std::map<std::string, std::string> texts; // member -> text
};

// The rows cover the different screens that use the item. In the deck slot row, piece 2 would take
// the place of piece 1, so the sum is 8 - 5 + 8 = 11 and passes the limit by one; swapping out the
// old piece does not make enough room.
TEST_F(MemopiThumbnailViewItemTest, ItemsShowWhatTheirPresetsSay) {
    // The friend row captures these two by reference, so they must stay alive until the loop has
    // run.
    const TUserMemoryPiece& p1 = TUserMemoryPieceDao::selectById(1);
    const TUserCard& card = TUserCardDao::selectById(500);
    const std::vector<PresetCase> cases = {
        {"empty slot: a bare frame",
         [](const TUserDeck&) { return Status::createEmptyStatus(true, 0, 2); },
         {},
         {"img_bk", "node_effect", "node_rarity", "node_status", "img_frame_base", "node_mask"},
         true,
         false,
         false,
         {}},
        {"all pieces: picture, stars, level line",
         [](const TUserDeck&) { return Status::createPrinceAllStatus(1, 0); },
         {"img_bk", "node_rarity", "node_status", "img_frame_base", "node_effect"},
         {"node_mask", "img_select", "node_relation"},
         true,
         false,
         true,
         {{"txt_statusValue", "10"}, {"txt_statusCaption", "Lv:"}}},
        {"all pieces by attack",
         [](const TUserDeck&) { return Status::createPrinceAllStatus(1, 1); },
         {"node_status"},
         {},
         true,
         false,
         true,
         {{"txt_statusValue", "123"}}},
        {"gallery, not owned: no picture, no marks, still tappable",
         [](const TUserDeck&) { return Status::createGalleryStatus(101, 99, 0); },
         {},
         {"img_bk", "node_effect", "node_rarity", "img_frame_base"},
         true,
         false,
         false,
         {}},
        {"gallery, unknown piece: empty",
         [](const TUserDeck&) { return Status::createGalleryStatus(555, 1, 0); },
         {},
         {"img_bk", "img_frame_base"},
         true,
         false,
         false,
         {}},
        {"memory mode: mask, selection and setting mark",
         [](const TUserDeck&) { return Status::createMemoryModeStatus(2, true, true, true); },
         {"node_mask", "img_select", "node_setting", "img_bk"},
         {"node_status", "img_frame_base"},
         true,
         false,
         false,
         {}},
        {"friend's piece: relation mark, no stars",
         [&](const TUserDeck&) { return Status::createQuestFriendStatus(p1, card, 0); },
         {"node_relation", "img_bk"},
         {"node_rarity", "img_frame_base"},
         false,
         false,
         true,
         {}},
        {"deck list: too costly is dimmed with the cost message",
         [](const TUserDeck& d) {
             // The second argument, the slot's piece, is 0, so nothing is given up: 8 + 8 = 16 is
             // over 10. The tap goes off with the mask while the long tap stays on.
             return Status::createDeckSelectStatus(2, 0, 0, d, 1, true, 2, false, true);
         },
         {"node_mask", "txt_msg"},
         {"img_select", "node_name"},
         false,
         false,
         true,
         {{"txt_msg", "01577"}}},
        {"deck list: a piece in the deck is never dimmed for cost",
         [](const TUserDeck& d) {
             // Piece 1 already counts in the deck's 8. Adding its 5 again would give 13 and dim it
             // wrongly, which is what this row guards against.
             return Status::createDeckSelectStatus(1, 0, 0, d, 0, true, 2, false, true);
         },
         {"img_select"},
         {"node_mask", "txt_msg"},
         true,
         false,
         true,
         {}},
        {"deck list: the slot's own piece offers removal",
         [](const TUserDeck& d) {
             // Candidate and slot piece are both 1, so the plate carries the removal text 01574
             // and not 01575, the text for a replacement.
             return Status::createDeckSelectStatus(1, 1, 0, d, 0, false, 1, false, true);
         },
         {"node_name"},
         {"node_mask"},
         true,
         false,
         true,
         {{"txt_name", "01574"}}},
        {"deck slot: another piece would pass the limit",
         [](const TUserDeck& d) { return Status::createDeckBaseStatus(1, 2, d, 0, 1, true); },
         {"node_mask", "txt_msg", "node_relation"},
         {"node_name"},
         false,
         false,
         true,
         {}},
        {"deck top: related to the slot's prince",
         [](const TUserDeck&) { return Status::createDeckTopStatus(1, 500, true, 1); },
         {"node_relation", "img_bk"},
         {"node_rarity", "img_frame_base"},
         true,
         false,
         true,
         {}},
        {"support list: the same piece in another slot",
         [](const TUserDeck&) {
             // Piece 3 is not in the list {1, 2}, but piece 1 is, and both are copies of master
             // 101. The match is therefore by master and not by user piece id. It brings a message
             // only: no mask, and the tap stays on.
             return Status::createSupportMemberStatus(3, 2, 0, {1, 2}, 0, false, 2, false, false);
         },
         {"txt_msg"},
         {"node_mask", "img_select"},
         true,
         false,
         true,
         {{"txt_msg", "01576"}}},
        {"training: the base",
         [](const TUserDeck&) { return Status::createTrainingStatus(1, 1, {}, 0, true); },
         {"img_base"},
         {"node_mask"},
         true,
         false,
         true,
         {}},
        {"training: a counted material chosen three times",
         [](const TUserDeck&) {
             // The id is repeated once per chosen copy. Three entries give ×3, and the status line
             // shows what is left of the five owned copies, 5 - 3 = 2. This row is also the one
             // that expects the double tap to be on.
             return Status::createTrainingStatus(4, 1, {4, 4, 4}, 0, true);
         },
         {"node_selected_count"},
         {"node_select", "node_mask"},
         true,
         true,
         true,
         {{"txt_count", "×3"}, {"txt_statusValue", "×2"}}},
        {"training: a deck member is dimmed once a base is chosen",
         [](const TUserDeck&) { return Status::createTrainingStatus(1, 2, {}, 0, true); },
         {"node_member", "node_mask"},
         {"img_base"},
         false,
         false,
         true,
         {}},
        {"training: a lent-out supporter before a base is chosen",
         [](const TUserDeck&) { return Status::createTrainingStatus(3, 0, {}, 0, true); },
         {"node_support"},
         {"node_mask"},
         true,
         false,
         true,
         {}},
        {"training: a chosen piece is marked",
         [](const TUserDeck&) { return Status::createTrainingStatus(2, 1, {2}, 0, true); },
         {"node_select", "node_selected_count"},
         {"node_mask"},
         true,
         false,
         true,
         {{"txt_count", "×1"}}},
        {"support slot: replace in another slot",
         [](const TUserDeck&) {
             // The ids 2 and 3 differ, so the plate offers a replacement (01575), and the item
             // stays undimmed.
             return Status::createSupportBaseStatus(2, 3, {1, 2}, {500}, 0, 2, false);
         },
         {"node_name"},
         {"node_mask"},
         true,
         false,
         true,
         {{"txt_name", "01575"}}},
    };
    // The order of the rows matters little to the expectations, but each row meets the item as the
    // previous one left it. The hidden lists therefore also catch parts that a new status fails to
    // switch off.
    for (const PresetCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The complete status is handed over in one call; the checks below follow without a frame
        // in between, so setStatus has to take effect at once.
        item->setStatus(c.make(deck));
        for (const char* m : c.visible)
            EXPECT_TRUE(shown(item, m)) << m;
        for (const char* m : c.hidden)
            EXPECT_FALSE(shown(item, m)) << m;
        EXPECT_EQ(item->isButtonEnabled(), c.tap);
        EXPECT_EQ(item->isDoubleTapEnabled(), c.doubleTap);
        EXPECT_EQ(item->isLongTapEnabled(), c.longTap);
        // Texts are read by member name from the drawn item, not from the status, so they show
        // what the item really displays.
        for (const auto& [member, text] : c.texts)
            EXPECT_EQ(field(item, member, "text"), text) << member;
    }
}

// Piece 2 gets a different number for each value, so a line that shows the wrong field cannot pass
// by chance.
TEST_F(MemopiThumbnailViewItemTest, TheStatusLineShowsTheValueOfItsSortType) {
    // The changed copy must be written back before a status is made, because createPrinceAllStatus
    // is given only the piece id.
    TUserMemoryPiece p = TUserMemoryPieceDao::selectById(2);
    p.recoveryPoint = 45;
    p.hp = 678;
    p.limitBreakCount = 2;
    TUserMemoryPieceDao::updateEntity(p);
    struct Case {
        int sortType;
        int level; // the status's own level, 0 for none
        const char* value;
        const char* caption;
    };
    // Type 4 gives 8, the cost of master 102 from SetUp. A level in the status replaces the
    // piece's own 10 for type 0, giving 55, but not for type 6, which still reads 10. The caption
    // appears only with the level.
    const std::vector<Case> cases = {
        {0, 0, "10", "Lv:"}, {0, 55, "55", "Lv:"}, {1, 0, "123", ""},    {2, 0, "45", ""},
        {3, 0, "678", ""},   {4, 0, "8", ""},      {6, 55, "10", "Lv:"}, {7, 0, "10", "Lv:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sortType);
        Status s = Status::createPrinceAllStatus(2, c.sortType);
        // The level is set after the factory has run, so it overrides whatever the factory chose;
        // 0 makes the line fall back to the piece's own level.
        s.level = c.level;
        s.maxLevel = c.level;
        item->setStatus(s);
        EXPECT_TRUE(shown(item, "node_status"));
        EXPECT_EQ(field(item, "txt_statusValue", "text"), c.value);
        EXPECT_EQ(field(item, "txt_statusCaption", "text"), c.caption);
    }
    // Type 5 stands apart from the table because its text is only searched for inside the dumped
    // line. The 2 is the limitBreakCount set above.
    item->setStatus(Status::createPrinceAllStatus(2, 5));
    EXPECT_NE(line(item, "txt_statusValue").find("MP 2/4"), std::string::npos)
        << line(item, "txt_statusValue");
    // Type 1 would show 123 as in the table, so the hidden line can only come from dispStatus.
    Status hidden = Status::createPrinceAllStatus(2, 1);
    hidden.dispStatus = false;
    item->setStatus(hidden);
    EXPECT_FALSE(shown(item, "node_status"));
}

// The steps build on each other: the same status object is changed and drawn again, so flags set
// early stay on in the later steps.
TEST_F(MemopiThumbnailViewItemTest, DrawingDetails) {
    // The switches reach the scene dump.
    item->setStatus(Status::createPrinceAllStatus(1, 1));
    const std::string self = engine::dumpSceneText(item);
    EXPECT_NE(self.find("tap=true doubleTap=false longTap=true"), std::string::npos);
    // Sort type 8 leaves the line as it was, but visible.
    Status s = Status::createPrinceAllStatus(1, 8);
    // This must directly follow the drawing with type 1: the 123 expected below is the text which
    // that drawing left behind.
    item->setStatus(s);
    EXPECT_TRUE(shown(item, "node_status"));
    EXPECT_EQ(field(item, "txt_statusValue", "text"), "123");
    // Remove wins over replace; a badge of 0 stays hidden; counts read "×n".
    s.removeIcon = s.replaceIcon = true;
    // The flag alone is not enough for the badge. With the number at 0 it stays hidden, and the
    // same status with 4 shows it.
    s.badgeIcon = true;
    s.badgeNum = 0;
    s.selectedCountIcon = true;
    s.selectedCount = 3;
    item->setStatus(s);
    EXPECT_EQ(field(item, "txt_name", "text"), "01574");
    EXPECT_FALSE(shown(item, "node_badge"));
    EXPECT_TRUE(shown(item, "node_selected_count"));
    EXPECT_EQ(field(item, "txt_count", "text"), "×3");
    s.badgeNum = 4;
    item->setStatus(s);
    EXPECT_TRUE(shown(item, "node_badge"));
    EXPECT_EQ(field(item, "num_badge", "text"), "4");
    // Reads back the status last given to setStatus.
    EXPECT_EQ(item->getStatus().badgeNum, 4);
    // The setting mark restarts its timeline even while hidden.
    auto* setting = dynamic_cast<PartsBase*>(item->getObject("node_setting"));
    ASSERT_NE(setting, nullptr);
    // With the icon off, the restart cannot be seen on screen, so the name of the running sequence
    // is read from the animation manager instead.
    s.settingIcon = false;
    item->setStatus(s);
    ASSERT_NE(setting->getAnimationManager(), nullptr);
    EXPECT_STREQ(setting->getAnimationManager()->getRunningSequenceName(), "Default Timeline");
    EXPECT_FALSE(shown(item, "node_setting"));
}

// The plate and the message line drawn on their own, as setStatus draws them.
TEST_F(MemopiThumbnailViewItemTest, ThePlateAndTheMessageDrawOnTheirOwn) {
    // Plate and message are independent of each other: the second row shows both, the third only
    // the message, the last neither.
    struct Case {
        bool remove, replace, same, overCost;
        bool plate;
        const char* plateText;
        bool message;
        const char* messageText;
    } cases[] = {
        {true, false, false, false, true, "01574", false, ""},
        {false, true, true, false, true, "01575", true, "01576"},
        {false, false, false, true, false, "", true, "01577"},
        {false, false, false, false, false, "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.plateText) + "/" + c.messageText);
        // A fresh status for each row, so only the four flags set below differ from the defaults.
        Status s;
        s.removeIcon = c.remove;
        s.replaceIcon = c.replace;
        s.samePieceMessage = c.same;
        s.overCostMessage = c.overCost;
        item->setRemoveReplaceIcon(s);
        item->setMessage(s);
        EXPECT_EQ(shown(item, "node_name"), c.plate);
        // The text is compared only while the plate is shown, since a hidden plate may still hold
        // the text of an earlier row. The message is treated the same way.
        if (c.plate) {
            EXPECT_EQ(field(item, "txt_name", "text"), c.plateText);
        }
        EXPECT_EQ(shown(item, "txt_msg"), c.message);
        if (c.message) {
            EXPECT_EQ(field(item, "txt_msg", "text"), c.messageText);
        }
    }
}

// Master costs at the ends of the int range: the deck checks compare the true sums (an int
// sum would overflow), and a large user piece id reaches the dump whole.
TEST_F(MemopiThumbnailViewItemTest, CostChecksHoldAtTheEndsOfTheIntRange) {
    // On top of the deck's 8 this cost goes beyond what an int can hold, and a wrapped sum would
    // turn negative and seem to fit the limit.
    master(201, 3, INT_MAX);
    owned(20, 201);
    // Taking this cost out of the deck adds 2147483648, so giving up the cheapest piece makes the
    // sum larger, not smaller.
    master(202, 3, INT_MIN);
    owned(21, 202);
    struct Case {
        const char* name;
        std::function<Status(const TUserDeck&)> make;
        bool enabled;
        int mask; // -1: the slot's own drawing decides
    } cases[] = {
        {"empty slot, the dearest candidate",
         [](const TUserDeck& d) { return Status::createDeckBaseStatus(0, 20, d, 0, 2, true); }, false, 1},
        {"slot piece replaced by the dearest",
         [](const TUserDeck& d) { return Status::createDeckBaseStatus(1, 20, d, 0, 1, true); }, false, -1},
        {"the cheapest slot piece replaced",
         [](const TUserDeck& d) { return Status::createDeckBaseStatus(21, 1, d, 0, 1, true); }, false, -1},
        {"the dearest over the cheapest slot",
         [](const TUserDeck& d) {
             // Taking out INT_MIN and adding INT_MAX gives 8 + 2147483648 + 2147483647 =
             // 4294967303. Cut to 32 bits that would be 7, under the limit of 10, so only the wide
             // sum keeps the candidate disabled.
             return Status::createDeckSelectStatus(20, 21, 0, d, 0, true, 2, false, true);
         },
         false, 1},
        {"the cheapest with the deck",
         [](const TUserDeck& d) {
             // 8 plus INT_MIN is far below zero and so under the limit: the piece stays enabled
             // and unmasked.
             return Status::createDeckSelectStatus(21, 0, 0, d, 0, true, 2, false, true);
         },
         true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Status s = c.make(deck);
        EXPECT_EQ(s.buttonEnabled, c.enabled);
        // Rows with -1 check the enabled flag alone.
        if (c.mask >= 0) {
            EXPECT_EQ(s.mask, c.mask == 1);
        }
    }

    owned(9000000000001LL, 101);
    item->setStatus(Status::createPrinceAllStatus(9000000000001LL, 0));
    EXPECT_NE(engine::dumpSceneText(item).find("userMemoryPieceId=9000000000001"), std::string::npos);
}

// The mode is set on top of a normal status, so the test sees the default entry give way to the
// reset entry and come back with the next status.
TEST_F(MemopiThumbnailViewItemTest, ExtraModesShowTheResetEntry) {
    item->setStatus(Status::createPrinceAllStatus(1, 0));
    item->setExtraMode(MemopiThumbnailViewItem::EXTRA_MODE_ALL_RESET);
    EXPECT_FALSE(shown(item, "_defaultNode"));
    EXPECT_TRUE(shown(item, "_allResetNode"));
    EXPECT_FALSE(shown(item, "_resetNode"));
    EXPECT_FALSE(shown(item, "node_effect"));
    // The reset entry can be tapped, but it has no long tap, although the status drawn before it
    // had one.
    EXPECT_TRUE(item->isButtonEnabled());
    EXPECT_FALSE(item->isLongTapEnabled());
    item->setStatus(Status::createPrinceAllStatus(1, 0)); // a status always starts a normal entry
    EXPECT_TRUE(shown(item, "_defaultNode"));
    EXPECT_FALSE(shown(item, "_extraNode"));
}

} // namespace
