/*
 * Maps a character row's four columns to fields. The character's own id is text, while cardId
 * beside it is a 64-bit number that defaults to 0.
 */
#include "Classes/pelmora/data/card/MCharacter.h"

#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MCharacter>& MCharacter::schema() {
    static const RecordSchema<MCharacter> s{
        column<&MCharacter::characterId>("characterId"),
        column<&MCharacter::cardId>("cardId"),
        column<&MCharacter::characterName>("characterName"),
        column<&MCharacter::kanaName>("kanaName"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MCharacterDao, MCharacter);
