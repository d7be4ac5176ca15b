// Condition lists of the search popups: match-all rows, labels, the age bands and the
// saved-choice lookup, rarities through a filter, card-book state with alternative cards.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MCv.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInside.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/card/MAlternativeCardDao.h"
#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolution.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusInfo.h"
#include "Classes/pelmora/data/event/MAwardEventDao.h"
#include "Classes/pelmora/data/event/TVotingStatusDao.h"
#include "Classes/pelmora/data/story/MEventGroupDao.h"
#include "Classes/pelmora/data/story/MEventStoryRelationalCardDao.h"
#include "Classes/pelmora/data/story/MStill.h"
#include "Classes/pelmora/data/story/TGetStillDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/logic/CardSelectLogic.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Ref.h"

namespace {

// Fills the data tables by hand, builds a condition list with CardSelectLogic and runs the row
// predicates on small hand-made cards, stills and story entries. The tables, the clock and the
// language texts are shared by all tests through statics and singletons, so rows are stored before
// the check that needs them and the tables are emptied again afterwards. SetUp signs in account 5,
// and player rows have to carry that account id to count. Lists with a match-all row have it at
// index 0, so the checks on real rows then start at index 1.
class CardSelectConditionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformUtils::set64AccoutId("5");
        // The device's clock sits at the server times these tests set, which a clock more
        // than a year away would refuse.
        TimeSyncLogic::setDeviceClockForTesting(
            [] { return DateUtil::timeValueOf("2026-01-01 12:00:00") * 1000; });
    }
    // Only the card book and the alternative cards are emptied here. A test that fills another
    // table empties it in its own last lines, and a new test has to do the same, because the table
    // instances outlive the test.
    void TearDown() override {
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TUserCardBookDao::getInstance()->resetEntities(nullptr, false, false);
        MAlternativeCardDao::getInstance()->resetEntities(nullptr, false, false);
        PlatformUtils::resetForTests();
        CCINIParserManager::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
    }
    // Age is text, not a number, which lets the cases pass an empty string or one with a question
    // mark.
    static MCard aged(const char* age) {
        MCard c;
        c.age = age;
        return c;
    }
    // The labels of the rows that accept the card.
    static std::vector<std::string> accepting(const std::vector<CardSelectCondtion>& list,
                                              const MCard& card) {
        std::vector<std::string> out;
        // An empty predicate counts as accepting, and it has to be tested first, since calling an
        // empty std::function throws.
        for (const CardSelectCondtion& c : list)
            if (!c.predicate || c.predicate(card)) out.push_back(c.label);
        return out;
    }
};

TEST_F(CardSelectConditionsTest, MatchAllRowsAndLabels) {
    // The single argument fills both texts: subLabel is checked next, and the label shows up in
    // the list of two "x" entries below. Without an argument the label is the language text 01593.
    const CardSelectCondtion one = CardSelectLogic::createDefaultCondition("x");
    EXPECT_EQ(one.subLabel, "x");
    EXPECT_EQ(one.cardId, 0);
    EXPECT_TRUE(one.predicate(MCard{}));
    const std::string all = CCINIParserManager::getInstance()->getCNLang("01593");
    EXPECT_EQ(CardSelectLogic::createDefaultCondition().label, all);
    EXPECT_TRUE(CardSelectLogic::convertToLabelList(std::vector<CardSelectCondtion>{}).empty());
    // The labels come out one for each row in list order, and equal labels are kept, so indexes
    // into the label list match indexes into the condition list.
    EXPECT_EQ(CardSelectLogic::convertToLabelList({one, one}), (std::vector<std::string>{"x", "x"}));
    EXPECT_EQ(CardSelectLogic::createStoryDefaultCondition("a", "b").targetId, 0);
    EXPECT_TRUE(static_cast<bool>(CardSelectLogic::createGalleryDefaultCondition("g").predicate));

    // Of the rarities up to 6 the filter lets through 3 and 5, which with the leading match-all
    // row makes three rows: rarities[1] is for 3 and rarities[2] for 5.
    std::vector<CardSelectCondtion> rarities =
        CardSelectLogic::createRarityConditionList(6, [](int r) { return r == 3 || r == 5; });
    // Fatal on purpose of the indexes that follow: with fewer rows, reading rarities[1] and
    // rarities[2] would run past the end of the vector.
    ASSERT_EQ(rarities.size(), 3u);
    EXPECT_EQ(rarities[1].label, "\u26053");
    MCard five;
    five.rare = 5;
    // Taken by value, so the predicate has to own its rarity and may not refer to the list element
    // it was built in.
    const CardSelectCondtion copy = rarities[2];
    rarities.clear(); // a copy keeps working without its list
    EXPECT_TRUE(copy.predicate(five));
    // With a top rarity of 0 there is no rarity row to make, and the match-all row is left alone;
    // a null filter is accepted.
    EXPECT_EQ(CardSelectLogic::createRarityConditionList(0, nullptr).size(), 1u);
    EXPECT_EQ(CardSelectLogic::createAttrConditionList().size(), 6u);
}

TEST_F(CardSelectConditionsTest, AgeBandsAndSavedChoice) {
    // The flag decides whether a match-all row leads the list: with false the first row is already
    // the lowest band and there are 8 rows, with true there are 9, as the last check of this test
    // shows.
    const std::vector<CardSelectCondtion> list = CardSelectLogic::createAgeConditionList(false);
    ASSERT_EQ(list.size(), 8u);
    EXPECT_EQ(list.front().label, "~12");
    // Read from the last row, so the expected value follows the language text instead of repeating
    // it.
    const std::string unknown = list.back().label;
    // Each age and the labels of all rows that take it. Bands include both ends, so 20 is still in
    // 19~20 and 31 opens the last band. "1?" goes to the unknown row alone and not to ~12, so the
    // question mark outweighs the digit. "abc" lands in the lowest band, as the number 0 would,
    // and an empty age is taken by no row at all.
    struct Case {
        const char* age;
        std::vector<std::string> rows;
    } cases[] = {
        {"12", {"~12"}}, {"13", {"13~15"}}, {"20", {"19~20"}}, {"31", {"31~"}},
        {"99", {"31~"}}, {"1?", {unknown}}, {"abc", {"~12"}},  {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(accepting(list, aged(c.age)), c.rows) << c.age;
    // The saved choice is looked up by its whole label. One trailing space is enough to miss, and
    // a miss or an empty choice gives the row with the caption instead of an error.
    EXPECT_EQ(CardSelectLogic::findSelectedAgeCondition("16~18").label, "16~18");
    EXPECT_EQ(CardSelectLogic::findSelectedAgeCondition("16~18 ").label, CardSelectLogic::kAgeCaption);
    EXPECT_EQ(CardSelectLogic::findSelectedAgeCondition("").label, CardSelectLogic::kAgeCaption);
    EXPECT_EQ(CardSelectLogic::createAgeConditionList(true).size(), 9u);
}

TEST_F(CardSelectConditionsTest, CardBookCountsAlternativeCards) {
    // Card 10001 has no card-book entry of its own. It still counts as registered, because 20001
    // is registered and names 10001 as its main card; 10002 has neither, so it falls into the
    // other row.
    TUserCardBook book;
    book.accountId = 5;
    book.cardId = 20001; // only the alternative card is registered
    TUserCardBookDao::updateEntity(book);
    MAlternativeCard alt;
    alt.cardId = 20001;
    alt.mainCardId = 10001;
    MAlternativeCardDao::updateEntity(alt);
    // Both tables are filled before the list is built, so the checks hold whether a row looks them
    // up now or when its predicate runs.
    const std::vector<CardSelectCondtion> list = CardSelectLogic::createCardBookStateConditionList();
    ASSERT_EQ(list.size(), 3u);
    MCard card;
    card.cardId = 10001;
    // Rows 1 and 2 are opposites: for each card exactly one of them is true.
    EXPECT_TRUE(list[1].predicate(card));
    EXPECT_FALSE(list[2].predicate(card));
    card.cardId = 10002;
    EXPECT_FALSE(list[1].predicate(card));
    EXPECT_TRUE(list[2].predicate(card));
    // The match-all row and one row for each of four kinds; what those rows accept is checked in
    // StoryVoteAndBattleSkillRows.
    EXPECT_EQ(CardSelectLogic::createBattleSkillConditionList().size(), 5u);
}

// The main card of a form: a base card is its own, an evolved form goes back one evolution and a
// twinkle form two, an alternative card to its main card.
TEST_F(CardSelectConditionsTest, TheMainCardOfEveryForm) {
    // Stores one evolution step, from the card before it to the card after it. Looking for the
    // main card walks such rows backwards, from evoAfterCardId to cardId.
    const auto evolution = [](std::int64_t base, CharacterType type, std::int64_t after) {
        MCardEvolution e;
        e.cardId = base;
        e.characterType = type;
        e.evoAfterCardId = after;
        MCardEvolutionDao::updateEntity(e);
    };
    // The rows form a small tree: 10001 leads to 10011 and 10012, and 10011 leads on to 10031. For
    // 10031 the search therefore goes to 10011 and then to 10001; stopping after one step would
    // give 10011.
    evolution(10001, CharacterType::Sun, 10011);
    evolution(10001, CharacterType::Moon, 10012);
    evolution(10011, CharacterType::Twinkle, 10031);
    MAlternativeCard alt;
    alt.cardId = 20001;
    alt.mainCardId = 10001;
    MAlternativeCardDao::updateEntity(alt);
    // 30001 appears in neither table, so it comes back unchanged: an id that is not known as a
    // form is its own main card.
    struct Case {
        std::int64_t cardId, main;
    } cases[] = {{10001, 10001}, {10011, 10001}, {10012, 10001},
                 {10031, 10001}, {20001, 10001}, {30001, 30001}};
    for (const Case& c : cases)
        EXPECT_EQ(CardSelectLogic::getMainCardId(c.cardId), c.main) << c.cardId;
    // TearDown empties the alternative cards but not the evolutions, which would otherwise reach
    // later tests, such as the prince-name list that leaves evolved cards out.
    MCardEvolutionDao::getInstance()->resetEntities(nullptr, false, false);
}

// Story state: in the card book (an alternative card's entry does not count), not in it, all
// episodes read (a card without any counts), some unread. Vote state: voted for the current
// award event or not (no current event: event 0). Battle skills: recover, erase, change, aid.
TEST_F(CardSelectConditionsTest, StoryVoteAndBattleSkillRows) {
    // The same two rows as in CardBookCountsAlternativeCards, with the opposite result for 10001:
    // the story rows look for the card's own entry, while the card-book rows also accept one
    // through an alternative card.
    TUserCardBook book;
    book.accountId = 5;
    book.cardId = 20001; // only an alternative card of 10001
    TUserCardBookDao::updateEntity(book);
    MAlternativeCard alt;
    alt.cardId = 20001;
    alt.mainCardId = 10001;
    MAlternativeCardDao::updateEntity(alt);
    MCardStory story;
    story.cardId = 10001;
    story.cardStorySeqNo = 1;
    story.cardStorySubType = 1;
    // This value ties the episode to the player's progress: the TStoryStatus row below uses the
    // same 500 as its storyId.
    story.cardStoryTypeParam = 500;
    MCardStoryDao::updateEntity(story);
    // Three situations: 10001 has one episode and no entry of its own, 10002 has no episode at
    // all, and 20001 is in the card book itself.
    MCard withStory, without, inBook;
    withStory.cardId = 10001;
    without.cardId = 10002;
    inBook.cardId = 20001;
    const std::vector<CardSelectCondtion> stories = CardSelectLogic::createStoryStateConditionList();
    ASSERT_EQ(stories.size(), 5u);
    EXPECT_FALSE(stories[1].predicate(withStory)) << "registered only through its alternative card";
    EXPECT_TRUE(stories[2].predicate(withStory));
    EXPECT_TRUE(stories[1].predicate(inBook));
    EXPECT_FALSE(stories[3].predicate(withStory));
    EXPECT_TRUE(stories[4].predicate(withStory));
    EXPECT_TRUE(stories[3].predicate(without));
    EXPECT_FALSE(stories[4].predicate(without));
    // The list is not rebuilt after this row is stored, yet the answers for 10001 swap between
    // rows 3 and 4. The read state is thus looked up when a predicate runs, not when the list is
    // made.
    TStoryStatus read;
    read.accountId = 5;
    read.storyId = 500;
    read.playStatus = 3; // read, for a card not owned
    TStoryStatusDao::updateEntity(read);
    EXPECT_TRUE(stories[3].predicate(withStory));
    EXPECT_FALSE(stories[4].predicate(withStory));

    const auto vote = [](int awardEventId, std::int64_t cardId) {
        TVotingStatus v;
        v.accountId = 5;
        v.awardEventId = awardEventId;
        v.votingType = VotingType::Main;
        v.cardId = cardId;
        TVotingStatusDao::updateEntity(v);
    };
    // Two votes for different events: 10001 in event 0 and 10002 in event 31. Which of them counts
    // depends on the current award event alone, so the same votes give opposite answers before and
    // after event 31 is stored.
    vote(0, 10001);
    vote(31, 10002);
    std::vector<CardSelectCondtion> votes = CardSelectLogic::createVoteStateConditionList();
    ASSERT_EQ(votes.size(), 3u);
    EXPECT_TRUE(votes[1].predicate(withStory)) << "no current event: event 0";
    EXPECT_FALSE(votes[1].predicate(without));
    MAwardEvent event;
    event.awardEventId = 31;
    // The period spans 2026-01-01 12:00, the time SetUp gives the device clock, which makes 31 the
    // current event.
    event.startDate = "2025-12-01 00:00:00";
    event.endDate = "2026-02-01 00:00:00";
    MAwardEventDao::updateEntity(event);
    // Built anew after the event is stored, so that an event id picked while building is picked
    // again; checks on the first list could still be tied to event 0.
    votes = CardSelectLogic::createVoteStateConditionList();
    EXPECT_TRUE(votes[1].predicate(without));
    EXPECT_FALSE(votes[2].predicate(without));
    EXPECT_FALSE(votes[1].predicate(withStory));
    EXPECT_TRUE(votes[2].predicate(withStory));

    // One battle skill of each classification on its own card; each row takes its card only.
    const int classifications[] = {2, 1, 4, 3};
    for (int i = 0; i < 4; ++i) {
        MCardSkill skill;
        skill.skillId = 700 + i;
        skill.classificationId = classifications[i];
        MCardSkillDao::updateEntity(skill);
        // The skill alone is not enough: this row links it to its card. For i = 2 it gives card
        // 30003 the skill 702 with classification 4, which row 3 must accept.
        MCardHaveSkill have;
        have.cardId = 30001 + i;
        have.seqNo = 1;
        have.skillId = 700 + i;
        have.skillDivision = 1;
        MCardHaveSkillDao::updateEntity(have);
    }
    const std::vector<CardSelectCondtion> skills = CardSelectLogic::createBattleSkillConditionList();
    ASSERT_EQ(skills.size(), 5u);
    // All 16 pairs are tried, so a row that takes a wrong card fails as well as one that misses
    // its own. Row 0 is left out because it matches everything.
    for (int row = 1; row <= 4; ++row)
        for (int i = 0; i < 4; ++i) {
            MCard card;
            card.cardId = 30001 + i;
            EXPECT_EQ(skills[row].predicate(card), row - 1 == i) << "row " << row << " card " << card.cardId;
        }

    MCardStoryDao::getInstance()->resetEntities(nullptr, false, false);
    TStoryStatusDao::getInstance()->resetEntities(nullptr, false, false);
    TVotingStatusDao::getInstance()->resetEntities(nullptr, false, false);
    MAwardEventDao::getInstance()->resetEntities(nullptr, false, false);
    MCardSkillDao::getInstance()->resetEntities(nullptr, false, false);
    MCardHaveSkillDao::getInstance()->resetEntities(nullptr, false, false);
}

// The princes of the events on show, one row per name (the lower card id's reading), by reading;
// an id without a master row and an event whose show ended a second ago add nothing.
TEST_F(CardSelectConditionsTest, RelationalPrincesOfTheEventsOnShow) {
    // The time decides which events are on show. It lies one second after event 2 ends and well
    // inside the period of event 1.
    TimeSyncLogic::getInstance()->setServerTime("2026-01-01 12:00:00");
    const auto event = [](int id, const char* end) {
        MEventGroup g;
        g.eventId = id;
        g.showStartDate = "2025-12-01 00:00:00";
        g.showEndDate = end;
        MEventGroupDao::updateEntity(g);
    };
    event(1, "2026-02-01 00:00:00");
    event(2, "2026-01-01 11:59:59"); // ended a second ago
    const auto related = [](int eventId, std::int64_t cardId) {
        MEventStoryRelationalCard r;
        r.eventId = eventId;
        r.cardId = cardId;
        MEventStoryRelationalCardDao::updateEntity(r);
    };
    // The reading is stored apart from the name because the rows are sorted by it and show it as
    // their subLabel.
    const auto prince = [](std::int64_t id, const char* name, const char* kana) {
        MCard c;
        c.cardId = id;
        c.name = name;
        c.kanaName = kana;
        MCardDao::updateEntity(c);
    };
    prince(101, "Ren", "ren");
    prince(102, "Ren", "aaa"); // the same name: no second row
    prince(103, "Ash", "ash");
    prince(104, "Zed", "zed");
    // 102 is stored before 101, so the reading "ren" in the result comes from the lower id and not
    // from the first row stored. 999 has no card row and is dropped.
    for (std::int64_t id : {102, 101, 103, 999})
        related(1, id);
    // Zed is linked to the ended event alone, so a row for him would mean that event 2 was still
    // counted.
    related(2, 104);
    const std::vector<CardSelectCondtion> list = CardSelectLogic::createEventStoryRelationalCardList();
    std::vector<std::pair<std::string, std::string>> rows;
    // Index 0 is the match-all row. The other rows are compared as pairs of name and reading; had
    // 102 supplied "aaa" for Ren, Ren would also have sorted before Ash.
    for (std::size_t i = 1; i < list.size(); ++i)
        rows.emplace_back(list[i].label, list[i].subLabel);
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, std::string>>{{"Ash", "ash"}, {"Ren", "ren"}}));
    // This card has a name but no id from the tables, which shows that the row compares names and
    // not card ids.
    MCard other;
    other.name = "Ren";
    EXPECT_TRUE(list[2].predicate(other));
    MEventGroupDao::getInstance()->resetEntities(nullptr, false, false);
    MEventStoryRelationalCardDao::getInstance()->resetEntities(nullptr, false, false);
    MCardDao::getInstance()->resetEntities(nullptr, false, false);
}

// One story row per event of the listed kinds on show; a row takes the stories of princes whose
// hidden skill works in the event's quest group (the first group naming the event, or its coin
// when the group names no event; group 0 without one).
TEST_F(CardSelectConditionsTest, EventRowsTakeThePrincesWhoseHiddenSkillWorksInTheEvent) {
    TimeSyncLogic::getInstance()->setServerTime("2026-01-01 12:00:00");
    const auto event = [](std::int64_t id, int type, const char* name) {
        MPlanEvent e;
        e.planEventId = id;
        e.planEventType = type;
        e.planEventName = name;
        e.planEventShowStartDate = "2025-12-01 00:00:00";
        e.planEventEndDate = "2026-02-01 00:00:00";
        MPlanEventDao::updateEntity(e);
    };
    // Kinds 1 and 3 get a row and kind 2 does not, although all three events are on show over the
    // same period.
    event(900, 1, "Coin cup");
    event(901, 3, "No group");
    event(902, 2, "Another kind"); // not listed
    // Event 900 reaches group 70 through its coin. No group leads to event 901, so its row works
    // with group 0.
    MQuestGroup group;
    group.questGroupId = 70;
    group.eventCoinId = 900; // names no event of its own: its coin does
    MQuestGroupDao::updateEntity(group);
    // Gives a card a hidden skill in three steps: the skill, its effect with the quest groups as
    // text, and the link from the card. The link's skillDivision is 3 here, against 1 for the
    // battle skills above.
    const auto hiddenSkill = [](std::int64_t cardId, std::int64_t skillId, const char* groups) {
        MCardSkill skill;
        skill.skillId = skillId;
        MCardSkillDao::updateEntity(skill);
        MCardSkillEffect effect;
        effect.skillId = skillId;
        effect.skillEffectSeqNo = 1;
        effect.skillType = 1034;
        effect.effectApplyParam = groups;
        MCardSkillEffectDao::updateEntity(effect);
        MCardHaveSkill have;
        have.cardId = cardId;
        have.seqNo = 1;
        have.skillId = skillId;
        have.skillDivision = 3;
        MCardHaveSkillDao::updateEntity(have);
    };
    hiddenSkill(10001, 801, "70");
    hiddenSkill(10002, 802, "0");
    // The entry list is empty and two rows still come back, since the rows are made from the
    // events and not from the entries. With false there is no match-all row, so index 0 is already
    // an event.
    const std::vector<CardStorySelectCondition> list =
        CardSelectLogic::createEventNameConditionListByStoryStautsInfo({}, false, nullptr);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].label, "Coin cup");
    EXPECT_EQ(list[0].targetId, 900);
    EXPECT_EQ(list[1].label, "No group");
    TUserCardStoryStatusInfo first(0, 0, 0), second(0, 0, 0);
    first.cardId = 10001;
    second.cardId = 10002;
    // Row 0 stands for group 70 and row 1 for group 0, and each card's skill names one of them.
    // Group 0 is compared like any other number: the skill of 10002 with "0" does not work in
    // group 70.
    EXPECT_TRUE(list[0].predicate(first));
    EXPECT_FALSE(list[0].predicate(second));
    EXPECT_FALSE(list[1].predicate(first));
    EXPECT_TRUE(list[1].predicate(second)) << "group 0";
    MPlanEventDao::getInstance()->resetEntities(nullptr, false, false);
    MQuestGroupDao::getInstance()->resetEntities(nullptr, false, false);
    MCardSkillDao::getInstance()->resetEntities(nullptr, false, false);
    MCardSkillEffectDao::getInstance()->resetEntities(nullptr, false, false);
    MCardHaveSkillDao::getInstance()->resetEntities(nullptr, false, false);
}

// The gallery's state rows: all, the player's stills, the others.
TEST_F(CardSelectConditionsTest, GalleryRowsSplitTheStillsByOwnership) {
    // Still 31 belongs to account 5, the one set in SetUp; 32 has no row and so counts as not
    // owned.
    TGetStill owned;
    owned.accountId = 5;
    owned.stillId = 31;
    TGetStillDao::updateEntity(owned);
    const std::vector<GallerySelectCondition> list = CardSelectLogic::createGalleryStateConditionList();
    ASSERT_EQ(list.size(), 3u);
    auto* lang = CCINIParserManager::getInstance();
    // Label and subLabel come from two different language texts here, unlike the default card
    // condition, which shows its one argument in both.
    EXPECT_EQ(list[0].label, lang->getCNLang("01594"));
    EXPECT_EQ(list[0].subLabel, lang->getCNLang("01621"));
    MStill mine, other;
    mine.stillId = 31;
    other.stillId = 32;
    // Indexed by row, then by still: column 0 is the owned one and column 1 the other. Rows 1 and
    // 2 never accept the same still.
    const bool expected[3][2] = {{true, true}, {true, false}, {false, true}};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(list[row].predicate(mine), expected[row][0]) << row;
        EXPECT_EQ(list[row].predicate(other), expected[row][1]) << row;
    }
    TGetStillDao::getInstance()->resetEntities(nullptr, false, false);
}

// The prince-name list over the master cards: valid released cards, one row per name
// by reading, the colon rule of the row's test and the saved-choice fallback.
TEST_F(CardSelectConditionsTest, PrinceNameRowsFromReleasedValidCards) {
    // This test sets the server time field directly instead of going through TimeSyncLogic, so it
    // keeps the old value and puts it back in its last line.
    const std::int64_t savedTime = ConfigBase::_ttServerTime;
    ConfigBase::_ttServerTime = DateUtil::timeValueOf("2026-01-01 12:00:00");
    // Returns a card that would pass every test of the list and stores nothing. The cases below
    // change one property each before storing, so a missing row has a single cause; the same
    // helper also makes cards for the predicates.
    auto card = [](std::int64_t id, const char* name, const char* kana,
                   const char* release = "2025-01-01 00:00:00") {
        MCard c;
        c.cardId = id;
        c.name = name;
        c.kanaName = kana;
        c.deckAssignType = 1;
        c.releaseDate = release;
        return c;
    };
    // 105 comes before 101 to show that the lower id represents Bel. Cid is released exactly at
    // the current second and counts; Dax is released one second later and does not.
    for (const MCard& c :
         {card(105, "Bel", "b"), card(101, "Bel", "b"), card(102, "Ari", "a"),
          card(103, "Cid", "c", "2026-01-01 12:00:00"), card(104, "Dax", "d", "2026-01-01 12:00:01")})
        MCardDao::updateEntity(c);
    MCard noDeck = card(106, "Eve", "e");
    noDeck.deckAssignType = 0;
    MCard hidden = card(107, "Fay", "f");
    hidden.archiveViewType = 3;
    MCard unmet = card(108, "Gus", "g");
    unmet.archiveViewType = 1;
    MCard evolved = card(109, "Hal", "h");
    for (const MCard& c : {noDeck, hidden, unmet, evolved})
        MCardDao::updateEntity(c);
    MCardEvolution evolution;
    // Hal is otherwise valid, but card 101 evolves into 109, and a card that is the result of an
    // evolution gets no row.
    evolution.cardId = 101;
    evolution.evoAfterCardId = 109;
    MCardEvolutionDao::updateEntity(evolution);
    // Ari's row is made from card 102 but carries the id of its main card, hence 90 at the front
    // of the expected ids. Card 90 itself is not stored.
    MAlternativeCard alt;
    alt.cardId = 102;
    alt.mainCardId = 90;
    MAlternativeCardDao::updateEntity(alt);

    const std::vector<CardSelectCondtion> list =
        CardSelectLogic::createPrinceNameConditionList(true, nullptr, true);
    std::vector<std::string> names;
    std::vector<std::int64_t> ids;
    for (std::size_t i = 1; i < list.size(); ++i) {
        names.push_back(list[i].label);
        ids.push_back(list[i].cardId);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Ari", "Bel", "Cid"}));
    EXPECT_EQ(ids, (std::vector<std::int64_t>{90, 101, 103}));
    // Row 2 is Bel. A name matches when it is equal or goes on with the full-width colon, so
    // "Bel：Summer" passes, while a longer word, a space or text in front of the name does not.
    struct Case {
        const char* name;
        bool accepted;
    } cases[] = {
        {"Bel", true}, {"Bel：Summer", true}, {"Belle", false}, {"Abel", false}, {"Bel Summer", false}};
    for (const Case& c : cases)
        EXPECT_EQ(list[2].predicate(card(1, c.name, "")), c.accepted) << c.name;
    // The filter narrows the rows; an unknown saved label falls back to match-all.
    const auto onlyCid = [](const MCard& c) { return c.name == "Cid"; };
    EXPECT_EQ(CardSelectLogic::findSelectedPrinceNameCondition("Cid", onlyCid).cardId, 103);
    // Bel is a valid choice without a filter. The filter removes the row first, so the saved label
    // finds nothing and the caption row is returned, which accepts any card.
    const CardSelectCondtion fallback = CardSelectLogic::findSelectedPrinceNameCondition("Bel", onlyCid);
    EXPECT_EQ(fallback.subLabel, CardSelectLogic::kPrinceNameCaption);
    EXPECT_TRUE(fallback.predicate(card(1, "x", "")));
    EXPECT_FALSE(CardSelectLogic::checkValidPrince(unmet, nullptr, false));
    // With the unmet test first the filter never sees an unmet prince; without it, it does.
    int asked = 0;
    // Counts its calls and accepts each card, so a false from checkValidPrince comes from the
    // unmet test and not from the filter. The counter then tells which of the two ran first.
    const auto counting = [&](const MCard&) { return ++asked > 0; };
    EXPECT_FALSE(CardSelectLogic::checkValidPrince(unmet, counting, true));
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(CardSelectLogic::checkValidPrince(unmet, counting, false));
    EXPECT_EQ(asked, 1);

    MCardDao::getInstance()->resetEntities(nullptr, false, false);
    MCardEvolutionDao::getInstance()->resetEntities(nullptr, false, false);
    ConfigBase::_ttServerTime = savedTime;
}

// Voice-actor rows: only actors with a released card, by reading; a row's test looks at
// the card's first voice actor only.
TEST_F(CardSelectConditionsTest, VoiceActorRowsAndLeaderSkillKinds) {
    TimeSyncLogic::getInstance()->setServerTime("2026-01-01 12:00:00");
    auto actor = [](int id, const char* name, const char* kana) {
        MCv cv;
        cv.cvId = id;
        cv.cvName = name;
        cv.cvKanaName = kana;
        MCvDao::updateEntity(cv);
    };
    // Stores the voice row together with its card, because an actor gets a row only through a
    // released card. Card 501 is written twice with the same values, once for each of its actors.
    auto voices = [](int cvId, int seqNo, std::int64_t cardId, const char* release) {
        MCvInside inside;
        inside.cvId = cvId;
        inside.seqNo = seqNo;
        inside.cardId = cardId;
        MCvInsideDao::updateEntity(inside);
        MCard card;
        card.cardId = cardId;
        card.releaseDate = release;
        MCardDao::updateEntity(card);
    };
    actor(1, "Sato Ken", "sa");
    actor(2, "Abe Ken", "a");
    actor(3, "Ito", "i");
    voices(1, 1, 501, "2025-01-01 00:00:00");
    voices(2, 1, 502, "2025-01-01 00:00:00");
    voices(2, 2, 501, "2025-01-01 00:00:00"); // a second voice of card 501
    // Ito's one card comes out months after the server time, so he is missing from the labels
    // below although his actor row exists.
    voices(3, 1, 503, "2026-06-01 00:00:00"); // not released yet
    // With false there is no match-all row, so index 0 is Abe with the reading "a" and index 1 is
    // Sato with "sa".
    const std::vector<CardSelectCondtion> list = CardSelectLogic::createCvNameConditionList(false, nullptr);
    ASSERT_EQ(CardSelectLogic::convertToLabelList(list), (std::vector<std::string>{"Abe Ken", "Sato Ken"}));
    // Card 501 has Sato at seqNo 1 and Abe at seqNo 2. Abe's row therefore refuses it, though he
    // is one of its voices, and takes 502, where he comes first.
    EXPECT_TRUE(list[0].predicate(MCardDao::selectById(502)));
    EXPECT_FALSE(list[0].predicate(MCardDao::selectById(501))); // its first voice actor is Sato
    EXPECT_TRUE(list[1].predicate(MCardDao::selectById(501)));
    // Rejects all cards, which leaves no actor to offer; the saved "Abe Ken" then ends at the
    // caption row, while without a filter the same label is found.
    const auto none = [](const MCard&) { return false; };
    EXPECT_EQ(CardSelectLogic::findSelectedCvNameCondition("Abe Ken", none).subLabel,
              CardSelectLogic::kCvNameCaption);
    EXPECT_EQ(CardSelectLogic::findSelectedCvNameCondition("Abe Ken", nullptr).subLabel, "a");

    const std::vector<LeaderSkillSelectCondition> skills = CardSelectLogic::createLeaderSkillConditionList();
    ASSERT_EQ(skills.size(), 7u);
    // The first leader-skill row has an empty predicate, unlike the default card condition, which
    // has one that returns true. Code that walks this list has to check for it before calling.
    EXPECT_FALSE(static_cast<bool>(skills[0].predicate));
    for (std::size_t i = 1; i < skills.size(); ++i)
        EXPECT_TRUE(static_cast<bool>(skills[i].predicate)) << i;

    MCvDao::getInstance()->resetEntities(nullptr, false, false);
    MCvInsideDao::getInstance()->resetEntities(nullptr, false, false);
    MCardDao::getInstance()->resetEntities(nullptr, false, false);
    TimeSyncLogic::getInstance()->resetForTesting();
}

// The story search lists are built from the entries of the story list on screen.
TEST_F(CardSelectConditionsTest, StoryEntryListsFollowTheEntries) {
    TimeSyncLogic::getInstance()->setServerTime("2026-01-01 12:00:00");
    auto card = [](std::int64_t id, const char* name, const char* kana) {
        MCard c;
        c.cardId = id;
        c.name = name;
        c.kanaName = kana;
        c.releaseDate = "2025-01-01 00:00:00";
        MCardDao::updateEntity(c);
    };
    // 201 and 203 share a name and must share a row. 204 has the same reading but another name and
    // no entry, so it tests that rows compare names and not readings.
    card(201, "Bel", "b");
    card(202, "Ari", "a");
    card(203, "Bel", "b");
    card(204, "Belle", "b");
    // An entry holds only the card id; the name a prince row compares has to come from the stored
    // card with that id.
    auto entry = [](std::int64_t cardId) {
        TUserCardStoryStatusInfo e(0, 0, 0);
        e.cardId = cardId;
        return e;
    };
    // 201 stands before 203, so it gives the Bel row its targetId. Ari is last here but first in
    // the list, because rows are sorted by reading.
    const std::vector<TUserCardStoryStatusInfo> entries{entry(201), entry(203), entry(202)};

    // One row per name, by reading; the first entry of a name gives the row its card.
    const std::vector<CardStorySelectCondition> princes =
        CardSelectLogic::createPrinceNameConditionListByStoryStautsInfo(entries, true, nullptr);
    ASSERT_EQ(princes.size(), 3u);
    EXPECT_EQ(princes[1].label, "Ari");
    EXPECT_EQ(princes[1].targetId, 202);
    EXPECT_EQ(princes[2].targetId, 201);
    EXPECT_TRUE(princes[2].predicate(entry(203)));
    EXPECT_FALSE(princes[2].predicate(entry(204)));
    EXPECT_EQ(
        CardSelectLogic::findSelectedPrinceNameConditionByStoryStautsInfo(entries, "Cid", nullptr).label,
        CardSelectLogic::kStoryPrinceNameCaption);

    // Events on show, both ends included; other event kinds never.
    auto event = [](std::int64_t id, int type, const char* name) {
        MPlanEvent e;
        e.planEventId = id;
        e.planEventType = type;
        e.planEventName = name;
        e.planEventShowStartDate = "2026-01-01 00:00:00";
        e.planEventEndDate = "2026-01-01 12:00:00";
        MPlanEventDao::updateEntity(e);
    };
    event(7, 1, "Spring");
    event(8, 2, "Other");
    std::vector<CardStorySelectCondition> events =
        CardSelectLogic::createEventNameConditionListByStoryStautsInfo(entries, false, nullptr);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].label, "Spring");
    EXPECT_EQ(events[0].targetId, 7);
    EXPECT_FALSE(events[0].predicate(entry(201)));   // no hidden skill anywhere
    TimeSyncLogic::getInstance()->resetForTesting(); // the clock averages what it was told
    // One second past the end both the list and the saved choice "Spring" lose the event. The
    // cards used below were released in 2025, so this later time does not change the voice-actor
    // checks.
    TimeSyncLogic::getInstance()->setServerTime("2026-01-01 12:00:01");
    EXPECT_TRUE(
        CardSelectLogic::createEventNameConditionListByStoryStautsInfo(entries, false, nullptr).empty());
    EXPECT_EQ(
        CardSelectLogic::findSelectedEventNameConditionByStoryStautsInfo(entries, "Spring", nullptr).label,
        CardSelectLogic::kStoryEventCaption);

    // Voice actors of an entry the filter accepts; the row carries the actor's id.
    MCv cv;
    cv.cvId = 1;
    cv.cvName = "Sato";
    MCvDao::updateEntity(cv);
    cv.cvId = 2;
    cv.cvName = "Abe";
    MCvDao::updateEntity(cv);
    // Links Sato to card 201, which has an entry, and Abe to 204, which has none; Abe therefore
    // gets no row.
    MCvInside inside;
    inside.cvId = 1;
    inside.cardId = 201;
    MCvInsideDao::updateEntity(inside);
    inside.cvId = 2;
    inside.cardId = 204; // no entry of its card
    MCvInsideDao::updateEntity(inside);
    const std::vector<CardStorySelectCondition> actors =
        CardSelectLogic::createCvNameConditionListByStoryStautsInfo(entries, false, nullptr);
    ASSERT_EQ(actors.size(), 1u);
    EXPECT_EQ(actors[0].targetId, 1);
    EXPECT_TRUE(actors[0].predicate(entry(201)));
    EXPECT_FALSE(actors[0].predicate(entry(202)));
    // This filter is asked about story entries, not cards as in the card lists. When it rejects
    // all of them no actor is left, and the saved "Sato" falls back to the caption.
    const auto none = [](const TUserCardStoryStatusInfo&) { return false; };
    EXPECT_TRUE(CardSelectLogic::createCvNameConditionListByStoryStautsInfo(entries, false, none).empty());
    EXPECT_EQ(
        CardSelectLogic::findSelectedCvNameConditionByStoryStautsInfo(entries, "Sato", nullptr).targetId, 1);
    EXPECT_EQ(CardSelectLogic::findSelectedCvNameConditionByStoryStautsInfo(entries, "Sato", none).label,
              CardSelectLogic::kStoryCvNameCaption);

    MCvDao::getInstance()->resetEntities(nullptr, false, false);
    MCvInsideDao::getInstance()->resetEntities(nullptr, false, false);
    MPlanEventDao::getInstance()->resetEntities(nullptr, false, false);
    MCardDao::getInstance()->resetEntities(nullptr, false, false);
    TimeSyncLogic::getInstance()->resetForTesting();
}

} // namespace
