/*
 * Feeds a prince thumbnail with statuses from the static factories of its Status type, then checks
 * which named nodes show, what the labels read and which touches are accepted. The fixture's small
 * costs make each deck result a short sum against the limit of 10. Most tests apply a status with
 * setStatus and inspect the drawn item, while the cost checks at the ends of the int range read
 * the Status alone. One item serves a whole test, so a status must also undo what the one before
 * it drew.
 */
#include "Classes/pelmora/parts/common/PrinceThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/SlotBadge.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardSkillLevelDao.h"
#include "engine/scene/SceneDump.h"
#include "tests/Classes/pelmora/parts/common/PrinceThumbnailFixture.h"

namespace {

using Status = PrinceThumbnailViewItem::Status;

// Princes: 1 and 3 of card 42 (cost 4), 2 of card 43 (cost 8); card 1 is protected and
// at its limit-break maximum. The deck holds prince 1; the cost limit is 10.
class PrinceThumbnailViewItemTest : public PrinceThumbnailFixture {
protected:
    // The card rows must exist before prince 1 is read back and changed, and the item joins the
    // running scene last. If the cast gives null, the fatal assertion here also keeps the test
    // body from running.
    void SetUp() override {
        PrinceThumbnailFixture::SetUp();
        card(1, 42, 4);
        card(2, 43, 8);
        card(3, 42, 4);
        // This is a copy, so the lock and the limit-break count reach the table only through
        // updateEntity.
        TUserCard first = TUserCardDao::selectById(1);
        first.protectionExists = CARD_PROTECTION_LOCKED;
        first.limitBreakCount = 4;
        TUserCardDao::updateEntity(first);
        account(10);
        deck.deckNo = 1;
        deck.deckCardList.push_back(TUserDeckCard());
        deck.deckCardList.back().slotNo = 1;
        deck.deckCardList.back().userCardId = 1;
        TUserDeckDao::updateEntity(deck);
        item = dynamic_cast<PrinceThumbnailViewItem*>(PrinceThumbnailViewItem::createFromFile(nullptr));
        ASSERT_NE(item, nullptr);
        scene->addChild(item);
        frames(1);
    }
    // Counts the direct children of the default node that carry the badge tag. A count, rather
    // than a yes or no, lets a test tell a redrawn badge from a second one.
    int slotBadges() const {
        int n = 0;
        for (engine::Node* child : item->getObject("_defaultNode")->getChildren())
            if (child->getTag() == slotbadge::kTag) ++n;
        return n;
    }
    TUserDeck deck;
    PrinceThumbnailViewItem* item = nullptr;
};

// One row of the preset table. A node named in neither list is not checked, and the status is
// built by a function so that it is made only when its row runs.
struct PresetCase {
    const char* name;
    std::function<Status(const TUserDeck&)> make;
    std::vector<const char*> visible;
    std::vector<const char*> hidden;
    bool tap, doubleTap, longTap;
    std::map<std::string, std::string> texts; // member -> text
};

TEST_F(PrinceThumbnailViewItemTest, ItemsShowWhatTheirPresetsSay) {
    // The supporter rows capture this by reference, which holds because their functions run inside
    // this test body.
    const TUserCard& own = TUserCardDao::selectById(1);
    // Costs are judged on the deck after the change. In the deck slot rows, replacing prince 1
    // with prince 2 gives 4 - 4 + 8 = 8, which fits in 10, while putting prince 2 into an empty
    // slot gives 4 + 8 = 12, which does not.
    const std::vector<PresetCase> cases = {
        {"empty slot",
         [](const TUserDeck&) { return Status::createEmptyStatus(true, 0, 2); },
         {},
         {"img_prince", "node_effect", "node_rarity", "node_status", "node_mask", "img_style"},
         true,
         false,
         false,
         {}},
        {"all princes: picture, lock, level line",
         [](const TUserDeck&) { return Status::createPrinceAllStatus(1, 0); },
         {"img_prince", "node_rarity", "node_status", "img_lock", "node_effect"},
         {"node_mask", "img_select", "img_style", "node_name"},
         true,
         false,
         true,
         {{"txt_statusValue", "10"}, {"txt_statusCaption", "Lv:"}}},
        {"all princes by attack",
         [](const TUserDeck&) { return Status::createPrinceAllStatus(2, 1); },
         {"node_status"},
         {"img_lock"},
         true,
         false,
         true,
         {{"txt_statusValue", "200"}}},
        {"deck list: too costly is dimmed with the cost message",
         [](const TUserDeck& d) {
             // Prince 2 would bring the deck to 4 + 8 = 12, over the limit of 10. Tapping is off,
             // but a long tap still works on the dimmed entry.
             return Status::createDeckSelectStatus(2, 0, 0, d, 0, true, 2, false, true);
         },
         {"node_mask", "txt_msg"},
         {"img_select", "node_name"},
         false,
         false,
         true,
         {{"txt_msg", "01581"}}},
        {"deck list: a prince in the deck is never dimmed for cost",
         [](const TUserDeck& d) {
             return Status::createDeckSelectStatus(1, 0, 0, d, 0, true, 2, false, true);
         },
         {"img_select"},
         {"node_mask", "txt_msg"},
         true,
         false,
         true,
         {}},
        {"deck list: the same prince as a member",
         [](const TUserDeck& d) {
             // Prince 3 is a different user card of the same card 42 as the deck's prince 1. Cost
             // cannot be the reason for the mask, since 4 + 4 = 8 fits, hence the other message.
             return Status::createDeckSelectStatus(3, 0, 0, d, 0, false, 2, false, true);
         },
         {"node_mask", "txt_msg"},
         {"img_select"},
         false,
         false,
         true,
         {{"txt_msg", "01580"}}},
        {"deck list: the slot's own prince offers removal",
         [](const TUserDeck& d) {
             // The first two arguments name the same prince, the candidate and the slot's present
             // holder, so the entry offers removal instead of a replacement.
             return Status::createDeckSelectStatus(1, 1, 0, d, 0, false, 1, false, true);
         },
         {"node_name", "img_select"},
         {"node_mask", "txt_msg"},
         true,
         false,
         true,
         {{"txt_name", "01578"}}},
        {"deck slot: a member may be replaced by a candidate that fits",
         [](const TUserDeck& d) { return Status::createDeckBaseStatus(1, 2, d, 0, 1, true); },
         {"node_name"},
         {"node_mask", "txt_msg"},
         true,
         false,
         true,
         {{"txt_name", "01579"}}},
        {"deck slot, empty: the candidate would pass the limit",
         [](const TUserDeck& d) { return Status::createDeckBaseStatus(0, 2, d, 0, 2, true); },
         {"node_mask", "txt_msg"},
         {"img_prince"},
         false,
         false,
         false,
         {{"txt_msg", "01581"}}},
        {"supporter popup: no frame or stars",
         [&](const TUserDeck&) { return Status::createSupportInfoPopupStatus(own, 2, true); },
         {"img_prince"},
         {"node_frame", "node_rarity", "node_status", "img_style"},
         true,
         false,
         true,
         {}},
        {"supporter info: the card's own level",
         [&](const TUserDeck&) { return Status::createSupportInfoStatus(own, false, 2, 0, false); },
         {"img_prince", "node_status", "node_frame"},
         {"node_mask", "node_name"},
         true,
         false,
         true,
         {{"txt_statusValue", "10"}}},
        {"supporter info, no card: the attribute's frame",
         [](const TUserDeck&) { return Status::createSupportInfoStatus(TUserCard(), false, 3, 0, false); },
         {"node_frame"},
         {"img_prince", "node_rarity", "node_effect"},
         true,
         false,
         false,
         {}},
    };
    // The rows share one item and run in order, so each also checks that leftovers go: the mask
    // and message of the too costly prince must be hidden again in the row after it.
    for (const PresetCase& c : cases) {
        SCOPED_TRACE(c.name);
        item->setStatus(c.make(deck));
        for (const char* m : c.visible)
            EXPECT_TRUE(shown(item, m)) << m;
        for (const char* m : c.hidden)
            EXPECT_FALSE(shown(item, m)) << m;
        EXPECT_EQ(item->isButtonEnabled(), c.tap);
        EXPECT_EQ(item->isDoubleTapEnabled(), c.doubleTap);
        EXPECT_EQ(item->isLongTapEnabled(), c.longTap);
        for (const auto& [member, text] : c.texts)
            EXPECT_EQ(field(item, member, "text"), text) << member;
    }
    // Fully grown takes an evolved form at its own level cap: make card 42 one.
    MCardEvolution evo;
    // Card 42 becomes the result of evolving card 41; the row needs no card 41 in the user's
    // table.
    evo.cardId = 41;
    evo.characterType = CharacterType::Sun;
    evo.evoAfterCardId = 42;
    MCardEvolutionDao::updateEntity(evo);
    TUserCard first = TUserCardDao::selectById(1);
    // Lowers the cap to the present level instead of raising the level, which puts prince 1 at its
    // cap.
    first.maxCardLevel = first.cardLevel;
    TUserCardDao::updateEntity(first);
    EXPECT_TRUE(Status::createPrinceAllStatus(1, 0).isMaxLimitBreak);
    // Prince 2 is the counter-case: its card 43 is not the result of any evolution added here.
    EXPECT_FALSE(Status::createPrinceAllStatus(2, 0).isMaxLimitBreak);
    // Resets the table behind the singleton, so that this test leaves no row that makes 42 an
    // evolved card.
    MCardEvolutionDao::getInstance()->resetEntities(nullptr, false, false);
}

// Master costs at the ends of the int range: the deck checks compare the true sums.
TEST_F(PrinceThumbnailViewItemTest, CostChecksHoldAtTheEndsOfTheIntRange) {
    // Added to the deck's 4 in plain int, this cost would overflow, and a sum wrapped to a
    // negative number would pass as under the limit.
    card(20, 60, INT_MAX);
    // Here the subtraction is the danger: taking this cost out of the deck adds 2147483648, so
    // swapping it for prince 2 gives 4 + 2147483648 + 8, far over 10.
    card(21, 61, INT_MIN);
    struct Case {
        const char* name;
        std::function<Status(const TUserDeck&)> make;
        bool enabled;
    } cases[] = {
        {"empty slot, the dearest candidate",
         [](const TUserDeck& d) { return Status::createDeckBaseStatus(0, 20, d, 0, 2, true); }, false},
        {"slot prince replaced by the dearest",
         [](const TUserDeck& d) { return Status::createDeckBaseStatus(1, 20, d, 0, 1, true); }, false},
        {"the cheapest slot prince replaced",
         [](const TUserDeck& d) { return Status::createDeckBaseStatus(21, 2, d, 0, 1, true); }, false},
        {"the dearest over the cheapest slot",
         [](const TUserDeck& d) {
             // The true sum is 4 + 2147483648 + 2147483647 = 4294967299. Cut to 32 bits it would
             // be 3 and seem to fit.
             return Status::createDeckSelectStatus(20, 21, 0, d, 0, true, 2, false, true);
         },
         false},
        {"the cheapest with the deck",
         [](const TUserDeck& d) {
             // 4 - 2147483648 is far below the limit, so the candidate stays enabled.
             return Status::createDeckSelectStatus(21, 0, 0, d, 0, true, 2, false, true);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.make(deck).buttonEnabled, c.enabled);
    }
}

TEST_F(PrinceThumbnailViewItemTest, LevelsStylesAndBadges) {
    // The same status is edited and applied again through the whole test, so earlier settings such
    // as the style stay in force later on.
    Status s = Status::createPrinceAllStatus(1, 0);
    // Differs from the prince's own level of 10, which shows that the label follows the status and
    // not the user card.
    s.level = 55;
    item->setStatus(s);
    EXPECT_EQ(field(item, "txt_statusValue", "text"), "55");
    EXPECT_EQ(item->getStatus().level, 55);

    // A style picture replaces the face's own.
    s.styleId = 777;
    item->setStatus(s);
    // The style id is padded to five digits in the file name, 777 becoming 00777. Only this part
    // of the image path is compared.
    EXPECT_NE(field(item, "img_prince", "image").find("pri_00777_s.png"), std::string::npos);
    EXPECT_TRUE(shown(item, "img_style"));

    // Remove wins over replace; a badge of 0 stays hidden; counts read "×n".
    s.removeIcon = s.replaceIcon = true;
    s.badgeIcon = true;
    s.badgeNum = 0;
    s.selectedCountIcon = true;
    s.selectedCount = 3;
    item->setStatus(s);
    EXPECT_EQ(field(item, "txt_name", "text"), "01578");
    EXPECT_FALSE(shown(item, "node_badge"));
    EXPECT_EQ(field(item, "txt_count", "text"), "×3");
    s.badgeNum = 4;
    item->setStatus(s);
    EXPECT_EQ(field(item, "num_badge", "text"), "4");
}

TEST_F(PrinceThumbnailViewItemTest, SkillCountIsTheChargeOfTheSpecificSkillLevel) {
    MCardSkillLevel level;
    level.skillId = 7;
    level.skillLevel = 2;
    // The number expected on the label; it is found by skill id and skill level together, here 7
    // and 2.
    level.activeConditionNum = 12;
    MCardSkillLevelDao::updateEntity(level);
    TUserCard c = TUserCardDao::selectById(2);
    c.skillJson.push_back(TUserCardSkill());
    c.skillJson.back().skillId = 99; // a leader skill comes first and is passed over
    c.skillJson.back().skillDivision = static_cast<int>(SkillDivisionType::Leader);
    c.skillJson.push_back(TUserCardSkill());
    c.skillJson.back().skillId = 7;
    c.skillJson.back().skillLevel = 2;
    c.skillJson.back().skillDivision = static_cast<int>(SkillDivisionType::Specific);
    TUserCardDao::updateEntity(c);
    // The second argument picks the value on the status line: 0 gave the level and 1 the attack in
    // the preset rows, and 11 gives the charge.
    item->setStatus(Status::createPrinceAllStatus(2, 11));
    EXPECT_EQ(field(item, "txt_statusValue", "text"), "12");
    // Prince 3 was given no skills, and the missing charge is written as -1 rather than left
    // blank.
    item->setStatus(Status::createPrinceAllStatus(3, 11)); // no specific skill
    EXPECT_EQ(field(item, "txt_statusValue", "text"), "-1");
    MCardSkillLevelDao::getInstance()->resetEntities(nullptr, false, false);
}

TEST_F(PrinceThumbnailViewItemTest, TheLeaderBadgeIsDrawnOnce) {
    Status s = Status::createPrinceAllStatus(1, 0);
    s.slotNo = 1;
    item->setStatus(s);
    EXPECT_EQ(slotBadges(), 1);
    item->setStatus(s); // redrawn, not added
    EXPECT_EQ(slotBadges(), 1);
    auto* badge = item->getObject("_defaultNode")->getChildByTag(slotbadge::kTag);
    ASSERT_NE(badge, nullptr);
    // The badge sits at the horizontal middle of the item, whatever its width.
    EXPECT_FLOAT_EQ(badge->getPositionX(), item->getContentSize().width * 0.5f);
    // Only slot 1 carries the badge, so moving to slot 2 must take the drawn one away.
    s.slotNo = 2;
    item->setStatus(s);
    EXPECT_EQ(slotBadges(), 0);
    // An empty attribute slot shows its frame and never a badge.
    item->setStatus(Status::createSupportInfoStatus(TUserCard(), false, 1, 0, false));
    EXPECT_EQ(slotBadges(), 0);
    EXPECT_TRUE(shown(item, "node_frame"));
    // With 6 as its third argument the frame stays hidden, even though attrFrame is switched on by
    // hand.
    Status outside = Status::createEmptyStatus(true, 0, 6);
    outside.attrFrame = true;
    item->setStatus(outside);
    EXPECT_FALSE(shown(item, "node_frame"));
}

TEST_F(PrinceThumbnailViewItemTest, ExtraModesShowTheResetEntry) {
    // Starts from a full prince, whose effect node and long tap are on, so the checks below show
    // that the reset mode turns them off.
    item->setStatus(Status::createPrinceAllStatus(1, 0));
    item->setExtraMode(PrinceThumbnailViewItem::EXTRA_MODE_RESET);
    EXPECT_FALSE(shown(item, "_defaultNode"));
    EXPECT_TRUE(shown(item, "_resetNode"));
    EXPECT_FALSE(shown(item, "_allResetNode"));
    EXPECT_FALSE(shown(item, "node_effect"));
    EXPECT_TRUE(item->isButtonEnabled());
    EXPECT_FALSE(item->isLongTapEnabled());
    item->setStatus(Status::createPrinceAllStatus(1, 0)); // a status always starts a normal entry
    EXPECT_TRUE(shown(item, "_defaultNode"));
    EXPECT_FALSE(shown(item, "_extraNode"));
}

} // namespace

// The dump names the prince by its whole 64-bit user card id.
TEST_F(PrinceThumbnailViewItemTest, TheDumpWritesTheWholeUserCardId) {
    // 7 fits in 32 bits and 5000000001 does not; cut to 32 bits it would be written as 705032705.
    for (const std::int64_t id : {std::int64_t{7}, std::int64_t{5000000001}}) {
        Status s = Status::createEmptyStatus(true, 0, 2);
        s.userCardId = id;
        item->setStatus(s);
        engine::DumpWriter out;
        item->dumpProperties(out);
        // Stays empty when the dump has no such key, so a missing field fails the comparison.
        std::string written;
        for (const auto& [key, value] : out.fields())
            if (key == "userCardId") written = value;
        EXPECT_EQ(written, std::to_string(id));
    }
}
