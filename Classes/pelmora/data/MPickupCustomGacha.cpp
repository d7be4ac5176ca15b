/*
 * Maps the columns of a selectable-pickup gacha's settings to the record's fields and gives the
 * table its null record row. The bindings live in one list, so a field added to the class takes no
 * value from a column until it is listed here as well.
 */
#include "Classes/pelmora/data/MPickupCustomGacha.h"

#include "Classes/pelmora/data/MPickupCustomGachaDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MPickupCustomGacha>& MPickupCustomGacha::schema() {
    // All columns bind directly, none through textColumn. The three image ids are texts and must
    // not be treated as numbers, unlike the two leading ids, which are 64-bit integers.
    static const RecordSchema<MPickupCustomGacha> s{
        column<&MPickupCustomGacha::pickupCustomGachaId>("pickupCustomGachaId"),
        column<&MPickupCustomGacha::gachaId>("gachaId"),
        column<&MPickupCustomGacha::highRareNeedSelectCnt>("highRareNeedSelectCnt"),
        column<&MPickupCustomGacha::sRareNeedSelectCnt>("sRareNeedSelectCnt"),
        column<&MPickupCustomGacha::highRareNeedPlayCnt>("highRareNeedPlayCnt"),
        column<&MPickupCustomGacha::sRareNeedPlayCnt>("sRareNeedPlayCnt"),
        column<&MPickupCustomGacha::resetableCnt>("resetableCnt"),
        column<&MPickupCustomGacha::selectedHeaderImageId>("selectedHeaderImageId"),
        column<&MPickupCustomGacha::selectedFrameImageId>("selectedFrameImageId"),
        column<&MPickupCustomGacha::princeBackgroundImageId>("princeBackgroundImageId"),
        column<&MPickupCustomGacha::ceilLimit>("ceilLimit"),
        column<&MPickupCustomGacha::dreamSelectCnt>("dreamSelectCnt"),
        column<&MPickupCustomGacha::dreamRareSelect>("dreamRareSelect"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MPickupCustomGachaDao, MPickupCustomGacha);
