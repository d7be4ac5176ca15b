/*
 * Describes how the columns of a help page map to its fields, and registers the table's null
 * record row.
 */
#include "Classes/pelmora/data/MHowtoInfo.h"

#include "Classes/pelmora/data/MHowtoInfoDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MHowtoInfo>& MHowtoInfo::schema() {
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const RecordSchema<MHowtoInfo> s{
        column<&MHowtoInfo::infoGroupId>("infoGroupId"), column<&MHowtoInfo::seq>("seq"),
        column<&MHowtoInfo::imageId>("imageId"),         column<&MHowtoInfo::message>("message"),
        textColumn<&MHowtoInfo::fontSize>("fontSize"),   column<&MHowtoInfo::actionLabel>("actionLabel"),
        column<&MHowtoInfo::actionUrl>("actionUrl"),     column<&MHowtoInfo::actionParam>("actionParam"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MHowtoInfoDao, MHowtoInfo);
