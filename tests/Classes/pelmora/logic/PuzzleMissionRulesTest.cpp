// A puzzle mission's progress during a battle, the boost items' sums, and the party
// limitations over small decks.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MPuzzleBonusEffectDao.h"
#include "Classes/pelmora/data/MPuzzleMissionDao.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/pelmora/logic/PuzzleMissionLimitationLogic.h"
#include "Classes/pelmora/logic/PuzzleMissionLogic.h"
#include "tests/support/CoreTestSupport.h"

namespace {

// Missions, cards and decks are built as rows in the shared tables, where the logic under test
// looks them up by id. The helpers store what they build, so calling them changes the tables.
class PuzzleMissionRulesTest : public coretest::CoreTest {
protected:
    // This fixture's tables go first and the base fixture cleans up last. A table that is not
    // listed here has to be dropped by the test that fills it.
    void TearDown() override {
        MPuzzleMissionDao::destroyInstance();
        MPuzzleBonusEffectDao::destroyInstance();
        MCardDao::destroyInstance();
        MCardSkillEffectDao::destroyInstance();
        TUserCardDao::destroyInstance();
        CoreTest::TearDown();
    }
    // Stores the row and also returns it, for tests that need the object and for those that need
    // only its id. The default target of 10 is the value that the progress cases cross.
    static MPuzzleMission mission(int id, int limitationType, const std::string& param, int recording = 0,
                                  std::int64_t target = 10) {
        MPuzzleMission m;
        m.puzzleMissionId = id;
        m.limitationType = limitationType;
        m.limitationParam = param;
        m.recordingType = recording;
        m.measurementItem = PUZZLE_MEASUREMENT_SCORE;
        m.targetValue = target;
        MPuzzleMissionDao::updateEntity(m);
        return m;
    }
    // A deck of the player's cards, each (user card id = card id) with its attribute and cost.
    static TUserDeck deck(const std::vector<std::pair<int, int>>& attrAndCost, int leaderIndex = 0) {
        TUserDeck d;
        // Ids count from 1 in list order, so an expected offending id is also the card's position
        // in the deck.
        std::int64_t id = 1;
        for (auto [attr, cost] : attrAndCost) {
            MCard c;
            c.cardId = id;
            c.attr = attr;
            c.cost = cost;
            MCardDao::updateEntity(c);
            TUserCard u;
            u.userCardId = id;
            u.cardId = id;
            TUserCardDao::updateEntity(u);
            TUserDeckCard slot;
            slot.userCardId = id;
            // leaderIndex counts from 0 while ids count from 1: index 1 makes card 2 the leader.
            // With -1 no slot matches and the deck has no leader.
            slot.leaderFlg = static_cast<int>(id) - 1 == leaderIndex ? 1 : 0;
            d.deckCardList.push_back(slot);
            ++id;
        }
        return d;
    }
};

TEST_F(PuzzleMissionRulesTest, ProgressNotifiesUpdatesAndTheClearOncePerCrossing) {
    // MAX keeps the highest value: 4, 12, 9 gives two updates, since 9 raises nothing. QUEST adds
    // up: 6, 6, 3 goes through 6, 12 and 15, which is three updates but one clear, because the
    // target of 10 is crossed only at 12.
    struct Case {
        int recording;
        std::vector<std::int64_t> values;
        std::int64_t progress;
        int updates;
        int clears;
    } cases[] = {
        {PUZZLE_RECORDING_MAX, {4, 12, 9}, 12, 2, 1},
        {PUZZLE_RECORDING_QUEST, {6, 6, 3}, 15, 3, 1},
        {PUZZLE_RECORDING_EVENT, {4}, 4, 1, 0},
        {7, {20}, 0, 0, 0}, // an unknown recording type records nothing
    };
    for (const Case& c : cases) {
        PuzzleMissionLogic logic(mission(1, 0, "", c.recording));
        // Set by hand in place of a check against a real party. While it is false, recordValue
        // drops each value, as shown after the loop.
        logic._isLimitationMatched = true;
        int updates = -1; // the first call comes at once on adding
        int clears = 0;
        logic.addUpdateObserver(this, [&updates](PuzzleMissionLogic*) { ++updates; });
        // Starts at 0, unlike the update count, because adding a cleared observer below the target
        // makes no call. The case with the single value 4 shows this.
        logic.addClearedObserver(this, [&clears](PuzzleMissionLogic*) { ++clears; });
        for (std::int64_t v : c.values)
            logic.recordValue(PUZZLE_MEASUREMENT_SCORE, v);
        EXPECT_EQ(logic._progress, c.progress) << c.recording;
        EXPECT_EQ(updates, c.updates) << c.recording;
        EXPECT_EQ(clears, c.clears) << c.recording;
    }

    PuzzleMissionLogic logic(mission(1, 0, "", PUZZLE_RECORDING_QUEST));
    logic.recordValue(PUZZLE_MEASUREMENT_SCORE, 50);
    EXPECT_EQ(logic._progress, 0) << "a party off the limitation records nothing";
    logic._isLimitationMatched = true;
    // The party fits now, but the mission measures the score, so a chain value must leave the
    // progress alone.
    logic.recordValue(PUZZLE_MEASUREMENT_CHAIN, 50);
    EXPECT_EQ(logic._progress, 0) << "another measurement";

    int first = 0, second = 0;
    logic.addUpdateObserver(this, [&first](PuzzleMissionLogic*) { ++first; });
    // Both callbacks are added under the same owner, so this one takes the first one's place. The
    // first got only its call on adding; the second gets that call and the one from addValue,
    // which makes 2.
    logic.addUpdateObserver(this, [&second](PuzzleMissionLogic*) { ++second; });
    logic.addValue(1);
    EXPECT_EQ(first, 1) << "replaced by the second callback";
    EXPECT_EQ(second, 2);

    logic._progress = 12;
    EXPECT_EQ(logic.putBack().at("progress").asString(), "12");
    // Data without a progress entry sets the progress back to 0; the old 12 is not kept.
    logic.loadFromData({});
    EXPECT_EQ(logic._progress, 0);

    // Progress restored at the end of the range takes further values without wrapping.
    logic.loadFromData({{"progress", engine::Value(std::numeric_limits<long long>::max())}});
    // Adding 5 to the largest value would overflow, so the sum has to stop at the top of the
    // range.
    logic.addValue(5);
    EXPECT_EQ(logic._progress, std::numeric_limits<std::int64_t>::max());
}

TEST_F(PuzzleMissionRulesTest, BoostItemsSumTheirTypeAndCountRepeats) {
    // The type says which sum an item feeds: 2 the skill bonus, 3 the fever bonus and 1 the
    // interval maximum.
    for (auto [id, type, val] : {std::tuple{5, 2, 10}, std::tuple{6, 1, 3}, std::tuple{7, 3, 4}}) {
        MPuzzleBonusEffect e;
        e.bonusEffectId = id;
        e.effectType = type;
        e.effectVal = val;
        MPuzzleBonusEffectDao::updateEntity(e);
    }
    // Item 5 is listed twice and counts twice, 10 + 10, while 99 has no row and adds nothing,
    // giving 20.
    EXPECT_EQ(PuzzleMissionLogic::getSkillBonusEffect({5, 5, 99}), 20);
    // Item 5 is of the skill type and is passed over, so only the 4 of item 7 remains.
    EXPECT_EQ(PuzzleMissionLogic::getFeverBonusEffect({5, 7}), 4);
    int interval = 2;
    // Both items add 3 to the starting 2, giving 8. The result is returned and also written back
    // into the argument.
    EXPECT_EQ(PuzzleMissionLogic::applyIntervalMaxBonusEffect(interval, {6, 6}), 8);
    EXPECT_EQ(interval, 8);

    MPuzzleBonusEffect huge;
    huge.bonusEffectId = 8;
    huge.effectType = 2;
    huge.effectVal = std::numeric_limits<int>::max();
    MPuzzleBonusEffectDao::updateEntity(huge);
    // Twice the largest int plus 10 doesn't fit, so the sum is held at the largest int.
    EXPECT_EQ(PuzzleMissionLogic::getSkillBonusEffect({8, 8, 5}), std::numeric_limits<int>::max());
}

TEST_F(PuzzleMissionRulesTest, DecksAgainstLimitations) {
    // The offending ids are no plain opposite of the result. With "7,2" card 1 offends although
    // card 2 then matches the deck, and a total cost of 51 against 50 fails without blaming a
    // single card.
    struct Case {
        const char* what;
        int type;
        std::string param;
        std::vector<std::pair<int, int>> cards;
        int leader;
        bool matched;
        std::vector<std::int64_t> offending;
    } cases[] = {
        {"two of five with attribute 1, three needed",
         6,
         "3",
         {{1, 5}, {2, 5}, {1, 5}, {3, 5}, {4, 5}},
         0,
         false,
         {2, 4, 5}},
        {"three with attribute 1", 6, "3", {{1, 5}, {1, 5}, {1, 5}}, 0, true, {}},
        {"the second card is listed", 20, "7,2", {{1, 5}, {2, 5}, {3, 5}}, 0, true, {1}},
        {"no card listed", 20, "9", {{1, 5}, {2, 5}}, 0, false, {1, 2}},
        {"costs up to the limit", 11, "50", {{1, 20}, {1, 30}}, 0, true, {}},
        {"costs over the limit", 11, "50", {{1, 20}, {1, 31}}, 0, false, {}},
        {"leader of attribute 2", 2, "", {{1, 5}, {2, 5}}, 1, true, {}},
        {"leader of another attribute", 2, "", {{1, 5}, {2, 5}}, 0, false, {1}},
        {"no leader", 2, "", {{2, 5}}, -1, false, {}},
    };
    // Each case gets a mission id of its own, because the mission table is not emptied between
    // cases.
    int id = 1;
    for (const Case& c : cases) {
        // Ids start again at 1 for each deck, so cards of a longer earlier deck would otherwise
        // stay in the tables.
        TUserCardDao::destroyInstance();
        MCardDao::destroyInstance();
        mission(id, c.type, c.param);
        const TUserDeck d = deck(c.cards, c.leader);
        std::vector<std::int64_t> offending;
        EXPECT_EQ(PuzzleMissionLimitationLogic::isMatchLimitation(id, d, offending), c.matched) << c.what;
        EXPECT_EQ(offending, c.offending) << c.what;
        ++id;
    }
    std::vector<std::int64_t> offending;
    // A mission id without a row limits nothing, so the deck passes.
    EXPECT_TRUE(PuzzleMissionLimitationLogic::isMatchLimitation(999, deck({{3, 5}}), offending))
        << "no such mission";
    EXPECT_TRUE(PuzzleMissionLimitationLogic::isLeaderLimitation(mission(50, 13, "").puzzleMissionId));
    EXPECT_FALSE(PuzzleMissionLimitationLogic::isLeaderLimitation(mission(51, 6, "").puzzleMissionId));
}

// The main-card limitation lists base cards: an evolved card passes by the card it grew
// from, which the plain card limitation does not count; the cards tried before it offend.
TEST_F(PuzzleMissionRulesTest, TheMainCardLimitationMatchesAnEvolvedCardByItsBase) {
    const struct {
        int type;
        bool matched;
        std::vector<std::int64_t> offending;
    } cases[] = {{21, true, {1, 2}}, {20, false, {1, 2, 3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        TUserCardDao::destroyInstance();
        MCardDao::destroyInstance();
        MCardEvolutionDao::destroyInstance();
        MCardEvolution evolution;
        // Card 3 is what card 7 turns into. The mission's "9,7" names 7 but not 3, so card 3 can
        // pass only by way of its base.
        evolution.cardId = 7;
        evolution.evoAfterCardId = 3;
        MCardEvolutionDao::updateEntity(evolution);
        // The type is part of the id, which gives missions 81 and 80, so the two cases don't share
        // a row.
        mission(60 + c.type, c.type, "9,7");
        std::vector<std::int64_t> offending;
        EXPECT_EQ(PuzzleMissionLimitationLogic::isMatchLimitation(60 + c.type, deck({{1, 5}, {2, 5}, {3, 5}}),
                                                                  offending),
                  c.matched);
        EXPECT_EQ(offending, c.offending);
    }
    MCardEvolutionDao::destroyInstance();
}

// Leader-skill limitations read the leader's first leader skill only; skill-class limitations
// need a battle skill of that class.
TEST_F(PuzzleMissionRulesTest, SkillLimitationsReadTheCardsSkills) {
    // Skill 1: a leader skill with an effect of type 57; skill 2: one of type 3; skill 3: a
    // battle skill of class 1.
    for (auto [skillId, classification] : {std::pair{1, 0}, {2, 0}, {3, 1}}) {
        MCardSkill skill;
        skill.skillId = skillId;
        skill.classificationId = classification;
        MCardSkillDao::updateEntity(skill);
    }
    // Skill 3 gets no effect row, so in the battle skill cases only its class can decide.
    for (auto [skillId, type] : {std::pair{1, 57}, {2, 3}}) {
        MCardSkillEffect effect;
        effect.skillId = skillId;
        effect.skillEffectSeqNo = 1;
        effect.skillType = type;
        MCardSkillEffectDao::updateEntity(effect);
    }
    // A skill as the player's card holds it. The order in a case's list matters, since only the
    // first leader skill is read.
    auto skill = [](std::int64_t id, SkillDivisionType division) {
        TUserCardSkill s;
        s.skillId = id;
        s.skillDivision = static_cast<int>(division);
        return s;
    };
    const struct {
        const char* what;
        int type;
        std::vector<TUserCardSkill> skills;
        bool matched;
    } cases[] = {
        {"leader skill of type 57", 13, {skill(1, SkillDivisionType::Leader)}, true},
        {"only the second leader skill fits",
         13,
         {skill(2, SkillDivisionType::Leader), skill(1, SkillDivisionType::Leader)},
         false},
        {"no leader skill", 13, {skill(3, SkillDivisionType::Specific)}, false},
        {"a leader skill of another limitation", 15, {skill(1, SkillDivisionType::Leader)}, false},
        {"a battle skill of class 1", 16, {skill(3, SkillDivisionType::Specific)}, true},
        {"a battle skill of another class", 17, {skill(3, SkillDivisionType::Specific)}, false},
        {"no battle skill", 16, {skill(1, SkillDivisionType::Leader)}, false},
    };
    int id = 60;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The parameter is the same in each case. Types 16 and 17 differ over the same skill, so
        // the wanted class comes from the limitation type.
        mission(id, c.type, "1");
        TUserDeck d = deck({{1, 5}});
        // deck() stores its card without skills, and a deck slot carries only the user card id.
        // The stored card is therefore read back, given the case's skills and saved before the
        // check.
        TUserCard card = TUserCardDao::selectById(1);
        card.skillJson.assign(c.skills.begin(), c.skills.end());
        TUserCardDao::updateEntity(card);
        d.deckCardList.front().leaderFlg = 1;
        std::vector<std::int64_t> offending;
        EXPECT_EQ(PuzzleMissionLimitationLogic::isMatchLimitation(id, d, offending), c.matched);
        ++id;
    }
    // The fixture's TearDown doesn't drop the skill table, so it is dropped here.
    MCardSkillDao::destroyInstance();
}

} // namespace
