/*
 * Pairs the members of an owned memory piece with their column names and registers the null record
 * of TUserMemoryPieceDao at static construction.
 */
#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"

#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

// The static list is built on the first call and every later call returns the same object. The
// null-record check compares columns only, so a new member needs an entry here to be covered by
// it.
const RecordSchema<TUserMemoryPiece>& TUserMemoryPiece::schema() {
    static const RecordSchema<TUserMemoryPiece> s{
        column<&TUserMemoryPiece::userMemoryPieceId>("userMemoryPieceId"),
        column<&TUserMemoryPiece::memoryPieceId>("memoryPieceId"),
        column<&TUserMemoryPiece::memoryPieceLevel>("memoryPieceLevel"),
        column<&TUserMemoryPiece::maxMemoryPieceLevel>("maxMemoryPieceLevel"),
        column<&TUserMemoryPiece::accountId>("accountId"),
        column<&TUserMemoryPiece::attackPoint>("attackPoint"),
        column<&TUserMemoryPiece::hp>("hp"),
        column<&TUserMemoryPiece::recoveryPoint>("recoveryPoint"),
        column<&TUserMemoryPiece::totalExp>("totalExp"),
        column<&TUserMemoryPiece::normalSkillId>("normalSkillId"),
        column<&TUserMemoryPiece::specialSkillId>("specialSkillId"),
        column<&TUserMemoryPiece::extraSkillId>("extraSkillId"),
        column<&TUserMemoryPiece::limitBreakCount>("limitBreakCount"),
        column<&TUserMemoryPiece::memoryPieceCount>("memoryPieceCount"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TUserMemoryPieceDao, TUserMemoryPiece);
