/*
 * Maps an evolution's source card, character type and resulting card through a schema built on
 * first use.
 */
#include "Classes/pelmora/data/MCardEvolution.h"

const RecordSchema<MCardEvolution>& MCardEvolution::schema() {
    static const RecordSchema<MCardEvolution> s{
        column<&MCardEvolution::cardId>("cardId"),
        column<&MCardEvolution::characterType>("characterType"),
        column<&MCardEvolution::evoAfterCardId>("evoAfterCardId"),
    };
    return s;
}
