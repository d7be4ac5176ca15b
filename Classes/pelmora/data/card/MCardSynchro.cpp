/*
 * Maps the synchro condition columns onto MCardSynchro and names its DAO for the null record
 * registry.
 */
#include "Classes/pelmora/data/card/MCardSynchro.h"

#include "Classes/pelmora/data/card/CardColumns.h"
#include "Classes/pelmora/data/card/MCardSynchroDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MCardSynchro>& MCardSynchro::schema() {
    // Constructed once, on the first call; synchroCondType is an int mapped through textColumn,
    // while synchroCondParam is a string mapped through column.
    static const RecordSchema<MCardSynchro> s{
        column<&MCardSynchro::synchroSkillId>("synchroSkillId"),
        column<&MCardSynchro::seqNo>("seqNo"),
        textColumn<&MCardSynchro::synchroCondType>("synchroCondType"),
        column<&MCardSynchro::synchroCondParam>("synchroCondParam"),
        column<&MCardSynchro::priority>("priority"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MCardSynchroDao, MCardSynchro);
