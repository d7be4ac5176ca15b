#include "Classes/pelmora/data/RewardDtos.h"

#include "Classes/pelmora/data/GameObjectDto.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

void GameObjectDto::setup(const engine::ValueMap& map) {
    name = PartsBaseObj::getDataStr(map, "name");
    objectType = static_cast<GameObjectType>(PartsBaseObj::getDataInt(map, "objectType"));
    objectId = PartsBaseObj::getDataLL(map, "objectId");
    amount = PartsBaseObj::getDataInt(map, "amount");
}

void MissionRewardDto::setup(const engine::ValueMap& map) {
    title = PartsBaseObj::getDataStr(map, "title");
    type = PartsBaseObj::getDataInt(map, "type");
    id = PartsBaseObj::getDataLL(map, "id");
    missionId = PartsBaseObj::getDataLL(map, "missionId");
    amount = PartsBaseObj::getDataInt(map, "amount");
    missionPoint = PartsBaseObj::getDataInt(map, "missionPoint");
}

void RewardCommonDto::setup(const engine::ValueMap& map) {
    if (map.count("objectType")) objectType = PartsBaseObj::getDataInt(map, "objectType");
    if (map.count("maxAmount")) maxAmount = PartsBaseObj::getDataInt(map, "maxAmount");
    if (map.count("objectId")) objectId = PartsBaseObj::getDataLL(map, "objectId");
    if (map.count("rewardCount")) rewardCount = PartsBaseObj::getDataInt(map, "rewardCount");
}

void GachaStampCardDto::setup(const engine::ValueMap& map) {
    stampCardId = PartsBaseObj::getDataLL(map, "stampCardId");
    displayCardNumber = PartsBaseObj::getDataInt(map, "displayCardNumber");
    progressCount = PartsBaseObj::getDataInt(map, "progressCount");
}
