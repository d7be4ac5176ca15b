/*
 * Builds the body of the world requests from the id fields and splits the reply in two: quest
 * statuses are passed on to the shared ConfigQuest object, badge rewards are kept here for the
 * caller to read.
 */
#include "Classes/pelmora/Config/ConfigWorld.h"

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/zelklib/network/RefusalReaders.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {
ConfigWorld* s_instance = nullptr;
}

ConfigWorld* ConfigWorld::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigWorld();
        s_instance->init();
    }
    return s_instance;
}

void ConfigWorld::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

ValueMap ConfigWorld::putBack() {
    ValueVector worlds;
    for (int id : worldIdList)
        worlds.emplace_back(id);
    return {{"worldId", Value(worldId)},
            {"worldIdList", Value(std::move(worlds))},
            {"currentWorldId", Value(currentWorldId)}};
}

void ConfigWorld::setup(const ValueMap& reply) {
    // Cleared before the code is checked, so an empty result also leaves no rewards, and the lists
    // of two replies never add up.
    badgeRewardList.clear();
    if (getResultCode() != 0) return;
    const ValueMap& result = PartsBaseReader::getDataMap(reply, "result");
    if (result.empty()) return;
    // ConfigQuest is fetched only when the reply carries this key, so a reply with badge rewards
    // alone leaves its popup flag as it was.
    if (result.count("questStatusCommonDtoList")) {
        ConfigQuest* quest = ConfigQuest::getInstance();
        for (const Value& v : PartsBaseReader::getDataVec(result, "questStatusCommonDtoList")) {
            quest->updateQuestStatusCommon(v.getType() == Value::Type::MAP ? v.asValueMap()
                                                                           : PartsBaseReader::_retMap);
            // Worlds reached here never leave the quest list's new-area popup pending.
            quest->newAreaPopupFlag = 0;
        }
    }
    for (const Value& v : PartsBaseReader::getDataVec(result, "badgeRewardList")) {
        const ValueMap& m = v.getType() == Value::Type::MAP ? v.asValueMap() : PartsBaseReader::_retMap;
        BadgeRewardInfo info;
        // A missing key keeps the struct's zero, and the entry is added all the same, so the list
        // is as long as the reply's.
        if (m.count("badgeId")) info.badgeId = PartsBaseReader::getDataInt(m, "badgeId");
        if (m.count("objectType")) info.objectType = PartsBaseReader::getDataInt(m, "objectType");
        if (m.count("objectId")) info.objectId = PartsBaseReader::getDataLL(m, "objectId");
        if (m.count("count")) info.count = PartsBaseReader::getDataInt(m, "count");
        badgeRewardList.push_back(info);
    }
}

namespace {
// A refused request shows no badge rewards of an earlier reply (setup reads nothing else then).
[[maybe_unused]] const bool kReadsRefusalConfigWorld =
    refusalreaders::add([](ConfigBase& request, const engine::ValueMap& reply) {
        // Other request types give false and are left untouched.
        auto* self = dynamic_cast<ConfigWorld*>(&request);
        if (!self) return false;
        self->setup(reply);
        return true;
    });
} // namespace
