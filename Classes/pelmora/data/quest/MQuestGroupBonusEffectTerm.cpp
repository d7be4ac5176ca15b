/*
 * Describes how a bonus effect term is read: each entry joins a column name to a member, and the
 * closing macro pairs the record with its Dao.
 */
#include "Classes/pelmora/data/quest/MQuestGroupBonusEffectTerm.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/quest/MQuestGroupBonusEffectTermDao.h"

const RecordSchema<MQuestGroupBonusEffectTerm>& MQuestGroupBonusEffectTerm::schema() {
    // Built on first use and then shared. bonusTargetType alone goes through textColumn, while
    // targetParam beside it is a plain 64-bit column.
    static const RecordSchema<MQuestGroupBonusEffectTerm> s{
        column<&MQuestGroupBonusEffectTerm::questGroupBonusId>("questGroupBonusId"),
        column<&MQuestGroupBonusEffectTerm::bonusEffectId>("bonusEffectId"),
        column<&MQuestGroupBonusEffectTerm::shiftGroupSeq>("shiftGroupSeq"),
        textColumn<&MQuestGroupBonusEffectTerm::bonusTargetType>("bonusTargetType"),
        column<&MQuestGroupBonusEffectTerm::targetParam>("targetParam"),
        column<&MQuestGroupBonusEffectTerm::dateActivationId>("dateActivationId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MQuestGroupBonusEffectTermDao, MQuestGroupBonusEffectTerm);
