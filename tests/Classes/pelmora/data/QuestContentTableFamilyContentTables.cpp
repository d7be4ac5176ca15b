/*
 * Builds the content half of the family's table list, 28 entries in a fixed order. Each entry
 * comes from the shared helper cardtest::table, which takes the Dao as a template argument and the
 * table's name, its home and a number as plain arguments. Nothing is kept between calls: every
 * call makes a new vector that belongs to the caller. allTables puts these entries after the quest
 * tables, so the order here is also the order at the end of the combined list.
 */
#include "tests/Classes/pelmora/data/QuestContentTableFamilyTables.h"

#include "Classes/pelmora/data/MAnimationDao.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MBannerDao.h"
#include "Classes/pelmora/data/MBannerGroupDao.h"
#include "Classes/pelmora/data/MBeginnerLessonGuideDao.h"
#include "Classes/pelmora/data/MCampaignDao.h"
#include "Classes/pelmora/data/MComicDao.h"
#include "Classes/pelmora/data/MComicPrinceDao.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/MDateActivationConditionDao.h"
#include "Classes/pelmora/data/MHowtoInfoDao.h"
#include "Classes/pelmora/data/MLocalPushDao.h"
#include "Classes/pelmora/data/MMessageTemplateDao.h"
#include "Classes/pelmora/data/MMissionPassRewardDao.h"
#include "Classes/pelmora/data/MMissionPassRewardSeasonDao.h"
#include "Classes/pelmora/data/MPhotoBackgroundDao.h"
#include "Classes/pelmora/data/MPhotoForegroundDao.h"
#include "Classes/pelmora/data/MPhotoStampDao.h"
#include "Classes/pelmora/data/MPlayerLevelDao.h"
#include "Classes/pelmora/data/MPremiumMissionPassCampaignDao.h"
#include "Classes/pelmora/data/MSceneBgmDao.h"
#include "Classes/pelmora/data/MStudioTweetMessageDao.h"
#include "Classes/pelmora/data/MTipsDao.h"
#include "Classes/pelmora/data/MTipsGroupDao.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/MWebAnimationDao.h"
#include "Classes/pelmora/data/quest/MMonsterDao.h"

namespace questcontenttest {

using cardtest::Home;
using cardtest::Table;
using cardtest::table;

// The name is passed apart from the Dao type, so a copied line needs both changed: MBannerDao goes
// with "MBanner", the type's name without its ending, and the same holds down the list. An added
// table also needs its Dao header included above. MMonster is the exception among the homes, with
// Home::None where the other entries have Home::Master, so code that goes through the list must
// not assume that each table belongs to a manager's data.
std::vector<Table> contentTables() {
    return {
        table<MBannerDao>("MBanner", Home::Master, 18),
        table<MBannerGroupDao>("MBannerGroup", Home::Master, 5),
        table<MCampaignDao>("MCampaign", Home::Master, 12),
        table<MMissionPassRewardSeasonDao>("MMissionPassRewardSeason", Home::Master, 5),
        table<MMissionPassRewardDao>("MMissionPassReward", Home::Master, 8),
        table<MPremiumMissionPassCampaignDao>("MPremiumMissionPassCampaign", Home::Master, 4),
        table<MHowtoInfoDao>("MHowtoInfo", Home::Master, 8),
        table<MMessageTemplateDao>("MMessageTemplate", Home::Master, 5),
        table<MLocalPushDao>("MLocalPush", Home::Master, 8),
        table<MPhotoForegroundDao>("MPhotoForeground", Home::Master, 9),
        table<MStudioTweetMessageDao>("MStudioTweetMessage", Home::Master, 5),
        table<MPhotoBackgroundDao>("MPhotoBackground", Home::Master, 9),
        table<MPhotoStampDao>("MPhotoStamp", Home::Master, 9),
        table<MComicDao>("MComic", Home::Master, 3),
        table<MWebAnimationDao>("MWebAnimation", Home::Master, 16),
        table<MComicPrinceDao>("MComicPrince", Home::Master, 2),
        table<MPlayerLevelDao>("MPlayerLevel", Home::Master, 6),
        table<MBeginnerLessonGuideDao>("MBeginnerLessonGuide", Home::Master, 7),
        table<MTutorialDao>("MTutorial", Home::Master, 9),
        table<MAppConfigDao>("MAppConfig", Home::Master, 2),
        table<MTipsGroupDao>("MTipsGroup", Home::Master, 3),
        table<MTipsDao>("MTips", Home::Master, 7),
        table<MAnimationDao>("MAnimation", Home::Master, 7),
        table<MSceneBgmDao>("MSceneBgm", Home::Master, 4),
        table<MCvDao>("MCv", Home::Master, 4),
        table<MCvInsideDao>("MCvInside", Home::Master, 3),
        table<MDateActivationConditionDao>("MDateActivationCondition", Home::Master, 13),
        table<MMonsterDao>("MMonster", Home::None, 12),
    };
}

} // namespace questcontenttest
