// The status factories of the training and supporter screens: which marks a prince
// gets from the selection, the decks, the supporter table and the player's lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/data/TAccountByAttributeSupportDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailViewItem.h"
#include "tests/Classes/pelmora/parts/common/PrinceThumbnailFixture.h"

namespace {

using Status = PrinceThumbnailViewItem::Status;

// The marks of a status in a fixed order, with the counts that differ from their defaults.
std::string marks(const Status& s) {
    std::string out;
    // A space goes in front of each name except the first, so a status with no marks gives an
    // empty string and the expected strings need no leading or trailing space.
    auto flag = [&](bool on, const char* name) {
        if (on) out += std::string(out.empty() ? "" : " ") + name;
    };
    // A number is printed whenever it differs from its unset value, so negatives appear too: the
    // icon form of a training status reads "status=-1", while a count of 0 leaves no trace.
    auto number = [&](int value, int unset, const char* name) {
        if (value != unset) out += std::string(out.empty() ? "" : " ") + name + "=" + std::to_string(value);
    };
    // The order of these calls is part of each expected string, since the cases compare the whole
    // text. Moving a line here, or adding one for a mark that is set, changes what the cases below
    // must spell out.
    flag(s.isEmpty, "empty");
    flag(s.attrFrame, "frame");
    number(s.slotNo, 0, "slot");
    number(s.statusCount, 0, "status");
    flag(s.mask, "mask");
    flag(s.baseSelectedIcon, "base");
    flag(s.lockIcon, "lock");
    flag(s.battleMemberIcon, "member");
    flag(s.profileIcon, "profile");
    flag(s.favoriteIcon, "favorite");
    flag(s.supportIcon, "support");
    flag(s.skillUpIcon1, "skill1");
    flag(s.skillUpIcon2, "skill2");
    flag(s.limitBreakIcon, "limitBreak");
    flag(s.selectedImage, "chosen");
    flag(s.selectedIcon, "selected");
    flag(s.selectedCountIcon, "counted");
    number(s.selectedCount, 0, "count");
    flag(s.removeIcon, "remove");
    flag(s.replaceIcon, "replace");
    flag(s.samePrinceMessage, "samePrince");
    flag(s.overCostMessage, "overCost");
    flag(s.buttonEnabled, "tap");
    flag(s.doubleTapEnabled, "doubleTap");
    flag(s.longTapEnabled, "longTap");
    return out;
}

// The status is built while the case list is being initialised, before check() runs, so the tables
// a factory reads must already be filled by then.
struct PresetCase {
    const char* name;
    Status status;
    const char* marks;
};

// Owned cards (user card id: card id, attribute):
//   1: 42 gentle, in the deck and protected     2: 43 gentle, a training base
//   3: 42 gentle (the same prince as 1)         4: 70001, a counted material, 5 copies
//   5: 44 passion, the profile prince           6: 45 gentle, a favourite
//   7: 46 gentle, a current supporter           8: 47 gentle, protected
//   9: 48, cannot be a base                    10: 43 gentle (a copy of the base)
class PrinceThumbnailPresetsTest : public PrinceThumbnailFixture {
protected:
    void SetUp() override {
        PrinceThumbnailFixture::SetUp();
        TUserFavoritePrinceDao::getInstance()->resetEntities(nullptr, false, false);
        // The arguments are user card id, card id and cost. Each call also rewrites the master row
        // of its card id with attribute 3 and deck assign type 1, so the master() changes below
        // have to come after these calls; a later card() with the same card id would undo them.
        card(1, 42, 4);
        card(2, 43, 8);
        card(3, 42, 4);
        card(4, 70001, 1);
        card(5, 44, 4);
        card(6, 45, 4);
        card(7, 46, 4);
        card(8, 47, 4);
        card(9, 48, 4);
        card(10, 43, 8);
        edit(1, [](TUserCard& c) { c.protectionExists = CARD_PROTECTION_LOCKED; });
        edit(8, [](TUserCard& c) { c.protectionExists = CARD_PROTECTION_LOCKED; });
        edit(4, [](TUserCard& c) { c.cardCount = 5; });
        // This sets the counted material apart from the other cards, which keep the type 1 that
        // card() gives them.
        master(70001, [](MCard& m) { m.deckAssignType = 0; });
        master(44, [](MCard& m) { m.attr = 1; });
        // Prince 9 is refused only as a base: its training status is masked while no base is
        // chosen and can be tapped once prince 2 is the base.
        master(48, [](MCard& m) { m.enhanceType = 1; });
        account(10);
        // The row is read back and written again with one field changed, so the rest of the
        // account stays as it was.
        TAccount a = TAccountDao::selectById(0);
        a.profileUserCardId = 5;
        TAccountDao::updateEntity(a);
        TUserDeck deck;
        deck.deckNo = 1;
        deck.deckCardList.push_back(TUserDeckCard());
        deck.deckCardList.back().slotNo = 1;
        deck.deckCardList.back().userCardId = 1;
        TUserDeckDao::updateEntity(deck);
        TUserFavoritePrince favorite;
        favorite.seqNo = 1;
        favorite.cardJson.push_back(TUserFavoritePrinceCard());
        favorite.cardJson.back().userCardId = 6;
        TUserFavoritePrinceDao::updateEntity(favorite);
        TAccountByAttributeSupport support;
        // Type 3 matches the attribute card() gives prince 7, which takes its "support" mark from
        // this row.
        support.attributeSupportType = static_cast<AttributeSupportType>(3);
        support.userCardId = 7;
        TAccountByAttributeSupportDao::updateEntity(support);
    }
    void TearDown() override {
        TUserFavoritePrinceDao::getInstance()->resetEntities(nullptr, false, false);
        PrinceThumbnailFixture::TearDown();
    }
    // The change works on a local copy, so it must take its argument by reference, and nothing
    // reaches the table until updateEntity. The card has to be added first.
    template <class F> static void edit(std::int64_t userCardId, F change) {
        TUserCard c = TUserCardDao::selectById(userCardId);
        change(c);
        TUserCardDao::updateEntity(c);
    }
    // Master rows are keyed by card id, so a change here reaches every owned card that shares it:
    // one to 43 would alter both prince 2 and prince 10.
    template <class F> static void master(std::int64_t cardId, F change) {
        MCard m = MCardDao::selectById(cardId);
        change(m);
        MCardDao::updateEntity(m);
    }
    // A failed case doesn't stop the loop, so one run reports every mismatch, each under its case
    // name.
    static void check(const std::vector<PresetCase>& cases) {
        for (const PresetCase& c : cases)
            EXPECT_EQ(marks(c.status), c.marks) << c.name;
    }
};

// The arguments are the card shown, the chosen base (0 for none), the chosen materials, the sort
// type and whether the full marks are wanted. With false, the marks give way to status=-1 and only
// the taps vary.
TEST_F(PrinceThumbnailPresetsTest, TrainingMarksFollowTheSelection) {
    const std::vector<std::int64_t> none;
    // The parentheses matter: this is ten entries of card 4, where braces would make a list of
    // two, 10 and 4. Prince 3 is not among them, so its mask comes from the list being full.
    const std::vector<std::int64_t> full(10, 4);
    // The status number is the copies left after the selection: card 4 has 5, so three chosen
    // leave 2 and none chosen leave 5. Prince 10 has a single copy, so choosing it leaves 0 and no
    // status is printed.
    check({
        {"the base itself", Status::createTrainingStatus(2, 2, none, 0, true), "status=1 base tap longTap"},
        {"a deck member, once a base is chosen, is dimmed", Status::createTrainingStatus(1, 2, none, 0, true),
         "status=1 mask member longTap"},
        {"the profile prince may still become the base", Status::createTrainingStatus(5, 0, none, 0, true),
         "status=1 profile tap longTap"},
        {"a favourite", Status::createTrainingStatus(6, 2, none, 0, true), "status=1 mask favorite longTap"},
        {"a current supporter", Status::createTrainingStatus(7, 0, none, 0, true),
         "status=1 support tap longTap"},
        {"a protected card", Status::createTrainingStatus(8, 2, none, 0, true), "status=1 mask lock longTap"},
        {"a card that cannot be a base, before one is chosen",
         Status::createTrainingStatus(9, 0, none, 0, true), "status=1 mask longTap"},
        {"the same card can be a material once a base is chosen",
         Status::createTrainingStatus(9, 2, none, 0, true), "status=1 tap longTap"},
        {"ten materials are the most", Status::createTrainingStatus(3, 2, full, 0, true),
         "status=1 mask longTap"},
        {"a copy of the base gives a limit break", Status::createTrainingStatus(10, 2, none, 0, true),
         "status=1 limitBreak tap longTap"},
        {"a counted material chosen three times", Status::createTrainingStatus(4, 2, {4, 4, 4}, 0, true),
         "status=2 counted count=3 tap doubleTap longTap"},
        {"a counted material not chosen yet", Status::createTrainingStatus(4, 2, none, 0, true),
         "status=5 tap doubleTap longTap"},
        {"a prince chosen once", Status::createTrainingStatus(10, 2, {10}, 0, true),
         "limitBreak selected counted count=1 tap longTap"},
        {"icon: the base", Status::createTrainingStatus(2, 2, none, 0, false), "status=-1 tap longTap"},
        {"icon: a chosen material", Status::createTrainingStatus(4, 2, {4}, 0, false),
         "status=-1 tap longTap"},
        {"icon: not chosen while a base is", Status::createTrainingStatus(3, 2, none, 0, false),
         "status=-1 longTap"},
        {"icon: nothing chosen", Status::createTrainingStatus(3, 0, none, 0, false), "status=-1 tap longTap"},
    });
    // The sort type is carried over only in the full form; the icon form leaves it at 0 even when
    // 7 is passed.
    const Status s = Status::createTrainingStatus(4, 2, {4, 4, 4}, 7, true);
    EXPECT_EQ(s.sortType, 7);
    EXPECT_EQ(s.userCardId, 4);
    EXPECT_EQ(s.cardId, 70001);
    EXPECT_EQ(Status::createTrainingStatus(4, 2, {4}, 7, false).sortType, 0);
}

TEST_F(PrinceThumbnailPresetsTest, SupporterSlotsOfferRemovalAndSwaps) {
    // Slot 3 (gentle) holds prince 1, free slot 6 holds prince 2, free slot 7 prince 8.
    const std::vector<std::int64_t> members = {0, 0, 1, 0, 0, 2, 8};
    // The arguments are the prince in the slot, the selected prince, the members, the sort type
    // and the slot number; members[i] belongs to slot i + 1. A swap needs the selected prince to
    // suit the other slot: prince 2 has attribute 3 and may go to slot 3, prince 5 has attribute 1
    // and may not, though the slot can still be tapped.
    check({
        {"an empty slot shows its attribute's frame",
         Status::creatSupportBaseStatus(0, 2, members, 0, 4, true), "empty frame slot=4 tap"},
        {"the selected prince's own slot", Status::creatSupportBaseStatus(2, 2, members, 0, 6, true),
         "frame slot=6 remove tap longTap"},
        {"a member the selected prince may change places with",
         Status::creatSupportBaseStatus(1, 2, members, 0, 3, true), "frame slot=3 replace tap longTap"},
        {"the selected prince does not fit that attribute slot",
         Status::creatSupportBaseStatus(1, 5, members, 0, 3, true), "frame slot=3 tap longTap"},
        {"the same prince as another member", Status::creatSupportBaseStatus(3, 2, members, 0, 1, true),
         "frame slot=1 samePrince tap longTap"},
        {"nothing selected", Status::creatSupportBaseStatus(1, 0, members, 0, 3, true),
         "frame slot=3 tap longTap"},
    });
}

// Here the second argument is the prince in the edited slot and the third the card just picked. A
// swap is judged from both sides: prince 1 stands in slot 3, so it can be replaced from slot 6
// when that slot's prince is 2 but not when it is 5. Prince 3 shares card 42 with member 1 and is
// masked here, whereas in the slot view the same clash still allows a tap.
TEST_F(PrinceThumbnailPresetsTest, SupporterListFollowsTheEditedSlot) {
    const std::vector<std::int64_t> members = {0, 0, 1, 0, 0, 2, 8};
    check({
        {"no such card", Status::createSupportMemberStatus(99, 1, 0, members, 0, 2),
         "empty frame slot=2 tap"},
        {"a prince of the slot's attribute", Status::createSupportMemberStatus(6, 1, 0, members, 0, 3),
         "frame slot=3 tap longTap"},
        {"a prince of another attribute is dimmed", Status::createSupportMemberStatus(5, 1, 0, members, 0, 3),
         "frame slot=3 mask longTap"},
        {"a free slot takes any attribute", Status::createSupportMemberStatus(5, 2, 0, members, 0, 6),
         "frame slot=6 tap longTap"},
        {"the slot's own prince", Status::createSupportMemberStatus(1, 1, 0, members, 0, 3),
         "frame slot=3 chosen remove tap longTap"},
        {"a member elsewhere that fits the slot", Status::createSupportMemberStatus(2, 1, 0, members, 0, 3),
         "frame slot=3 chosen replace tap longTap"},
        {"a member of the other free slot", Status::createSupportMemberStatus(2, 8, 0, members, 0, 7),
         "frame slot=7 chosen replace tap longTap"},
        {"a member of an attribute slot the edited prince fits",
         Status::createSupportMemberStatus(1, 2, 0, members, 0, 6),
         "frame slot=6 chosen replace tap longTap"},
        {"a member of an attribute slot the edited prince does not fit",
         Status::createSupportMemberStatus(1, 5, 0, members, 0, 6), "frame slot=6 chosen tap longTap"},
        {"a member of another attribute, for an empty attribute slot",
         Status::createSupportMemberStatus(2, 0, 0, members, 0, 4), "frame slot=4 mask longTap"},
        {"the card picked just now", Status::createSupportMemberStatus(6, 1, 6, members, 0, 3),
         "frame slot=3 chosen tap longTap"},
        {"the same prince as a member", Status::createSupportMemberStatus(3, 1, 0, members, 0, 6),
         "frame slot=6 mask samePrince longTap"},
    });
}

} // namespace
