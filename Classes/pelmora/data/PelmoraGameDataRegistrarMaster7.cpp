// One slice of the registration list; the slices compile side by side.
#include "Classes/pelmora/data/PelmoraGameDataRegistrarParts.h"

#include "Classes/pelmora/data/MBannerGroupDao.h"
#include "Classes/pelmora/data/MBeginnerLessonGuideDao.h"
#include "Classes/pelmora/data/MCampaignDao.h"
#include "Classes/pelmora/data/MComicDao.h"
#include "Classes/pelmora/data/MComicPrinceDao.h"
#include "Classes/pelmora/data/MMessageTemplateDao.h"
#include "Classes/pelmora/data/MMissionPassRewardDao.h"
#include "Classes/pelmora/data/MMissionPassRewardSeasonDao.h"
#include "Classes/pelmora/data/MPhotoBackgroundDao.h"
#include "Classes/pelmora/data/MPhotoForegroundDao.h"
#include "Classes/pelmora/data/MPremiumMissionPassCampaignDao.h"
#include "Classes/pelmora/data/MStudioTweetMessageDao.h"
#include "Classes/pelmora/data/MTopBackgroundDao.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/quest/MCardEntryConditionDao.h"
#include "Classes/pelmora/data/quest/MNpcDao.h"

namespace pelmora_registrar {
// The rows are appended in the order written, which is not the alphabetical order of the includes:
// MCardEntryCondition comes first here, though its header is next to last. A new table needs its
// include as well as its row, because Entry uses the class's RecordType and countAll.
void appendMasterTables7(Entries& out) {
    // The compiler does not compare a row's text with its class. Each row here uses the class name
    // without its Dao ending, as MNpc for MNpcDao. Pairing "MComic" with MComicPrinceDao would
    // still compile, and would list one table under another's name.
    const Entries rows = {
        {"MCardEntryCondition", &MCardEntryConditionDao::getInstance},
        {"MNpc", &MNpcDao::getInstance},
        {"MBannerGroup", &MBannerGroupDao::getInstance},
        {"MCampaign", &MCampaignDao::getInstance},
        {"MMissionPassRewardSeason", &MMissionPassRewardSeasonDao::getInstance},
        {"MMissionPassReward", &MMissionPassRewardDao::getInstance},
        {"MPremiumMissionPassCampaign", &MPremiumMissionPassCampaignDao::getInstance},
        {"MMessageTemplate", &MMessageTemplateDao::getInstance},
        {"MPhotoForeground", &MPhotoForegroundDao::getInstance},
        {"MStudioTweetMessage", &MStudioTweetMessageDao::getInstance},
        {"MPhotoBackground", &MPhotoBackgroundDao::getInstance},
        {"MComic", &MComicDao::getInstance},
        {"MComicPrince", &MComicPrinceDao::getInstance},
        {"MBeginnerLessonGuide", &MBeginnerLessonGuideDao::getInstance},
        {"MTutorial", &MTutorialDao::getInstance},
        {"MTopBackground", &MTopBackgroundDao::getInstance},
    };
    out.insert(out.end(), rows.begin(), rows.end());
}
} // namespace pelmora_registrar
