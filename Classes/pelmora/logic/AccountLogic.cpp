/*
 * Works on the player's own data: derives an age from the stored birth year and month, and
 * refreshes the leader fields of the account row from the main deck. Both methods read the local
 * tables on each call and keep no state between calls. The leader update goes from deck to slot to
 * user card to card master, and writes only when a leader slot and the account row both exist.
 */
#include "Classes/pelmora/logic/AccountLogic.h"

#include <cstdlib>
#include <ctime>
#include <string>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

int AccountLogic::getMyAge() {
    const std::string& text = TMyAccountDao::selectMyTAccount().birthYearMonth;
    // Fewer than four digits give no year; a year alone reads month 0.
    if (text.size() < 4) return 0;
    const int birthYear = std::atoi(text.substr(0, 4).c_str());
    const int birthMonth = std::atoi(text.substr(4).c_str());
    const std::time_t now = static_cast<std::time_t>(TimeSyncLogic::getInstance()->getSyncedUnixTime());
    std::tm local{};
    localtime_r(&now, &local);
    const int year = local.tm_year + 1900;
    const int month = local.tm_mon + 1;
    int age = year - birthYear;
    // Born 199005: in May 2024 this gives 2024 - 1990 - 1 = 33, in June 34. Month 0 lies below
    // each real month, so a year alone never lowers the age.
    if (month <= birthMonth) --age;
    return age;
}

void AccountLogic::updateLeaderCardInfo() {
    const TUserDeck* main = &TUserDeckDao::NullObject;
    auto [begin, end] = TUserDeckDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        if (it->second.mainDeckFlg == 1) {
            main = &it->second;
            break;
        }
    }
    const TUserDeckCard* leader = nullptr;
    for (const TUserDeckCard& slot : main->deckCardList) {
        if (slot.leaderFlg == 1) {
            leader = &slot;
            break;
        }
    }
    if (!leader) return;
    const TUserCard& card = TUserCardDao::selectById(leader->userCardId);
    const MCard& master = MCardDao::selectById(card.cardId);
    const long long accountId = PlatformUtils::getAccountId<long long>();
    // Without the player's own row there is nothing to update (an empty row would be stored as a new one).
    if (!TAccountDao::isById(accountId)) return;
    // The row is copied, changed and handed back whole, so the fields not set here keep their
    // values.
    TAccount row = TAccountDao::selectById(accountId);
    row.leaderUserCardId = card.userCardId;
    row.leaderCardId = card.cardId;
    row.leaderCardAttr = master.attr;
    row.leaderCardNationalOriginId = master.nationalOriginId;
    TAccountDao::updateEntity(row);
}
