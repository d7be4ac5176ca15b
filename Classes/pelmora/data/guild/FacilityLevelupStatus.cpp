/*
 * Reads facility level-ups from a guild reply, either one map or a whole list.
 */
#include "Classes/pelmora/data/guild/FacilityLevelupStatus.h"

#include "Classes/pelmora/data/guild/GuildFieldReader.h"

using namespace guildfield;

void FacilityLevelupStatus::setup(const engine::ValueMap& map) {
    readInt(map, "facilityId", facilityId);
    readInt(map, "beforeLevel", beforeLevel);
    readInt(map, "afterLevel", afterLevel);
}

std::vector<FacilityLevelupStatus> FacilityLevelupStatus::listOf(const engine::ValueVector& values) {
    std::vector<FacilityLevelupStatus> list;
    for (const engine::Value& value : values) {
        // A list of map, number, map gives two records, so positions in the result may differ from
        // those in the reply.
        if (value.getType() != engine::Value::Type::MAP) continue;
        FacilityLevelupStatus status;
        status.setup(value.asValueMap());
        list.push_back(status);
    }
    return list;
}
