// One slice of the registration list: the hideout, date and dearness master tables.
#include "Classes/pelmora/data/PelmoraGameDataRegistrarParts.h"

#include "Classes/pelmora/data/MDatePresentDao.h"
#include "Classes/pelmora/data/MDatePrinceDao.h"
#include "Classes/pelmora/data/MDateSpotDao.h"
#include "Classes/pelmora/data/MDearnessStoryRewardDao.h"
#include "Classes/pelmora/data/MHideoutBgmDao.h"
#include "Classes/pelmora/data/MHideoutClothesDao.h"
#include "Classes/pelmora/data/MHideoutConfigDao.h"
#include "Classes/pelmora/data/MHideoutDao.h"
#include "Classes/pelmora/data/MHideoutFurnitureDao.h"
#include "Classes/pelmora/data/MHideoutPrinceActionDao.h"
#include "Classes/pelmora/data/MHideoutPrinceClothesDao.h"
#include "Classes/pelmora/data/MHideoutPrinceDao.h"
#include "Classes/pelmora/data/MHideoutPrincePresentDao.h"
#include "Classes/pelmora/data/MHideoutSeasonDao.h"
#include "Classes/pelmora/data/MHideoutTimeSlotDao.h"

namespace pelmora_registrar {
// The grouping is by topic, so look a table up by its text rather than by a word in its name:
// MDearnessStoryReward is here and not in the story slice. The player's side is in
// appendUserTablesHideout, except for TAccountHideoutPrince, which appendUserTables2 lists.
void appendMasterTablesHideout(Entries& out) {
    // Several names share a beginning or an ending. MHideoutPrince, MHideoutClothes and
    // MHideoutPrinceClothes are three separate tables with three classes, so match the whole name
    // when editing a row.
    const Entries rows = {
        {"MHideout", &MHideoutDao::getInstance},
        {"MHideoutTimeSlot", &MHideoutTimeSlotDao::getInstance},
        {"MHideoutConfig", &MHideoutConfigDao::getInstance},
        {"MHideoutPrince", &MHideoutPrinceDao::getInstance},
        {"MHideoutPrinceClothes", &MHideoutPrinceClothesDao::getInstance},
        {"MHideoutClothes", &MHideoutClothesDao::getInstance},
        {"MHideoutPrincePresent", &MHideoutPrincePresentDao::getInstance},
        {"MDearnessStoryReward", &MDearnessStoryRewardDao::getInstance},
        {"MDateSpot", &MDateSpotDao::getInstance},
        {"MDatePresent", &MDatePresentDao::getInstance},
        {"MDatePrince", &MDatePrinceDao::getInstance},
        {"MHideoutFurniture", &MHideoutFurnitureDao::getInstance},
        {"MHideoutPrinceAction", &MHideoutPrinceActionDao::getInstance},
        {"MHideoutSeason", &MHideoutSeasonDao::getInstance},
        {"MHideoutBgm", &MHideoutBgmDao::getInstance},
    };
    // The size of out grows by 15. With 20 entries there before, MHideout takes index 20 and
    // MHideoutBgm index 34.
    out.insert(out.end(), rows.begin(), rows.end());
}
} // namespace pelmora_registrar
