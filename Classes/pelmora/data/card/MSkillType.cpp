/*
 * Maps an effect type to four independent headings, for gacha, auto deck, memory piece and leader
 * skill sorting, so one skillType can be grouped differently in each. All five columns are plain
 * ints bound the same way.
 */
#include "Classes/pelmora/data/card/MSkillType.h"

#include "Classes/pelmora/data/card/MSkillTypeDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MSkillType>& MSkillType::schema() {
    static const RecordSchema<MSkillType> s{
        column<&MSkillType::skillType>("skillType"),
        column<&MSkillType::gachaSortSkillType>("gachaSortSkillType"),
        column<&MSkillType::autoDeckSortSkillType>("autoDeckSortSkillType"),
        column<&MSkillType::memoryPieceSortSkillType>("memoryPieceSortSkillType"),
        column<&MSkillType::cardSortLeaderSkillType>("cardSortLeaderSkillType"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MSkillTypeDao, MSkillType);
