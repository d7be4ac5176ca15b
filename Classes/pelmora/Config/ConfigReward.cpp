/*
 * Gathers completion flags and sent items from maps that other requests pass in, and keeps them in
 * one shared object. The flags are overwritten or held, while the items pile up.
 */
#include "Classes/pelmora/Config/ConfigReward.h"

#include "Classes/pelmora/data/PartsBaseReader.h"

using engine::Value;
using engine::ValueMap;

namespace {
ConfigReward* s_instance = nullptr;
}

ConfigReward* ConfigReward::getInstance() {
    if (!s_instance) s_instance = new ConfigReward();
    return s_instance;
}

void ConfigReward::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

void ConfigReward::setupCompFlg(const ValueMap& map) {
    if (map.count("meetPrinceCompFlg"))
        meetPrinceCompFlg = PartsBaseReader::getDataInt(map, "meetPrinceCompFlg") != 0;
    // Must stay below the meetings flag, which would otherwise no longer be updated once the
    // memories flag is set. A later 0 for the memories flag is ignored here.
    if (princeMemoriesCompFlg) return;
    if (map.count("princeMemoriesCompFlg"))
        princeMemoriesCompFlg = PartsBaseReader::getDataInt(map, "princeMemoriesCompFlg") != 0;
}

void ConfigReward::setupQuestSendItem(const ValueMap& map) {
    // Without the key, the items gathered so far stay as they are.
    if (!map.count("questSendItemList")) return;
    for (const Value& v : PartsBaseReader::getDataVec(map, "questSendItemList")) {
        const ValueMap& m = v.getType() == Value::Type::MAP ? v.asValueMap() : PartsBaseReader::_retMap;
        QuestSendItem item;
        // Ids are read whole: a 32-bit read would cut ids above 2^31.
        item.objectId = PartsBaseReader::getDataLL(m, "i");
        item.objectType = PartsBaseReader::getDataInt(m, "o");
        item.count = PartsBaseReader::getDataInt(m, "c");
        questSendItemList.push_back(item);
    }
}
