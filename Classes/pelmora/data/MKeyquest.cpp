/*
 * Gives the key quest table its schema and its null record row. The schema ties each column name
 * to a field of MKeyquest; the two type codes go through textColumn, while the other numbers use
 * column.
 */
#include "Classes/pelmora/data/MKeyquest.h"

#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MKeyquest>& MKeyquest::schema() {
    // Static because the function hands out a reference, which an ordinary local would leave
    // dangling.
    static const RecordSchema<MKeyquest> s{
        column<&MKeyquest::keyquestId>("keyquestId"),
        column<&MKeyquest::keyquestAreaId>("keyquestAreaId"),
        column<&MKeyquest::keyquestName>("keyquestName"),
        column<&MKeyquest::dateActivationId>("dateActivationId"),
        column<&MKeyquest::bannerImage>("bannerImage"),
        column<&MKeyquest::informationId>("informationId"),
        column<&MKeyquest::howToObtainKey>("howToObtainKey"),
        column<&MKeyquest::seqNo>("seqNo"),
        textColumn<&MKeyquest::timeRemainingType>("timeRemainingType"),
        textColumn<&MKeyquest::purchaseDestType>("purchaseDestType"),
        column<&MKeyquest::popupImage>("popupImage"),
        column<&MKeyquest::backgroundImageFile>("backgroundImageFile"),
        column<&MKeyquest::bannerGroupId>("bannerGroupId"),
        column<&MKeyquest::worldId>("worldId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MKeyquestDao, MKeyquest);
