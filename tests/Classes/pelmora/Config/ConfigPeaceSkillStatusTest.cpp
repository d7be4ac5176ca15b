// Piece statuses: one record per piece, the placement tests, the erase rates and the save map.
#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigPeaceSkillStatus.h"

namespace {

using S = ConfigPeaceSkillStatus;

TEST(ConfigPeaceSkillStatusTest, ApplyReplacesAndRemoveKeepsOthers) {
    S s;
    s.applySkillStatus(7, S::Poison, 10, 2, false, 1, 0);
    // A second status on the same piece replaces the first, with its data, instead of adding to
    // it. After the status come the rate, the slot kind, the player flag and the index.
    s.applySkillStatus(7, S::Strengthening, 30, 4, true, 2, 0);
    ASSERT_EQ(s.getList().size(), 1u);
    EXPECT_EQ(s.getSkillStatus(7), S::Strengthening);
    ASSERT_EQ(s.getList()[0].data.size(), 1u);
    EXPECT_EQ(s.getList()[0].data[0].rateParam, 30);
    EXPECT_EQ(s.getList()[0].data[0].slotKind, 4);

    s.applySkillStatus(std::vector<int>{8, 9}, S::Poison, 5, 0, false, 0, 3);
    s.removeSkillStatus(std::vector<int>{7, 8}, S::Poison); // 7 is not poisoned: kept
    EXPECT_EQ(s.getSkillStatus(7), S::Strengthening);
    // A piece without a record reads as None. Its record is really removed and not blanked, which
    // is why the count below is 2, for pieces 7 and 9.
    EXPECT_EQ(s.getSkillStatus(8), S::None);
    s.removeSkillStatus(42); // no record: nothing happens
    EXPECT_EQ(s.getList().size(), 2u);

    s.applySkillStatus(std::vector<int>{10, 11}, S::Poison, 5, 0, false, 0, 3);
    // Poison sits on 9, 10 and 11. The excluded 11 keeps it, and the return value lists the pieces
    // that lost theirs; 7 holds another status and is not touched.
    EXPECT_EQ(s.removeSkillStatusWithExclusionIdList(S::Poison, {11}), (std::vector<int>{9, 10}));
    // The list names the pieces to keep, not those to drop: 7 goes, 11 stays, and 99 has no record
    // and gains none.
    s.removeUnusedSkillStatus({11, 99});
    ASSERT_EQ(s.getList().size(), 1u);
    EXPECT_EQ(s.getList()[0].peaceId, 11);
}

TEST(ConfigPeaceSkillStatusTest, PlacementTests) {
    S s;
    s.applySkillStatus(1, S::Heart, 10, 0, true, 0, 0);
    s.applySkillStatus(2, S::Poison, 10, 0, false, 0, 0);
    // A record holding None differs from no record at all: piece 3 answers false to hasSkillStatus
    // and to stacking, piece 99 true to both.
    s.applySkillStatus(3, S::None, 0, 0, true, 0, 0);
    const struct {
        int id;
        S::SkillStatus status;
        bool apply, has, stack, allAtOnce;
    } cases[] = {
        {99, S::Heart, true, true, true, true}, // no record
        {1, S::Heart, false, true, true, false},
        {1, S::Poison, true, true, false, false}, // a heart piece refuses every status at once
        {2, S::Poison, false, true, true, false},
        {2, S::Strengthening, true, true, false, true},
        {3, S::Strengthening, true, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << "/" << c.status);
        // Applying is refused only where the piece already has that same status; a different one
        // may replace it.
        EXPECT_EQ(s.isAbleToApply(c.id, c.status), c.apply);
        EXPECT_EQ(s.hasSkillStatus(c.id), c.has);
        // Stacking is the reverse for pieces with a record: the same status is accepted, a
        // different one refused.
        EXPECT_EQ(s.isAbleToStack(c.id, c.status, 0, false, 0, 0), c.stack);
        EXPECT_EQ(s.isAbleToApplyAllAtOnce(c.id, c.status), c.allAtOnce);
    }
}

TEST(ConfigPeaceSkillStatusTest, CalcValueOverErasedPieces) {
    S s;
    s.applySkillStatus(1, S::Strengthening, 30, 0, true, 0, 0);
    s.applySkillStatus(2, S::Strengthening, 20, 0, true, 0, 0);
    s.applySkillStatus(3, S::Heart, 50, 0, true, 0, 0);
    s.applySkillStatus(4, S::Strengthening, 50, 0, true, 0, 0);
    s.applySkillStatus(5, S::Strengthening, -20, 0, true, 0, 0);
    s.applySkillStatus(6, S::Strengthening, -20, 0, true, 0, 0);
    // One list of erased pieces per colour, chosen by index 0 to 5; the lists not filled here stay
    // empty and add nothing.
    std::vector<int> lists[6];
    lists[0] = {1, 2, 3};
    lists[2] = {4, 5};
    lists[5] = {6};
    EXPECT_EQ(s.getRateParams(3, S::Strengthening), std::vector<int>{});
    // Rates are percentages and positive ones add up: 1000 × (0.3 + 0.2) = 500. Piece 3 is in the
    // list too, but its rate belongs to Heart and is left out.
    EXPECT_EQ(s.calcValue(1000, 0, lists, S::Strengthening), 500);
    // A negative rate multiplies what the positive ones gave: -20 becomes a factor of 0.8. With no
    // positive rate, as in list 5, there is nothing to reduce and the result is 0.
    EXPECT_EQ(s.calcValue(100, 2, lists, S::Strengthening), 40); // 100 × 0.5 × 0.8
    EXPECT_EQ(s.calcValue(100, 5, lists, S::Strengthening), 0);  // no positive rate
    EXPECT_EQ(s.calcValue(100, 6, lists, S::Strengthening), 0);  // outside the colour lists
    EXPECT_EQ(s.calcValue(1000, 0, nullptr, S::Strengthening), 0);
    // All six lists: (0.3 + 0.2 + 0.5) × 0.8 × 0.8 of 1000.
    EXPECT_EQ(s.calcValue(1000, lists, S::Strengthening), 640);
    // Only piece 3 holds Heart, so its 50 percent stands alone and the negative Strengthening
    // rates do not lower it.
    EXPECT_EQ(s.calcValue(1000, lists, S::Heart), 500);
}

TEST(ConfigPeaceSkillStatusTest, SaveMapRoundTrip) {
    S s;
    engine::ValueMap empty = s.putBack();
    // The key is written even with no records, as an empty list.
    ASSERT_EQ(empty.count("peaceSkillList"), 1u);
    EXPECT_TRUE(empty["peaceSkillList"].asValueVector().empty());

    s.applySkillStatus(5, S::Poison, 15, 3, false, 2, 0);
    s.applySkillStatus(6, S::Heart, 25, 1, true, 4, 0);
    S back;
    back.loadFromData(s.putBack());
    ASSERT_EQ(back.getList().size(), 2u);
    EXPECT_EQ(back.getSkillStatus(5), S::Poison);
    // Records come back in the order they were applied, so the second is piece 6; its values
    // differ from one another, which would show two fields being swapped.
    const auto& d = back.getList()[1].data.at(0);
    EXPECT_TRUE(d.isPlayer);
    EXPECT_EQ(d.slotKind, 1);
    EXPECT_EQ(d.index, 4);
    EXPECT_EQ(d.rateParam, 25);

    // A restored record may carry several entries; all of them count.
    engine::ValueMap two{
        {"peaceSkillList",
         engine::Value(engine::ValueVector{engine::Value(engine::ValueMap{
             {"peaceId", engine::Value(9)},
             {"status", engine::Value(1)},
             {"data", engine::Value(engine::ValueVector{
                          engine::Value(engine::ValueMap{{"rateParam", engine::Value(10)}}),
                          engine::Value(engine::ValueMap{{"rateParam", engine::Value(40)},
                                                         {"isPlayer", engine::Value(1)}})})}})})}};
    back.loadFromData(two);
    // Loading replaces the pieces 5 and 6 read before. The rates keep the order of the saved
    // entries, and the first entry loads although it has no player flag.
    EXPECT_EQ(back.getRateParams(9, S::Strengthening), (std::vector<int>{10, 40}));
    // A map without the list key empties the records instead of leaving the old ones in place.
    back.loadFromData({});
    EXPECT_TRUE(back.getList().empty());
}

} // namespace
