/*
 * Maps guild option fields to named columns and ties the option table to its null record row.
 */
#include "Classes/pelmora/data/MGuildOption.h"

#include "Classes/pelmora/data/MGuildOptionDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MGuildOption>& MGuildOption::schema() {
    // wildCard is an int bound through textColumn, unlike sortOrder; keep that helper when editing
    // the list.
    static const RecordSchema<MGuildOption> s{
        column<&MGuildOption::guildOptionGroupId>("guildOptionGroupId"),
        column<&MGuildOption::guildOptionId>("guildOptionId"),
        column<&MGuildOption::guildOptionName>("guildOptionName"),
        column<&MGuildOption::sortOrder>("sortOrder"),
        textColumn<&MGuildOption::wildCard>("wildCard"),
        column<&MGuildOption::note>("note"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MGuildOptionDao, MGuildOption);
