/*
 * Maps an award event to its columns; the schema is built once and shared by later calls.
 */
#include "Classes/pelmora/data/event/MAwardEvent.h"

#include "Classes/pelmora/data/event/MAwardEventDao.h"
#include "Classes/pelmora/data/null/NullRecordRegistry.h"

const RecordSchema<MAwardEvent>& MAwardEvent::schema() {
    // Each string is the column's name in the data and has to match it exactly, the odd spelling
    // of the last one included. The period and phase dates stay RecordText in the record, so code
    // that compares them has to convert them itself.
    static const RecordSchema<MAwardEvent> s{
        column<&MAwardEvent::awardEventId>("awardEventId"),
        column<&MAwardEvent::eventName>("eventName"),
        column<&MAwardEvent::startDate>("startDate"),
        column<&MAwardEvent::endDate>("endDate"),
        column<&MAwardEvent::votingStartDate>("votingStartDate"),
        column<&MAwardEvent::votingEndDate>("votingEndDate"),
        column<&MAwardEvent::resultStartDate>("resultStartDate"),
        column<&MAwardEvent::resultEndDate>("resultEndDate"),
        column<&MAwardEvent::ruleInformationId>("ruleInformationId"),
        column<&MAwardEvent::aboutInformationId>("aboutInformationId"),
        column<&MAwardEvent::resultBannerId>("resultBannerId"),
        column<&MAwardEvent::votingBackground>("votingBackground"),
        column<&MAwardEvent::votedBackgournd>("votedBackgournd"),
    };
    return s;
}

PELMORA_NULL_RECORD_ROW(MAwardEventDao, MAwardEvent);
