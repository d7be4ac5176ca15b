// Rules over memory pieces: relation to a prince (through his main card, or every prince's), the
// release date, deck membership in its three forms, the story and whether it is open, and the
// skills a piece has open.
#include "Classes/pelmora/logic/MemopiLogic.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceRelationshipCardDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/logic/MemopiSkillLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

// The DAOs used here are process-wide singletons, so a row stored by one test stays visible to the
// next until it is cleared. The tests reuse ids such as 501 and 5 with different contents, which
// works only because each test begins with empty tables.
class MemopiLogicTest : public ::testing::Test {
protected:
    // The deck and the second status row stored below carry account 5, so they belong to the
    // player only while this id is set.
    void SetUp() override { PlatformUtils::set64AccoutId("5"); }
    // A test that starts storing rows in another DAO needs a reset for it here as well. The
    // account id set in SetUp is put back last.
    void TearDown() override {
        MMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        MMemoryPieceRelationshipCardDao::getInstance()->resetEntities(nullptr, false, false);
        MCardEvolutionDao::getInstance()->resetEntities(nullptr, false, false);
        MCardSkillDao::getInstance()->resetEntities(nullptr, false, false);
        TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
        MStoryDao::getInstance()->resetEntities(nullptr, false, false);
        TStoryStatusDao::getInstance()->resetEntities(nullptr, false, false);
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        PlatformUtils::resetForTests();
    }
    // Stores the row and also hands back a copy. Changing the copy does not touch the table, so a
    // caller that sets further fields has to call updateEntity again, as the skill test does for
    // its release level.
    static MMemoryPiece master(std::int64_t id, int viewType, int group) {
        MMemoryPiece m;
        m.memoryPieceId = id;
        m.relationshipViewType = viewType;
        m.relationshipCardGroupId = group;
        MMemoryPieceDao::updateEntity(m);
        return m;
    }
};

TEST_F(MemopiLogicTest, RelationToAPrinceThroughHisMainCard) {
    // The link runs in steps: piece 501 names group 7, the group's row names main card 10001, and
    // the evolution row ties 10001 to 10011. Piece 502 has no group and depends on its view type
    // alone.
    master(501, 0, 7);
    master(502, 1, 0); // every prince's
    MMemoryPieceRelationshipCard related;
    related.relationshipCardGroupId = 7;
    related.seqNo = 1;
    related.mainCardId = 10001;
    MMemoryPieceRelationshipCardDao::updateEntity(related);
    MCardEvolution evolution;
    evolution.cardId = 10001;
    evolution.characterType = CharacterType::Sun;
    evolution.evoAfterCardId = 10011;
    MCardEvolutionDao::updateEntity(evolution);
    // The third argument is the answer for a piece that belongs to every prince: 502 returns true
    // or false exactly as it is passed. It must not leak into a piece with a group, so 501 with
    // the unrelated card 10002 stays false even when true is passed.
    struct Case {
        std::int64_t pieceId, cardId;
        bool answerWithoutGroup, related;
    } cases[] = {
        {501, 10001, false, true}, {501, 10011, false, true}, // the evolved form counts as his main card
        {501, 10002, true, false}, {502, 10002, true, true},  {502, 10002, false, false},
        {999, 10001, true, false}, // no master row: never, whatever the answer for every prince
    };
    for (const Case& c : cases)
        EXPECT_EQ(MemopiLogic::isRelation(c.pieceId, c.cardId, c.answerWithoutGroup), c.related)
            << c.pieceId << " / " << c.cardId << (c.answerWithoutGroup ? " with" : " without");
}

TEST_F(MemopiLogicTest, ReleaseDateAndDeckMembership) {
    // The server clock is fixed at noon so that the dates below fall on the exact boundary. A date
    // equal to the clock is already released, one second later is not, and an empty date counts as
    // released.
    TimeSyncLogic::getInstance()->setServerTime("2026-01-01 12:00:00");
    MMemoryPiece row;
    for (auto [date, released] : {std::pair{"", true},
                                  {"2026-01-01 12:00:00", true}, // the second itself
                                  {"2026-01-01 12:00:01", false}}) {
        row.releaseDate = date;
        EXPECT_EQ(MemopiLogic::isReleased(row), released) << date;
    }

    // The same slot serves the three forms of the question: a list of slots, a deck object, and
    // the id alone. The first two look only at what they are given, while the last depends on the
    // saved decks.
    TUserDeckMemoryPiece slot;
    slot.slotNo = 2;
    slot.userMemoryPieceId = 31;
    const std::list<TUserDeckMemoryPiece> equipped{slot};
    EXPECT_TRUE(MemopiLogic::isBattleMember(31L, equipped));
    EXPECT_FALSE(MemopiLogic::isBattleMember(32L, equipped));
    TUserDeck deck;
    deck.accountId = 5;
    deck.deckNo = 3;
    deck.deckMemoryPieceList = {slot};
    EXPECT_TRUE(MemopiLogic::isBattleMember(31L, deck));
    EXPECT_FALSE(MemopiLogic::isBattleMember(32L, deck));
    // This has to be asked before the deck is stored. Piece 31 is already in the local deck
    // object, yet the answer stays false until updateEntity writes that deck, and then turns true.
    EXPECT_FALSE(MemopiLogic::isBattleMember(std::int64_t{31})) << "in no saved deck yet";
    TUserDeckDao::updateEntity(deck);
    EXPECT_TRUE(MemopiLogic::isBattleMember(std::int64_t{31}));
}

TEST_F(MemopiLogicTest, AStoryOpensOnlyWithThePlayersOwnStatusRow) {
    // The player is account 5 both in the platform id and in the account table, so a status row
    // counts as his own only with that number.
    TAccount me;
    me.accountId = 5;
    TAccountDao::updateEntity(me);
    MMemoryPiece row;
    row.storyId = 0;
    EXPECT_FALSE(MemopiStoryLogic::hasStory(row));
    // A story id alone is not enough: 700 is set here, but hasStory stays false until an MStory
    // row with that id exists.
    row.storyId = 700; // no story row
    EXPECT_FALSE(MemopiStoryLogic::hasStory(row));
    MStory story;
    story.storyId = 700;
    MStoryDao::updateEntity(story);
    EXPECT_TRUE(MemopiStoryLogic::hasStory(row));
    // Having a story and having it open are separate answers. The story row makes the first true,
    // while the second still waits for a status row.
    EXPECT_FALSE(MemopiStoryLogic::isStoryReleased(row));
    TStoryStatus status;
    // The story id matches and only the account differs, so this row shows that the account is
    // compared too. Storing the same status under account 5 afterwards is what opens the story.
    status.accountId = 6; // another account's
    status.storyId = 700;
    TStoryStatusDao::updateEntity(status);
    EXPECT_FALSE(MemopiStoryLogic::isStoryReleased(row));
    status.accountId = 5;
    TStoryStatusDao::updateEntity(status);
    EXPECT_TRUE(MemopiStoryLogic::isStoryReleased(row));
}

TEST_F(MemopiLogicTest, TheOpenSkillsAreTheNormalAndTheReleasedExtraNeverTheSpecial) {
    MMemoryPiece m = master(501, 0, 0);
    // The extra skill opens at the level itself: at 9 the list is 41 alone, at 10 it is 41 and 43,
    // with the normal skill first.
    m.releaseExtraSkillLevel = 10;
    MMemoryPieceDao::updateEntity(m);
    // All three skills get a master row, so the absence of 42 from the results comes from the rule
    // about special skills and not from a missing row.
    for (std::int64_t id : {41, 42, 43}) {
        MCardSkill s;
        s.skillId = id;
        MCardSkillDao::updateEntity(s);
    }
    TUserMemoryPiece piece;
    piece.memoryPieceId = 501;
    piece.normalSkillId = 41;
    piece.specialSkillId = 42;
    piece.extraSkillId = 43;
    piece.memoryPieceLevel = 9;
    EXPECT_EQ(MemopiSkillLogic::findOpenMemopiSkillIdList(piece), std::vector<std::int64_t>{41});
    piece.memoryPieceLevel = 10;
    EXPECT_EQ(MemopiSkillLogic::findOpenMemopiSkillIdList(piece), (std::vector<std::int64_t>{41, 43}));
    // An id of 0 means no skill in that place. It is left out of the list instead of appearing as
    // 0, so only 43 remains.
    piece.normalSkillId = 0;
    EXPECT_EQ(MemopiSkillLogic::findOpenMemopiSkillIdList(piece), std::vector<std::int64_t>{43});
}

} // namespace
