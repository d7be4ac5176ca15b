#include "Classes/pelmora/data/TMyAccountDao.h"

#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

const TAccount& TMyAccountDao::selectMyTAccount() {
    return TAccountDao::selectById(PlatformUtils::getAccountId<long long>());
}
