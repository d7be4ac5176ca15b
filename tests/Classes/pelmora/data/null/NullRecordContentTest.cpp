// Null records that own lists or the weekday sequence: a row with filled lists stored and then
// deleted leaves the table's null record as it was built, and lookups of its key answer it.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "Classes/pelmora/data/MDateActivationConditionDao.h"
#include "Classes/pelmora/data/TAccountDateStatusDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/event/TPuzzleEventStillStatusDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupOpenConditionWeekDao.h"

namespace {

// Stores the row, deletes it again and checks that its key then reaches the null record, whose
// lists `empty` reads as empty.
template <class Dao, class Record, class Empty> void storeAndDelete(Record row, Empty empty) {
    Dao::updateEntity(row);
    ASSERT_FALSE(empty(std::apply(Dao::selectById, Dao::keyOf(row))));
    Dao::deleteEntity(row);
    EXPECT_EQ(&std::apply(Dao::selectById, Dao::keyOf(row)), &Dao::NullObject);
    EXPECT_TRUE(empty(Dao::NullObject));
}

TEST(NullRecordContent, ListsStayEmptyAfterAFilledRowComesAndGoes) {
    TUserCard card;
    card.userCardId = 11;
    card.skillJson.resize(2);
    storeAndDelete<TUserCardDao>(card, [](const TUserCard& r) { return r.skillJson.empty(); });

    TUserDeck deck;
    deck.accountId = 7;
    deck.deckNo = 2;
    deck.deckCardList.resize(3);
    deck.deckMemoryPieceList.resize(1);
    storeAndDelete<TUserDeckDao>(
        deck, [](const TUserDeck& r) { return r.deckCardList.empty() && r.deckMemoryPieceList.empty(); });

    TUserFavoritePrince favourite;
    favourite.accountId = 7;
    favourite.seqNo = 1;
    favourite.cardJson.resize(2);
    storeAndDelete<TUserFavoritePrinceDao>(favourite,
                                           [](const TUserFavoritePrince& r) { return r.cardJson.empty(); });

    TPuzzleEventStillStatus still;
    still.accountId = 7;
    still.puzzleEventStillId = 4;
    still.ownedPiecesJson = {1, 2};
    still.selectedMissionIdsJson = {9};
    storeAndDelete<TPuzzleEventStillStatusDao>(still, [](const TPuzzleEventStillStatus& r) {
        return r.ownedPiecesJson.empty() && r.selectedMissionIdsJson.empty();
    });

    TAccountDateStatus date;
    date.accountId = 7;
    date.dateSpotSelectList = {3, 5};
    storeAndDelete<TAccountDateStatusDao>(
        date, [](const TAccountDateStatus& r) { return r.dateSpotSelectList.empty(); });
}

TEST(NullRecordContent, WeekdayNullRecordsHoldSevenZeros) {
    const std::vector<int> zeros(7, 0);
    MDateActivationCondition activation;
    activation.dateActivationId = 5;
    activation.week = {1, 1, 1, 1, 1, 1, 1};
    storeAndDelete<MDateActivationConditionDao>(
        activation, [&](const MDateActivationCondition& r) { return r.week == zeros; });

    MQuestGroupOpenConditionWeek week;
    week.questGroupOpenConditionWeeklyId = 5;
    week.week = {0, 1, 0, 1, 0, 1, 0};
    storeAndDelete<MQuestGroupOpenConditionWeekDao>(
        week, [&](const MQuestGroupOpenConditionWeek& r) { return r.week == zeros; });
}

} // namespace
