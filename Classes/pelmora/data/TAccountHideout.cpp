/*
 * Lists the columns of the player's hideout row, which the Dao keys by account alone. Each entry
 * pairs a column name with a member, and the helper chosen for the entry goes with the form of
 * that column.
 */
#include "Classes/pelmora/data/TAccountHideout.h"

#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<TAccountHideout>& TAccountHideout::schema() {
    // Built on the first call and shared by later ones. The name and the member pointer are given
    // separately, so the compiler does not notice a mismatch: dearnessPoint beside
    // "dearnessFountainPoint" would still build. The two greeting flags, sleepStatus and
    // presentReceiveFlg are ints bound through textColumn, while levels and counts are ints bound
    // through column.
    static const RecordSchema<TAccountHideout> s{
        column<&TAccountHideout::accountId>("accountId"),
        column<&TAccountHideout::setCharacterId>("setCharacterId"),
        column<&TAccountHideout::maxDearnessLevel>("maxDearnessLevel"),
        column<&TAccountHideout::totalDearnessLevel>("totalDearnessLevel"),
        column<&TAccountHideout::dearnessPoint>("dearnessPoint"),
        column<&TAccountHideout::dearnessFountainPoint>("dearnessFountainPoint"),
        column<&TAccountHideout::dearnessFountainLastAdd>("dearnessFountainLastAdd"),
        column<&TAccountHideout::goodMorningTime>("goodMorningTime"),
        column<&TAccountHideout::goodNightTime>("goodNightTime"),
        textColumn<&TAccountHideout::goodMorningFlg>("goodMorningFlg"),
        textColumn<&TAccountHideout::goodNightFlg>("goodNightFlg"),
        textColumn<&TAccountHideout::sleepStatus>("sleepStatus"),
        column<&TAccountHideout::presentReceiveLastDate>("presentReceiveLastDate"),
        textColumn<&TAccountHideout::presentReceiveFlg>("presentReceiveFlg"),
        column<&TAccountHideout::presentBonusReceivedCount>("presentBonusReceivedCount"),
        column<&TAccountHideout::presentReceiveCheckDate>("presentReceiveCheckDate"),
        column<&TAccountHideout::goodMorningPlayDate>("goodMorningPlayDate"),
        column<&TAccountHideout::goodNightPlayDate>("goodNightPlayDate"),
        column<&TAccountHideout::hideoutPieceGetCount>("hideoutPieceGetCount"),
        column<&TAccountHideout::hideoutPieceGetDate>("hideoutPieceGetDate"),
        column<&TAccountHideout::dearnessPointSendDate>("dearnessPointSendDate"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(TAccountHideoutDao, TAccountHideout);
