/*
 * Decides whether a quest group accepts repetition tickets, how many uses are left, and what
 * stamina, items and coins the plays take. Both usability and limit follow repetitionTicketType:
 * non-zero selects the group's own numbers, 0 falls back to the common rules and the app config.
 * The ticket item is looked up at each use, so owned count, icon and count text all change
 * together when another ticket becomes the valid one. Only setOwnedCount writes data; the rest
 * reads and calculates.
 */
#include "Classes/pelmora/logic/RepetitionTicketLogic.h"

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/logic/TermQuestEffectLogic.h"
#include "Classes/pelmora/logic/UserItemLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"

namespace {

constexpr int kTicketItemType = 22;

// The first ticket item valid now (lowest id); 0 when none. Looked up anew on each use.
std::int64_t getTicketItemId() {
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    auto [it, end] = MItemDao::selectAll();
    for (; it != end; ++it) {
        const MItem& item = it->second;
        if (item.itemType != kTicketItemType) continue;
        // A row without both dates is always valid.
        if (item.validStartDate.empty() || item.validEndDate.empty()) return item.itemId;
        // Both ends are inclusive: the ticket still counts in its last second.
        if (DateUtil::timeValueOf(item.validStartDate) <= now &&
            now <= DateUtil::timeValueOf(item.validEndDate))
            return item.itemId;
    }
    return 0;
}

constexpr int kItemObjectType = 2;

std::int64_t accountId() {
    return PlatformUtils::getAccountId<long long>();
}

} // namespace

bool RepetitionTicketLogic::isUsableCommonSetting(ReplayFlg flag) {
    return flag == 1;
}

bool RepetitionTicketLogic::isUsableCommonSetting(CompType type) {
    return type >= 0 && type <= 4;
}

bool RepetitionTicketLogic::isUsableCommonSetting(QuestGroupType type) {
    switch (static_cast<int>(type)) {
    case 2:
    case 3:
    case 8:
    case 9:
    case 11:
    case 19:
    case 22:
        return true;
    default:
        return false;
    }
}

// All three settings must pass, and a row with id 0 counts as no group. The casts choose the
// overload; a plain integer could otherwise go to the one that takes a group id.
bool RepetitionTicketLogic::isUsableCommonSetting(const MQuestGroup& group) {
    return group.questGroupId != 0 && isUsableCommonSetting(static_cast<ReplayFlg>(group.replayFlg)) &&
           isUsableCommonSetting(static_cast<CompType>(group.compType)) &&
           isUsableCommonSetting(questGroupTypeOf(group));
}

bool RepetitionTicketLogic::isUsableCommonSetting(long questGroupId) {
    return isUsableCommonSetting(MQuestGroupDao::selectById(questGroupId));
}

// A non-zero repetitionTicketType overrules the common rules completely: type 1 with a limit of 3
// is usable even if replayFlg is 0, and any other non-zero type is refused.
bool RepetitionTicketLogic::isUsable(const MQuestGroup& group) {
    if (group.questGroupId == 0) return false;
    if (group.repetitionTicketType != 0)
        return group.repetitionTicketType == 1 && group.repetitionTicketUseLimit > 0;
    return isUsableCommonSetting(group);
}

bool RepetitionTicketLogic::isUsable(long questGroupId) {
    return isUsable(MQuestGroupDao::selectById(questGroupId));
}

// Chooses its source by the same test as isUsable, so the limit shown belongs to the rule that
// allowed the ticket.
int RepetitionTicketLogic::getUseLimitCount(const MQuestGroup& group) {
    if (group.repetitionTicketType != 0) return group.repetitionTicketUseLimit;
    return PelmoraAppConfig::getAsInt(APP_CONFIG_REPETITION_TICKET_USE_LIMIT_COMMON_NUM, 0);
}

int RepetitionTicketLogic::getUseLimitCount(long questGroupId) {
    return getUseLimitCount(MQuestGroupDao::selectById(questGroupId));
}

// The daily reset happens on reading: 3 uses stored on an earlier game day count as 0 today, while
// the row itself stays unchanged. With no date stored, the count is returned as it stands.
int RepetitionTicketLogic::getUsedCount(long questGroupId) {
    const TQuestGroupStatus& status = TQuestGroupStatusDao::selectById(accountId(), questGroupId);
    if (!status.lastUseTicketDate.empty() && DateUtil::getElapsedGameDays(status.lastUseTicketDate) > 0)
        return 0;
    return status.usedTicketCount;
}

int RepetitionTicketLogic::getUsedCount(const MQuestGroup& group) {
    return getUsedCount(static_cast<long>(group.questGroupId));
}

int RepetitionTicketLogic::getRemainCount(long questGroupId) {
    return saturate::sub(getUseLimitCount(questGroupId), getUsedCount(questGroupId));
}

int RepetitionTicketLogic::getRemainCount(const MQuestGroup& group) {
    return saturate::sub(getUseLimitCount(group), getUsedCount(group));
}

// Counts only the ticket item valid now; tickets held under another item id are left out.
int RepetitionTicketLogic::getOwnedCount() {
    const std::int64_t item = getTicketItemId();
    if (!TUserItemDao::isById(accountId(), item)) return 0;
    return TUserItemDao::selectById(accountId(), item).num;
}

// Sets the total, not a difference. An account without a row for the ticket is left alone, as no
// row is created here.
void RepetitionTicketLogic::setOwnedCount(int count) {
    const std::int64_t item = getTicketItemId();
    if (!TUserItemDao::isById(accountId(), item)) return;
    TUserItem row = TUserItemDao::selectById(accountId(), item);
    row.num = count;
    TUserItemDao::updateEntity(row);
}

// One normal play plus one more per ticket, each at the cost left after term effects: cost 10 with
// 3 tickets gives 10 + 30 = 40.
int RepetitionTicketLogic::calcPlayCost(const MQuestGroup& group, int tickets) {
    const int cost = TermQuestEffectLogic::getQuestPlayCost(group.playCost, questGroupTypeOf(group));
    return saturate::add(cost, saturate::mul<int>(tickets, cost));
}

int RepetitionTicketLogic::calcPlayCost(long questGroupId, int tickets) {
    return calcPlayCost(MQuestGroupDao::selectById(questGroupId), tickets);
}

std::string RepetitionTicketLogic::getCountString(long count) {
    return PelmoraResourceUtil::createItemCountAndUnitString(static_cast<GameObjectType>(kItemObjectType),
                                                             count, getTicketItemId(), false);
}

// Each item or coin recovery adds one full staminaLimit, and the total is not cut to that limit:
// stamina 20, limit 100, one item and one coin recovery give 220.
int RepetitionTicketLogic::calcStamina(int items, int coinRecoveries) {
    const TAccount& account = TAccountDao::selectById(accountId());
    return saturate::add(account.stamina,
                         saturate::mul<int>(account.staminaLimit, saturate::add(items, coinRecoveries)));
}

void RepetitionTicketLogic::calcNeedCountForStaminaRecover(int& items, int& coins, int& shortage, int cost,
                                                           int plannedItems, int plannedCoins) {
    // Cleared first because the early returns below leave some or all of them unset.
    items = 0;
    coins = 0;
    shortage = 0;
    // Only the first stamina recovery item (lowest id) counts.
    int owned = 0;
    if (UserItemLogic::isHaveStaminaRecoveryItem()) {
        const std::vector<TUserItem> held = UserItemLogic::getStaminaRecoveryItems();
        if (!held.empty()) owned = held.front().num;
    }
    const TCoin& wallet = TCoinDao::selectById(accountId());
    const std::int64_t availableCoins = wallet.total();
    // The recoveries already planned are counted in here, so the results are what is needed on top
    // of them.
    const int stamina = calcStamina(plannedItems, plannedCoins);
    // The division below rounds the missing stamina up to whole recoveries. With limit 100, cost
    // 250 and stamina 30 it is (100 + 250 - 30 - 1) / 100 = 3, since two would reach only 230. A
    // limit of 0 would divide by zero, so it yields 0 and leaves all three results at 0.
    const int limit = TAccountDao::selectById(accountId()).staminaLimit;
    // Worked in 64 bits: the table's numbers can be anything an int holds.
    const std::int64_t needed =
        limit == 0 ? 0 : (static_cast<std::int64_t>(limit) + cost - stamina - 1) / limit;
    if (needed <= 0) return;
    // Planned items are taken off the stock because their stamina is already counted. Items are
    // used before coins: with 3 needed and 2 free, 2 items are taken and 1 recovery is left for
    // coins.
    const std::int64_t free = static_cast<std::int64_t>(owned) - plannedItems;
    if (free >= needed) {
        items = saturate::clamp<int>(needed);
        return;
    }
    items = saturate::clamp<int>(free);
    const std::int64_t rest = needed - free;
    // One coin stands for one recovery, so the coins left compare directly with the recoveries
    // left. What they cannot cover becomes the shortage, counted in recoveries and not in stamina
    // points: 3 left with 1 coin gives coins 1 and shortage 2.
    const std::int64_t budget = availableCoins - plannedCoins;
    if (budget >= rest) {
        coins = saturate::clamp<int>(rest);
    } else {
        coins = saturate::clamp<int>(budget);
        shortage = saturate::clamp<int>(rest - budget);
    }
}

std::string RepetitionTicketLogic::getIconImagePath() {
    return PelmoraResourceUtil::getObjectImagePath(static_cast<GameObjectType>(kItemObjectType),
                                                   getTicketItemId());
}
