#include "Classes/pelmora/data/MQuestGroup.h"

const RecordSchema<MQuestGroup>& MQuestGroup::schema() {
    static const RecordSchema<MQuestGroup> s{
        column<&MQuestGroup::questGroupId>("questGroupId"),
        column<&MQuestGroup::planEventId>("planEventId"),
        column<&MQuestGroup::eventCoinId>("eventCoinId"),
    };
    return s;
}
