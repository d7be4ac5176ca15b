#include "Classes/pelmora/data/MKeyquestOpenGroup.h"

const RecordSchema<MKeyquestOpenGroup>& MKeyquestOpenGroup::schema() {
    static const RecordSchema<MKeyquestOpenGroup> s{
        column<&MKeyquestOpenGroup::keyquestId>("keyquestId"),
        column<&MKeyquestOpenGroup::questGroupId>("questGroupId"),
    };
    return s;
}
