/*
 * Answers what the warehouse screens ask: whether boxes are unlocked and affordable, how much they
 * hold, and whether cards fit into one. The player's boxes are numbered from 1, and each status
 * row links a card to a box and takes one place there. Cards that stack can join a stack already
 * in the box, so the space check looks at stacks first and counts places afterwards. Everything is
 * computed from the tables and the app config on each call.
 */
#include "Classes/pelmora/logic/PrinceWarehouseLogic.h"

#include <map>
#include <unordered_set>

#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardCustomDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"

namespace {

int config(PelmoraAppConfigKey key) {
    return PelmoraAppConfig::getAsInt(key, 0);
}

int warehouseCount() {
    return static_cast<int>(TUserCardWarehouseDao::countAll());
}

// Counts rows and not copies: a stack of 50 cards takes one place.
int placesTaken(int warehouseNo) {
    int n = 0;
    auto [it, end] = TUserCardWarehouseStatusDao::selectAll();
    for (; it != end; ++it)
        if (it->second.houseId == warehouseNo) ++n;
    return n;
}

} // namespace

bool PrinceWarehouseLogic::isUnlocked() {
    return getCardLimit() >= config(PelmoraAppConfigKey::APP_CONFIG_CARD_WAREHOUSE_NEEDED_MEMBER_NUM);
}

bool PrinceWarehouseLogic::isVisibleWarehouseButton() {
    return warehouseCount() > 0;
}

bool PrinceWarehouseLogic::isEnableExpandWarehouse() {
    // No box beyond those the screens show.
    return isUnlocked() && warehouseCount() < PelmoraAppConfig::getWarehouseHouseCount();
}

bool PrinceWarehouseLogic::isEnoughCoins() {
    const TCoin& coin = TCoinDao::selectById(PlatformUtils::getAccountId<long long>());
    // The first box has a price of its own; every later one costs the regular price.
    const int price = warehouseCount() == 0
                          ? config(PelmoraAppConfigKey::APP_CONFIG_CARD_WAREHOUSE_FIRST_TIME_PRICE)
                          : config(PelmoraAppConfigKey::APP_CONFIG_CARD_WAREHOUSE_PRICE);
    return coin.total() >= price;
}

// With a card limit of 100, a capacity of 50 and 3 boxes the total is 100 + 50 * 3 = 250.
int PrinceWarehouseLogic::calcTotalCapacity() {
    // App-config and account numbers can be anything an int holds: the total stays at the int's
    // limits instead of overflowing into a negative capacity.
    return saturate::add(getCardLimit(), saturate::mul<int>(getWarehouseCapacity(), warehouseCount()));
}

int PrinceWarehouseLogic::getWarehouseCapacity() {
    return config(PelmoraAppConfigKey::APP_CONFIG_CARD_WAREHOUSE_CAPACITY);
}

int PrinceWarehouseLogic::getCardLimit() {
    return TMyAccountDao::selectMyTAccount().cardLimit;
}

bool PrinceWarehouseLogic::hasAvaliableWarehouse() {
    const int capacity = getWarehouseCapacity();
    // Relies on box numbers running from 1 to the number of boxes without gaps. With no box the
    // loop does not run and the answer is false.
    for (int n = 1; n <= warehouseCount(); ++n)
        if (placesTaken(n) < capacity) return true;
    return false;
}

int PrinceWarehouseLogic::getRemainCountByWarehouse(int warehouseNo) {
    // Can be negative when a box holds more rows than the configured capacity, for instance after
    // that value is lowered.
    return saturate::sub(getWarehouseCapacity(), placesTaken(warehouseNo));
}

bool PrinceWarehouseLogic::isOverCardLimit() {
    // Cards stored in boxes do not count, and holding exactly the limit is not over it. Both sides
    // are widened so that the signed limit is not compared with an unsigned size.
    return static_cast<std::int64_t>(getCardLimit()) <
           static_cast<std::int64_t>(TUserCardCustomDao::selectOutOfWarehouse().size());
}

std::vector<TUserCard> PrinceWarehouseLogic::findTargetCardList() {
    std::vector<TUserCard> out;
    auto [it, end] = TUserCardDao::selectAll();
    // These are the cards that can form stacks; hasEmptySpace gives cards of deckAssignType 1 a
    // place each instead.
    for (; it != end; ++it)
        if (it->second.cardStatus == 0 && MCardDao::selectById(it->second.cardId).deckAssignType == 0)
            out.push_back(it->second);
    return out;
}

std::vector<TUserCard> PrinceWarehouseLogic::findWarehouseList(const std::vector<TUserCard>& cards,
                                                               int warehouseNo, std::int64_t cardId) {
    // The box's card ids are collected first, so each card is then checked by one lookup instead
    // of another walk of the table.
    std::unordered_set<std::int64_t> kept;
    auto [it, end] = TUserCardWarehouseStatusDao::selectAll();
    for (; it != end; ++it)
        if (it->second.houseId == warehouseNo) kept.insert(it->second.userCardId);
    std::vector<TUserCard> out;
    for (const TUserCard& card : cards)
        if (card.cardId == cardId && kept.count(card.userCardId)) out.push_back(card);
    return out;
}

bool PrinceWarehouseLogic::validMergeMaterialWareHouse(std::int64_t cardId, int addCount, int warehouseNo) {
    const std::int64_t max = config(PelmoraAppConfigKey::APP_CONFIG_CARD_MATERIAL_BLOCK_MAX_COUNT);
    // A single stack must take the whole amount; room spread over several stacks does not count.
    // With a maximum of 99, a stack of 90 takes 9 more but not 10.
    for (const TUserCard& stack : findWarehouseList(findTargetCardList(), warehouseNo, cardId))
        if (static_cast<std::int64_t>(stack.cardCount) + addCount <= max) return true;
    return false;
}

bool PrinceWarehouseLogic::isNotMaxMaterialWareHouse(std::int64_t cardId, int warehouseNo) {
    const int max = config(PelmoraAppConfigKey::APP_CONFIG_CARD_MATERIAL_BLOCK_MAX_COUNT);
    // Asks less than validMergeMaterialWareHouse: room for one more copy in some stack is enough.
    for (const TUserCard& stack : findWarehouseList(findTargetCardList(), warehouseNo, cardId))
        if (stack.cardCount < max) return true;
    return false;
}

bool PrinceWarehouseLogic::hasEmptySpace(const std::vector<TUserCard>& cards, int warehouseNo) {
    if (cards.empty()) return true;
    int needed = 0;
    // Copies are summed by card id, so two entries of the same material ask for one new place at
    // most, not two.
    std::map<std::int64_t, int> materialCopies;
    for (const TUserCard& card : cards) {
        if (MCardDao::selectById(card.cardId).deckAssignType == 1)
            ++needed;
        else
            saturate::addTo(materialCopies[card.cardId], card.cardCount);
    }
    // A stack already in the warehouse with room takes the copies without a new place.
    for (const auto& [cardId, total] : materialCopies)
        if (!validMergeMaterialWareHouse(cardId, total, warehouseNo) &&
            !isNotMaxMaterialWareHouse(cardId, warehouseNo))
            ++needed;
    // When existing stacks take everything, the answer is true even for a box with no free place.
    if (needed == 0) return true;
    // With 10 places and 8 taken, 2 needed leaves 0 and fits; 3 needed leaves -1 and does not.
    return saturate::sub(getRemainCountByWarehouse(warehouseNo), needed) >= 0;
}
