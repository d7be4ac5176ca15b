#include "Classes/pelmora/data/InformationListItemDto.h"

#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/zelklib/utils/Saturate.h"

namespace {
using R = PartsBaseReader;

template <class Field> void readInt(const engine::ValueMap& map, const char* key, Field& field) {
    // Kept at the field's limits: 4294967397 cut to 32 bits would name notice 101.
    if (map.count(key)) field = saturate::clamp<Field>(R::getDataLL(map, key));
}
void readText(const engine::ValueMap& map, const char* key, std::string& field) {
    if (map.count(key)) field = R::getDataStr(map, key);
}
// Dates come as "%Y-%m-%d %H:%M:%S" local time.
void readDate(const engine::ValueMap& map, const char* key, std::int64_t& field) {
    if (map.count(key)) field = DateUtil::timeValueOf(R::getDataStr(map, key));
}
} // namespace

void InformationListItemDto::setup(const engine::ValueMap& map) {
    readInt(map, "informationId", informationId);
    readInt(map, "priority", priority);
    readDate(map, "displayDate", displayDate);
    readDate(map, "startDate", startDate);
    readDate(map, "endDate", endDate);
    readInt(map, "informationClass", informationClass);
    readInt(map, "platform", platform);
    readText(map, "labelText", labelText);
    readText(map, "title", title);
    readText(map, "titleImageName", titleImageName);
    readText(map, "actionUrl", actionUrl);
    readText(map, "actionParam", actionParam);
    readText(map, "actionUrl2", actionUrl2);
    readText(map, "actionParam2", actionParam2);
    readInt(map, "disableFromStart", disableFromStart);
    readInt(map, "displayControlType", displayControlType);
    readText(map, "displayControlParam", displayControlParam);
    readInt(map, "detailButtonFlg", detailButtonFlg);
    readInt(map, "visibleType", visibleType);
}
