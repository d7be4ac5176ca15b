/*
 * Binds the three columns of a selectable prince and gives the table its null record row.
 * pickupCustomGachaId repeats across the princes of one gacha, so seqNo is needed to tell them
 * apart.
 */
#include "Classes/pelmora/data/MPickupCustomGachaPrince.h"

#include "Classes/pelmora/data/MPickupCustomGachaPrinceDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MPickupCustomGachaPrince>& MPickupCustomGachaPrince::schema() {
    static const RecordSchema<MPickupCustomGachaPrince> s{
        column<&MPickupCustomGachaPrince::pickupCustomGachaId>("pickupCustomGachaId"),
        column<&MPickupCustomGachaPrince::seqNo>("seqNo"),
        column<&MPickupCustomGachaPrince::cardId>("cardId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MPickupCustomGachaPrinceDao, MPickupCustomGachaPrince);
