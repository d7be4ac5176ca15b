/*
 * Fills reward records from reply maps through PartsBaseReader, one key per member, with ids read
 * as 64-bit values. Three of the records overwrite every member, so they can be reused for the
 * next map; RewardCommonDto merges instead, so what it held before matters.
 */
#include "Classes/pelmora/data/RewardDtos.h"

#include "Classes/pelmora/data/GameObjectDto.h"
#include "Classes/pelmora/data/PartsBaseReader.h"

void GameObjectDto::setup(const engine::ValueMap& map) {
    name = PartsBaseReader::getDataStr(map, "name");
    // The number is cast as it came, without a check against the known object types.
    objectType = static_cast<GameObjectType>(PartsBaseReader::getDataInt(map, "objectType"));
    objectId = PartsBaseReader::getDataLL(map, "objectId");
    amount = PartsBaseReader::getDataInt(map, "amount");
}

void MissionRewardDto::setup(const engine::ValueMap& map) {
    title = PartsBaseReader::getDataStr(map, "title");
    type = PartsBaseReader::getDataInt(map, "type");
    id = PartsBaseReader::getDataLL(map, "id");
    missionId = PartsBaseReader::getDataLL(map, "missionId");
    amount = PartsBaseReader::getDataInt(map, "amount");
    missionPoint = PartsBaseReader::getDataInt(map, "missionPoint");
}

// Each key is tested first because a plain read would reset the member. After a map with
// objectType 3 and rewardCount 5, a second one holding only rewardCount 2 leaves 3 and 2.
void RewardCommonDto::setup(const engine::ValueMap& map) {
    if (map.count("objectType")) objectType = PartsBaseReader::getDataInt(map, "objectType");
    if (map.count("maxAmount")) maxAmount = PartsBaseReader::getDataInt(map, "maxAmount");
    if (map.count("objectId")) objectId = PartsBaseReader::getDataLL(map, "objectId");
    if (map.count("rewardCount")) rewardCount = PartsBaseReader::getDataInt(map, "rewardCount");
}

void GachaStampCardDto::setup(const engine::ValueMap& map) {
    stampCardId = PartsBaseReader::getDataLL(map, "stampCardId");
    displayCardNumber = PartsBaseReader::getDataInt(map, "displayCardNumber");
    progressCount = PartsBaseReader::getDataInt(map, "progressCount");
}
