/*
 * Converts quest entries, a list of them and display objects between value maps and typed fields.
 * setup fills the fields from a map and putBack builds a new map from them; the list does both by
 * calling the same methods of its entries. The directions are not exact mirrors, since the quest
 * id is read under one key and written under another.
 */
#include "Classes/pelmora/Config/ConfigQuestInfo.h"

#include <cstdlib>

#include "Classes/zelklib/utils/DictUtil.h"

using engine::Value;
using engine::ValueMap;

void ConfigQuestInfo::setup(const ValueMap& map) {
    // Parsed from text to keep the full 64 bits; text that does not start with a number gives 0.
    questId = std::strtoll(DictUtil::asString(map, "areaGroupId").c_str(), nullptr, 10);
    name = DictUtil::asString(map, "name");
    level = DictUtil::asInt(map, "level");
    effectiveAttr = DictUtil::asInt(map, "effectiveAttr");
    strength = DictUtil::asInt(map, "strength");
    kind = DictUtil::asInt(map, "kind");
    iconPath = DictUtil::asString(map, "iconPath");
}

ValueMap ConfigQuestInfo::putBack() {
    // Written as text, so an id beyond the int range survives.
    return ValueMap{{"questId", Value(std::to_string(static_cast<long long>(questId)))},
                    {"name", Value(name)},
                    {"level", Value(level)},
                    {"effectiveAttr", Value(effectiveAttr)},
                    {"strength", Value(strength)},
                    {"kind", Value(kind)},
                    {"iconPath", Value(iconPath)}};
}

void ConfigQuestList::setup(const ValueMap& map) {
    // Cleared before the key is checked, so a map without a usable list leaves the list empty and
    // not with old entries.
    _questInfoList.clear();
    auto it = map.find("questInfoList");
    if (it == map.end() || it->second.getType() != Value::Type::VECTOR) return;
    for (const Value& v : it->second.asValueVector()) {
        // Elements that are not maps, or are empty, are dropped, so the list can be shorter than
        // the one received.
        if (v.getType() != Value::Type::MAP || v.asValueMap().empty()) continue;
        auto* info = new ConfigQuestInfo();
        info->init();
        info->setup(v.asValueMap());
        _questInfoList.emplace_back(info);
        // Gives up the reference from new once the list's RefPtr holds the entry, which leaves the
        // list as owner. Releasing before the emplace_back would destroy the entry.
        info->release();
    }
}

ValueMap ConfigQuestList::putBack() {
    engine::ValueVector list;
    for (const auto& info : _questInfoList)
        list.emplace_back(info->putBack());
    return ValueMap{{"questInfoList", Value(std::move(list))}};
}

void ConfigDispObject::setup(const ValueMap& map) {
    dispDataFile = DictUtil::asString(map, "dispDataFile");
    dispTargetName = DictUtil::asString(map, "dispTargetName");
    srcDataKind = DictUtil::asInt(map, "srcDataKind");
    dispScale = DictUtil::asFloat(map, "dispScale");
    anchorX = DictUtil::asFloat(map, "anchorX");
    anchorY = DictUtil::asFloat(map, "anchorY");
    locationX = DictUtil::asFloat(map, "locationX");
    locationY = DictUtil::asFloat(map, "locationY");
    locationBaseType = DictUtil::asInt(map, "locationBaseType");
    enterDelayTime = DictUtil::asFloat(map, "enterDelayTime");
    enterAnimTime = DictUtil::asFloat(map, "enterAnimTime");
    // The second read of the same key. putBack ends up writing this value, so changing
    // enterAnimTime alone after setup does not alter the map.
    enterAnimTimeWhole = DictUtil::asInt(map, "enterAnimTime");
}

ValueMap ConfigDispObject::putBack() {
    ValueMap map{{"dispDataFile", Value(dispDataFile)},
                 {"dispTargetName", Value(dispTargetName)},
                 {"srcDataKind", Value(srcDataKind)},
                 {"dispScale", Value(dispScale)},
                 {"anchorX", Value(anchorX)},
                 {"anchorY", Value(anchorY)},
                 {"locationX", Value(locationX)},
                 {"locationY", Value(locationY)},
                 {"locationBaseType", Value(locationBaseType)},
                 {"enterDelayTime", Value(enterDelayTime)},
                 {"enterAnimTime", Value(enterAnimTime)}};
    // The whole-number entrance time takes the key last.
    map["enterAnimTime"] = Value(enterAnimTimeWhole);
    return map;
}
