// A card's last story: only an evolved card has one, counted without its secret stories;
// and a user card's opened and finished episodes in order.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/logic/CardStoryLogic.h"

namespace {

// Rows written through the static updateEntity calls land in DAO singletons that outlive a test,
// so TearDown destroys the three DAOs the helpers fill. A helper for a further table needs its DAO
// destroyed there too, or its rows would reach the next test.
class CardStoryLogicTest : public ::testing::Test {
protected:
    void TearDown() override {
        MCardEvolutionDao::destroyInstance();
        MCardStoryDao::destroyInstance();
        TUserCardStoryStatusDao::destroyInstance();
    }
    // The sub type decides whether a story counts: the cases below treat 0 as ordinary and 4 and 5
    // as secret.
    static void story(std::int64_t cardId, int seqNo, int subType) {
        MCardStory s;
        s.cardId = cardId;
        s.cardStorySeqNo = seqNo;
        s.cardStorySubType = subType;
        MCardStoryDao::updateEntity(s);
    }
    static void evolvesInto(std::int64_t from, std::int64_t to) {
        MCardEvolution e;
        e.cardId = from;
        e.evoAfterCardId = to;
        MCardEvolutionDao::updateEntity(e);
    }
    // The play status is given as a plain number: below, 0 is open but not finished, while 2 and 3
    // are both finished.
    static void status(std::int64_t userCardId, std::int64_t cardId, int seqNo, int playStatus) {
        TUserCardStoryStatus s;
        s.userCardId = userCardId;
        s.cardId = cardId;
        s.cardStorySeqNo = seqNo;
        s.playStatus = static_cast<PlayStatus>(playStatus);
        TUserCardStoryStatusDao::updateEntity(s);
    }
};

TEST_F(CardStoryLogicTest, OnlyAnEvolvedCardHasALastStory) {
    story(10001, 1, 0);
    story(10001, 2, 0);
    // Asked before the evolution row exists: the same card and number answer true once that row is
    // written, so these two checks must stay ahead of it.
    EXPECT_FALSE(CardStoryLogic::isLastCardStory(10001, 2)) << "no evolution leads to the card";
    EXPECT_FALSE(CardStoryLogic::isLastCardStory(10001, 0));
    evolvesInto(10000, 10001);
    // Number 3 is now the highest, yet the last story stays 2, because the secret one is left out:
    // 3 stories less 1 gives 2.
    story(10001, 3, 4); // secret stories do not count
    struct Case {
        int seqNo;
        bool last;
    } cases[] = {{1, false}, {2, true}, {3, false}};
    for (const Case& c : cases)
        EXPECT_EQ(CardStoryLogic::isLastCardStory(10001, c.seqNo), c.last) << c.seqNo;
    evolvesInto(20000, 20001);
    story(20001, 1, 5);
    // With its one story secret the count is 0, so number 0 is the last one. Card 10001 answered
    // false for 0 above, having no evolution then.
    EXPECT_TRUE(CardStoryLogic::isLastCardStory(20001, 0)) << "only secret stories";
}

TEST_F(CardStoryLogicTest, EpisodesComeByCardThenNumber) {
    // The rows go in out of order, card 20 before card 10 and episode 3 before 1, so the expected
    // order cannot come from the order of writing. User card 8 holds the same card and episode as
    // one row of 7 and must not add a second {10, 1}.
    status(7, 20, 2, 2);
    status(7, 10, 3, 0);
    status(7, 10, 1, 3);
    status(8, 10, 1, 2);
    std::vector<std::pair<std::int64_t, int>> open;
    for (const TUserCardStoryStatus& s : CardStoryLogic::getAvailableCardStoryList(7))
        open.emplace_back(s.cardId, s.cardStorySeqNo);
    EXPECT_EQ(open, (std::vector<std::pair<std::int64_t, int>>{{10, 1}, {10, 3}, {20, 2}}));
    std::vector<std::pair<std::int64_t, int>> finished;
    for (const TUserCardStoryStatus& s : CardStoryLogic::getFinishedCardStoryList(7))
        finished.emplace_back(s.cardId, s.cardStorySeqNo);
    EXPECT_EQ(finished, (std::vector<std::pair<std::int64_t, int>>{{10, 1}, {20, 2}}));
    EXPECT_TRUE(CardStoryLogic::getFinishedCardStoryList(9).empty());
}

} // namespace
