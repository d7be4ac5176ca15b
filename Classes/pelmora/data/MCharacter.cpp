/*
 * Maps the single characterId column through a schema built once.
 */
#include "Classes/pelmora/data/MCharacter.h"

const RecordSchema<MCharacter>& MCharacter::schema() {
    static const RecordSchema<MCharacter> s{
        column<&MCharacter::characterId>("characterId"),
    };
    return s;
}
