/*
 * Supplies the column mapping of an update-mode row, built once on the first call.
 */
#include "Classes/pelmora/data/MMasterOption.h"

const RecordSchema<MMasterOption>& MMasterOption::schema() {
    static const RecordSchema<MMasterOption> s{
        column<&MMasterOption::id>("id"),
        column<&MMasterOption::tableName>("tableName"),
        column<&MMasterOption::optionType>("optionType"),
    };
    return s;
}
