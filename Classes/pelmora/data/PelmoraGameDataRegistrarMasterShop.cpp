// One slice of the registration list: the shop, account and guild tables.
#include "Classes/pelmora/data/PelmoraGameDataRegistrarParts.h"

#include "Classes/pelmora/data/MBpCrownQoroDao.h"
#include "Classes/pelmora/data/MBpRewardQoroDao.h"
#include "Classes/pelmora/data/MFacilityBonusDao.h"
#include "Classes/pelmora/data/MFacilityDao.h"
#include "Classes/pelmora/data/MFacilityLevelDao.h"
#include "Classes/pelmora/data/MFacilityVisitCardDao.h"
#include "Classes/pelmora/data/MGuildOptionDao.h"
#include "Classes/pelmora/data/MPackDao.h"
#include "Classes/pelmora/data/MPaymentAgeLimitDao.h"
#include "Classes/pelmora/data/MPaymentStatusDao.h"
#include "Classes/pelmora/data/MShopItemDao.h"
#include "Classes/pelmora/data/MShopItemUnitConditionDao.h"
#include "Classes/pelmora/data/MShopItemUnitDao.h"
#include "Classes/pelmora/data/MStampCardDao.h"
#include "Classes/pelmora/data/MStampCardDetailDao.h"

namespace pelmora_registrar {
// The result goes into the caller's list and nothing is returned. The insert takes no lock, so
// slices that fill the same list must run one after another.
void appendMasterTablesShop(Entries& out) {
    // The table class is deduced from what getInstance returns, not from the class written before
    // it. It has to be callable as a plain function without arguments that returns a pointer to
    // the table class itself; a pointer to a base class would wire the row to that base.
    const Entries rows = {
        {"MPack", &MPackDao::getInstance},
        {"MShopItem", &MShopItemDao::getInstance},
        {"MShopItemUnitCondition", &MShopItemUnitConditionDao::getInstance},
        {"MShopItemUnit", &MShopItemUnitDao::getInstance},
        {"MPaymentAgeLimit", &MPaymentAgeLimitDao::getInstance},
        {"MStampCard", &MStampCardDao::getInstance},
        {"MStampCardDetail", &MStampCardDetailDao::getInstance},
        {"MPaymentStatus", &MPaymentStatusDao::getInstance},
        {"MFacilityBonus", &MFacilityBonusDao::getInstance},
        {"MFacility", &MFacilityDao::getInstance},
        {"MFacilityLevel", &MFacilityLevelDao::getInstance},
        {"MFacilityVisitCard", &MFacilityVisitCardDao::getInstance},
        {"MGuildOption", &MGuildOptionDao::getInstance},
        {"MBpRewardQoro", &MBpRewardQoroDao::getInstance},
        {"MBpCrownQoro", &MBpCrownQoroDao::getInstance},
    };
    // The copies still have a null repository, so nothing may go through that field until it has
    // been set.
    out.insert(out.end(), rows.begin(), rows.end());
}
} // namespace pelmora_registrar
