// One slice of the registration list; the slices compile side by side.
#include "Classes/pelmora/data/PelmoraGameDataRegistrarParts.h"

#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MAreaEffectDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupEffectDao.h"
#include "Classes/pelmora/data/quest/MBonusEffectDao.h"
#include "Classes/pelmora/data/quest/MDailyItemReceiveLimitDao.h"
#include "Classes/pelmora/data/quest/MDetailAreaChangeDao.h"
#include "Classes/pelmora/data/quest/MDetailMapEffectDao.h"
#include "Classes/pelmora/data/quest/MOpenConditionDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupAreaStoryAppearanceDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupBonusEffectTermDao.h"
#include "Classes/pelmora/data/quest/MQuestPlayLimitCountDao.h"
#include "Classes/pelmora/data/quest/MQuestRestrictionDao.h"
#include "Classes/pelmora/data/quest/MQuestRootDao.h"
#include "Classes/pelmora/data/quest/MScoreCoefficientDao.h"
#include "Classes/pelmora/data/quest/MScoremodeMissionDao.h"
#include "Classes/pelmora/data/quest/MVignetteEffectDao.h"

namespace pelmora_registrar {
// Adds quest effects, limits and conditions together with score tables and areas. MBonusEffect
// comes before MQuestGroupBonusEffectTerm here, while kMasterOrder ranks them 59 and 58, so the
// term table goes first. MArea, near the end of the rows, has rank 52 and precedes both.
void appendMasterTables5(Entries& out) {
    // These rows name no stage, so registAll passes on whatever value an Entry has when none is
    // given.
    const Entries rows = {
        {"MBonusEffect", &MBonusEffectDao::getInstance},
        {"MQuestGroupBonusEffectTerm", &MQuestGroupBonusEffectTermDao::getInstance},
        {"MAreaEffect", &MAreaEffectDao::getInstance},
        {"MVignetteEffect", &MVignetteEffectDao::getInstance},
        {"MDetailMapEffect", &MDetailMapEffectDao::getInstance},
        {"MDetailAreaChange", &MDetailAreaChangeDao::getInstance},
        {"MQuestRestriction", &MQuestRestrictionDao::getInstance},
        {"MQuestPlayLimitCount", &MQuestPlayLimitCountDao::getInstance},
        {"MDailyItemReceiveLimit", &MDailyItemReceiveLimitDao::getInstance},
        {"MOpenCondition", &MOpenConditionDao::getInstance},
        {"MScoremodeMission", &MScoremodeMissionDao::getInstance},
        {"MScoreCoefficient", &MScoreCoefficientDao::getInstance},
        {"MQuestRoot", &MQuestRootDao::getInstance},
        {"MArea", &MAreaDao::getInstance},
        {"MAreaGroupEffect", &MAreaGroupEffectDao::getInstance},
        {"MQuestGroupAreaStoryAppearance", &MQuestGroupAreaStoryAppearanceDao::getInstance},
    };
    // Once in the shared list, an entry keeps no trace of its group. MArea from here ends up
    // between MAreaBadgeQuestOpenCondition and MAreaGroup, which appendMasterTables4 added,
    // because their ranks are 51, 52 and 53.
    out.insert(out.end(), rows.begin(), rows.end());
}
} // namespace pelmora_registrar
