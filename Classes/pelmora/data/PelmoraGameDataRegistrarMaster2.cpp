// One slice of the registration list; the slices compile side by side.
#include "Classes/pelmora/data/PelmoraGameDataRegistrarParts.h"

#include "Classes/pelmora/data/MKeyquestOpenGroupDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MPuzzleBonusEffectDao.h"
#include "Classes/pelmora/data/MPuzzleMissionDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/data/card/MCardSkillLevelDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/card/MSkillTypeDao.h"
#include "Classes/pelmora/data/card/MStyleOpenConditionDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceLimitBreakSkillDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceRelationshipCardDao.h"

namespace pelmora_registrar {
// Adds skills, voices, styles and memory pieces, with a few event tables. MCardSkillEffect stands
// before MCardSkillLevel here, yet kMasterOrder ranks them 7 and 6, so the level table is made and
// registered first.
void appendMasterTables2(Entries& out) {
    // A new table needs a row here and its name in kMasterOrder. With the row alone it is still
    // registered, but at rank 178, behind every listed table. With the name alone nothing is
    // registered.
    const Entries rows = {
        {"MCardSkill", &MCardSkillDao::getInstance},
        {"MCardSkillEffect", &MCardSkillEffectDao::getInstance},
        {"MCardSkillLevel", &MCardSkillLevelDao::getInstance},
        {"MSkillType", &MSkillTypeDao::getInstance},
        {"MCardStory", &MCardStoryDao::getInstance},
        {"MCardVoice", &MCardVoiceDao::getInstance},
        {"MVoice", &MVoiceDao::getInstance},
        {"MPrinceStyle", &MPrinceStyleDao::getInstance},
        {"MStyleOpenCondition", &MStyleOpenConditionDao::getInstance},
        {"MMemoryPiece", &MMemoryPieceDao::getInstance},
        {"MMemoryPieceLimitBreakSkill", &MMemoryPieceLimitBreakSkillDao::getInstance},
        {"MMemoryPieceRelationshipCard", &MMemoryPieceRelationshipCardDao::getInstance},
        {"MPlanEvent", &MPlanEventDao::getInstance},
        {"MPuzzleMission", &MPuzzleMissionDao::getInstance},
        {"MPuzzleBonusEffect", &MPuzzleBonusEffectDao::getInstance},
        {"MKeyquestOpenGroup", &MKeyquestOpenGroupDao::getInstance},
    };
    // The rows are copied, as the local list is const and ends with this function. The copies hold
    // function addresses, not table objects, so copying creates no table.
    out.insert(out.end(), rows.begin(), rows.end());
}
} // namespace pelmora_registrar
