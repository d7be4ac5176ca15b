/*
 * Builds the request bodies and reads the replies of two map requests. The shared
 * ConfigQuestRoadBonus keeps the reward and the road flag in its fields for later readers, then
 * hands the reply on to ConfigQuest. ConfigAreaAnimation keeps nothing of its reply in itself: the
 * row goes straight to its Dao.
 */
#include "Classes/pelmora/Config/ConfigQuestRoadBonus.h"

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestReplyReaders.h"
#include "Classes/pelmora/data/quest/TAreaEffectStatusDao.h"

using engine::Value;
using engine::ValueMap;
using namespace questreply;

ConfigQuestRoadBonus* ConfigQuestRoadBonus::s_instance = nullptr;

ConfigQuestRoadBonus* ConfigQuestRoadBonus::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigQuestRoadBonus();
        s_instance->init();
    }
    return s_instance;
}

void ConfigQuestRoadBonus::destroyInstance() {
    if (s_instance) s_instance->release();
    // Cleared after the release, so that the next getInstance builds a new object instead of
    // returning the released one.
    s_instance = nullptr;
}

ValueMap ConfigQuestRoadBonus::putBack() {
    // The id travels as decimal text: 120 is sent as "120".
    return ValueMap{{"questGroupId", Value(std::to_string(static_cast<long long>(questGroupId)))}};
}

void ConfigQuestRoadBonus::setup(const ValueMap& reply) {
    if (const ValueMap& result = getMap(reply, "result"); !result.empty()) {
        // Each reward overwrites the one before: the last one stays.
        for (const Value& v : getVec(result, "questRewardList")) {
            const ValueMap& reward = asMap(v);
            // An empty entry must not overwrite the reward read before it.
            if (reward.empty()) continue;
            rewardObjectType = getInt(reward, "o");
            rewardObjectId = getLL(reward, "i");
            rewardCount = getLL(reward, "c");
        }
        if (has(result, "isOpenedRoadNow")) isOpenedRoadNow = getBool(result, "isOpenedRoadNow");
    }
    // Gets the whole reply, not "result", and runs even when "result" is empty.
    ConfigQuest::getInstance()->updateUserData(reply, false);
}

ValueMap ConfigAreaAnimation::putBack() {
    return ValueMap{{"areaEffectId", Value(std::to_string(static_cast<long long>(areaEffectId)))}};
}

void ConfigAreaAnimation::setup(const ValueMap& reply) {
    // A "result" that is no object ("result": null) stores nothing, not a blank status row.
    storeRecord<TAreaEffectStatus, TAreaEffectStatusDao>(reply, "result");
}
