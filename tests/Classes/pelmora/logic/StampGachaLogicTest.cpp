// The stamp-card cell a stamp count has reached, the loop past the last cell included.
#include <gtest/gtest.h>

#include "Classes/pelmora/data/MStampCardDao.h"
#include "Classes/pelmora/data/MStampCardDetailDao.h"
#include "Classes/pelmora/logic/StampGachaLogic.h"

namespace {

void card(std::int64_t id, int push) {
    MStampCard row;
    row.stampCardId = id;
    row.stampPushCount = push;
    MStampCardDao::updateEntity(row);
}
void detail(std::int64_t detailId, std::int64_t cardId, int cardNumber, int seq) {
    MStampCardDetail row;
    row.stampCardDetailId = detailId;
    row.stampCardId = cardId;
    row.cardNumber = cardNumber;
    row.seq = seq;
    MStampCardDetailDao::updateEntity(row);
}

TEST(StampGachaLogicTest, TheCellReachedByACount) {
    card(1, 5); // cells: number 1 seq 1 and 2, number 2 seq 1 (the loop: one cell)
    detail(13, 1, 2, 1);
    detail(11, 1, 1, 1);
    detail(12, 1, 1, 2);
    card(2, 5); // the loop of two cells
    detail(21, 2, 1, 1);
    detail(22, 2, 2, 1);
    detail(23, 2, 2, 2);
    card(3, 0);
    detail(31, 3, 1, 1);
    const struct {
        std::int64_t card;
        int progress;
        std::int64_t detail; // 0: the empty row
    } cases[] = {
        {1, 0, 11},  {1, 5, 11},  {1, 6, 12},  {1, 10, 12}, {1, 11, 13},
        {1, 15, 13}, {1, 16, 13}, {1, 21, 13}, {2, 16, 22}, {2, 20, 22},
        {2, 21, 23}, {2, 26, 22}, {2, -3, 21}, {3, 1, 0},   {9, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "card " << c.card << " progress " << c.progress);
        EXPECT_EQ(StampGachaLogic::getMStampCardDetailByProgressCount(c.progress, c.card).stampCardDetailId,
                  c.detail);
    }
    MStampCardDao::destroyInstance();
    MStampCardDetailDao::destroyInstance();
}

} // namespace
