#include "Classes/pelmora/data/card/PrinceStyleRelease.h"

#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserPrinceStyle.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace princestyle {

void releaseStyleOf(std::int64_t userCardId) {
    if (!TUserCardDao::isById(userCardId)) return;
    const TUserCard& card = TUserCardDao::selectById(userCardId);
    if (card.princeStyleId == 0) return;
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    // Without the player's row the copy would be the table's empty row, and writing it would
    // add a row of no outfit.
    if (!TUserPrinceStyleDao::isById(account, card.princeStyleId)) return;
    TUserPrinceStyle style = TUserPrinceStyleDao::selectById(account, card.princeStyleId);
    style.status = 2;
    style.ownUserCardId = 0;
    TUserPrinceStyleDao::updateEntity(style);
}

} // namespace princestyle
