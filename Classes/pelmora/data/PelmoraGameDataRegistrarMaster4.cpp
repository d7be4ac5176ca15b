// One slice of the registration list; the slices compile side by side.
#include "Classes/pelmora/data/PelmoraGameDataRegistrarParts.h"

#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/MDateActivationConditionDao.h"
#include "Classes/pelmora/data/MGachaDao.h"
#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/MPaymentItemDao.h"
#include "Classes/pelmora/data/MSaleDao.h"
#include "Classes/pelmora/data/MSceneBgmDao.h"
#include "Classes/pelmora/data/MTipsDao.h"
#include "Classes/pelmora/data/MTipsGroupDao.h"
#include "Classes/pelmora/data/quest/MAreaBadgeQuestOpenConditionDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupBadgeDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/quest/MKeyquestFreeTimeDao.h"
#include "Classes/pelmora/data/quest/MKeyquestOpenItemDao.h"
#include "Classes/pelmora/data/quest/MNpcSkillLvDao.h"

namespace pelmora_registrar {
// Adds shop, key quest, tips and area tables. MSceneBgm stands before MCv, MTipsGroup and MTips
// here, but its rank of 34 in kMasterOrder puts it behind them, at 26, 32 and 33.
void appendMasterTables4(Entries& out) {
    // Tables that belong together may come from different groups: MKeyquestOpenGroup is added by
    // appendMasterTables2, and the sort places it right after MKeyquestFreeTime from this list.
    // Moving a row to another group therefore leaves the order of listed tables unchanged.
    const Entries rows = {
        {"MGacha", &MGachaDao::getInstance},
        {"MSale", &MSaleDao::getInstance},
        {"MPaymentItem", &MPaymentItemDao::getInstance},
        {"MKeyquest", &MKeyquestDao::getInstance},
        {"MDateActivationCondition", &MDateActivationConditionDao::getInstance},
        {"MSceneBgm", &MSceneBgmDao::getInstance},
        {"MCv", &MCvDao::getInstance},
        {"MCvInside", &MCvInsideDao::getInstance},
        {"MTipsGroup", &MTipsGroupDao::getInstance},
        {"MTips", &MTipsDao::getInstance},
        {"MAreaGroup", &MAreaGroupDao::getInstance},
        {"MAreaGroupBadge", &MAreaGroupBadgeDao::getInstance},
        {"MAreaBadgeQuestOpenCondition", &MAreaBadgeQuestOpenConditionDao::getInstance},
        {"MKeyquestOpenItem", &MKeyquestOpenItemDao::getInstance},
        {"MKeyquestFreeTime", &MKeyquestFreeTimeDao::getInstance},
        {"MNpcSkillLv", &MNpcSkillLvDao::getInstance},
    };
    // Must add to out rather than assign to it, since the entries of the three earlier groups are
    // already there.
    out.insert(out.end(), rows.begin(), rows.end());
}
} // namespace pelmora_registrar
