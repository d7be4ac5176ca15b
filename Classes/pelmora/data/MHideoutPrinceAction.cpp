/*
 * Maps a prince action's occasion, conditions, weight and voice to named columns, and ties the
 * action table to its null record row.
 */
#include "Classes/pelmora/data/MHideoutPrinceAction.h"

#include "Classes/pelmora/data/MHideoutPrinceActionDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MHideoutPrinceAction>& MHideoutPrinceAction::schema() {
    // The custom searches compare actionTriger, characterId, voiceId, needDearnessLevel and
    // openCardId, so unbinding one of these leaves its default in the rows and changes their
    // results. An unbound voiceId, for instance, stays 0 and no row counts as voiced.
    static const RecordSchema<MHideoutPrinceAction> s{
        column<&MHideoutPrinceAction::hideoutPrinceActionId>("hideoutPrinceActionId"),
        column<&MHideoutPrinceAction::characterId>("characterId"),
        column<&MHideoutPrinceAction::needDearnessLevel>("needDearnessLevel"),
        column<&MHideoutPrinceAction::actionTriger>("actionTriger"),
        column<&MHideoutPrinceAction::hideoutActionId>("hideoutActionId"),
        column<&MHideoutPrinceAction::voiceId>("voiceId"),
        column<&MHideoutPrinceAction::probability>("probability"),
        column<&MHideoutPrinceAction::hideoutSeasonId>("hideoutSeasonId"),
        column<&MHideoutPrinceAction::hideoutClothesGroupId>("hideoutClothesGroupId"),
        column<&MHideoutPrinceAction::openCardId>("openCardId"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MHideoutPrinceActionDao, MHideoutPrinceAction);
