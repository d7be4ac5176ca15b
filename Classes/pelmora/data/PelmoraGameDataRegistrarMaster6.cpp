// One slice of the registration list; the slices compile side by side.
#include "Classes/pelmora/data/PelmoraGameDataRegistrarParts.h"

#include "Classes/pelmora/data/quest/MDamageRateDao.h"
#include "Classes/pelmora/data/quest/MKeyquestAreaDao.h"
#include "Classes/pelmora/data/quest/MMonsterAbnormalConditionEffectDao.h"
#include "Classes/pelmora/data/quest/MMonsterAbnormalConditionResistanceDao.h"
#include "Classes/pelmora/data/quest/MPanelProbDao.h"
#include "Classes/pelmora/data/quest/MQuestConditionDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupBadgeDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupCompItemDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupOpenConditionWeekDao.h"
#include "Classes/pelmora/data/quest/MQuestNpcDao.h"
#include "Classes/pelmora/data/quest/MScoremodeDao.h"
#include "Classes/pelmora/data/quest/MSuddenQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MTermQuestEffectDao.h"
#include "Classes/pelmora/data/ultimate/MScoremodeUltimateDao.h"
#include "Classes/pelmora/data/ultimate/MUltimateDao.h"
#include "Classes/pelmora/data/ultimate/MUltimatePresentDao.h"

namespace pelmora_registrar {
// Appends the 17 quest and ultimate rows after whatever out already holds. If out holds 10 entries
// at the call, MQuestGroupBadge lands at index 10 and MUltimatePresent at index 26. Nothing here
// looks for duplicates, so a second call on the same list would add all 17 names again.
void appendMasterTables6(Entries& out) {
    // The getInstance pointer in a row only lets the Entry constructor deduce the table class; the
    // constructor neither calls nor keeps it. It stores makeOf for that class instead, and
    // repository stays null in each row built here.
    const Entries rows = {
        {"MQuestGroupBadge", &MQuestGroupBadgeDao::getInstance},
        {"MQuestCondition", &MQuestConditionDao::getInstance},
        {"MQuestGroupOpenConditionWeek", &MQuestGroupOpenConditionWeekDao::getInstance},
        {"MTermQuestEffect", &MTermQuestEffectDao::getInstance},
        {"MPanelProb", &MPanelProbDao::getInstance},
        {"MDamageRate", &MDamageRateDao::getInstance},
        {"MMonsterAbnormalConditionEffect", &MMonsterAbnormalConditionEffectDao::getInstance},
        {"MMonsterAbnormalConditionResistance", &MMonsterAbnormalConditionResistanceDao::getInstance},
        {"MQuestNpc", &MQuestNpcDao::getInstance},
        {"MKeyquestArea", &MKeyquestAreaDao::getInstance},
        {"MQuest", &MQuestDao::getInstance},
        {"MScoremode", &MScoremodeDao::getInstance},
        {"MUltimate", &MUltimateDao::getInstance},
        {"MScoremodeUltimate", &MScoremodeUltimateDao::getInstance},
        {"MSuddenQuestGroup", &MSuddenQuestGroupDao::getInstance},
        {"MQuestGroupCompItem", &MQuestGroupCompItemDao::getInstance},
        {"MUltimatePresent", &MUltimatePresentDao::getInstance},
    };
    // These are copies, since rows is const. Each copy in out owns its name string, so it stays
    // valid after this local list is destroyed.
    out.insert(out.end(), rows.begin(), rows.end());
}
} // namespace pelmora_registrar
