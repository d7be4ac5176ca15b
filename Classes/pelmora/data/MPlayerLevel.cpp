/*
 * Binds the columns of a player rank, its number, experience and four limits, and gives the table
 * its null record row.
 */
#include "Classes/pelmora/data/MPlayerLevel.h"

#include "Classes/pelmora/data/MPlayerLevelDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MPlayerLevel>& MPlayerLevel::schema() {
    // exp is the one 64-bit field, so code that sums or compares experience should not pass it
    // through an int.
    static const RecordSchema<MPlayerLevel> s{
        column<&MPlayerLevel::playerLevel>("playerLevel"),
        column<&MPlayerLevel::exp>("exp"),
        column<&MPlayerLevel::addStaminaLimit>("addStaminaLimit"),
        column<&MPlayerLevel::addFriendLimit>("addFriendLimit"),
        column<&MPlayerLevel::addCardLimit>("addCardLimit"),
        column<&MPlayerLevel::addCostLimit>("addCostLimit"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MPlayerLevelDao, MPlayerLevel);
