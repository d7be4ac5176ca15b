/*
 * Fills the mission pass state from a reply, field by field: a key the result lacks leaves the
 * earlier value standing. The group id has to be read ahead of the reward lists, because the
 * points a reward needs are looked up by that group together with the reward's own id. The two
 * lists are replaced together, and only when the reply brings a non-empty missionPassRewardDto.
 */
#include "Classes/pelmora/Config/ConfigMissionPass.h"

#include "Classes/pelmora/data/MMissionPassRewardDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"

ConfigMissionPass* ConfigMissionPass::create() {
    return engine::createAutoreleased<ConfigMissionPass>();
}

ConfigMissionPass::~ConfigMissionPass() = default;

void ConfigMissionPass::clearList() {
    normalRewardList.clear();
    premiumRewardList.clear();
}

void ConfigMissionPass::readList(const engine::ValueVector& list,
                                 std::vector<MissionPassRewardInfo>& into) const {
    for (const engine::Value& v : list) {
        // An entry that is not a map still adds a row, with id 0 and status 0, so the list keeps
        // the reply's length and positions.
        MissionPassRewardInfo info;
        if (v.getType() == engine::Value::Type::MAP) {
            const engine::ValueMap& entry = v.asValueMap();
            if (entry.count("missionPassRewardId"))
                info.missionPassRewardId = PartsBaseReader::getDataLL(entry, "missionPassRewardId");
            if (entry.count("missionPassRewardStatus"))
                info.missionPassRewardStatus = PartsBaseReader::getDataInt(entry, "missionPassRewardStatus");
        }
        info.needPoint =
            MMissionPassRewardDao::selectById(missionPassRewardGroupId, info.missionPassRewardId).needPoint;
        into.push_back(info);
    }
}

void ConfigMissionPass::setup(const engine::ValueMap& reply) {
    const engine::ValueMap& result = PartsBaseReader::getDataMap(reply, "result");
    if (result.empty()) return;
    if (result.count("missionPassRewardGroupId"))
        missionPassRewardGroupId = PartsBaseReader::getDataInt(result, "missionPassRewardGroupId");
    // Read whole: a total past 32 bits would show clamped in a field that holds 64.
    if (result.count("totalMissionPoint"))
        totalMissionPoint = PartsBaseReader::getDataLL(result, "totalMissionPoint");
    if (result.count("missionPassRewardType"))
        missionPassRewardType = PartsBaseReader::getDataInt(result, "missionPassRewardType");
    if (result.count("bgImageId")) bgImageId = PartsBaseReader::getDataStr(result, "bgImageId");
    const engine::ValueMap& dto = PartsBaseReader::getDataMap(result, "missionPassRewardDto");
    // Without the dto the lists from before stay. With a dto that holds just normalRewardList, the
    // premium list ends up empty, since both are cleared first.
    if (dto.empty()) return;
    clearList();
    if (dto.count("normalRewardList"))
        readList(PartsBaseReader::getDataVec(dto, "normalRewardList"), normalRewardList);
    if (dto.count("premiumRewardList"))
        readList(PartsBaseReader::getDataVec(dto, "premiumRewardList"), premiumRewardList);
}
