/*
 * Maps a prince's gift, its dearness level and its trigger object to named columns, and ties the
 * gift table to its null record row.
 */
#include "Classes/pelmora/data/MHideoutPrincePresent.h"

#include "Classes/pelmora/data/MHideoutPrincePresentDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MHideoutPrincePresent>& MHideoutPrincePresent::schema() {
    // The trigger object is described by type, id and count together; change these three bindings
    // as a group so that a row still names a complete condition.
    static const RecordSchema<MHideoutPrincePresent> s{
        column<&MHideoutPrincePresent::hideoutPrincePresentId>("hideoutPrincePresentId"),
        column<&MHideoutPrincePresent::characterId>("characterId"),
        column<&MHideoutPrincePresent::needDearnessLevel>("needDearnessLevel"),
        column<&MHideoutPrincePresent::itemId>("itemId"),
        column<&MHideoutPrincePresent::triggerObjectType>("triggerObjectType"),
        column<&MHideoutPrincePresent::triggerObjectId>("triggerObjectId"),
        column<&MHideoutPrincePresent::triggerObjectCount>("triggerObjectCount"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MHideoutPrincePresentDao, MHideoutPrincePresent);
