/*
 * Maps the name, replacement text and bounds of a time slot to named columns, and ties the slot
 * table to its null record row.
 */
#include "Classes/pelmora/data/MHideoutTimeSlot.h"

#include "Classes/pelmora/data/MHideoutTimeSlotDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MHideoutTimeSlot>& MHideoutTimeSlot::schema() {
    // Both bounds are bound as text, so an empty one survives as empty.
    static const RecordSchema<MHideoutTimeSlot> s{
        column<&MHideoutTimeSlot::hideoutTimeSlotId>("hideoutTimeSlotId"),
        column<&MHideoutTimeSlot::timeSlotName>("timeSlotName"),
        column<&MHideoutTimeSlot::replaceText>("replaceText"),
        column<&MHideoutTimeSlot::startTime>("startTime"),
        column<&MHideoutTimeSlot::endTime>("endTime"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MHideoutTimeSlotDao, MHideoutTimeSlot);
