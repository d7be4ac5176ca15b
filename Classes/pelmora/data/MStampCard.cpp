/*
 * Ties each MStampCard field to the key it has in the data, as one shared schema, and pairs the
 * record with its Dao in the null row macro.
 */
#include "Classes/pelmora/data/MStampCard.h"

#include "Classes/pelmora/data/MStampCardDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MStampCard>& MStampCard::schema() {
    // The local static is built on the first call and then reused, so the returned reference stays
    // valid afterwards.
    static const RecordSchema<MStampCard> s{
        column<&MStampCard::stampCardId>("stampCardId"),
        column<&MStampCard::gachaParentId>("gachaParentId"),
        column<&MStampCard::stampPushCount>("stampPushCount"),
        column<&MStampCard::stampCardDetail>("stampCardDetail"),
        column<&MStampCard::loopNumber>("loopNumber"),
        column<&MStampCard::informationId>("informationId"),
        column<&MStampCard::gachaParentId2>("gachaParentId2"),
        column<&MStampCard::gachaParentId3>("gachaParentId3"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MStampCardDao, MStampCard);
