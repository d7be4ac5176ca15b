/*
 * Pairs the limit-break skill fields with their column names and registers the type with the null
 * record registry, naming its store and record together.
 */
#include "Classes/pelmora/data/memopi/MMemoryPieceLimitBreakSkill.h"

#include "Classes/pelmora/data/memopi/MMemoryPieceLimitBreakSkillDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MMemoryPieceLimitBreakSkill>& MMemoryPieceLimitBreakSkill::schema() {
    // Built once, on first use. The first two columns form the row's key in
    // MMemoryPieceLimitBreakSkillDao, so both must be read for the key to be right.
    static const RecordSchema<MMemoryPieceLimitBreakSkill> s{
        column<&MMemoryPieceLimitBreakSkill::memoryPieceId>("memoryPieceId"),
        column<&MMemoryPieceLimitBreakSkill::limitBreakCount>("limitBreakCount"),
        column<&MMemoryPieceLimitBreakSkill::normalSkillId>("normalSkillId"),
        column<&MMemoryPieceLimitBreakSkill::extraSkillId>("extraSkillId"),
        column<&MMemoryPieceLimitBreakSkill::specialSkillId>("specialSkillId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MMemoryPieceLimitBreakSkillDao, MMemoryPieceLimitBreakSkill);
