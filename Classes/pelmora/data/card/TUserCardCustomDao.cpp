/*
 * Joins owned cards with warehouse status rows in two directions. For cards inside a warehouse the
 * status rows drive and each looks up its card; for cards outside, the card table drives and each
 * card is searched for among the status rows. The public card queries are these two joins with
 * different keep tests.
 */
#include "Classes/pelmora/data/card/TUserCardCustomDao.h"

#include <algorithm>

#include "Classes/pelmora/data/card/TUserCardDao.h"

namespace {

// An empty id list matches nothing, so the queries by card ids then return no cards.
bool contains(const std::vector<std::int64_t>& ids, std::int64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Owned cards of a warehouse that also pass keep, in status-row order.
template <class Keep> std::vector<TUserCard> cardsInWarehouse(std::int64_t houseId, Keep keep) {
    std::vector<TUserCard> out;
    for (const TUserCardWarehouseStatus& status :
         TUserCardWarehouseStatusCustomDao::selectByWarehouseId(houseId)) {
        const TUserCard& card = TUserCardDao::selectById(status.userCardId);
        // A card no longer owned comes back as the null row and fails this test.
        if (card.userCardId == status.userCardId && keep(card)) out.push_back(card);
    }
    return out;
}

// houseId is not looked at, so a status row of any warehouse excludes its card. Each card may scan
// the whole status table: 300 cards against 200 rows can take 60,000 comparisons.
template <class Keep> std::vector<TUserCard> cardsOutOfWarehouse(Keep keep) {
    std::vector<TUserCard> out;
    // any_of takes these iterators by value, so the same range can be searched again for the next
    // card.
    auto [statusBegin, statusEnd] = TUserCardWarehouseStatusDao::selectAll();
    auto [it, end] = TUserCardDao::selectAll();
    for (; it != end; ++it) {
        const TUserCard& card = it->second;
        const bool stored = std::any_of(statusBegin, statusEnd, [&card](const auto& s) {
            return s.second.userCardId == card.userCardId;
        });
        if (!stored && keep(card)) out.push_back(card);
    }
    return out;
}

} // namespace

TUserCardWarehouseStatusCustomDao::View
TUserCardWarehouseStatusCustomDao::selectByWarehouseId(std::int64_t houseId) {
    // The filter captures houseId by value, so the test does not rely on this call's parameter
    // after the view is returned.
    return collectionOf<TUserCardWarehouseStatusDao>().filter([houseId](const TUserCardWarehouseStatus& r) {
        return static_cast<std::int64_t>(r.houseId) == houseId;
    });
}

std::vector<TUserCard> TUserCardCustomDao::selectByWarehouseId(std::int64_t houseId) {
    return cardsInWarehouse(houseId, [](const TUserCard&) { return true; });
}

std::vector<TUserCard> TUserCardCustomDao::selectWarehouseByCardIds(std::int64_t houseId,
                                                                    std::vector<std::int64_t> cardIds) {
    // Capturing cardIds by reference is enough because the join finishes before this call returns
    // and hands back copies.
    return cardsInWarehouse(houseId, [&cardIds](const TUserCard& c) { return contains(cardIds, c.cardId); });
}

std::vector<TUserCard> TUserCardCustomDao::selectOutOfWarehouse() {
    return cardsOutOfWarehouse([](const TUserCard&) { return true; });
}

std::vector<TUserCard> TUserCardCustomDao::selectOutOfWarehouseByCardId(std::int64_t cardId) {
    return cardsOutOfWarehouse([cardId](const TUserCard& c) { return c.cardId == cardId; });
}

// Each owned card is tested once, so an id repeated in cardIds does not repeat its cards.
std::vector<TUserCard> TUserCardCustomDao::selectOutOfWarehouseByCardIds(std::vector<std::int64_t> cardIds) {
    return cardsOutOfWarehouse([&cardIds](const TUserCard& c) { return contains(cardIds, c.cardId); });
}
