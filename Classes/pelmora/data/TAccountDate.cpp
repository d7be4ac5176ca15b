/*
 * Describes the player's date record as columns, in a list built on first use. Reservation limits
 * and play dates stay text here, so code that compares them has to parse them itself.
 */
#include "Classes/pelmora/data/TAccountDate.h"

#include "Classes/pelmora/data/TAccountDateDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

// dateAskFlg is the one textColumn; datePoint and heartPoint are plain columns, unlike the point
// balances of TAccount.
const RecordSchema<TAccountDate>& TAccountDate::schema() {
    static const RecordSchema<TAccountDate> s{
        column<&TAccountDate::accountId>("accountId"),
        column<&TAccountDate::characterId>("characterId"),
        column<&TAccountDate::reserveDateLimitStartDate>("reserveDateLimitStartDate"),
        column<&TAccountDate::reserveDateLimitEndDate>("reserveDateLimitEndDate"),
        textColumn<&TAccountDate::dateAskFlg>("dateAskFlg"),
        column<&TAccountDate::datePoint>("datePoint"),
        column<&TAccountDate::datePointAddDate>("datePointAddDate"),
        column<&TAccountDate::dateAskCheckDate>("dateAskCheckDate"),
        column<&TAccountDate::lastDatePlayDate>("lastDatePlayDate"),
        column<&TAccountDate::heartPoint>("heartPoint"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TAccountDateDao, TAccountDate);
