/*
 * Describes a stamp position as a list of named columns, the same schema object for every caller,
 * and pairs the record with its Dao for the null row.
 */
#include "Classes/pelmora/data/MStampCardDetail.h"

#include "Classes/pelmora/data/MStampCardDetailDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MStampCardDetail>& MStampCardDetail::schema() {
    // Each line joins a member and its key text; the compiler checks the member but not the
    // spelling of the text.
    static const RecordSchema<MStampCardDetail> s{
        column<&MStampCardDetail::stampCardDetailId>("stampCardDetailId"),
        column<&MStampCardDetail::stampCardId>("stampCardId"),
        column<&MStampCardDetail::cardNumber>("cardNumber"),
        column<&MStampCardDetail::seq>("seq"),
        column<&MStampCardDetail::gameObjectType>("gameObjectType"),
        column<&MStampCardDetail::objectId>("objectId"),
        column<&MStampCardDetail::objectImageId>("objectImageId"),
        column<&MStampCardDetail::objectCount>("objectCount"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MStampCardDetailDao, MStampCardDetail);
