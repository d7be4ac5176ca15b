/*
 * Asks for one campaign and rebuilds the bonus list and join flag from the reply. The campaign is
 * set first, putBack turns it into the body, and setup fills the shared object that getInstance
 * hands out.
 */
#include "Classes/pelmora/Config/ConfigCollaborateList.h"

#include "Classes/pelmora/data/PartsBaseReader.h"
#include "engine/base/Log.h"

using R = PartsBaseReader;

namespace {

ConfigCollaborateList* s_instance = nullptr;

bool has(const engine::ValueMap& map, const char* key) {
    return map.find(key) != map.end();
}

} // namespace

ConfigCollaborateList* ConfigCollaborateList::getInstance() {
    if (!s_instance) s_instance = new ConfigCollaborateList();
    return s_instance;
}

void ConfigCollaborateList::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

engine::ValueMap ConfigCollaborateList::putBack() {
    return {{"serialCode", engine::Value(sendCollaborateCampaign.serialCode)},
            {"campaignCd", engine::Value(sendCollaborateCampaign.campaignCd)}};
}

void ConfigCollaborateList::setup(const engine::ValueMap& reply) {
    // Cleared before the check for a result, so a reply without one leaves the list empty while
    // the join flag keeps its value.
    rewardList.clear();
    if (!has(reply, "result")) return;
    const engine::ValueMap& result = R::getDataMap(reply, "result");
    // Every key is expected; one that is missing reads as 0 or empty and is said.
    if (!has(result, "isJoin") || !has(result, "collaborateBonusStatusDtoList"))
        engine::log(engine::LogLevel::Warn, "collaborate/common/list: result without isJoin or bonus list");
    // Overwrites whatever JoinCampaign set earlier; 1 and 2 both count as joined, only 0 does not.
    joined = R::getDataInt(result, "isJoin") != 0;
    for (const engine::Value& v : R::getDataVec(result, "collaborateBonusStatusDtoList")) {
        // An entry that is not a map is skipped, so the list can be shorter than the server's:
        // three entries with one bad give two bonuses.
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& m = v.asValueMap();
        DispCollaborateReward bonus;
        bonus.collaborateBonusId = R::getDataInt(m, "collaborateBonusId");
        bonus.collaborateBonusStatus = R::getDataInt(m, "collaborateBonusStatus");
        bonus.messageText = R::getDataStr(m, "messageText");
        bonus.objectType = R::getDataInt(m, "objectType");
        // Read whole: an id past 32 bits is another object when cut.
        bonus.objectId = R::getDataLL(m, "objectId");
        bonus.objectCount = R::getDataCount(m, "objectCount");
        rewardList.push_back(std::move(bonus));
    }
}
