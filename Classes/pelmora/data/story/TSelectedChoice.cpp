/*
 * Maps a player's answers at a choice line to their columns.
 */
#include "Classes/pelmora/data/story/TSelectedChoice.h"

#include "Classes/pelmora/data/null/NullRecordRegistry.h"
#include "Classes/pelmora/data/story/TSelectedChoiceDao.h"

const RecordSchema<TSelectedChoice>& TSelectedChoice::schema() {
    // One row carries all three flags of a unit, so several answers can be marked at once; a
    // fourth answer would need a new member and a new line here.
    static const RecordSchema<TSelectedChoice> s{
        column<&TSelectedChoice::accountId>("accountId"),
        column<&TSelectedChoice::textUnitId>("textUnitId"),
        column<&TSelectedChoice::selectedChoiceFlg1>("selectedChoiceFlg1"),
        column<&TSelectedChoice::selectedChoiceFlg2>("selectedChoiceFlg2"),
        column<&TSelectedChoice::selectedChoiceFlg3>("selectedChoiceFlg3"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TSelectedChoiceDao, TSelectedChoice);
