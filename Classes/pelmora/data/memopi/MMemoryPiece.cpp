/*
 * Ties each MMemoryPiece field to its column name and registers the type with the null record
 * registry. The schema is the one place where the record's layout is spelled out by name, so a new
 * field needs both its declaration in the header and an entry here. Names are paired with member
 * pointers, which lets the compiler check the field but not the text.
 */
#include "Classes/pelmora/data/memopi/MMemoryPiece.h"

#include "Classes/pelmora/data/card/CardColumns.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

// The function-local static is built on the first call and shared by later ones, so the returned
// reference stays good and initialization doesn't depend on the order of other files' globals.
const RecordSchema<MMemoryPiece>& MMemoryPiece::schema() {
    // textColumn is used for the rarity enum and the int fields whose names end in Type; column
    // takes the rest, plain numbers and strings alike. A misspelled column name still compiles, so
    // check it against the data.
    static const RecordSchema<MMemoryPiece> s{
        column<&MMemoryPiece::memoryPieceId>("memoryPieceId"),
        column<&MMemoryPiece::name>("name"),
        column<&MMemoryPiece::detail>("detail"),
        textColumn<&MMemoryPiece::rare>("rare"),
        column<&MMemoryPiece::cost>("cost"),
        column<&MMemoryPiece::maxMemoryPieceLevel>("maxMemoryPieceLevel"),
        column<&MMemoryPiece::baseExp>("baseExp"),
        column<&MMemoryPiece::baseAttackPoint>("baseAttackPoint"),
        column<&MMemoryPiece::baseHp>("baseHp"),
        column<&MMemoryPiece::baseRecoveryPoint>("baseRecoveryPoint"),
        column<&MMemoryPiece::maxAttackPoint>("maxAttackPoint"),
        column<&MMemoryPiece::maxHp>("maxHp"),
        column<&MMemoryPiece::maxRecoveryPoint>("maxRecoveryPoint"),
        column<&MMemoryPiece::maxLimitBreakCount>("maxLimitBreakCount"),
        column<&MMemoryPiece::limitBreakLevelUpCount>("limitBreakLevelUpCount"),
        column<&MMemoryPiece::limitBreakMaxAttackPoint>("limitBreakMaxAttackPoint"),
        column<&MMemoryPiece::limitBreakMaxHp>("limitBreakMaxHp"),
        column<&MMemoryPiece::limitBreakMaxRecoveryPoint>("limitBreakMaxRecoveryPoint"),
        textColumn<&MMemoryPiece::bookViewType>("bookViewType"),
        column<&MMemoryPiece::bookNo>("bookNo"),
        column<&MMemoryPiece::levelUpId>("levelUpId"),
        textColumn<&MMemoryPiece::deckAssignType>("deckAssignType"),
        column<&MMemoryPiece::baseEnhanceExp>("baseEnhanceExp"),
        textColumn<&MMemoryPiece::enhanceType>("enhanceType"),
        textColumn<&MMemoryPiece::enhanceSubType>("enhanceSubType"),
        column<&MMemoryPiece::overBreakGrantMemoryPieceId>("overBreakGrantMemoryPieceId"),
        column<&MMemoryPiece::overBreakGrantCount>("overBreakGrantCount"),
        column<&MMemoryPiece::releaseExtraSkillLevel>("releaseExtraSkillLevel"),
        textColumn<&MMemoryPiece::relationshipViewType>("relationshipViewType"),
        column<&MMemoryPiece::relationshipCardGroupId>("relationshipCardGroupId"),
        column<&MMemoryPiece::storyReleaseLevel>("storyReleaseLevel"),
        column<&MMemoryPiece::storyId>("storyId"),
        column<&MMemoryPiece::releaseDate>("releaseDate"),
    };
    return s;
}

// Names the store together with its record, which is why the store's header is included above.
PELMORA_NULL_RECORD_ROW(MMemoryPieceDao, MMemoryPiece);
