// A prince search: every row back to its caption on reset, and copies that keep their own
// tests and captured values.
#include "Classes/pelmora/logic/SearchParameter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/data/card/MCardSkillEffect.h"
#include "Classes/pelmora/data/story/MStill.h"

namespace {

// Checks the state shared by a new search and a reset one. The eight card rows go through one
// table; the gallery and leader skill rows are checked apart because their tests take other
// argument types.
void expectDefaults(const SearchParameter& p) {
    EXPECT_EQ(p.pageIndex, 0);
    EXPECT_EQ(p.pageCount, 0);
    const struct {
        const CardSelectCondtion* row;
        const char* label;
    } rows[] = {
        {&p.rarityCondition, "选择稀有度"},     {&p.attributeCondition, "选择属性"},
        {&p.ageCondition, "选择年龄"},          {&p.voiceActorCondition, "选择声优名"},
        {&p.princeNameCondition, "选择王子名"}, {&p.princeStatusCondition, "选择状态"},
        {&p.statusCondition, "选择状态"},       {&p.battleSkillCondition, "选择战斗技能"},
    };
    MCard card;
    card.cardId = 42;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_EQ(r.row->label, r.label);
        EXPECT_EQ(r.row->subLabel, r.label);
        // An empty predicate and one that accepts the card are both valid defaults, so the empty
        // case is tested first; calling an empty std::function would throw.
        EXPECT_TRUE(!r.row->predicate || r.row->predicate(card)) << "a default row lets every card pass";
        EXPECT_EQ(r.row->cardId, 0);
    }
    EXPECT_EQ(p.galleryStatusCondition.label, "选择状态");
    EXPECT_TRUE(!p.galleryStatusCondition.predicate || p.galleryStatusCondition.predicate(MStill()));
    EXPECT_EQ(p.leaderSkillCondition.label, "选择队长技能");
    EXPECT_EQ(p.leaderSkillCondition.subLabel, "选择队长技能");
    // Stricter than the card rows: here even a predicate that accepts everything would be wrong.
    EXPECT_FALSE(p.leaderSkillCondition.predicate) << "no leader skill test at all";
}

TEST(SearchParameterTest, ResetPutsEveryRowBackToItsCaption) {
    SearchParameter p;
    // Construction alone must already give the defaults, without a call to reset.
    expectDefaults(p);
    p.pageIndex = 3;
    p.pageCount = 5;
    // Every card row gets a predicate that rejects all cards, so a row that reset skips fails on
    // its test as well as on its caption and id.
    for (CardSelectCondtion* row :
         {&p.rarityCondition, &p.attributeCondition, &p.ageCondition, &p.voiceActorCondition,
          &p.princeNameCondition, &p.princeStatusCondition, &p.statusCondition, &p.battleSkillCondition}) {
        row->label = row->subLabel = "set";
        row->predicate = [](const MCard&) { return false; };
        row->cardId = 9;
    }
    p.galleryStatusCondition.label = "set";
    p.galleryStatusCondition.predicate = [](const MStill&) { return false; };
    p.leaderSkillCondition.label = "set";
    // Returning true is enough here, since the default check wants no predicate at all.
    p.leaderSkillCondition.predicate = [](const std::vector<MCardSkillEffect>&) { return true; };
    p.reset();
    expectDefaults(p);
}

TEST(SearchParameterTest, ACopyKeepsItsOwnTestAfterTheOriginalIsResetOrGone) {
    // Held by pointer so that the original can be destroyed while its copies are still in use.
    auto original = std::make_unique<SearchParameter>();
    const std::int64_t wanted = 7;
    original->princeNameCondition.label = "Prince 7";
    original->princeNameCondition.cardId = wanted;
    // The value is captured by copy, so the predicate carries its own 7 and depends on neither
    // this scope nor the object it is stored in.
    original->princeNameCondition.predicate = [wanted](const MCard& c) { return c.cardId == wanted; };
    original->galleryStatusCondition.label = "Held";
    original->galleryStatusCondition.predicate = [wanted](const MStill& s) { return s.stillId == wanted; };
    original->leaderSkillCondition.label = "Heal";
    original->leaderSkillCondition.predicate = [wanted](const std::vector<MCardSkillEffect>& e) {
        return static_cast<std::int64_t>(e.size()) == wanted;
    };
    // Copy construction and assignment are separate operations, so one object is made by each and
    // both get the same checks.
    SearchParameter copy = *original;
    SearchParameter assigned;
    assigned = *original;
    // Two different calls: the arrow runs SearchParameter::reset on the object, the dot then makes
    // the unique_ptr delete it. The order matters, as the pointer is null afterwards.
    original->reset();
    original.reset();
    MCard seven, eight;
    seven.cardId = 7;
    eight.cardId = 8;
    for (const SearchParameter* p : {&copy, &assigned}) {
        EXPECT_EQ(p->princeNameCondition.label, "Prince 7");
        EXPECT_EQ(p->princeNameCondition.cardId, 7);
        // Asserted rather than expected, because the next lines call the predicate and an empty
        // one would throw.
        ASSERT_TRUE(p->princeNameCondition.predicate);
        EXPECT_TRUE(p->princeNameCondition.predicate(seven));
        EXPECT_FALSE(p->princeNameCondition.predicate(eight));
        MStill still;
        still.stillId = 7;
        EXPECT_EQ(p->galleryStatusCondition.label, "Held");
        ASSERT_TRUE(p->galleryStatusCondition.predicate);
        EXPECT_TRUE(p->galleryStatusCondition.predicate(still));
        EXPECT_EQ(p->leaderSkillCondition.label, "Heal");
        ASSERT_TRUE(p->leaderSkillCondition.predicate);
        // The leader skill test compares the number of effects with 7, so seven default effects
        // pass and an empty list does not.
        EXPECT_TRUE(p->leaderSkillCondition.predicate(std::vector<MCardSkillEffect>(7)));
        EXPECT_FALSE(p->leaderSkillCondition.predicate({}));
    }
}

} // namespace
