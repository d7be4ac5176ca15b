// When a still may be shown: its own start date has come and every prince it belongs to is
// released; a prince missing from the card table never holds it back.
#include "Classes/pelmora/logic/StillLogic.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/story/MCardStillDao.h"
#include "Classes/pelmora/data/story/MStill.h"

namespace {

constexpr const char* kNow = "2026-05-01 12:00:00";
constexpr const char* kSecondLater = "2026-05-01 12:00:01";

class StillLogicTest : public ::testing::Test {
protected:
    void TearDown() override {
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        MCardStillDao::getInstance()->resetEntities(nullptr, false, false);
    }
    static void prince(std::int64_t cardId, const char* releaseDate) {
        MCard card;
        card.cardId = cardId;
        card.releaseDate = releaseDate;
        MCardDao::updateEntity(card);
    }
    static void belongs(int stillId, std::initializer_list<std::int64_t> cards) {
        for (std::int64_t cardId : cards) {
            MCardStill row;
            row.cardId = cardId;
            row.stillId = stillId;
            MCardStillDao::updateEntity(row);
        }
    }
};

TEST_F(StillLogicTest, AStillWaitsForItsStartDateAndEveryPrinceItBelongsTo) {
    prince(1, "2026-04-01 00:00:00");
    prince(2, kSecondLater);
    prince(3, kNow);
    belongs(20, {1, 2});  // one prince a second away
    belongs(30, {1, 3});  // both released, the second this very second
    belongs(40, {1, 99}); // 99 is not in the card table
    const struct {
        const char* name;
        int stillId;
        const char* showStartDate;
        bool released;
    } cases[] = {
        {"no prince, no start date", 10, "", true},
        {"no prince, starts now", 10, kNow, true},
        {"no prince, starts a second later", 10, kSecondLater, false},
        {"one of two princes a second away", 20, "", false},
        {"every prince released", 30, "", true},
        {"every prince released, start date to come", 30, kSecondLater, false},
        {"a prince missing from the card table", 40, "", true},
    };
    const std::int64_t now = DateUtil::timeValueOf(kNow);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MStill still;
        still.stillId = c.stillId;
        still.showStartDate = c.showStartDate;
        EXPECT_EQ(StillLogic::isReleasedStill(now, still), c.released);
    }
}

} // namespace
