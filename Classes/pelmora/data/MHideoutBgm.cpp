/*
 * Maps the fields of a hideout music record to named columns and ties the music table to its null
 * record row.
 */
#include "Classes/pelmora/data/MHideoutBgm.h"

#include "Classes/pelmora/data/MHideoutBgmDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MHideoutBgm>& MHideoutBgm::schema() {
    // openBgmType is an int bound through textColumn, whereas seq uses column; its partner
    // openRelationValue stays text.
    static const RecordSchema<MHideoutBgm> s{
        column<&MHideoutBgm::hideoutBgmId>("hideoutBgmId"),
        column<&MHideoutBgm::seq>("seq"),
        column<&MHideoutBgm::bgmName>("bgmName"),
        column<&MHideoutBgm::bgmId>("bgmId"),
        textColumn<&MHideoutBgm::openBgmType>("openBgmType"),
        column<&MHideoutBgm::openRelationValue>("openRelationValue"),
        column<&MHideoutBgm::startDate>("startDate"),
        column<&MHideoutBgm::endDate>("endDate"),
        column<&MHideoutBgm::detail>("detail"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MHideoutBgmDao, MHideoutBgm);
