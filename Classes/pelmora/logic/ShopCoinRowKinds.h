#pragma once
// The rows of a coin table: their kinds, and which row of the beginner, pack and normal lists
// an index is. ShopCoinBase answers with them; the coin views draw by them.
#include <cstdint>
#include <utility>
#include <vector>

#include "Classes/pelmora/data/MPaymentItem.h"

namespace shopcoinrow {

enum Kind : int {
    kRowBeginnerItem = 0,
    kRowNormalSale = 2,
    kRowNormalItem = 3,
    kRowClosing = 4,
    kRowBeginnerSale = 6,
    kRowSeparator = 7,
    kRowTitle = 8,
    kRowPack = 9,
    kRowSpacer = 10,
};

// Whether the normal items have their sale row (one of them names a known sale).
bool hasNormalSaleRow(const std::vector<MPaymentItem>& normal);
// Kind and position of a row: packs under a title, the beginner sale, then the normal items.
std::pair<int, std::int64_t> rowOf(std::int64_t index, const std::vector<MPaymentItem>& beginner,
                                   const std::vector<MPaymentItem>& pack,
                                   const std::vector<MPaymentItem>& normal, bool saleRow);

} // namespace shopcoinrow
