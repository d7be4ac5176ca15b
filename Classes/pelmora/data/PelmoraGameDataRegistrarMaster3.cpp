// One slice of the registration list; the slices compile side by side.
#include "Classes/pelmora/data/PelmoraGameDataRegistrarParts.h"

#include "Classes/pelmora/data/MAnimationDao.h"
#include "Classes/pelmora/data/MBannerDao.h"
#include "Classes/pelmora/data/MDearnessLevelClothesQoroDao.h"
#include "Classes/pelmora/data/MDearnessLevelDao.h"
#include "Classes/pelmora/data/MExchangeItemDao.h"
#include "Classes/pelmora/data/MHideoutActionDao.h"
#include "Classes/pelmora/data/MHideoutClothesGroupDao.h"
#include "Classes/pelmora/data/MHowtoInfoDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MLocalPushDao.h"
#include "Classes/pelmora/data/MPhotoStampDao.h"
#include "Classes/pelmora/data/MPlayerLevelDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/MStoryMovieDao.h"
#include "Classes/pelmora/data/MTitleDao.h"
#include "Classes/pelmora/data/MWebAnimationDao.h"

namespace pelmora_registrar {
// Adds a mixed group, from quest groups and items to hideout and dearness tables. MQuestGroup
// leads here with rank 55 in kMasterOrder, so MBanner at 23 and MPlayerLevel at 28 are made and
// registered before it.
void appendMasterTables3(Entries& out) {
    // The name must match its spelling in kMasterOrder exactly. One differing letter makes inOrder
    // treat the table as unlisted, which moves it to the end of the order without any error.
    const Entries rows = {
        {"MQuestGroup", &MQuestGroupDao::getInstance},
        {"MStoryMovie", &MStoryMovieDao::getInstance},
        {"MWebAnimation", &MWebAnimationDao::getInstance},
        {"MAnimation", &MAnimationDao::getInstance},
        {"MItem", &MItemDao::getInstance},
        {"MHowtoInfo", &MHowtoInfoDao::getInstance},
        {"MBanner", &MBannerDao::getInstance},
        {"MExchangeItem", &MExchangeItemDao::getInstance},
        {"MHideoutAction", &MHideoutActionDao::getInstance},
        {"MHideoutClothesGroup", &MHideoutClothesGroupDao::getInstance},
        {"MDearnessLevel", &MDearnessLevelDao::getInstance},
        {"MDearnessLevelClothesQoro", &MDearnessLevelClothesQoroDao::getInstance},
        {"MLocalPush", &MLocalPushDao::getInstance},
        {"MPhotoStamp", &MPhotoStampDao::getInstance},
        {"MPlayerLevel", &MPlayerLevelDao::getInstance},
        {"MTitle", &MTitleDao::getInstance},
    };
    // Only adds entries and does not look for a name that is already in out; two rows with one
    // name would both reach registAll.
    out.insert(out.end(), rows.begin(), rows.end());
}
} // namespace pelmora_registrar
