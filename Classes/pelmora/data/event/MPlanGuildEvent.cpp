/*
 * Maps a guild event's name, three stories and three dates to their columns, and hands the record
 * to the null-record macro.
 */
#include "Classes/pelmora/data/event/MPlanGuildEvent.h"

#include "Classes/pelmora/data/event/MPlanGuildEventDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MPlanGuildEvent>& MPlanGuildEvent::schema() {
    // The dates are bound to text fields and stay text in the record, so code that compares them
    // with a clock has to convert them first. The story ids are numbers that start at 0.
    static const RecordSchema<MPlanGuildEvent> s{
        column<&MPlanGuildEvent::planGuildEventId>("planGuildEventId"),
        column<&MPlanGuildEvent::planGuildEventName>("planGuildEventName"),
        column<&MPlanGuildEvent::planGuildEventAnnounceStoryId>("planGuildEventAnnounceStoryId"),
        column<&MPlanGuildEvent::planGuildEventBeforeStoryId>("planGuildEventBeforeStoryId"),
        column<&MPlanGuildEvent::planGuildEventAfterStoryId>("planGuildEventAfterStoryId"),
        column<&MPlanGuildEvent::planGuildEventStartDate>("planGuildEventStartDate"),
        column<&MPlanGuildEvent::planGuildEventEndDate>("planGuildEventEndDate"),
        column<&MPlanGuildEvent::planGuildEventSummaryFixDate>("planGuildEventSummaryFixDate"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MPlanGuildEventDao, MPlanGuildEvent);
