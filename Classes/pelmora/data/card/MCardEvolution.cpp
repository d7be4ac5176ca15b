/*
 * Maps the evolution columns onto MCardEvolution and names its DAO for the null record registry.
 */
#include "Classes/pelmora/data/card/MCardEvolution.h"

#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MCardEvolution>& MCardEvolution::schema() {
    // Constructed once, on the first call. The enum member characterType goes through column, as
    // the integer members do, and not through textColumn.
    static const RecordSchema<MCardEvolution> s{
        column<&MCardEvolution::cardId>("cardId"),
        column<&MCardEvolution::characterType>("characterType"),
        column<&MCardEvolution::evoAfterCardId>("evoAfterCardId"),
        column<&MCardEvolution::evolutionNeedGold>("evolutionNeedGold"),
        column<&MCardEvolution::limitedStoryId>("limitedStoryId"),
        column<&MCardEvolution::limitedStoryText>("limitedStoryText"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MCardEvolutionDao, MCardEvolution);
