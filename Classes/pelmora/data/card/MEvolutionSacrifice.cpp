/*
 * Describes an evolution material row as five columns. The first three together make up the DAO's
 * key, and the last two give the material card and its count. The schema is built once and
 * returned by reference.
 */
#include "Classes/pelmora/data/card/MEvolutionSacrifice.h"

#include "Classes/pelmora/data/card/MEvolutionSacrificeDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MEvolutionSacrifice>& MEvolutionSacrifice::schema() {
    static const RecordSchema<MEvolutionSacrifice> s{
        column<&MEvolutionSacrifice::cardId>("cardId"),
        column<&MEvolutionSacrifice::characterType>("characterType"),
        column<&MEvolutionSacrifice::seq>("seq"),
        column<&MEvolutionSacrifice::sacrificeCardId>("sacrificeCardId"),
        column<&MEvolutionSacrifice::sacrificeCount>("sacrificeCount"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MEvolutionSacrificeDao, MEvolutionSacrifice);
