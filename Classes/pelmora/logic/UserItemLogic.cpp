/*
 * Counts the current account's holdings of an item and finds the stamina recovery items it holds.
 * Both recovery queries walk the master items of that type and test each one through
 * hasSpecificItem, which rests on itemCount, so an item counts as held only when its number is
 * above 0.
 */
#include "Classes/pelmora/logic/UserItemLogic.h"

#include "Classes/pelmora/data/MItemCustomDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

// The item type of stamina recovery items.
constexpr int kStaminaRecoveryItemType = 10;

} // namespace

namespace {
constexpr ItemType kStaminaRecoveryType = static_cast<ItemType>(kStaminaRecoveryItemType);
} // namespace

int UserItemLogic::itemCount(std::int64_t itemId) {
    return TUserItemDao::selectById(PlatformUtils::getAccountId<long long>(), itemId).num;
}

bool UserItemLogic::hasSpecificItem(std::int64_t itemId) {
    return itemCount(itemId) > 0;
}

bool UserItemLogic::isHaveStaminaRecoveryItem() {
    for (const MItem& item : MItemCustomDao::selectByItemType(kStaminaRecoveryType))
        if (hasSpecificItem(item.itemId)) return true;
    return false;
}

std::vector<TUserItem> UserItemLogic::getStaminaRecoveryItems() {
    std::vector<TUserItem> held;
    const long long accountId = PlatformUtils::getAccountId<long long>();
    // A held item's record is read twice, once for the count and once for the copy; the list keeps
    // the order of the master selection.
    for (const MItem& item : MItemCustomDao::selectByItemType(kStaminaRecoveryType))
        if (hasSpecificItem(item.itemId)) held.push_back(TUserItemDao::selectById(accountId, item.itemId));
    return held;
}
